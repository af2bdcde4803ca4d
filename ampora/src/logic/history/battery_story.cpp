/*
 * Pairs each battery of a report with a copy of its past and has that analysed. The past is the
 * history under the battery's key, else, for the first battery, the last one without a key, else
 * an empty one. It is given a moment, then the current figures as its newest sample where they
 * belong, and analyseHistory makes the fit from it.
 */
#include "logic/history/battery_story.h"

#include "logic/history/history_log.h"

namespace ampora {
namespace {

[[nodiscard]] CapacitySample sampleOf(const BatteryInfo& battery, const QDateTime& at)
{
    return CapacitySample{.time = at,
                          .designCapacity = battery.designCapacity,
                          .fullChargeCapacity = battery.fullChargeCapacity,
                          .cycleCount = battery.cycleCount,
                          .capacityUnit = battery.capacityUnit};
}

// When the figures shown were read: the report's own moment where it names one.
[[nodiscard]] QDateTime momentOf(const BatteryReportData& data, const QDateTime& readAt)
{
    if (data.scanTime) {
        // A scan time that does not parse falls through to the time of reading.
        QDateTime scan = QDateTime::fromString(*data.scanTime, Qt::ISODate);
        if (scan.isValid()) {
            return scan.toUTC();
        }
    }
    return readAt.toUTC();
}

} // namespace

std::vector<BatteryStory> batteryStories(const BatteryReportData& data,
                                         const std::vector<BatteryHistory>& histories,
                                         const QDateTime& readAt)
{
    const BatteryHistory* reportHistory = nullptr;
    for (const BatteryHistory& history : histories) {
        if (!history.battery) {
            reportHistory = &history; // the latest is since the last battery change
        }
    }
    const QDateTime moment = momentOf(data, readAt);
    std::vector<BatteryStory> stories;
    stories.reserve(data.batteries.size());
    for (std::size_t i = 0; i < data.batteries.size(); ++i) {
        const BatteryInfo& battery = data.batteries[i];
        BatteryHistory history;
        bool several = false;
        const QString key = batteryKey(battery);
        const BatteryHistory* found = nullptr;
        for (const BatteryHistory& h : histories) {
            // A history without a key never equals one here, even when the battery's key parts are
            // all empty.
            if (h.battery == key) {
                found = &h;
            }
        }
        if (found) {
            history = *found;
        } else if (reportHistory && i == 0) {
            history = *reportHistory;
            several = reportHistory->coversSeveralBatteries || data.batteries.size() > 1;
        }
        if (!history.asOf.isValid()) {
            // The analysis measures future-dated readings against this, so it is set before the
            // history is handed over.
            history.asOf = moment;
        }
        // A report's history that sums several batteries is not this one's own figures: it is not extended
        // by them.
        const bool ownFigures = !several && moment.isValid() && battery.healthPercent();
        // Only the last sample is compared, which relies on oldest-first order. With a last sample
        // at 23:50 UTC on 1 May, figures of 00:10 UTC on 2 May are added; figures from 1 May or
        // before are not.
        if (ownFigures && (history.samples.empty() || !history.samples.back().time.isValid() ||
                           history.samples.back().time.toUTC().date() < moment.date())) {
            history.samples.push_back(sampleOf(battery, moment));
        }
        stories.push_back(
            BatteryStory{.analysis = analyseHistory(std::move(history)), .coversSeveralBatteries = several});
    }
    return stories;
}

} // namespace ampora
