#include "report_generator.h"

namespace ampora::bench {

void writeReport(std::ostream& out, int batteries, int historyEntries)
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
    for (int i = 0; i < historyEntries; ++i) {
        out << "    <UsageEntry Timestamp=\"2026-11-" << 10 + i % 20 << "T0" << i % 10 << ":12:4" << i % 10
            << "\" LocalTimestamp=\"2026-11-" << 10 + i % 20 << "T0" << i % 10 << ":12:4" << i % 10
            << "\" Duration=\"PT" << i % 59 << "M\" Ac=\"" << (i % 2) << "\" EntryType=\"ReportGenerated\" "
            << "ChargeCapacity=\"" << 30000 + i % 18000 << "\" Discharge=\"" << i % 700 << "\" "
            << "FullChargeCapacity=\"48260\" IsNextOnBattery=\"0\" />\n";
    }
    out << "  </RecentUsage>\n  <History>\n";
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

} // namespace ampora::bench
