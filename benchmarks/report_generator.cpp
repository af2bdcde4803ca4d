#include "report_generator.h"

#include <QDate>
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
        const char* element = form == HistoryForm::daily ? "HistoryEntry" : "HistoryEntrX";
        const QDate last(2026, 11, 30);
        out << "  <History>\n";
        for (int i = 0; i < days; ++i) {
            const auto start = last.addDays(i - days).toString(Qt::ISODate).toStdString() + "T00:00:00";
            const auto end = last.addDays(i - days + 1).toString(Qt::ISODate).toStdString() + "T00:00:00";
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

} // namespace ampora::bench
