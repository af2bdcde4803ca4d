#pragma once

#include "logic/models/battery_info.h"

#include <QIODevice>
#include <QStringView>
#include <stdexcept>

namespace ampora {

// The report is not well-formed XML; what() is the reader's own message.
class XmlFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file is the HTML battery report, not the XML one; what() says so and how to get the other.
class HtmlReportError : public XmlFormatError {
public:
    using XmlFormatError::XmlFormatError;
};

// The document's root element is not BatteryReport, named as written (see ReportRoot).
class NotBatteryReportError : public XmlFormatError {
public:
    static constexpr const char* kMessage = "not a battery report";
    NotBatteryReportError() : XmlFormatError(kMessage) {}
};

// The report file could not be read from its device; what() says why.
class ReportReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which documents count as reports. A file a user hands over must be one, so that a pom.xml or an SVG is not
// taken for a machine without a battery; powercfg's own output on this machine is read whatever its root.
enum class ReportRoot { any, batteryReport };

// Reads every Battery with a non-blank Id, and the report's first SystemProductName, ComputerName,
// SystemManufacturer, ScanTime, LocalScanTime and ReportGuid. Throws XmlFormatError (HtmlReportError for an
// HTML report, NotBatteryReportError for another root under ReportRoot::batteryReport, once it is reached).
[[nodiscard]] BatteryReportData parseBatteryReportXml(QStringView text, ReportRoot root = ReportRoot::any);

// The same for a whole report file, decoded by byte-order mark as it streams past, in constant memory.
// Throws XmlFormatError, or ReportReadError when the device fails.
[[nodiscard]] BatteryReportData parseBatteryReportStream(QIODevice& device,
                                                         ReportRoot root = ReportRoot::any);

} // namespace ampora
