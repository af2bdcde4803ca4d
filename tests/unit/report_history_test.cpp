/*
 * Checks how the history entries of a battery report turn into capacity samples, grouped into one
 * series per battery. Most input is XML built by generatedReport, whose dates, capacities and
 * cycle counts follow from the entry's index, so a test can work out the values it expects.
 * parseStreamed passes the bytes through a device to the stream parser, and the tests then look at
 * the resulting series. Together they cover the split at a battery change, the limits on samples
 * and batteries, the endpoints and spread that survive thinning, and the entries that must be
 * ignored.
 */
#include "logic/parser/battery_report_parser.h"
#include "logic/parser/report_history.h"
#include "test_support.h"

#include <QBuffer>
#include <algorithm>

using namespace ampora;
using testing_support::readData;

namespace {

[[nodiscard]] QDateTime utc(const char* iso)
{
    QDateTime t = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    // The text carries no zone, so it was read as local time. This relabels the same clock reading
    // as UTC without converting it, which keeps the expected times independent of the machine's
    // zone.
    t.setTimeSpec(Qt::UTC);
    return t;
}

[[nodiscard]] CapacitySample sample(const char* time, std::optional<std::int64_t> design, std::int64_t full,
                                    std::optional<std::int64_t> cycles)
{
    return CapacitySample{.time = utc(time),
                          .designCapacity = design,
                          .fullChargeCapacity = full,
                          .cycleCount = cycles,
                          .capacityUnit = CapacityUnit::mWh};
}

// The generated entries' full-charge capacity: falling, and never below a real battery's.
[[nodiscard]] std::int64_t fullAt(int entry)
{
    // Integer division makes neighbours share a value: entries 700 and 701 both give 59650, while
    // 699 gives 59651. An even index therefore differs from the entry before it, which lets a test
    // tell the two sides of a change at 700 apart.
    return 60000 - entry / 2;
}

// A report of real shape with `entries` daily history entries from 2016 on: `gapAfter` is followed by four
// months without entries, `changeAt` starts a new battery.
[[nodiscard]] QByteArray generatedReport(int entries, int batteries = 1, int gapAfter = -1, int changeAt = -1,
                                         int hoursPerEntry = 24)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<BatteryReport xmlns=\"http://schemas.microsoft.com/battery/2012\"><Batteries>";
    for (int b = 0; b < batteries; ++b) {
        xml += "<Battery><Id>CTS " + QByteArray::number(b) +
               "</Id><DesignCapacity>57000</DesignCapacity>"
               "<FullChargeCapacity>48000</FullChargeCapacity></Battery>";
    }
    xml += "</Batteries><History>\n";
    QDateTime end = utc("2016-01-01T00:00:00");
    QByteArray endText = "2016-01-01T00:00:00";
    for (int i = 0; i < entries; ++i) {
        // An entry starts where the one before it ended, so after a gap the long stretch lies
        // inside a single entry.
        const QByteArray startText = endText;
        end = end.addSecs(3600LL * hoursPerEntry);
        // The second condition matters for the default of -1: gapAfter + 1 would then be 0 and the
        // first entry would get a gap nobody asked for. The months are added after the normal
        // step, the same order the gap test uses for its expected time.
        if (i == gapAfter + 1 && gapAfter >= 0) {
            end = end.addMonths(4);
        }
        endText = end.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1();
        xml += "<HistoryEntry LocalStartDate=\"" + startText + "\" LocalEndDate=\"" + endText +
               "\" StartDate=\"" + startText + "\" EndDate=\"" + endText +
               "\" DesignCapacity=\"57000\" FullChargeCapacity=\"" + QByteArray::number(fullAt(i)) +
               "\" CycleCount=\"" + QByteArray::number(i / 2) + "\" BatteryChanged=\"" +
               (i == changeAt ? "1" : "0") +
               "\" ActiveAcTime=\"P2DT11H32M46S\" CsAcTime=\"PT0S\" ActiveDcTime=\"PT2H\" CsDcTime=\"PT0S\" "
               "ActiveDcEnergy=\"1200\" CsDcEnergy=\"0\" />\n";
    }
    xml += "</History></BatteryReport>\n";
    return xml;
}

[[nodiscard]] BatteryReportData parseStreamed(QByteArray bytes)
{
    // QBuffer works on the caller's array through a pointer. The by-value parameter gives it an
    // array of its own that lives until the parse has returned.
    QBuffer device(&bytes);
    EXPECT_TRUE(device.open(QIODevice::ReadOnly));
    return parseBatteryReportStream(device);
}

TEST(ReportHistory, ReadsEachBatterysPeriodsAndLeavesOddValuesOut)
{
    // Its scan time, against which entries from a clock set wrong are told.
    const QDateTime kMadeAt(QDate(2026, 12, 1), QTime(9, 14, 2), Qt::UTC);
    const BatteryReportData data = parseStreamed(readData("report_history.xml"));
    ASSERT_EQ(data.batteries.size(), 1u);
    EXPECT_EQ(data.batteries[0].serialNumber, QStringLiteral("1234"));
    EXPECT_EQ(data.batteries[0].model, QStringLiteral("CTS 5B10W13930"));

    // A full charge of 57200 above the design capacity of 57000 is expected as read, and so is a
    // cycle count of 0, which is a known value unlike the "-" that becomes nullopt.
    const std::vector<BatteryHistory> expected = {
        {std::nullopt,
         {sample("2023-01-08T23:00:00", 57000, 56100, 3), sample("2023-01-15T23:00:00", 57000, 55900, 6),
          sample("2023-06-25T22:00:00", 57000, 54300, 31),
          // design 0 and cycles "-": unknown, the sample stays
          sample("2023-07-23T22:00:00", std::nullopt, 53900, std::nullopt),
          sample("2023-08-06T22:00:00", std::nullopt, 53800, std::nullopt)},
         false,
         kMadeAt},
        {std::nullopt,
         {sample("2025-03-07T23:00:00", 57000, 57200, 0), sample("2026-11-28T23:00:00", 57000, 48400, 410),
          sample("2026-11-29T23:00:00", 57000, 48300, 411)},
         false,
         kMadeAt},
    };
    EXPECT_EQ(data.history, expected);
    // The text parser reads the same.
    EXPECT_EQ(parseBatteryReportXml(QString::fromUtf8(readData("report_history.xml"))).history, expected);
}

TEST(ReportHistory, AThousandEntriesWithAGapAndABatteryChangeAreAllKept)
{
    // Two listed batteries, a gap after entry 399 and a change at entry 700. The entry with the
    // change flag belongs to the new battery, so the series hold entries 0 to 699 and 700 to 999.
    const BatteryReportData data = parseStreamed(generatedReport(1000, 2, 399, 700));
    ASSERT_EQ(data.history.size(), 2u);
    const BatteryHistory& first = data.history[0];
    const BatteryHistory& second = data.history[1];
    EXPECT_TRUE(first.coversSeveralBatteries); // two batteries listed: the entries are their sum
    ASSERT_EQ(first.samples.size(), 700u);
    ASSERT_EQ(second.samples.size(), 300u);
    // A sample takes the entry's end as its time: entry 0 starts on 1 January and ends 24 hours
    // later.
    EXPECT_EQ(first.samples.front().time, utc("2016-01-02T00:00:00"));
    EXPECT_EQ(first.samples.front().fullChargeCapacity, fullAt(0));
    // The gap: four months between entries 399 and 400.
    EXPECT_EQ(first.samples[400].time, first.samples[399].time.addDays(1).addMonths(4));
    EXPECT_EQ(second.samples.front().fullChargeCapacity, fullAt(700));
    EXPECT_EQ(second.samples.back().fullChargeCapacity, fullAt(999));
    EXPECT_EQ(second.samples.back().cycleCount, 999 / 2);
}

TEST(ReportHistory, AnyLengthKeepsABoundedSpreadWithTheEndpoints)
{
    // An entry count, the index where a new battery starts (-1 for none) and the hours between
    // entries. 100,000 hourly entries span a little over eleven years.
    struct Case {
        const char* name;
        int entries;
        int changeAt;
        int hoursPerEntry;
    };
    const Case cases[] = {
        {"ten years daily", 3650, -1, 24},
        {"eleven years hourly", 100'000, -1, 1},
        {"a battery change late in a long history", 100'000, 99'000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatteryReportData data =
            parseStreamed(generatedReport(c.entries, 1, -1, c.changeAt, c.hoursPerEntry));
        std::size_t total = 0;
        for (const BatteryHistory& h : data.history) {
            total += h.samples.size();
            // Thinning must not disturb the time order. Equal neighbouring times would still pass
            // this check.
            EXPECT_TRUE(std::is_sorted(h.samples.begin(), h.samples.end(),
                                       [](const auto& a, const auto& b) { return a.time < b.time; }));
        }
        // The limit holds for the whole report, summed over its batteries, not for one series.
        EXPECT_LE(total, ReportHistoryCollector::kMaxSamples);
        ASSERT_EQ(data.history.size(), c.changeAt < 0 ? 1u : 2u);
        // Endpoints of each battery: the first and last entry, and both sides of the change.
        const auto& first = data.history.front().samples;
        const auto& last = data.history.back().samples;
        EXPECT_EQ(first.front().time, utc("2016-01-01T00:00:00").addSecs(3600LL * c.hoursPerEntry));
        EXPECT_EQ(last.back().time, utc("2016-01-01T00:00:00").addSecs(3600LL * c.hoursPerEntry * c.entries));
        if (c.changeAt >= 0) {
            // The old battery's last entry is changeAt - 1, and it ends changeAt steps after the
            // start: entry 98,999 ends 99,000 hours in.
            EXPECT_EQ(first.back().time,
                      utc("2016-01-01T00:00:00").addSecs(3600LL * c.hoursPerEntry * c.changeAt));
            EXPECT_EQ(last.front().fullChargeCapacity, fullAt(c.changeAt));
        }
        // Spread: every tenth of the first battery's span keeps samples, so a fit still sees all of it.
        const qint64 from = first.front().time.toSecsSinceEpoch();
        const qint64 span = first.back().time.toSecsSinceEpoch() - from;
        std::array<int, 10> perTenth{};
        for (const CapacitySample& s : first) {
            // The last sample's offset equals the span and would give 10, one past the array, so
            // it is held at 9. With a span of 1000, offset 250 falls in slot 2 and offset 1000 in
            // slot 9. The span must not be zero.
            ++perTenth[std::min<qint64>(9, (s.time.toSecsSinceEpoch() - from) * 10 / span)];
        }
        for (const int n : perTenth) {
            EXPECT_GE(n, 20);
        }
    }
}

TEST(ReportHistory, OnlyTheLastBatteriesAreKeptWhenAReportChangesThemEndlessly)
{
    QByteArray xml = "<BatteryReport><Batteries><Battery><Id>1</Id></Battery></Batteries><History>";
    for (int i = 0; i < 500; ++i) {
        // The entries share one date and all carry the change flag, so each starts a battery. The
        // capacity numbers them from 1, which shows below that the kept batteries include entry
        // 500; a capacity of 0 would drop the sample.
        xml += "<HistoryEntry EndDate=\"2020-01-01T00:00:00\" FullChargeCapacity=\"" +
               QByteArray::number(i + 1) + "\" BatteryChanged=\"1\"/>";
    }
    xml += "</History></BatteryReport>";
    const BatteryReportData data = parseStreamed(xml);
    ASSERT_EQ(data.history.size(), ReportHistoryCollector::kMaxBatteries);
    EXPECT_EQ(data.history.back().samples.at(0).fullChargeCapacity, 500);
    EXPECT_FALSE(data.history.front().coversSeveralBatteries);
}

TEST(ReportHistory, EntriesOutsideTheReportsHistoryAndHostileAttributesAreIgnored)
{
    // A hundred thousand digits are far beyond a 64-bit integer, so this capacity has no usable
    // value.
    const QByteArray longValue(100'000, '7');
    // After the first, the entries fail for one reason apiece: a zone offset, a date without time,
    // an overlong number, a zero capacity, an impossible date, a missing capacity, and a place
    // below another element or after the history. The last two use a capacity of 1, which is valid
    // elsewhere, so their position alone rules them out.
    const QByteArray xml =
        "<BatteryReport><History>"
        "<HistoryEntry EndDate=\"2024-05-01T00:00:00Z\" FullChargeCapacity=\"40000\"/>"
        "<HistoryEntry EndDate=\"2024-05-02T00:00:00+02:00\" FullChargeCapacity=\"40000\"/>"
        "<HistoryEntry EndDate=\"2024-05-03\" FullChargeCapacity=\"40000\"/>"
        "<HistoryEntry EndDate=\"2024-05-04T00:00:00\" FullChargeCapacity=\"" +
        longValue +
        "\"/>"
        "<HistoryEntry EndDate=\"2024-05-05T00:00:00\" FullChargeCapacity=\"0\"/>"
        "<HistoryEntry EndDate=\"2024-13-45T00:00:00\" FullChargeCapacity=\"40000\"/>"
        "<HistoryEntry EndDate=\"2024-05-06T00:00:00\"/>"
        "<Nested><HistoryEntry EndDate=\"2024-05-07T00:00:00\" FullChargeCapacity=\"1\"/></Nested>"
        "</History><HistoryEntry EndDate=\"2024-05-08T00:00:00\" FullChargeCapacity=\"1\"/>"
        "</BatteryReport>";
    const BatteryReportData data = parseStreamed(xml);
    ASSERT_EQ(data.history.size(), 1u);
    ASSERT_EQ(data.history[0].samples.size(), 1u); // the Z form only
    EXPECT_EQ(data.history[0].samples[0].time, utc("2024-05-01T00:00:00"));
    EXPECT_FALSE(data.history[0].coversSeveralBatteries); // no battery listed is not several
}

} // namespace
