/*
 * Streams reports as one JSON document, an object whose "reports" array gets one element per
 * write(). begin() and end() write the text around the elements, so they must come first and last.
 * Each report is built as its own object, with its keys and values taken from the shared field
 * tables, then dumped and dropped before the next. A report that failed to read has an "error" in
 * place of those fields.
 */
#include "formats/json_text.h"
#include "formats/report_fields.h"
#include "formats/writers.h"
#include "logic/models/battery_figures.h"
#include "reports/read_reasons.h"

#include <nlohmann/json.hpp>

namespace ampora::formats {

namespace {

// The QString case needs its own branch because the JSON library has no conversion from Qt's
// strings; any other type is handed to the library as it is.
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

// An absent value becomes null, while an empty list of names stays an empty array. A type newly
// added to FieldValue falls into the last branch, so it must convert to JSON by itself.
[[nodiscard]] nlohmann::ordered_json json(const FieldValue& value)
{
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, QString>) {
                return utf8(v);
            } else {
                return v;
            }
        },
        value);
}

// Converted to UTC so that times from different zones compare directly: 12:00 at +02:00 is written
// as 10:00:00Z. An invalid time becomes null.
[[nodiscard]] nlohmann::ordered_json isoTime(const QDateTime& time)
{
    return time.isValid() ? nlohmann::ordered_json(utf8(time.toUTC().toString(Qt::ISODate)))
                          : nlohmann::ordered_json(nullptr);
}

[[nodiscard]] nlohmann::ordered_json isoDate(const QDate& date)
{
    return utf8(date.toString(Qt::ISODate));
}

[[nodiscard]] nlohmann::ordered_json crossingJson(const std::optional<HealthCrossing>& reach)
{
    if (!reach) {
        return nullptr;
    }
    // The library reads a braced list as an object only when each element is a pair that starts
    // with a string; an element of another shape would turn it all into an array.
    return {{"date", isoDate(reach->date)},
            {"earliest", isoDate(reach->earliest)},
            {"latest", isoDate(reach->latest)},
            {"cycles", jsonOrNull(reach->cycles)}};
}

[[nodiscard]] nlohmann::ordered_json historyJson(const std::vector<BatteryHistory>& histories)
{
    auto list = nlohmann::ordered_json::array();
    for (const BatteryHistory& history : histories) {
        const HistoryAnalysis analysis = analyseHistory(history);
        auto samples = nlohmann::ordered_json::array();
        for (const CapacitySample& s : history.samples) {
            samples.push_back({
                {"time", isoTime(s.time)},
                {"designCapacity", jsonOrNull(s.designCapacity)},
                {"fullChargeCapacity", jsonOrNull(s.fullChargeCapacity)},
                {"capacityUnit", capacityUnitName(s.capacityUnit)},
                {"cycleCount", jsonOrNull(s.cycleCount)},
                {"healthPercent", jsonOrNull(s.healthPercent())},
            });
        }
        // Stays null when the analysis found no fit, so the key is present for every battery.
        nlohmann::ordered_json fit = nullptr;
        if (analysis.fit) {
            fit = {{"percentPerMonth", analysis.fit->percentPerMonth},
                   {"percentPer100Cycles", jsonOrNull(analysis.fit->percentPer100Cycles)},
                   {"reach80", crossingJson(analysis.fit->reach80)},
                   {"reach70", crossingJson(analysis.fit->reach70)},
                   {"reach50", crossingJson(analysis.fit->reach50)},
                   {"per100CyclesGap", analysis.fit->cycleRateGap ? nlohmann::ordered_json(cycleRateGapName(
                                                                        *analysis.fit->cycleRateGap))
                                                                  : nlohmann::ordered_json(nullptr)}};
        }
        list.push_back({
            {"battery", jsonOrNull(history.battery)},
            {"coversSeveralBatteries", history.coversSeveralBatteries},
            {"samples", std::move(samples)},
            {"fit", std::move(fit)},
            {"reason", analysis.reason ? nlohmann::ordered_json(noFitReasonName(*analysis.reason))
                                       : nlohmann::ordered_json(nullptr)},
            {"futureReadings", futureReadings(history)},
        });
    }
    return list;
}

class JsonWriter final : public ReportWriter {
public:
    JsonWriter(std::ostream& out, bool withHistory, BatteryLimits limits = {})
        : out_(out), withHistory_(withHistory), limits_(limits)
    {}

    void begin() override { out_ << R"({"reports":[)"; }

    void write(const ReportOutcome& report) override
    {
        nlohmann::ordered_json j;
        j["source"] = utf8(report.source);
        if (const auto* failure = std::get_if<ReadFailure>(&report.result)) {
            j["error"] = utf8(reports::readFailureText(*failure, cliStringsEn));
        } else {
            const auto& data = std::get<BatteryReportData>(report.result);
            for (const ReportField& field : kReportFields) {
                j[std::string(field.name)] = json(field.value(data));
            }
            // A reference into j, which keeps its keys in a vector: adding another key to j may
            // move this array, so "history" is added only after the last battery.
            auto& batteries = j["batteries"] = nlohmann::ordered_json::array();
            for (const BatteryInfo& b : data.batteries) {
                nlohmann::ordered_json battery;
                for (const BatteryField& field : kBatteryFields) {
                    battery[std::string(field.name)] = json(field.value(b, limits_));
                }
                batteries.push_back(std::move(battery));
            }
            // Without history the key is left out altogether, rather than written as null.
            if (withHistory_) {
                j["history"] = historyJson(data.history);
            }
        }
        // The comma goes before each report but the first, so end() can close the array without
        // knowing which report was last.
        if (written_++ > 0) {
            out_ << ',';
        }
        // Compact output, with invalid UTF-8 replaced instead of throwing halfway through the
        // document. The dump leaves non-ASCII characters raw, which is why the controls among them
        // are escaped afterwards.
        out_ << jsonWithControlsEscaped(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    void end() override { out_ << "]}\n"; }

private:
    // Held by reference: the stream must outlive the writer.
    std::ostream& out_;
    bool withHistory_;
    BatteryLimits limits_;
    std::size_t written_ = 0;
};

} // namespace

std::unique_ptr<ReportWriter> makeJsonWriter(std::ostream& out, bool withHistory, BatteryLimits limits)
{
    return std::make_unique<JsonWriter>(out, withHistory, limits);
}

} // namespace ampora::formats
