#include "formats/csv_text.h"
#include "formats/writers.h"
#include "logic/models/battery_figures.h"

#include <array>

namespace ampora::formats {
namespace {

// RFC 4180 rows, with text that a spreadsheet would run kept as text.
class CsvBase : public ReportWriter {
public:
    explicit CsvBase(std::ostream& out) : out_(out) {}

protected:
    static std::string text(const QString& v) { return csvText(v); }
    static std::string text(const std::optional<QString>& v) { return v ? text(*v) : std::string(); }
    static std::string integer(const std::optional<std::int64_t>& v) { return v ? std::to_string(*v) : ""; }
    static std::string real(const std::optional<double>& v) { return exactNumber(v); }

    void row(std::initializer_list<std::string> fields) { writeCsvRow(out_, fields); }

    std::ostream& out_;
};

class CsvWriter final : public CsvBase {
public:
    CsvWriter(std::ostream& out, BatteryLimits limits) : CsvBase(out), limits_(limits) {}

    void begin() override
    {
        // The later columns came later; they follow "error" so that the first ones keep their places.
        row({"source",
             "productName",
             "manufacturer",
             "chemistry",
             "designCapacity",
             "fullChargeCapacity",
             "capacityUnit",
             "cycleCount",
             "healthPercent",
             "wearPercent",
             "grade",
             "error",
             "computerName",
             "systemManufacturer",
             "scanTime",
             "reportGuid",
             "serialNumber",
             "manufactureDate",
             "relativeCapacity",
             "flags"});
    }

    void write(const ReportOutcome& report) override
    {
        const std::string source = text(report.source);
        if (const auto* error = std::get_if<QString>(&report.result)) {
            row({source, "",           "", "", "", "", "", "", "", "",
                 "",     text(*error), "", "", "", "", "", "", "", ""});
            return;
        }
        const auto& data = std::get<BatteryReportData>(report.result);
        const std::string product = text(data.productName);
        const std::string computer = text(data.computerName);
        const std::string maker = text(data.systemManufacturer);
        const std::string scanTime = text(data.scanTime);
        const std::string guid = text(data.reportGuid);
        if (!data.hasBatteries()) {
            // Kept as a row so that a machine without a battery is not silently missing.
            row({source, product, "",       "",    "",       "",   "", "", "", "",
                 "",     "",      computer, maker, scanTime, guid, "", "", "", ""});
        }
        for (const BatteryInfo& b : data.batteries) {
            std::string flags;
            for (const BatteryFlag flag : batteryFlags(b, limits_)) {
                flags += flags.empty() ? "" : " ";
                flags += batteryFlagName(flag);
            }
            row({source,
                 product,
                 text(b.manufacturer),
                 text(b.chemistry),
                 integer(b.designCapacity),
                 integer(b.fullChargeCapacity),
                 capacityUnitName(b.capacityUnit),
                 integer(b.cycleCount),
                 real(b.healthPercent()),
                 real(b.wearPercent()),
                 gradeName(gradeFor(b.healthPercent())),
                 "",
                 computer,
                 maker,
                 scanTime,
                 guid,
                 text(b.serialNumber),
                 text(b.manufactureDate),
                 b.relativeCapacity ? "true" : "false",
                 flags});
        }
    }

private:
    BatteryLimits limits_;
};

// One row per reading, each with its battery's fit, so that a spreadsheet can chart and filter them as
// they are; a report without history or one that could not be read keeps one row.
class HistoryCsvWriter final : public CsvBase {
public:
    using CsvBase::CsvBase;

    void begin() override
    {
        row({"source",
             "battery",
             "coversSeveralBatteries",
             "time",
             "designCapacity",
             "fullChargeCapacity",
             "capacityUnit",
             "cycleCount",
             "healthPercent",
             "percentPerMonth",
             "percentPer100Cycles",
             "reach80",
             "reach80Earliest",
             "reach80Latest",
             "reach80Cycles",
             "reach70",
             "reach70Earliest",
             "reach70Latest",
             "reach70Cycles",
             "reason",
             "error"});
    }

    void write(const ReportOutcome& report) override
    {
        const std::string source = text(report.source);
        if (const auto* error = std::get_if<QString>(&report.result)) {
            row({source, "", "", "", "", "", "", "", "", "",          "",
                 "",     "", "", "", "", "", "", "", "", text(*error)});
            return;
        }
        const auto& data = std::get<BatteryReportData>(report.result);
        if (data.history.empty()) {
            row({source, "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""});
        }
        for (const BatteryHistory& history : data.history) {
            const HistoryAnalysis analysis = analyseHistory(history);
            const std::optional<HistoryFit>& fit = analysis.fit;
            const auto reach = [&](const std::optional<HealthCrossing>& r) {
                return std::array<std::string, 4>{r ? utf8(r->date.toString(Qt::ISODate)) : "",
                                                  r ? utf8(r->earliest.toString(Qt::ISODate)) : "",
                                                  r ? utf8(r->latest.toString(Qt::ISODate)) : "",
                                                  r ? integer(r->cycles) : ""};
            };
            const auto r80 = reach(fit ? fit->reach80 : std::nullopt);
            const auto r70 = reach(fit ? fit->reach70 : std::nullopt);
            const std::string perMonth = fit ? exactNumber(fit->percentPerMonth) : "";
            const std::string perCycles = fit ? real(fit->percentPer100Cycles) : "";
            const std::string reason = analysis.reason ? noFitReasonName(*analysis.reason) : "";
            const std::string several = history.coversSeveralBatteries ? "true" : "false";
            const std::string battery = text(history.battery);
            const auto sampleRow = [&](const CapacitySample* s) {
                row({source,
                     battery,
                     several,
                     s && s->time.isValid() ? utf8(s->time.toUTC().toString(Qt::ISODate)) : "",
                     s ? integer(s->designCapacity) : "",
                     s ? integer(s->fullChargeCapacity) : "",
                     s ? capacityUnitName(s->capacityUnit) : "",
                     s ? integer(s->cycleCount) : "",
                     s ? real(s->healthPercent()) : "",
                     perMonth,
                     perCycles,
                     r80[0],
                     r80[1],
                     r80[2],
                     r80[3],
                     r70[0],
                     r70[1],
                     r70[2],
                     r70[3],
                     reason,
                     ""});
            };
            if (history.samples.empty()) {
                sampleRow(nullptr);
            }
            for (const CapacitySample& s : history.samples) {
                sampleRow(&s);
            }
        }
    }
};

} // namespace

std::unique_ptr<ReportWriter> makeCsvWriter(std::ostream& out, BatteryLimits limits)
{
    return std::make_unique<CsvWriter>(out, limits);
}

std::unique_ptr<ReportWriter> makeHistoryCsvWriter(std::ostream& out)
{
    return std::make_unique<HistoryCsvWriter>(out);
}

} // namespace ampora::formats
