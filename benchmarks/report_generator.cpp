/*
 * Streams made-up battery report XML whose values come from constants, loop counters and the
 * arguments, so equal arguments give equal bytes. writeReport and writeHistoryReport share
 * writeReportHead for all that precedes the history, then add their own rows. writeFleetReport
 * builds its whole document itself, because its machine, batteries and row counts depend on the
 * index. Rows go straight to the caller's stream, which is neither flushed nor checked here.
 * Nothing is escaped, so text added to these writers must be free of XML markup characters.
 */
#include "report_generator.h"

#include <QDate>
#include <cstdio>
#include <string>

namespace ampora::bench {

namespace {

// Everything up to the history: system information, batteries, runtime estimates and `usageEntries` usage
// rows.
void writeReportHead(std::ostream& out, int batteries, int usageEntries)
{
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<BatteryReport xmlns=\"http://schemas.microsoft.com/battery/2012\">\n"
           "  <ReportInformation><ReportVersion>1</ReportVersion><ScanTime>2026-12-01T09:14:02</ScanTime>"
           "<LocalScanTime>2026-12-01T10:14:02</LocalScanTime><UtcOffset>PT1H</UtcOffset></"
           "ReportInformation>\n"
           "  <SystemInformation><ComputerName>FIELD-LAPTOP-07</ComputerName>"
           "<SystemManufacturer>Contoso</SystemManufacturer><SystemProductName>Contoso Book "
           "14</SystemProductName>"
           "<BIOS>1.24.0 09/12/2025</BIOS><OSBuild>22631.1.amd64fre.ni_release.220506-1250</OSBuild>"
           "<PlatformRole>Mobile</PlatformRole><ConnectedStandby>1</ConnectedStandby></SystemInformation>\n"
           "  <Batteries>\n";
    // Each battery holds 1000 less than the one before: two batteries get 48260 and 47260. The
    // capacity stays above zero for up to 49 batteries.
    for (int b = 0; b < batteries; ++b) {
        out << "    <Battery><Id>CTS 5B10W1393" << b << "</Id><Manufacturer>SMP</Manufacturer>"
            << "<SerialNumber>" << 1000 + b << "</SerialNumber><ManufactureDate/><Chemistry>LiP</Chemistry>"
            << "<LongTerm>1</LongTerm><RelativeCapacity>0</RelativeCapacity><DesignCapacity>57000</"
               "DesignCapacity>"
            << "<FullChargeCapacity>" << 48260 - b * 1000 << "</FullChargeCapacity><CycleCount>" << 412 + b
            << "</CycleCount></Battery>\n";
    }
    out << "  </Batteries>\n"
           "  <RuntimeEstimates><FullChargeCapacity><ActiveRuntime>PT5H1M</ActiveRuntime>"
           "<ConnectedStandby>PT290H</ConnectedStandby></FullChargeCapacity><DesignCapacity>"
           "<ActiveRuntime>PT6H2M</ActiveRuntime><ConnectedStandby>PT340H</ConnectedStandby></DesignCapacity>"
           "</RuntimeEstimates>\n  <RecentUsage>\n";
    for (int i = 0; i < usageEntries; ++i) {
        // The remainders keep the timestamps valid without padding: days run from 10 to 29, hours
        // from 00 to 09 and seconds from 40 to 49, so row 25 is stamped 2026-11-15T05:12:45. The
        // charge peaks at 47999, below the full charge of 48260.
        out << "    <UsageEntry Timestamp=\"2026-11-" << 10 + i % 20 << "T0" << i % 10 << ":12:4" << i % 10
            << "\" LocalTimestamp=\"2026-11-" << 10 + i % 20 << "T0" << i % 10 << ":12:4" << i % 10
            << "\" Duration=\"PT" << i % 59 << "M\" Ac=\"" << (i % 2) << "\" EntryType=\"ReportGenerated\" "
            << "ChargeCapacity=\"" << 30000 + i % 18000 << "\" Discharge=\"" << i % 700 << "\" "
            << "FullChargeCapacity=\"48260\" IsNextOnBattery=\"0\" />\n";
    }
    out << "  </RecentUsage>\n";
}

} // namespace

void writeReport(std::ostream& out, int batteries, int historyEntries)
{
    writeReportHead(out, batteries, historyEntries);
    out << "  <History>\n";
    for (int i = 0; i < historyEntries; ++i) {
        // The end day peaks at 11 + 19 = 30, the last of November, so no row has to change month.
        // From row 20 the dates start again at the 10th.
        out << "    <HistoryEntry LocalStartDate=\"2026-11-" << 10 + i % 20
            << "T00:00:00\" LocalEndDate=\"2026-11-" << 11 + i % 20 << "T00:00:00\" StartDate=\"2026-11-"
            << 10 + i % 20 << "T00:00:00\" EndDate=\"2026-11-" << 11 + i % 20
            << "T00:00:00\" DesignCapacity=\"57000\" "
            << "FullChargeCapacity=\"" << 48260 + i % 900 << "\" CycleCount=\"" << i % 412 << "\" "
            << "ActiveAcTime=\"PT" << i % 24 << "H\" CsAcTime=\"PT0S\" ActiveDcTime=\"PT" << i % 7 << "H\" "
            << "CsDcTime=\"PT2H\" ActiveDcEnergy=\"" << i % 40000 << "\" CsDcEnergy=\"120\" />\n";
    }
    out << "  </History>\n</BatteryReport>\n";
}

void writeHistoryReport(std::ostream& out, int days, HistoryForm form)
{
    // Written as it goes: the benchmark's peak memory is the parser's, not the generator's.
    writeReportHead(out, 1, 300);
    if (form != HistoryForm::absent) {
        // Both names have twelve characters; a name of another length would change the file size,
        // and the two forms would no longer compare equal input.
        const char* element = form == HistoryForm::daily ? "HistoryEntry" : "HistoryEntrX";
        const QDate last(2026, 11, 30);
        out << "  <History>\n";
        for (int i = 0; i < days; ++i) {
            // Counting back from the last day makes the final row end on it whatever the length: 3
            // days start on the 27th, 28th and 29th.
            const auto start = last.addDays(i - days).toString(Qt::ISODate).toStdString() + "T00:00:00";
            const auto end = last.addDays(i - days + 1).toString(Qt::ISODate).toStdString() + "T00:00:00";
            // Capacity loses 3 a day, with a further dip of 0 to 199 that lets single days
            // recover: row 1 has 57000 - 3 - 119 = 56878, row 2 has 57000 - 6 - 38 = 56956. It
            // stays above zero for about 18,900 rows.
            out << "    <" << element << " LocalStartDate=\"" << start << "\" LocalEndDate=\"" << end
                << "\" StartDate=\"" << start << "\" EndDate=\"" << end << "\" DesignCapacity=\"57000\" "
                << "FullChargeCapacity=\"" << 57000 - i * 3 - (i * 7919) % 200 << "\" CycleCount=\"" << i / 3
                << "\" BatteryChanged=\"0\" ActiveAcTime=\"P0DT" << i % 20 << "H12M4S\" "
                << "CsAcTime=\"PT0S\" ActiveDcTime=\"PT" << i % 7 << "H3M\" CsDcTime=\"PT2H\" "
                << "ActiveDcEnergy=\"" << (i * 131) % 40000 << "\" CsDcEnergy=\"120\" />\n";
        }
        out << "  </History>\n";
    }
    out << "</BatteryReport>\n";
}

void writeFleetReport(std::ostream& out, int index, int batteries)
{
    // A cheap, fixed mix of the index, so that every run writes the same fleet.
    const auto mix = [index](unsigned salt) {
        // Unsigned products wrap by definition, where int could overflow. The salt draws separate
        // values from one index; two fields with the same salt would move together. The shifts
        // fold high bits into the low ones, on which small remainders such as % 4 depend.
        unsigned x = static_cast<unsigned>(index) * 2654435761u ^ salt * 40503u;
        x ^= x >> 15;
        x *= 2246822519u;
        return x ^ (x >> 13);
    };
    static constexpr const char* kMakers[] = {"Contoso", "Fabrikam", "Northwind", "Tailspin", "Litware"};
    static constexpr const char* kProducts[] = {"Book 14", "Pro 16 G3", "Air 13", "Travel X1", "Flex 15"};
    static constexpr const char* kCells[] = {"SMP", "Sunwoda", "LGC", "Celxpert", "ATL"};
    const char* maker = kMakers[mix(1) % 5];
    if (batteries <= 0) {
        // Two batteries when the mix divides by 4, otherwise one.
        batteries = mix(2) % 4 == 0 ? 2 : 1;
    }
    const int usageRows = 70 + static_cast<int>(mix(3) % 200);
    // Gives 60 to 259 rows, never zero, which matters because the capacity in the history rows is
    // divided by this count.
    const int historyRows = 60 + static_cast<int>(mix(4) % 200);
    const int design = 42000 + static_cast<int>(mix(5) % 40) * 500;
    const int wornBy = static_cast<int>(mix(6) % 45);

    // Braces, 32 hex digits and four hyphens make 38 characters, 39 with the terminator. The masks
    // hold the groups to their width: %04x sets only a minimum, so an unmasked value could print
    // eight digits and the end would be cut off.
    char guid[40];
    std::snprintf(guid, sizeof guid, "{%08x-%04x-4%03x-a%03x-%08x%04x}", mix(7), mix(8) & 0xFFFF,
                  mix(9) & 0xFFF, mix(10) & 0xFFF, mix(11), mix(12) & 0xFFFF);
    // The index must not be negative, or the day and minute lose their expected width. Report 12
    // is scanned on 2026-12-04 at 09:22, and its local time is an hour later to match PT1H.
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<BatteryReport xmlns=\"http://schemas.microsoft.com/battery/2012\">\n"
           "  <ReportInformation><ReportVersion>1</ReportVersion><ReportGuid>"
        << guid << "</ReportGuid><ScanTime>2026-12-0" << 1 + index % 9 << "T09:" << 10 + index % 50
        << ":02</ScanTime><LocalScanTime>2026-12-0" << 1 + index % 9 << "T10:" << 10 + index % 50
        << ":02</LocalScanTime><UtcOffset>PT1H</UtcOffset></ReportInformation>\n"
           "  <SystemInformation><ComputerName>FLEET-"
        << index << "</ComputerName><SystemManufacturer>" << maker
        << "</SystemManufacturer><SystemProductName>" << maker << ' ' << kProducts[mix(13) % 5]
        << "</SystemProductName><BIOS>1.24.0 09/12/2025</BIOS>"
           "<OSBuild>22631.1.amd64fre.ni_release.220506-1250</OSBuild><PlatformRole>Mobile</PlatformRole>"
           "<ConnectedStandby>1</ConnectedStandby></SystemInformation>\n  <Batteries>\n";
    for (int b = 0; b < batteries; ++b) {
        // Each further battery is 7 points more worn, starting over after five. A design of 50000
        // worn by 20 gives 40000, then 36500. The lowest share is 100 - 44 - 28 = 28 percent, so
        // the result stays positive.
        const int full = design * (100 - wornBy - b % 5 * 7) / 100;
        // Id and manufacturer use the same salt so that both name the same cell maker. The fields'
        // salts start two apart, which keeps them separate for one or two batteries; longer lists
        // share some between batteries.
        out << "    <Battery><Id>" << kCells[mix(14 + b) % 5] << " 5B10W" << mix(16 + b) % 100000 << "</Id>"
            << "<Manufacturer>" << kCells[mix(14 + b) % 5] << "</Manufacturer><SerialNumber>  "
            << mix(18 + b) % 99999 << "</SerialNumber><ManufactureDate/><Chemistry>"
            << (b == 0 ? "LiP" : "LION") << "</Chemistry>"
            << "<LongTerm>1</LongTerm><RelativeCapacity>0</RelativeCapacity><DesignCapacity>" << design
            << "</DesignCapacity><FullChargeCapacity>" << full << "</FullChargeCapacity><CycleCount>"
            << mix(20 + b) % 1200 << "</CycleCount></Battery>\n";
    }
    out << "  </Batteries>\n"
           "  <RuntimeEstimates><FullChargeCapacity><ActiveRuntime>PT5H1M</ActiveRuntime>"
           "<ConnectedStandby>PT290H</ConnectedStandby></FullChargeCapacity><DesignCapacity>"
           "<ActiveRuntime>PT6H2M</ActiveRuntime><ConnectedStandby>PT340H</ConnectedStandby></DesignCapacity>"
           "</RuntimeEstimates>\n  <RecentUsage>\n";
    for (int i = 0; i < usageRows; ++i) {
        // Adding the index shifts the run of values between reports: row 0 lasts PT3M in report 3
        // and PT4M in report 4.
        out << "    <UsageEntry Timestamp=\"2026-11-" << 10 + i % 20 << "T0" << i % 10 << ":12:4" << i % 10
            << "\" LocalTimestamp=\"2026-11-" << 10 + i % 20 << "T0" << i % 10 << ":12:4" << i % 10
            << "\" Duration=\"PT" << (i * 7 + index) % 59 << "M\" Ac=\"" << (i % 2)
            << "\" EntryType=\"ReportGenerated\" ChargeCapacity=\"" << 30000 + (i * 131 + index) % 18000
            << "\" Discharge=\"" << (i * 17 + index) % 700 << "\" FullChargeCapacity=\"" << design
            << "\" IsNextOnBattery=\"0\" />\n";
    }
    out << "  </RecentUsage>\n  <History>\n";
    const QDate last(2026, 11, 30);
    for (int i = 0; i < historyRows; ++i) {
        const auto start = last.addDays(i - historyRows).toString(Qt::ISODate).toStdString() + "T00:00:00";
        const auto end = last.addDays(i - historyRows + 1).toString(Qt::ISODate).toStdString() + "T00:00:00";
        out << "    <HistoryEntry LocalStartDate=\"" << start << "\" LocalEndDate=\"" << end
            << "\" StartDate=\"" << start << "\" EndDate=\"" << end << "\" DesignCapacity=\"" << design
            << "\" FullChargeCapacity=\"" << design - (historyRows - i) * wornBy * design / 100 / historyRows
            << "\" CycleCount=\"" << i * 2 << "\" BatteryChanged=\"0\" ActiveAcTime=\"PT" << i % 24
            << "H\" CsAcTime=\"PT0S\" ActiveDcTime=\"PT" << i % 7 << "H\" CsDcTime=\"PT2H\" ActiveDcEnergy=\""
            << (i * 131 + index) % 40000 << "\" CsDcEnergy=\"120\" />\n";
    }
    out << "  </History>\n</BatteryReport>\n";
}

} // namespace ampora::bench
