#include "logic/parser/report_fields.h"

#include <QDateTime>
#include <cstdint>
#include <limits>
#include <tuple>

namespace ampora {
namespace {

[[nodiscard]] bool isTrimmed(QChar c)
{
    return c.isSpace() || c == QChar(0xFEFF);
}

[[nodiscard]] std::optional<QString> trimmedText(const std::optional<std::string>& raw)
{
    if (!raw) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(*raw);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin])) {
        ++begin;
    }
    while (end > begin && isTrimmed(text[end - 1])) {
        --end;
    }
    if (begin == end) {
        return std::nullopt;
    }
    return text.mid(begin, end - begin);
}

// Keeps the ASCII digits only; absent when none are left or the number leaves the 64-bit range.
[[nodiscard]] std::optional<std::int64_t> digitsValue(const std::optional<std::string>& raw)
{
    const auto text = trimmedText(raw);
    if (!text) {
        return std::nullopt;
    }
    bool any = false;
    std::uint64_t value = 0;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    for (const QChar c : *text) {
        if (c < u'0' || c > u'9') {
            continue;
        }
        any = true;
        const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
        if (value > (kMax - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    if (!any) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

// The date as the report gives it, unless it starts with a year no battery carries ("12026-05-05",
// "1601-01-01"); a text that does not start with a year is left as it is.
[[nodiscard]] std::optional<QString> manufactureDate(std::optional<QString> text, int readYear)
{
    if (!text) {
        return std::nullopt;
    }
    qsizetype digits = 0;
    while (digits < text->size() && (*text)[digits] >= u'0' && (*text)[digits] <= u'9') {
        ++digits;
    }
    if (digits == 0 || digits == text->size() || (*text)[digits] != u'-') {
        return text;
    }
    // Past nine digits no year is possible, and none would fit the count.
    if (digits > 9 || !possibleManufactureYear(QStringView(*text).left(digits).toLongLong(), readYear)) {
        return std::nullopt;
    }
    return text;
}

// ScanTime is UTC, though written without a zone; LocalScanTime, the fallback, is the machine's clock time.
[[nodiscard]] std::optional<QString> scanTime(const std::optional<QString>& utc,
                                              const std::optional<QString>& local)
{
    if (utc) {
        QDateTime time = QDateTime::fromString(*utc, Qt::ISODateWithMs);
        if (time.isValid()) {
            if (time.timeSpec() == Qt::LocalTime) {
                time.setTimeSpec(Qt::UTC); // a zone-less ScanTime is UTC
            }
            return time.toUTC().toString(Qt::ISODate);
        }
    }
    if (local) {
        const QDateTime time = QDateTime::fromString(*local, Qt::ISODateWithMs);
        if (time.isValid()) {
            return time.toString(Qt::ISODate);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<BatteryInfo> batteryInfo(const PendingBattery& battery, int readYear)
{
    const auto& f = battery.fields;
    if (!trimmedText(f[PendingBattery::kId])) {
        return std::nullopt;
    }
    BatteryInfo info{
        .manufacturer = trimmedText(f[PendingBattery::kManufacturer]),
        .chemistry = trimmedText(f[PendingBattery::kChemistry]),
        .designCapacity = digitsValue(f[PendingBattery::kDesignCapacity]),
        .fullChargeCapacity = digitsValue(f[PendingBattery::kFullChargeCapacity]),
        .cycleCount = digitsValue(f[PendingBattery::kCycleCount]),
        // Real reports pad the serial number with spaces.
        .serialNumber = trimmedText(f[PendingBattery::kSerialNumber]),
        .model = trimmedText(f[PendingBattery::kId]),
        .manufactureDate = manufactureDate(trimmedText(f[PendingBattery::kManufactureDate]), readYear),
        .relativeCapacity = trimmedText(f[PendingBattery::kRelativeCapacity]) == QStringLiteral("1"),
    };
    // The digits are how reports are read; what else the text held is told beside the figure.
    for (const auto& [figure, field, value] :
         {std::tuple{Figure::designCapacity, PendingBattery::kDesignCapacity, info.designCapacity},
          {Figure::fullChargeCapacity, PendingBattery::kFullChargeCapacity, info.fullChargeCapacity},
          {Figure::cycleCount, PendingBattery::kCycleCount, info.cycleCount}}) {
        if (value) {
            info.readFrom.set(figure, FigureTexts::worthNoting(*trimmedText(f[field])));
        }
    }
    return info;
}

void readReportFacts(const PendingReport& report, BatteryReportData& data)
{
    const auto& f = report.fields;
    data.productName = trimmedText(f[PendingReport::kProductName]);
    data.computerName = trimmedText(f[PendingReport::kComputerName]);
    data.systemManufacturer = trimmedText(f[PendingReport::kSystemManufacturer]);
    data.scanTime =
        scanTime(trimmedText(f[PendingReport::kScanTime]), trimmedText(f[PendingReport::kLocalScanTime]));
    data.reportGuid = trimmedText(f[PendingReport::kReportGuid]);
}

} // namespace ampora
