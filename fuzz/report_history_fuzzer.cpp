// A battery report's own History section through the report parser, the fit and everything drawn or said from
// it: the window's chart with its time labels and tooltips, the words of the outlook, the page's chart. The
// first byte picks one battery or two and the language; the rest is the section's inside. Kept samples must
// be sane, the fit's figures finite and its dates valid and in order, the chart's numbers finite and inside
// its axes.
#include "fuzz_check.h"
#include "l10n/history_phrases.h"
#include "logic/parser/battery_report_parser.h"
#include "logic/parser/report_decoder.h"
#include "logic/parser/report_history.h"
#include "page/history_chart.h"
#include "ui/history_chart/chart_series.h"

#include <QRegularExpression>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

using ampora::BatteryHistory;
using ampora::CapacitySample;

// As the parser bounds them.
constexpr std::int64_t kMaxCapacity = 10'000'000;
constexpr std::int64_t kMaxCycles = 1'000'000;
constexpr double kDayMs = 86'400'000.0;

// Leaves Batteries open after the first battery, so that kSecond can be inserted before kHistory
// closes it. The input's bytes then sit between kHistory and kTail.
const QByteArray kHead =
    QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<BatteryReport xmlns=\"http://schemas.microsoft.com/battery/2012\">"
                      "<Batteries><Battery><Id>A</Id><DesignCapacity>57000</DesignCapacity>"
                      "<FullChargeCapacity>48000</FullChargeCapacity><CycleCount>400</CycleCount></Battery>");
const QByteArray kSecond = QByteArrayLiteral("<Battery><Id>B</Id><DesignCapacity>24000</DesignCapacity>"
                                             "<FullChargeCapacity>20000</FullChargeCapacity></Battery>");
const QByteArray kHistory = QByteArrayLiteral("</Batteries><History>");
const QByteArray kTail = QByteArrayLiteral("</History></BatteryReport>");

[[nodiscard]] bool finite(double value)
{
    return std::isfinite(value);
}

// A report's history names no battery of its own; it only says whether it covers several. Samples
// at equal times pass, but a step back in time fails.
void checkSamples(const BatteryHistory& h, bool several)
{
    FUZZ_CHECK(!h.battery);
    FUZZ_CHECK(h.coversSeveralBatteries == several);
    FUZZ_CHECK(!h.samples.empty());
    for (std::size_t i = 0; i < h.samples.size(); ++i) {
        const CapacitySample& s = h.samples[i];
        FUZZ_CHECK(s.time.isValid() && s.time.timeSpec() == Qt::UTC);
        FUZZ_CHECK(s.time.date().year() >= 2000 && s.time.date().year() < 2100);
        // Full charge capacity must be present and above zero, while design capacity and cycle
        // count may be absent. A cycle count of zero is accepted, a design capacity of zero is
        // not.
        FUZZ_CHECK(s.fullChargeCapacity && *s.fullChargeCapacity > 0 &&
                   *s.fullChargeCapacity <= kMaxCapacity);
        FUZZ_CHECK(!s.designCapacity || (*s.designCapacity > 0 && *s.designCapacity <= kMaxCapacity));
        FUZZ_CHECK(!s.cycleCount || (*s.cycleCount >= 0 && *s.cycleCount <= kMaxCycles));
        FUZZ_CHECK(i == 0 || h.samples[i - 1].time <= h.samples[i].time);
    }
}

// An absent crossing passes. Otherwise the date must lie within its earliest and latest bounds,
// and none of the three may precede the last usable reading: with that reading on 1 March, an
// earliest date of 1 March passes and 28 February fails.
void checkCrossing(const std::optional<ampora::HealthCrossing>& c, const QDate& lastReading)
{
    if (!c) {
        return;
    }
    FUZZ_CHECK(c->date.isValid() && c->earliest.isValid() && c->latest.isValid());
    FUZZ_CHECK(c->earliest <= c->date && c->date <= c->latest);
    FUZZ_CHECK(lastReading <= c->earliest);
    FUZZ_CHECK(!c->cycles || *c->cycles >= 0);
}

void checkAnalysis(const ampora::HistoryAnalysis& a, const BatteryHistory& history)
{
    FUZZ_CHECK(a.history == history);
    // Comparing the two flags with != demands exactly one of them: a fit, or the reason there is
    // none.
    FUZZ_CHECK(a.fit.has_value() != a.reason.has_value());
    const auto usable = ampora::usableSamples(history);
    // A shortfall says how much data is still lacking, so it goes with every reason but
    // notFalling, which is about the slope and not about the amount of data.
    const bool tooShort = a.reason && *a.reason != ampora::NoFitReason::notFalling;
    FUZZ_CHECK(a.shortfall.has_value() == tooShort);
    if (a.shortfall) {
        FUZZ_CHECK(a.shortfall->readings >= 0 && a.shortfall->readings <= ampora::kMinHistorySamples);
        FUZZ_CHECK(a.shortfall->days >= 0 && a.shortfall->days <= ampora::kMinSpanDays);
        // Missing readings and the tooFewSamples reason must come together. With any other
        // shortfall readings is zero, and the next check then requires missing days.
        FUZZ_CHECK((*a.reason == ampora::NoFitReason::tooFewSamples) == (a.shortfall->readings > 0));
        FUZZ_CHECK(a.shortfall->readings > 0 || a.shortfall->days > 0);
    }
    if (!a.fit) {
        return;
    }
    const ampora::HistoryFit& fit = *a.fit;
    FUZZ_CHECK(usable.size() >= std::size_t(ampora::kMinHistorySamples));
    FUZZ_CHECK(finite(fit.percentPerMonth) && fit.percentPerMonth < 0);
    FUZZ_CHECK(finite(fit.fittedHealth));
    FUZZ_CHECK(!fit.percentPer100Cycles || finite(*fit.percentPer100Cycles));
    FUZZ_CHECK(!fit.cyclesToGo || (*fit.cyclesToGo > 0 && *fit.cyclesToGo <= ampora::kMinCycleSpan));
    // The fit gives either a rate per 100 cycles or the cycles still to go, never both; having
    // neither is allowed.
    FUZZ_CHECK(!(fit.cyclesToGo && fit.percentPer100Cycles));
    // Relies on the size check above, since back() needs a non-empty list.
    const QDate last = usable.back()->time.date();
    checkCrossing(fit.reach80, last);
    checkCrossing(fit.reach70, last);
    checkCrossing(fit.reach50, last);
    // A falling line passes the higher level first, and one already passed is not ahead.
    FUZZ_CHECK(!(fit.reach80 && fit.reach70) || fit.reach80->date <= fit.reach70->date);
    FUZZ_CHECK(!(fit.reach70 && fit.reach50) || fit.reach70->date <= fit.reach50->date);
    // A level is ahead only while the fitted health is strictly above it. At 74.5 the 70 and 50
    // crossings may exist but not the 80 one; at exactly 70 the 70 crossing must be gone too.
    FUZZ_CHECK(!fit.reach80 || fit.fittedHealth > 80);
    FUZZ_CHECK(!fit.reach70 || fit.fittedHealth > 70);
    FUZZ_CHECK(!fit.reach50 || fit.fittedHealth > 50);
}

// Checks an end of the fit line. It may lie up to one time unit past timeMax, a margin the
// readings themselves do not get.
void checkPoint(const std::optional<ampora::ChartPoint>& p, const ampora::ChartSeries& s)
{
    FUZZ_CHECK(!p || (finite(p->time) && finite(p->health)));
    FUZZ_CHECK(!p || (p->time >= s.timeMin && p->time <= s.timeMax + 1));
}

void checkChart(const std::shared_ptr<const ampora::ChartSeries>& series, const ampora::HistoryAnalysis& a)
{
    const ampora::ChartSeries& s = *series;
    FUZZ_CHECK(s.points.size() == ampora::usableSamples(a.history).size());
    FUZZ_CHECK(s.readings.size() == s.points.size());
    // Without usable samples there is nothing to plot, so neither axes nor ticks are checked.
    if (s.points.empty()) {
        return;
    }
    FUZZ_CHECK(finite(s.timeMin) && finite(s.timeMax) && s.timeMin < s.timeMax);
    // With the top fixed at 100, healthMin must lie from 0 to just under 100. A NaN fails as well,
    // because every ordered comparison with it is false; the health check on each point below
    // works the same way.
    FUZZ_CHECK(s.healthMin >= 0 && s.healthMin < s.healthMax && s.healthMax == 100);
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        const ampora::ChartPoint& p = s.points[i];
        FUZZ_CHECK(finite(p.time) && p.time >= s.timeMin && p.time <= s.timeMax);
        FUZZ_CHECK(p.health >= s.healthMin && p.health <= 100);
        FUZZ_CHECK(i == 0 || s.points[i - 1].time <= p.time);
    }
    FUZZ_CHECK(s.fitFrom.has_value() == a.fit.has_value());
    FUZZ_CHECK(s.fitTo.has_value() == a.fit.has_value());
    FUZZ_CHECK(s.bandEarliest.has_value() == s.bandLatest.has_value());
    checkPoint(s.fitFrom, s);
    checkPoint(s.fitTo, s);
    // fitFrom can be dereferenced here because the checks above tie both ends to the presence of
    // the fit.
    FUZZ_CHECK(!s.fitTo || s.fitTo->time >= s.fitFrom->time);
    FUZZ_CHECK(!s.bandEarliest || s.bandEarliest->time <= s.bandLatest->time);
    FUZZ_CHECK(!s.healthTicks.empty());
    for (const ampora::ChartTick& t : s.healthTicks) {
        FUZZ_CHECK(t.at >= s.healthMin && t.at <= s.healthMax && !t.label.isEmpty());
    }
    ampora::HistoryChartData data;
    data.series = series;
    for (int i = 0; i < data.count(); ++i) {
        FUZZ_CHECK(!data.pointText(i).isEmpty());
    }
    // Widths of a narrow card, a wide one and a window's full width.
    for (const double width : {180.0, 420.0, 1600.0}) {
        // A fixed 7 units per character stands in for font metrics, so the result does not depend
        // on installed fonts. At width 180 the margins leave 180 - 36 - 8 = 136 for the plot, and
        // a five-character label takes 35.
        const ampora::TickRoom room{
            .plotLeft = 36, .plotRight = 8, .width = width, .widthOf = [](const QString& label) {
                return 7.0 * double(label.size());
            }};
        const std::vector<ampora::ChartTick> ticks = ampora::timeTicks(s, room);
        FUZZ_CHECK(ticks.size() <= 7);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            // A tick may fall up to a day before timeMin but not after timeMax. Positions must
            // rise strictly, so two ticks cannot share a place.
            FUZZ_CHECK(ticks[i].at >= s.timeMin - kDayMs && ticks[i].at <= s.timeMax);
            FUZZ_CHECK(!ticks[i].label.isEmpty());
            FUZZ_CHECK(i == 0 || ticks[i - 1].at < ticks[i].at);
        }
    }
}

// Asks for the rate and outlook only when there is a fit, and for the reason only when there is
// none, matching the either-or that checkAnalysis has already enforced. The health span and the
// sparkline are checked in both cases.
void checkWords(const ampora::HistoryAnalysis& a, vantrel::VantrelLocale locale)
{
    const ampora::HistoryPhrases phrases(locale);
    if (a.fit) {
        FUZZ_CHECK(!phrases.rate(*a.fit).isEmpty());
        for (const QString& line : phrases.outlook(*a.fit)) {
            FUZZ_CHECK(!line.isEmpty());
        }
    } else {
        FUZZ_CHECK(!phrases.reason(a).isEmpty());
    }
    const auto span = ampora::healthSpan(a.history);
    FUZZ_CHECK(!span || (span->from.isValid() && span->to.isValid() && span->from <= span->to));
    FUZZ_CHECK(!span || (finite(span->firstHealth) && finite(span->lastHealth)));
    FUZZ_CHECK(ampora::sparkline(a.history, 24).size() <= 24);
}

void checkPageChart(const BatteryHistory& h)
{
    // The lookarounds reject a neighbouring letter, so "info" does not match while "nan,12" and
    // "-inf" do. Being static, the pattern is built once per process.
    static const QRegularExpression notANumber(QStringLiteral("(?<![A-Za-z])(nan|inf)(?![A-Za-z])"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString svg = ampora::historyChart(h, QStringLiteral("History"));
    FUZZ_CHECK(!svg.contains(notANumber));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    // Bit 0 adds the second battery and the remaining bits choose the language, wrapped to the
    // list's size. Byte 5, binary 101, gives two batteries and index 2 modulo that size.
    const bool several = (data[0] & 1) != 0;
    const auto locale = vantrel::allVantrelLocales[(data[0] >> 1) % vantrel::allVantrelLocales.size()];
    const QByteArray bytes = kHead + (several ? kSecond : QByteArray()) + kHistory +
                             QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)) + kTail;
    ampora::BatteryReportData report;
    // A format error is an accepted outcome as long as it carries a message. Any other exception
    // is not caught here and ends the run as a finding.
    try {
        report = ampora::parseBatteryReportXml(ampora::decodeReportBytes(bytes),
                                               ampora::ReportRoot::batteryReport);
    } catch (const ampora::XmlFormatError& e) {
        FUZZ_CHECK(*e.what() != '\0');
        return 0;
    }
    FUZZ_CHECK(report.history.size() <= ampora::ReportHistoryCollector::kMaxBatteries);
    std::size_t samples = 0;
    for (const BatteryHistory& h : report.history) {
        // Uses the parsed number of batteries, not the input's bit, because the pasted bytes are
        // not escaped and may hold tags of their own.
        checkSamples(h, report.batteries.size() > 1);
        samples += h.samples.size();
        const ampora::HistoryAnalysis analysis = ampora::analyseHistory(h);
        // Runs before the chart and word checks, which build on the same analysis.
        checkAnalysis(analysis, h);
        checkChart(ampora::chartSeries(analysis, locale), analysis);
        checkWords(analysis, locale);
        checkPageChart(h);
    }
    // The sample limit applies to all histories of the report together, not to each one.
    FUZZ_CHECK(samples <= ampora::ReportHistoryCollector::kMaxSamples);
    return 0;
}
