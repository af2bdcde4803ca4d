// A battery report's bytes through both readers: decoded by mark and parsed whole, and streamed from a
// device, with and without the rule that the root be BatteryReport. Both must agree, fail only with a format
// error, and give trimmed texts and health within 0–100.
#include "fuzz_check.h"
#include "logic/parser/battery_report_parser.h"
#include "logic/parser/report_decoder.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// An absent text passes, but a present one must be non-empty with no blank at either end: a reader
// has to give nullopt for a field of spaces, not an empty string.
[[nodiscard]] bool isTrimmedText(const std::optional<QString>& text)
{
    if (!text) {
        return true;
    }
    // U+FEFF, the byte order mark, is no space to QChar::isSpace, so it is tested by itself.
    const auto blank = [](QChar c) { return c.isSpace() || c == QChar(0xFEFF); };
    return !text->isEmpty() && !blank(text->front()) && !blank(text->back());
}

void checkReport(const ampora::BatteryReportData& data)
{
    FUZZ_CHECK(isTrimmedText(data.productName));
    for (const ampora::BatteryInfo& b : data.batteries) {
        FUZZ_CHECK(isTrimmedText(b.manufacturer));
        FUZZ_CHECK(isTrimmedText(b.chemistry));
        FUZZ_CHECK(!b.designCapacity || *b.designCapacity >= 0);
        FUZZ_CHECK(!b.fullChargeCapacity || *b.fullChargeCapacity >= 0);
        FUZZ_CHECK(!b.cycleCount || *b.cycleCount >= 0);
        // Health and wear must be present or absent together. Exactly 0 and 100 pass; a NaN fails
        // the comparisons and so aborts.
        const auto health = b.healthPercent();
        FUZZ_CHECK(!health || (*health >= 0.0 && *health <= 100.0));
        const auto wear = b.wearPercent();
        FUZZ_CHECK(health.has_value() == wear.has_value());
        FUZZ_CHECK(!wear || (*wear >= 0.0 && *wear <= 100.0));
    }
}

std::optional<ampora::BatteryReportData> readWhole(const QByteArray& bytes, ampora::ReportRoot root)
{
    try {
        ampora::BatteryReportData data =
            ampora::parseBatteryReportXml(ampora::decodeReportBytes(bytes), root);
        checkReport(data);
        return data;
    } catch (const ampora::XmlFormatError& e) {
        FUZZ_CHECK(*e.what() != '\0'); // the user reads this message
        return std::nullopt;
    }
}

std::optional<ampora::BatteryReportData> readStreamed(const QByteArray& bytes, ampora::ReportRoot root)
{
    QBuffer device;
    device.setData(bytes);
    FUZZ_CHECK(device.open(QIODevice::ReadOnly));
    try {
        ampora::BatteryReportData data = ampora::parseBatteryReportStream(device, root);
        checkReport(data);
        return data;
    } catch (const ampora::XmlFormatError& e) {
        FUZZ_CHECK(*e.what() != '\0');
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto whole = readWhole(bytes, ampora::ReportRoot::any);
    const auto streamed = readStreamed(bytes, ampora::ReportRoot::any);
    FUZZ_CHECK(whole.has_value() == streamed.has_value());
    FUZZ_CHECK(!whole || *whole == *streamed);

    // The rule for a user's files only refuses: what it lets through reads as without it.
    const auto wholeReport = readWhole(bytes, ampora::ReportRoot::batteryReport);
    const auto streamedReport = readStreamed(bytes, ampora::ReportRoot::batteryReport);
    FUZZ_CHECK(wholeReport.has_value() == streamedReport.has_value());
    FUZZ_CHECK(!wholeReport || (whole && *wholeReport == *whole));
    return 0;
}
