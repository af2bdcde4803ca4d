#include "logic/parser/report_history.h"

#include "logic/models/battery_info.h"

#include <algorithm>
#include <cstdint>

namespace ampora {
namespace {

// Longer than any sane attribute; more is not one.
constexpr std::size_t kMaxAttributeBytes = 64;

[[nodiscard]] std::string_view trimmed(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Plain decimal digits only: a sign, a fraction or a stray letter makes the value unreadable.
[[nodiscard]] std::optional<std::int64_t> boundedNumber(std::string_view raw, std::int64_t max)
{
    const std::string_view text = trimmed(raw);
    if (text.empty() || text.size() > 12) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value <= max ? std::optional(value) : std::nullopt;
}

// The number in text[at, at + width), digits only; -1 when it is not one.
[[nodiscard]] int digitsAt(std::string_view text, std::size_t at, std::size_t width)
{
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "2026-11-30T00:00:00", perhaps with a fraction of a second and a Z, read as UTC; read by hand, as a
// report holds thousands. Battery reports began with Windows 8: a date before 2000 or from the next century
// is a fault.
[[nodiscard]] QDateTime utcTime(std::string_view raw)
{
    std::string_view text = trimmed(raw);
    if (text.size() > kMaxAttributeBytes) {
        return {};
    }
    if (!text.empty() && text.back() == 'Z') {
        text.remove_suffix(1);
    }
    if (text.size() > 19 && text[19] == '.' && text.size() > 20) {
        for (std::size_t i = 20; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return {};
            }
        }
        text = text.substr(0, 19); // whole seconds are plenty for a period's end
    }
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return {};
    }
    const int year = digitsAt(text, 0, 4);
    const QDate date(year, digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2));
    if (year < 2000 || year >= 2100 || !date.isValid() || !time.isValid()) {
        return {};
    }
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

std::optional<CapacitySample> historySample(const HistoryEntryText& entry)
{
    CapacitySample sample;
    sample.time = utcTime(entry.endDate);
    // A report's history counts energy; beyond any real battery is no reading.
    sample.fullChargeCapacity = boundedNumber(entry.fullChargeCapacity, kMostRealMwh);
    if (!sample.time.isValid() || !sample.fullChargeCapacity || *sample.fullChargeCapacity == 0) {
        return std::nullopt;
    }
    sample.designCapacity = boundedNumber(entry.designCapacity, kMostRealMwh);
    if (sample.designCapacity == 0) {
        sample.designCapacity.reset(); // firmware that does not know it
    }
    sample.cycleCount = boundedNumber(entry.cycleCount, kMostRealCycles);
    return sample;
}

void ReportHistoryCollector::add(const CapacitySample& sample)
{
    if (changed_ && !entries_.empty()) {
        ++battery_;
        if (battery_ - oldestBattery_ == kMaxBatteries) {
            std::erase_if(entries_, [this](const Entry& e) { return e.battery == oldestBattery_; });
            ++oldestBattery_;
        }
    }
    changed_ = false;
    if (entries_.empty()) {
        entries_.reserve(kMaxSamples + 1); // the most it ever holds
    }
    entries_.push_back(Entry{sample, arrivals_++, battery_});
    if (entries_.size() > kMaxSamples) {
        thin();
    }
}

void ReportHistoryCollector::thin()
{
    const std::size_t older = entries_.size() - kRecentSamples;
    // A battery's first and last sample bound its span; they stay whatever the stride.
    std::vector<bool> endpoint(older);
    for (std::size_t i = 0; i < older; ++i) {
        endpoint[i] = i == 0 || entries_[i - 1].battery != entries_[i].battery ||
                      entries_[i + 1].battery != entries_[i].battery;
    }
    const auto kept = [&](std::size_t i) { return endpoint[i] || entries_[i].arrival % stride_ == 0; };
    const auto count = [&] {
        std::size_t n = 0;
        for (std::size_t i = 0; i < older; ++i) {
            n += kept(i) ? 1 : 0;
        }
        return n;
    };
    while (count() > kOlderSamples) {
        stride_ *= 2;
    }
    std::size_t out = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i >= older || kept(i)) {
            entries_[out++] = std::move(entries_[i]);
        }
    }
    entries_.resize(out);
}

std::vector<BatteryHistory> ReportHistoryCollector::finish(bool several) &&
{
    std::vector<BatteryHistory> histories;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i == 0 || entries_[i].battery != entries_[i - 1].battery) {
            histories.push_back(
                BatteryHistory{.battery = std::nullopt, .samples = {}, .coversSeveralBatteries = several});
        }
        histories.back().samples.push_back(std::move(entries_[i].sample));
    }
    for (BatteryHistory& h : histories) {
        // Reports list their periods in order; a shuffled one is put right rather than trusted.
        std::stable_sort(h.samples.begin(), h.samples.end(),
                         [](const CapacitySample& a, const CapacitySample& b) { return a.time < b.time; });
    }
    return histories;
}

} // namespace ampora
