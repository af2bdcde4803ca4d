/*
 * Turns battery reports into JSON, CSV or a padded text table, one report at a time, either as
 * battery figures or as capacity history with its trend. The two factories at the end pick a
 * writer by format, and the caller then runs begin(), write() for each report and end(). A write()
 * first splits on the outcome: an error text gets a short entry of its own, while data is walked
 * battery by battery or history by history. The JSON writer needs all three calls for a complete
 * document, and the battery table settles its column widths in begin().
 */
#include "cli/report_writers.h"

#include "cli/csv_text.h"
#include "cli/terminal_text.h"
#include "logic/models/battery_figures.h"

#include <QList>
#include <QSysInfo>
#include <array>
#include <nlohmann/json.hpp>

namespace ampora::cli {
namespace {

[[nodiscard]] std::string utf8(const QString& s)
{
    return s.toStdString();
}

// An absent value becomes null, so the key stays in the object and readers find the same keys for
// each battery. QString takes its own branch because the JSON library stores strings as UTF-8
// std::string.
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

// Converted to UTC first so that the text ends in "Z" and does not depend on the time zone: 14:00
// at +02:00 is written as 12:00:00Z. An invalid time gives null.
[[nodiscard]] nlohmann::ordered_json isoTime(const QDateTime& time)
{
    return time.isValid() ? nlohmann::ordered_json(utf8(time.toUTC().toString(Qt::ISODate)))
                          : nlohmann::ordered_json(nullptr);
}

[[nodiscard]] nlohmann::ordered_json isoDate(const QDate& date)
{
    return utf8(date.toString(Qt::ISODate));
}

// Null when there is no crossing for that health level. When there is one, only its cycle figure
// can still be null by itself.
[[nodiscard]] nlohmann::ordered_json crossingJson(const std::optional<HealthCrossing>& reach)
{
    if (!reach) {
        return nullptr;
    }
    return {{"date", isoDate(reach->date)},
            {"earliest", isoDate(reach->earliest)},
            {"latest", isoDate(reach->latest)},
            {"cycles", jsonOrNull(reach->cycles)}};
}

// Runs the analysis here, once per history, so the samples in the output and the fit beside them
// come from the same data.
[[nodiscard]] nlohmann::ordered_json historyJson(const std::vector<BatteryHistory>& histories)
{
    auto list = nlohmann::ordered_json::array();
    for (const BatteryHistory& history : histories) {
        const HistoryAnalysis analysis = analyseHistory(history);
        auto samples = nlohmann::ordered_json::array();
        for (const CapacitySample& s : history.samples) {
            // Each inner pair starts with a string, which is what makes the library read the
            // braces as an object and not as an array of arrays.
            samples.push_back({
                {"time", isoTime(s.time)},
                {"designCapacity", jsonOrNull(s.designCapacity)},
                {"fullChargeCapacity", jsonOrNull(s.fullChargeCapacity)},
                {"capacityUnit", capacityUnitName(s.capacityUnit)},
                {"cycleCount", jsonOrNull(s.cycleCount)},
                {"healthPercent", jsonOrNull(s.healthPercent())},
            });
        }
        // Starts as null so that the "fit" key is still written when the analysis has none;
        // "reason" below can then say why.
        nlohmann::ordered_json fit = nullptr;
        if (analysis.fit) {
            fit = {{"percentPerMonth", analysis.fit->percentPerMonth},
                   {"percentPer100Cycles", jsonOrNull(analysis.fit->percentPer100Cycles)},
                   {"reach80", crossingJson(analysis.fit->reach80)},
                   {"reach70", crossingJson(analysis.fit->reach70)}};
        }
        // The samples and the fit are moved in, since a long history would otherwise be copied
        // whole; neither is used again in this round.
        list.push_back({
            {"battery", jsonOrNull(history.battery)},
            {"coversSeveralBatteries", history.coversSeveralBatteries},
            {"samples", std::move(samples)},
            {"fit", std::move(fit)},
            {"reason", analysis.reason ? nlohmann::ordered_json(noFitReasonName(*analysis.reason))
                                       : nlohmann::ordered_json(nullptr)},
        });
    }
    return list;
}

// Streams one JSON document piece by piece: begin() opens the array, each write() adds an element,
// end() closes it. Only the current report is held as a JSON tree.
class JsonWriter final : public ReportWriter {
public:
    // The history factory leaves the limits out, so its battery flags are worked out with default
    // limits.
    JsonWriter(std::ostream& out, bool withHistory, BatteryLimits limits = {})
        : out_(out), withHistory_(withHistory), limits_(limits)
    {}

    void begin() override { out_ << R"({"reports":[)"; }

    // A report that could not be read has just "source" and "error", so a reader can tell the two
    // kinds apart by the "error" key.
    void write(const ReportOutcome& report) override
    {
        nlohmann::ordered_json j;
        j["source"] = utf8(report.source);
        if (const auto* error = std::get_if<QString>(&report.result)) {
            j["error"] = utf8(*error);
        } else {
            const auto& data = std::get<BatteryReportData>(report.result);
            j["productName"] = jsonOrNull(data.productName);
            j["computerName"] = jsonOrNull(data.computerName);
            j["systemManufacturer"] = jsonOrNull(data.systemManufacturer);
            j["scanTime"] = jsonOrNull(data.scanTime);
            j["reportGuid"] = jsonOrNull(data.reportGuid);
            // The reference points into j, whose ordered storage is a vector. Adding another key
            // to j may move the elements and leave it dangling, so no key may be added until the
            // battery loop is over.
            auto& batteries = j["batteries"] = nlohmann::ordered_json::array();
            for (const BatteryInfo& b : data.batteries) {
                auto flags = nlohmann::ordered_json::array();
                for (const BatteryFlag flag : batteryFlags(b, limits_)) {
                    flags.push_back(batteryFlagName(flag));
                }
                // gradeFor() is given the health as an optional, so the grade is written even for
                // a battery whose health is null.
                batteries.push_back({
                    {"manufacturer", jsonOrNull(b.manufacturer)},
                    {"chemistry", jsonOrNull(b.chemistry)},
                    {"designCapacity", jsonOrNull(b.designCapacity)},
                    {"fullChargeCapacity", jsonOrNull(b.fullChargeCapacity)},
                    {"capacityUnit", capacityUnitName(b.capacityUnit)},
                    {"cycleCount", jsonOrNull(b.cycleCount)},
                    {"healthPercent", jsonOrNull(b.healthPercent())},
                    {"wearPercent", jsonOrNull(b.wearPercent())},
                    {"grade", gradeName(gradeFor(b.healthPercent()))},
                    {"serialNumber", jsonOrNull(b.serialNumber)},
                    {"manufactureDate", jsonOrNull(b.manufactureDate)},
                    {"relativeCapacity", b.relativeCapacity},
                    {"flags", std::move(flags)},
                });
            }
            // Added after the loop because it may move what the batteries reference points to.
            // Without history the key is left out altogether, while a report with no histories
            // gets an empty array.
            if (withHistory_) {
                j["history"] = historyJson(data.history);
            }
        }
        // The comma goes before each report but the first, so no look-ahead is needed: three
        // reports give a,b,c and none gives an empty array. Unreadable reports count too, as they
        // are elements like the others.
        if (written_++ > 0) {
            out_ << ',';
        }
        // An indent of -1 keeps the report on one line. With the replace handler, bytes that are
        // not valid UTF-8 become the replacement character; the default handler would throw and
        // leave the document half written.
        out_ << jsonWithControlsEscaped(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    void end() override { out_ << "]}\n"; }

private:
    std::ostream& out_;
    bool withHistory_;
    BatteryLimits limits_;
    std::size_t written_ = 0;
};

// RFC 4180 rows, with text that a spreadsheet would run kept as text.
class CsvBase : public ReportWriter {
public:
    explicit CsvBase(std::ostream& out) : out_(out) {}

protected:
    static std::string text(const QString& v) { return csvText(v); }
    // An absent text and an empty one give the same blank cell; CSV has no null to tell them
    // apart.
    static std::string text(const std::optional<QString>& v) { return v ? text(*v) : std::string(); }
    // Plain digits without grouping, so 50000 stays 50000 in every language and can be read back
    // as a number.
    static std::string integer(const std::optional<std::int64_t>& v) { return v ? std::to_string(*v) : ""; }
    static std::string real(const std::optional<double>& v) { return exactNumber(v); }

    // Writes the cells in the order given and does not compare their count with the header. Text
    // taken from a report is passed through text() by the callers first.
    void row(std::initializer_list<std::string> fields) { writeCsvRow(out_, fields); }

    std::ostream& out_;
};

// One row per battery, with the report's own columns repeated in each so that a row can be sorted
// or filtered alone. A report that could not be read, or that has no battery, still gets one row.
class CsvWriter final : public CsvBase {
public:
    CsvWriter(std::ostream& out, BatteryLimits limits) : CsvBase(out), limits_(limits) {}

    // The header has 20 columns, and the three kinds of row in write() must each have 20 cells in
    // this order. A new column has to be added in all four places, or the cells after it shift.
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
            // The error text is the 12th cell, under "error"; only the source is filled in besides
            // it.
            row({source, "",           "", "", "", "", "", "", "", "",
                 "",     text(*error), "", "", "", "", "", "", "", ""});
            return;
        }
        const auto& data = std::get<BatteryReportData>(report.result);
        // Escaped once per report and reused for each battery, as these cells are the same in all
        // of its rows.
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
            // All flags share one cell, parted by spaces. The space goes before each flag but the
            // first, so there is none at either end: two flags give "a b", one gives "a" and none
            // gives a blank cell.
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

    // 21 columns. The four for reach80 and the four for reach70 follow the order that the reach
    // helper in write() returns, and the error, blank-history and reading rows each fill the same
    // 21 places.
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
        // Only the source is filled in. The loop below has nothing to go through in this case, so
        // the report keeps exactly this row.
        if (data.history.empty()) {
            row({source, "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""});
        }
        for (const BatteryHistory& history : data.history) {
            // Analysed once per history, not once per reading: the resulting cells are the same in
            // all of its rows. The fit below is a reference into this object, which therefore has
            // to live until the last row is written.
            const HistoryAnalysis analysis = analyseHistory(history);
            const std::optional<HistoryFit>& fit = analysis.fit;
            // Gives the four cells of one health level in header order: date, earliest, latest,
            // cycles. Without a crossing all four are blank; with one, the cycles alone may be
            // blank. ISO dates such as 2027-03-01 hold nothing that needs CSV escaping.
            const auto reach = [&](const std::optional<HealthCrossing>& r) {
                return std::array<std::string, 4>{r ? utf8(r->date.toString(Qt::ISODate)) : "",
                                                  r ? utf8(r->earliest.toString(Qt::ISODate)) : "",
                                                  r ? utf8(r->latest.toString(Qt::ISODate)) : "",
                                                  r ? integer(r->cycles) : ""};
            };
            // No fit is treated like a fit that has no crossing, so the same helper yields the
            // four blank cells.
            const auto r80 = reach(fit ? fit->reach80 : std::nullopt);
            const auto r70 = reach(fit ? fit->reach70 : std::nullopt);
            // A fit has a monthly rate whenever it exists, while the rate per 100 cycles is
            // optional within it and so goes through real().
            const std::string perMonth = fit ? exactNumber(fit->percentPerMonth) : "";
            const std::string perCycles = fit ? real(fit->percentPer100Cycles) : "";
            const std::string reason = analysis.reason ? noFitReasonName(*analysis.reason) : "";
            const std::string several = history.coversSeveralBatteries ? "true" : "false";
            const std::string battery = text(history.battery);
            // Takes a pointer so that null can stand for "no reading": the reading's cells are
            // then blank, while the battery, its fit and the reason are still written.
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
            // Without this row a history that has no samples would vanish from the output together
            // with the reason for its missing fit.
            if (history.samples.empty()) {
                sampleRow(nullptr);
            }
            for (const CapacitySample& s : history.samples) {
                sampleRow(&s);
            }
        }
    }
};

// Columns are padded to a fixed width so that rows line up without holding every report first. On a
// terminal the widths are fitted to its width and every text cut to its column.
class TableWriter final : public ReportWriter {
public:
    // The number format reads the locale from t_ because texts has been moved from by then. This
    // relies on t_ being declared before numbers_, as members are initialised in order of
    // declaration.
    TableWriter(std::ostream& out, TableTexts texts, std::optional<qsizetype> width, BatteryLimits limits)
        : out_(out), t_(std::move(texts)), numbers_(t_.locale), width_(width), limits_(limits)
    {}

    // Has to run before the first write(): it settles the widths that all rows share, and rows
    // already printed cannot be realigned. The columns are first widened for the labels and then
    // narrowed to the terminal.
    void begin() override
    {
        const QList<QString> header{t_.source,     t_.product,        t_.manufacturer,
                                    t_.chemistry,  t_.designCapacity, t_.fullChargeCapacity,
                                    t_.cycleCount, t_.health,         t_.wear,
                                    t_.grade};
        // Each column is as wide as its usual values or its label, whichever is wider.
        for (qsizetype column = 0; column < kColumns; ++column) {
            // Measured after terminalSafe(), since that is the text line() prints. The English
            // "Charge cycles" takes 13 columns and just fits its starting width; a longer
            // translation widens the column.
            widths_[column] = std::max(widths_[column], displayWidth(terminalSafe(header[column])));
        }
        // The grade column has no starting width of its own and takes that of its longest label.
        // In English that is "Time to replace", 15 columns.
        for (const QString* grade :
             {&t_.gradeExcellent, &t_.gradeGood, &t_.gradeWorn, &t_.gradeReplace, &t_.gradeUnknown}) {
            widths_[kColumns - 1] = std::max(widths_[kColumns - 1], displayWidth(terminalSafe(*grade)));
        }
        if (width_) {
            fitColumns(*width_);
        }
        line(header, true);
    }

    void write(const ReportOutcome& report) override
    {
        // The source of this machine is a fixed text meant for programs; it is swapped for the
        // translated one only for display. The comparison below must use the report's own source,
        // not this one.
        const QString source = report.source == kThisMachineSource ? t_.thisMachine : report.source;
        if (const auto* error = std::get_if<QString>(&report.result)) {
            // Just two cells: the error is the last one, so line() lets it run over all the
            // remaining columns.
            line({source, *error});
            return;
        }
        const auto& data = std::get<BatteryReportData>(report.result);
        const QString product = data.productName.value_or(noValue());
        if (!data.hasBatteries()) {
            line(
                {source, product, report.source == kThisMachineSource ? t_.noBattery : t_.noBatteryInReport});
            return;
        }
        for (const BatteryInfo& b : data.batteries) {
            const auto health = b.healthPercent();
            // Ten cells in the order of the header. The widths, floors and kText are looked up by
            // position, so moving a cell means moving its entry in each of those arrays.
            line({source, product, b.manufacturer.value_or(noValue()), b.chemistry.value_or(noValue()),
                  capacity(b.designCapacity, b.capacityUnit), capacity(b.fullChargeCapacity, b.capacityUnit),
                  b.cycleCount ? numbers_.integer(*b.cycleCount) : noValue(), percent(health),
                  percent(b.wearPercent()), gradeLabel(t_, gradeFor(health))});
            notes(flagNotes(numbers_, b, limits_));
        }
    }

private:
    // The header in begin() and the battery row in write() must have this many cells, because
    // line() uses a cell's position as index into the widths.
    static constexpr qsizetype kColumns = 10;
    // Texts that may be cut: source, product, manufacturer, chemistry and grade. Numbers never are.
    static constexpr std::array<bool, kColumns> kText{true,  true,  true,  true,  false,
                                                      false, false, false, false, true};
    // Below these a column is not shrunk: numbers keep room for their usual values.
    static constexpr std::array<qsizetype, kColumns> kFloor{10, 6, 5, 5, 10, 10, 5, 7, 7, 5};
    // Stopping points of the first shrinking round. The zeros belong to the number columns, which
    // that round passes over.
    static constexpr std::array<qsizetype, kColumns> kReadable{16, 12, 10, 8, 0, 0, 0, 0, 0, 16};

    [[nodiscard]] QString capacity(const std::optional<std::int64_t>& v, CapacityUnit unit) const
    {
        return v ? numbers_.capacity(*v, unit) : noValue();
    }

    [[nodiscard]] QString percent(const std::optional<double>& v) const
    {
        return v ? numbers_.percent(*v, 1) : noValue();
    }

    // The full width of a row with every column filled. With the English labels the widths add up
    // to 150, and nine gaps make 159.
    [[nodiscard]] qsizetype tableWidth() const
    {
        qsizetype total = kColumns - 1; // one space between columns
        for (const qsizetype w : widths_) {
            total += w;
        }
        return total;
    }

    // Takes one column at a time from the widest: first from the text columns down to a width that still
    // reads well, then from the numbers' labels down to their values' width, then from the texts again.
    void fitColumns(qsizetype width)
    {
        // Zero or negative when the table already fits; the rounds below then do nothing, and the
        // table is not stretched to fill the terminal.
        qsizetype excess = tableWidth() - width;
        const auto shrink = [&](bool text, const std::array<qsizetype, kColumns>& floor) {
            while (excess > 0) {
                qsizetype widest = -1;
                for (qsizetype c = 0; c < kColumns; ++c) {
                    // The strict comparison picks the leftmost of equally wide columns. As the
                    // widest is sought anew for each column taken, wide ones shrink to a common
                    // width before narrower ones lose anything.
                    if (kText[c] == text && widths_[c] > floor[c] &&
                        (widest < 0 || widths_[c] > widths_[widest])) {
                        widest = c;
                    }
                }
                // Every column of this kind is at its floor. The excess that is left is passed on
                // to the next round.
                if (widest < 0) {
                    return;
                }
                --widths_[widest];
                --excess;
            }
        };
        // English table, 159 wide, on 120 columns: 39 must go. The first round takes 24, bringing
        // source, product, manufacturer and chemistry to 16, 12, 10 and 8. The second takes the
        // other 15 from the widest numbers, so 16, 20 and 13 become 11, 11 and 12. The third has
        // nothing left to do. With all columns at kFloor a row is 79 wide; on a narrower terminal
        // it stays longer than the line.
        shrink(true, kReadable);
        shrink(false, kFloor);
        shrink(true, kFloor);
    }

    // What to read with care about the battery above, on a line of its own under its row.
    void notes(const QStringList& list)
    {
        if (list.isEmpty()) {
            return;
        }
        // Cleaned after joining, so whatever the notes contain reaches the terminal as printable
        // text, and the cut below measures what will be shown.
        QString text = QStringLiteral("  ") + terminalSafe(list.join(QStringLiteral(" \u00B7 ")));
        if (width_) {
            text = fitToWidth(text, *width_, CutAt::end);
        }
        out_ << utf8(text) << '\n';
    }

    // Prints one row, which may have fewer cells than there are columns. The last cell is not
    // padded, so rows do not end in spaces.
    void line(const QList<QString>& cells, bool header = false)
    {
        QString text;
        qsizetype used = 0;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            // Comes before any measuring or cutting: both have to work on the text as it will be
            // printed.
            QString cell = terminalSafe(cells[column]);
            const bool last = column + 1 == cells.size();
            // Without a terminal width nothing is cut, so redirected output keeps its full texts.
            // With one, number cells are left whole unless they are in the header or last in the
            // row.
            if (width_ && (header || kText[column] || last)) {
                // The last cell takes the rest of the line: an error or "no battery" spans the columns.
                const qsizetype room = last ? std::max(*width_ - used, widths_[column]) : widths_[column];
                // The source is often a path, and a cut in its middle keeps the file name at the
                // end.
                cell = fitToWidth(cell, room, column == 0 ? CutAt::middle : CutAt::end);
            }
            text += cell;
            if (!last) {
                // At least one space, even after a cell wider than its column. In a column of 24,
                // a cell of 10 gets 15 spaces, and one of 30 would get -5 but gets 1, so it pushes
                // the rest of the row to the right without running into it.
                const qsizetype pad = std::max<qsizetype>(1, widths_[column] - displayWidth(cell) + 1);
                text += QString(pad, u' ');
                // Counts what was really printed, so an overlong cell leaves less room for the
                // last one. After a source column of 16 this is 17, and an error on a terminal of
                // 120 gets 103.
                used += displayWidth(cell) + pad;
            }
        }
        out_ << utf8(text) << '\n';
    }

    std::ostream& out_;
    TableTexts t_;
    NumberFormat numbers_;
    std::optional<qsizetype> width_;
    BatteryLimits limits_;
    // Starting widths for usual values, in header order. begin() changes them in place; the 0 is
    // for the grade, which is sized there from its labels.
    std::array<qsizetype, kColumns> widths_{24, 22, 14, 10, 16, 20, 13, 8, 8, 0};
};

// A few lines per battery: where its history comes from, its trend, its wear rate and its outlook. Each
// line is cut to the terminal's width when there is one.
class HistoryTableWriter final : public ReportWriter {
public:
    // Labels are read from p_ because phrases has been moved from. The widest of the three sets
    // where all values start, so it is needed before the first line is printed.
    HistoryTableWriter(std::ostream& out, TableTexts texts, HistoryPhrases phrases,
                       std::optional<qsizetype> width)
        : out_(out), t_(std::move(texts)), p_(std::move(phrases)), width_(width)
    {
        const HistoryStrings& w = p_.words();
        for (const auto* label : {&w.trend, &w.wearRate, &w.outlook}) {
            labelWidth_ = std::max(labelWidth_, displayWidth(label->view()));
        }
    }

    // Needs no begin() or end(), as there is no header and each block stands alone. Of the table
    // texts it uses only the name for this machine.
    void write(const ReportOutcome& report) override
    {
        const HistoryStrings& w = p_.words();
        const bool machine = report.source == kThisMachineSource;
        const QString source = machine ? t_.thisMachine : report.source;
        if (const auto* error = std::get_if<QString>(&report.result)) {
            block();
            line(source + QStringLiteral(": ") + *error);
            return;
        }
        const auto& data = std::get<BatteryReportData>(report.result);
        if (data.history.empty()) {
            block();
            line(source + QStringLiteral(" · ") + (machine ? w.noHistory : w.noHistoryInReport).toString());
            // Advice on how to gather history makes sense only for the machine the command runs
            // on, not for a report file, and the timer is offered only where the kernel is Linux.
            if (machine) {
                line(kIndent + w.howHistoryGrows.toString());
                if (QSysInfo::kernelType() == QStringLiteral("linux")) {
                    line(kIndent + w.enableTimer.toString());
                    line(kIndent + kIndent + kRecordTimerCommand);
                }
            }
        }
        // One report can hold several histories; each gets a block of its own that repeats the
        // source.
        for (const BatteryHistory& history : data.history) {
            block();
            writeHistory(source, history);
        }
    }

private:
    inline static const QString kIndent = QStringLiteral("  ");
    static constexpr qsizetype kSparkWidth = 24;

    void writeHistory(const QString& source, const BatteryHistory& history)
    {
        const HistoryStrings& w = p_.words();
        const HistoryAnalysis analysis = analyseHistory(history);
        line(source + QStringLiteral(" · ") + history.battery.value_or(w.reportHistory.toString()));
        if (history.coversSeveralBatteries) {
            line(kIndent + w.severalBatteries.toString());
        }
        // The trend depends on the span, not on the fit, so it can appear for a history whose fit
        // is missing and whose outlook is only a reason.
        if (const auto span = healthSpan(history)) {
            labelled(w.trend.toString(), sparkline(history, kSparkWidth) + QStringLiteral("  ") +
                                             percent(span->firstHealth) + QStringLiteral(" → ") +
                                             percent(span->lastHealth) + QStringLiteral("  (") +
                                             span->from.toString(Qt::ISODate) + QStringLiteral(" – ") +
                                             span->to.toString(Qt::ISODate) + u')');
        }
        // The projections to 80 and 70 percent stand under one label: the second is given an empty
        // label, which pads it to line up below the first. With neither a fit nor a reason,
        // nothing is added.
        if (analysis.fit) {
            labelled(w.wearRate.toString(), p_.rate(*analysis.fit));
            labelled(w.outlook.toString(), p_.projection(80, *analysis.fit));
            labelled(QString(), p_.projection(70, *analysis.fit));
        } else if (analysis.reason) {
            labelled(w.outlook.toString(), p_.reason(*analysis.reason));
        }
    }

    [[nodiscard]] QString percent(double v) const { return p_.numbers().percent(v, 1); }

    // Values start in the same column whatever the label. If the widest label takes 9 columns, one
    // of 5 is followed by 9 - 5 + 2 = 6 spaces, and its value begins after 13 columns, counting
    // the indent.
    void labelled(const QString& label, const QString& value)
    {
        const QString safe = terminalSafe(label);
        line(kIndent + safe + QString(labelWidth_ - displayWidth(safe) + 2, u' ') + value);
    }

    // A blank line between batteries.
    void block()
    {
        // The blank line comes before each block but the first, so the output neither starts nor
        // ends with one.
        if (blocks_++ > 0) {
            out_ << '\n';
        }
    }

    // All text of this writer passes through here, so cleaning and cutting cannot be forgotten by
    // a caller. Callers pass uncut text, with its indent already in it.
    void line(const QString& text)
    {
        QString safe = terminalSafe(text);
        if (width_) {
            safe = fitToWidth(safe, *width_, CutAt::end);
        }
        out_ << utf8(safe) << '\n';
    }

    std::ostream& out_;
    TableTexts t_;
    HistoryPhrases p_;
    std::optional<qsizetype> width_;
    qsizetype labelWidth_ = 0;
    std::size_t blocks_ = 0;
};

} // namespace

// The writer keeps a reference to the stream, so the stream must outlive it. JSON and CSV take
// neither texts, phrases nor width. The table is built after the switch, which has no default, so
// compilers that check enum switches can point at a newly added format.
std::unique_ptr<ReportWriter> makeHistoryWriter(OutputFormat format, std::ostream& out, TableTexts texts,
                                                HistoryPhrases phrases, std::optional<qsizetype> tableWidth)
{
    switch (format) {
    case OutputFormat::json:
        return std::make_unique<JsonWriter>(out, true);
    case OutputFormat::csv:
        return std::make_unique<HistoryCsvWriter>(out);
    case OutputFormat::table:
        break;
    }
    return std::make_unique<HistoryTableWriter>(out, std::move(texts), std::move(phrases), tableWidth);
}

// Here the limits reach all three writers, since each shows battery flags. As above, the stream
// must outlive the writer that is returned.
std::unique_ptr<ReportWriter> makeReportWriter(OutputFormat format, std::ostream& out, TableTexts texts,
                                               std::optional<qsizetype> tableWidth, BatteryLimits limits)
{
    switch (format) {
    case OutputFormat::json:
        return std::make_unique<JsonWriter>(out, false, limits);
    case OutputFormat::csv:
        return std::make_unique<CsvWriter>(out, limits);
    case OutputFormat::table:
        break;
    }
    return std::make_unique<TableWriter>(out, std::move(texts), tableWidth, limits);
}

} // namespace ampora::cli
