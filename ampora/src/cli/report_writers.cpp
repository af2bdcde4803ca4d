#include "cli/report_writers.h"

#include <QList>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

namespace ampora::cli {
namespace {

[[nodiscard]] std::string utf8(const QString& s)
{
    return s.toStdString();
}

// Shortest text that reads back as the same double.
[[nodiscard]] std::string exactNumber(double v)
{
    std::array<char, 32> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc() ? std::string(buf.data(), end) : std::string();
}

template <typename T> [[nodiscard]] nlohmann::ordered_json jsonOrNull(const std::optional<T>& v)
{
    if (!v) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, QString>) {
        return utf8(*v);
    } else {
        return *v;
    }
}

class JsonWriter final : public ReportWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void begin() override { out_ << R"({"reports":[)"; }

    void write(const ReportOutcome& report) override
    {
        nlohmann::ordered_json j;
        j["source"] = utf8(report.source);
        if (const auto* error = std::get_if<QString>(&report.result)) {
            j["error"] = utf8(*error);
        } else {
            const auto& data = std::get<BatteryReportData>(report.result);
            j["productName"] = jsonOrNull(data.productName);
            auto& batteries = j["batteries"] = nlohmann::ordered_json::array();
            for (const BatteryInfo& b : data.batteries) {
                batteries.push_back({
                    {"manufacturer", jsonOrNull(b.manufacturer)},
                    {"chemistry", jsonOrNull(b.chemistry)},
                    {"designCapacity", jsonOrNull(b.designCapacity)},
                    {"fullChargeCapacity", jsonOrNull(b.fullChargeCapacity)},
                    {"cycleCount", jsonOrNull(b.cycleCount)},
                    {"healthPercent", jsonOrNull(b.healthPercent())},
                    {"wearPercent", jsonOrNull(b.wearPercent())},
                    {"grade", gradeName(gradeFor(b.healthPercent()))},
                });
            }
        }
        if (written_++ > 0) {
            out_ << ',';
        }
        out_ << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void end() override { out_ << "]}\n"; }

private:
    std::ostream& out_;
    std::size_t written_ = 0;
};

class CsvWriter final : public ReportWriter {
public:
    explicit CsvWriter(std::ostream& out) : out_(out) {}

    void begin() override
    {
        row({"source", "productName", "manufacturer", "chemistry", "designCapacity", "fullChargeCapacity",
             "cycleCount", "healthPercent", "wearPercent", "grade", "error"});
    }

    void write(const ReportOutcome& report) override
    {
        if (const auto* error = std::get_if<QString>(&report.result)) {
            row({utf8(report.source), "", "", "", "", "", "", "", "", "", utf8(*error)});
            return;
        }
        const auto& data = std::get<BatteryReportData>(report.result);
        const std::string product = text(data.productName);
        if (!data.hasBatteries()) {
            // Kept as a row so that a machine without a battery is not silently missing.
            row({utf8(report.source), product, "", "", "", "", "", "", "", "", ""});
        }
        for (const BatteryInfo& b : data.batteries) {
            row({utf8(report.source), product, text(b.manufacturer), text(b.chemistry),
                 integer(b.designCapacity), integer(b.fullChargeCapacity), integer(b.cycleCount),
                 real(b.healthPercent()), real(b.wearPercent()), gradeName(gradeFor(b.healthPercent())), ""});
        }
    }

private:
    static std::string text(const std::optional<QString>& v) { return v ? utf8(*v) : std::string(); }
    static std::string integer(const std::optional<std::int64_t>& v) { return v ? std::to_string(*v) : ""; }
    static std::string real(const std::optional<double>& v) { return v ? exactNumber(*v) : ""; }

    void row(std::initializer_list<std::string> fields)
    {
        bool first = true;
        for (const std::string& f : fields) {
            if (!first) {
                out_ << ',';
            }
            first = false;
            if (f.find_first_of(",\"\r\n") == std::string::npos) {
                out_ << f;
                continue;
            }
            out_ << '"';
            for (const char c : f) {
                out_ << c;
                if (c == '"') {
                    out_ << '"';
                }
            }
            out_ << '"';
        }
        out_ << "\r\n";
    }

    std::ostream& out_;
};

// Columns are padded to a fixed width so that rows line up without holding every report first.
class TableWriter final : public ReportWriter {
public:
    TableWriter(std::ostream& out, TableTexts texts) : out_(out), t_(std::move(texts)) {}

    void begin() override
    {
        const std::initializer_list<QString> header{t_.source,     t_.product,        t_.manufacturer,
                                                    t_.chemistry,  t_.designCapacity, t_.fullChargeCapacity,
                                                    t_.cycleCount, t_.health,         t_.wear,
                                                    t_.grade};
        // Each column is as wide as its usual values or its label, whichever is wider.
        std::size_t column = 0;
        for (const QString& label : header) {
            widths_[column] = std::max(widths_[column], displayWidth(label));
            ++column;
        }
        line(header);
    }

    void write(const ReportOutcome& report) override
    {
        const QString source = report.source == kThisMachineSource ? t_.thisMachine : report.source;
        if (const auto* error = std::get_if<QString>(&report.result)) {
            line({source, *error});
            return;
        }
        const auto& data = std::get<BatteryReportData>(report.result);
        const QString product = data.productName.value_or(QStringLiteral("–"));
        if (!data.hasBatteries()) {
            line(
                {source, product, report.source == kThisMachineSource ? t_.noBattery : t_.noBatteryInReport});
            return;
        }
        for (const BatteryInfo& b : data.batteries) {
            const auto health = b.healthPercent();
            line({source, product, b.manufacturer.value_or(kDash), b.chemistry.value_or(kDash),
                  capacity(b.designCapacity), capacity(b.fullChargeCapacity),
                  b.cycleCount ? QString::number(*b.cycleCount) : kDash, percent(health),
                  percent(b.wearPercent()), gradeLabel(t_, gradeFor(health))});
        }
    }

private:
    inline static const QString kDash = QStringLiteral("–");

    static QString capacity(const std::optional<std::int64_t>& v)
    {
        return v ? formatMwh(*v) + QStringLiteral(" mWh") : kDash;
    }

    static QString percent(const std::optional<double>& v)
    {
        return v ? QString::number(*v, 'f', 1) + QStringLiteral(" %") : kDash;
    }

    // Terminal columns a text takes: East Asian wide characters take two.
    static qsizetype displayWidth(const QString& text)
    {
        qsizetype width = 0;
        for (const char32_t c : text.toUcs4()) {
            const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                              (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                              (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                              (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
            width += wide ? 2 : 1;
        }
        return width;
    }

    void line(std::initializer_list<QString> cells)
    {
        QString text;
        std::size_t column = 0;
        for (const QString& cell : cells) {
            text += cell;
            if (column + 1 < cells.size()) {
                text += QString(std::max<qsizetype>(1, widths_[column] - displayWidth(cell) + 1), u' ');
            }
            ++column;
        }
        out_ << utf8(text) << '\n';
    }

    std::ostream& out_;
    TableTexts t_;
    std::array<qsizetype, 10> widths_{24, 22, 14, 10, 16, 20, 13, 8, 8, 0};
};

} // namespace

std::unique_ptr<ReportWriter> makeReportWriter(OutputFormat format, std::ostream& out, TableTexts texts)
{
    switch (format) {
    case OutputFormat::json:
        return std::make_unique<JsonWriter>(out);
    case OutputFormat::csv:
        return std::make_unique<CsvWriter>(out);
    case OutputFormat::table:
        break;
    }
    return std::make_unique<TableWriter>(out, std::move(texts));
}

} // namespace ampora::cli
