// A battery report's bytes through both readers: decoded by mark and parsed whole, and streamed from a
// device. Both must agree, fail only with a format error, and give trimmed texts and health within 0–100.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // Stays empty when the reader throws. Only XmlFormatError is caught here, so an exception of
    // another type escapes the harness and ends the run as a finding.
    std::optional<ampora::BatteryReportData> whole;
    try {
        whole = ampora::parseBatteryReportXml(ampora::decodeReportBytes(bytes));
        checkReport(*whole);
    } catch (const ampora::XmlFormatError& e) {
        FUZZ_CHECK(*e.what() != '\0'); // the user reads this message
    }

    std::optional<ampora::BatteryReportData> streamed;
    QBuffer device;
    // The data must be set before open(), as QBuffer ignores setData on an open device.
    device.setData(bytes);
    FUZZ_CHECK(device.open(QIODevice::ReadOnly));
    try {
        streamed = ampora::parseBatteryReportStream(device);
        checkReport(*streamed);
    } catch (const ampora::XmlFormatError& e) {
        FUZZ_CHECK(*e.what() != '\0');
    }

    // Both readers must accept the input or both refuse it; the messages may differ. This also
    // lets the next check dereference streamed once whole is known to be filled.
    FUZZ_CHECK(whole.has_value() == streamed.has_value());
    FUZZ_CHECK(!whole || *whole == *streamed);
    return 0;
}
