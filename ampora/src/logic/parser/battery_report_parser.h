#pragma once

#include "logic/models/battery_info.h"

#include <QIODevice>
#include <QStringView>
#include <optional>
#include <stdexcept>
#include <string>

namespace ampora {

// The report is not well-formed XML; what() is the reader's own message, after where it was wrong when it
// says so ("line 3, column 7: …"), which is kept apart too for a front end to put in its own detail.
class XmlFormatError : public std::runtime_error {
public:
    explicit XmlFormatError(const std::string& detail, std::optional<long long> line = std::nullopt,
                            std::optional<long long> column = std::nullopt)
        : std::runtime_error(placed(detail, line, column)), detail_(detail), line_(line), column_(column)
    {}

    [[nodiscard]] const std::string& detail() const { return detail_; }
    [[nodiscard]] std::optional<long long> line() const { return line_; }
    [[nodiscard]] std::optional<long long> column() const { return column_; }

private:
    [[nodiscard]] static std::string placed(const std::string& detail, std::optional<long long> line,
                                            std::optional<long long> column)
    {
        if (!line) {
            return detail;
        }
        return "line " + std::to_string(*line) +
               (column ? ", column " + std::to_string(*column) : std::string()) + ": " + detail;
    }

    std::string detail_;
    std::optional<long long> line_;
    std::optional<long long> column_;
};

// The reader's bounds, far beyond any battery report, that keep a foreign file from costing minutes or
// memory.
enum class ReportBound { attributes, declarationParts, batteries, batteryTextMiB };

// The document passes one of those bounds, so it is no battery report; what() says which.
class ReportBoundError : public XmlFormatError {
public:
    ReportBoundError(ReportBound bound, long long limit, const std::string& detail,
                     std::optional<long long> line = std::nullopt)
        : XmlFormatError(detail, line), bound_(bound), limit_(limit)
    {}
    [[nodiscard]] ReportBound bound() const { return bound_; }
    [[nodiscard]] long long limit() const { return limit_; }

private:
    ReportBound bound_;
    long long limit_;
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
