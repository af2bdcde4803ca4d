/*
 * Gathers all reports into a tally and writes one summary of their groups at the end, as JSON, CSV
 * or a table. The base class takes the reports through write() and hands the finished summary to
 * the format's writeSummary() from end(), so nothing reaches the stream before then. All three
 * formats draw on the same groups and differ in how they show a missing value, an unset limit and
 * the count of unreadable reports.
 */
#include "formats/summary_writer.h"

#include "formats/csv_text.h"
#include "formats/fleet_summary.h"
#include "formats/json_text.h"
#include "l10n/fill_placeholders.h"
#include "l10n/number_format.h"
#include "logic/models/battery_figures.h"
#include "reports/terminal_text.h"

#include <QList>
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace ampora::formats {

using reports::CutAt;
using reports::displayWidth;
using reports::fitToWidth;
using reports::terminalSafe;
namespace {

// write() and end() are final, so a format supplies only writeSummary() and cannot change how
// reports are counted.
class SummaryWriterBase : public ReportWriter {
public:
    SummaryWriterBase(std::ostream& out, BatteryLimits limits) : out_(out), tally_(limits) {}

    void write(const ReportOutcome& report) final { tally_.add(report); }

    // The tally is given up here, so end() is called once, after the last write().
    void end() final { writeSummary(tally_.limits(), std::move(tally_).finish()); }

protected:
    // The summary once every report is in.
    virtual void writeSummary(const BatteryLimits& limits, const FleetSummary& summary) = 0;

    std::ostream& out_;

private:
    FleetSummaryTally tally_;
};

// Null says that no limit was set, which a count of 0 would not: 0 means that a limit was set and
// no battery is past it.
[[nodiscard]] nlohmann::ordered_json countOrNull(bool limitSet, std::int64_t count)
{
    return limitSet ? nlohmann::ordered_json(count) : nlohmann::ordered_json(nullptr);
}

[[nodiscard]] nlohmann::ordered_json numberOrNull(const std::optional<double>& v)
{
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

class JsonSummaryWriter final : public SummaryWriterBase {
public:
    using SummaryWriterBase::SummaryWriterBase;

    void writeSummary(const BatteryLimits& limits, const FleetSummary& summary) override
    {
        // Written group by group, the same text as one document, without holding it all.
        out_ << "{\"groups\":[";
        bool first = true;
        for (const SummaryGroup& g : summary.groups) {
            // A group in which no battery has a known health has no lowest value, and so no worst
            // machine either: both are null.
            const nlohmann::ordered_json group{
                {"name", g.name ? nlohmann::ordered_json(g.name->toStdString()) : nullptr},
                {"batteries", g.batteries},
                {"medianHealthPercent", numberOrNull(g.median())},
                {"lowestHealthPercent", numberOrNull(g.lowest)},
                {"belowThreshold", countOrNull(limits.warnBelowPercent.has_value(), g.belowThreshold)},
                {"overMaxCycles", countOrNull(limits.maxCycles.has_value(), g.overMaxCycles)},
                {"worstMachine", g.lowest ? nlohmann::ordered_json(g.worstMachine.toStdString()) : nullptr},
            };
            // Invalid UTF-8 is replaced because an exception here would leave the document cut off
            // after the groups already written.
            out_ << (first ? "" : ",")
                 << jsonWithControlsEscaped(
                        group.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            first = false;
        }
        // Written even when there are no groups, so an empty run still gives a whole document:
        // {"groups":[],"reportsRead":0,"reportsUnreadable":0}.
        out_ << "],\"reportsRead\":" << summary.reportsRead
             << ",\"reportsUnreadable\":" << summary.reportsUnreadable << "}\n";
    }
};

// RFC 4180, with cells that a spreadsheet would run as a formula kept as text.
class CsvSummaryWriter final : public SummaryWriterBase {
public:
    using SummaryWriterBase::SummaryWriterBase;

    void writeSummary(const BatteryLimits& limits, const FleetSummary& summary) override
    {
        // The columns are the same whatever the limits: one that is not set leaves its cells
        // empty, where the table drops the column.
        row({"group", "batteries", "medianHealthPercent", "lowestHealthPercent", "belowThreshold",
             "overMaxCycles", "worstMachine"});
        for (const SummaryGroup& g : summary.groups) {
            row({g.name ? text(*g.name) : std::string(), std::to_string(g.batteries), number(g.median()),
                 number(g.lowest), limits.warnBelowPercent ? std::to_string(g.belowThreshold) : std::string(),
                 limits.maxCycles ? std::to_string(g.overMaxCycles) : std::string(),
                 g.lowest ? text(g.worstMachine) : std::string()});
        }
    }

private:
    static std::string text(const QString& v) { return csvText(v); }
    static std::string number(const std::optional<double>& v) { return exactNumber(v); }
    void row(std::initializer_list<std::string> fields) { writeCsvRow(out_, fields); }
};

// Every row is known before the first is written, so the columns take the width of their contents; on a
// terminal the two text columns give up room first, the numbers never.
class TableSummaryWriter final : public SummaryWriterBase {
public:
    // The texts are moved into t_, so the number format takes its locale from t_ and not from the
    // parameter.
    TableSummaryWriter(std::ostream& out, BatteryLimits limits, const SummaryStrings& strings,
                       TableTexts texts, std::optional<qsizetype> width)
        : SummaryWriterBase(out, limits), w_(strings), t_(std::move(texts)), numbers_(t_.locale),
          width_(width)
    {}

    void writeSummary(const BatteryLimits& limits, const FleetSummary& summary) override
    {
        // Each row: the group's name, its numbers, then the worst machine; a limit not set has no column.
        std::vector<QList<QString>> rows;
        QList<QString> header{w_.group.toString(), w_.batteries.toString(), w_.medianHealth.toString(),
                              w_.lowestHealth.toString()};
        if (limits.warnBelowPercent) {
            header << w_.belowThreshold.toString();
        }
        if (limits.maxCycles) {
            header << w_.overMaxCycles.toString();
        }
        header << w_.worstMachine.toString();
        rows.push_back(header);
        for (const SummaryGroup& g : summary.groups) {
            QList<QString> cells{g.name.value_or(w_.unknownGroup.toString()), numbers_.integer(g.batteries),
                                 percent(g.median()), percent(g.lowest)};
            // The same conditions, in the same order, as for the header: each row must have as
            // many cells as the header, or the widths below would not match.
            if (limits.warnBelowPercent) {
                cells << numbers_.integer(g.belowThreshold);
            }
            if (limits.maxCycles) {
                cells << numbers_.integer(g.overMaxCycles);
            }
            // A missing lowest health is checked first, since the group then has no worst machine
            // to name. The marker for this machine is replaced by its readable name here only;
            // JSON and CSV write it as it stands.
            cells << (!g.lowest                              ? noValue()
                      : g.worstMachine == kThisMachineSource ? t_.thisMachine
                                                             : g.worstMachine);
            // Done before the widths are measured, so that they fit the text actually printed.
            for (QString& cell : cells) {
                cell = terminalSafe(cell);
            }
            rows.push_back(std::move(cells));
        }
        for (QString& cell : rows.front()) {
            cell = terminalSafe(cell);
        }

        std::vector<qsizetype> widths(header.size(), 0);
        for (const QList<QString>& cells : rows) {
            for (qsizetype c = 0; c < cells.size(); ++c) {
                widths[c] = std::max(widths[c], displayWidth(cells[c]));
            }
        }
        // Without a terminal width the columns keep the full width of their contents and nothing
        // is cut.
        if (width_) {
            fit(widths, *width_);
        }
        for (const QList<QString>& cells : rows) {
            line(cells, widths);
        }
        // The count is used twice: to choose the plural form and, formatted for the locale, to
        // fill it.
        const auto counted = [&](const vantrel::PluralText& text, std::int64_t count) {
            return fillPlaceholders(text.form(count), {numbers_.integer(count)});
        };
        // The order of the three values must match the placeholders in the footer's text. The
        // whole line is made safe after filling, so the inserted parts are covered too.
        QString last = terminalSafe(
            fillPlaceholders(w_.footer.view(), {counted(w_.reportsRead, summary.reportsRead),
                                                counted(w_.batteriesFound, summary.batteries()),
                                                counted(w_.reportsUnreadable, summary.reportsUnreadable)}));
        if (width_) {
            last = fitToWidth(last, *width_, CutAt::end);
        }
        out_ << '\n' << last.toStdString() << '\n';
    }

private:
    static constexpr qsizetype kFloor = 8; // a text column keeps this much to stay readable

    [[nodiscard]] QString percent(const std::optional<double>& v) const
    {
        return numbers_.figures().healthPercent(v, 1);
    }

    // Takes one column at a time from the wider of the group's name and the worst machine.
    static void fit(std::vector<qsizetype>& widths, qsizetype width)
    {
        // Starts with the single spaces between columns. Widths 30, 9, 6, 6 and 20 make 71 + 4 =
        // 75; for a terminal of 60, the first ten steps bring the name from 30 to 20, and the
        // other five alternate, leaving the name 17 and the worst machine 18.
        qsizetype total = static_cast<qsizetype>(widths.size()) - 1;
        for (const qsizetype w : widths) {
            total += w;
        }
        qsizetype& name = widths.front();
        qsizetype& worst = widths.back();
        // Only the wider of the two shrinks, and only while it is above kFloor, so neither is
        // taken below it. When both have reached it the loop stops, even if the rows are still
        // wider than the terminal.
        for (; total > width && std::max(name, worst) > kFloor; --total) {
            --(name >= worst ? name : worst);
        }
    }

    void line(const QList<QString>& cells, const std::vector<qsizetype>& widths)
    {
        QString text;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            QString cell = cells[c];
            const bool last = c + 1 == cells.size();
            // Only these two columns can have been narrowed by fit(); the numbers between them
            // still have their full width.
            if (width_ && (c == 0 || last)) {
                // A path keeps its file name: it loses its middle.
                cell = fitToWidth(cell, widths[c], last ? CutAt::middle : CutAt::end);
            }
            text += cell;
            if (!last) {
                // Padding counts width on screen, not string length. A cell 4 wide in a column of
                // 10 gets 7 spaces: 6 to fill the column and 1 to part it from the next. The last
                // cell gets none, so lines have no trailing spaces.
                text += QString(widths[c] - displayWidth(cell) + 1, u' ');
            }
        }
        out_ << text.toStdString() << '\n';
    }

    // Held by reference: the strings must outlive the writer.
    const SummaryStrings& w_;
    TableTexts t_;
    // Must stay declared after t_: members are initialised in the order of declaration, and this
    // one reads t_.locale.
    NumberFormat numbers_;
    std::optional<qsizetype> width_;
};

} // namespace

std::unique_ptr<ReportWriter> makeSummaryWriter(OutputFormat format, std::ostream& out, BatteryLimits limits,
                                                const SummaryStrings& strings, TableTexts texts,
                                                std::optional<qsizetype> tableWidth)
{
    switch (format) {
    case OutputFormat::json:
        return std::make_unique<JsonSummaryWriter>(out, limits);
    case OutputFormat::csv:
        return std::make_unique<CsvSummaryWriter>(out, limits);
    case OutputFormat::table:
        break;
    }
    // Only the table needs the strings, texts and width; the other two formats use fixed English
    // keys.
    return std::make_unique<TableSummaryWriter>(out, limits, strings, std::move(texts), tableWidth);
}

} // namespace ampora::formats
