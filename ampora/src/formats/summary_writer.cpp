#include "formats/summary_writer.h"

#include "formats/csv_text.h"
#include "l10n/fill_placeholders.h"
#include "l10n/number_format.h"
#include "logic/models/battery_figures.h"
#include "reports/terminal_text.h"

#include <QList>
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace ampora::formats {

using reports::CutAt;
using reports::displayWidth;
using reports::fitToWidth;
using reports::jsonWithControlsEscaped;
using reports::terminalSafe;
namespace {

struct Group {
    std::optional<QString> name;
    std::int64_t batteries = 0;
    std::vector<double> healths = {}; // the known ones, sorted once all are in
    std::int64_t belowThreshold = 0;
    std::int64_t overMaxCycles = 0;
    std::optional<double> lowest = std::nullopt;
    QString worstMachine = {}; // set with `lowest`

    [[nodiscard]] std::optional<double> median() const
    {
        const std::size_t n = healths.size();
        if (n == 0) {
            return std::nullopt;
        }
        return n % 2 == 1 ? healths[n / 2] : (healths[n / 2 - 1] + healths[n / 2]) / 2.0;
    }
};

[[nodiscard]] const std::optional<QString>& present(const std::optional<QString>& a,
                                                    const std::optional<QString>& b)
{
    return a && !a->isEmpty() ? a : b;
}

// Columns kept of a group's name and of its worst machine.
constexpr qsizetype kMaxKeptWidth = 200;

// Gathers the groups as reports come; holds one health per battery, nothing per report.
class FleetSummary {
public:
    explicit FleetSummary(BatteryLimits limits) : limits_(limits) {}

    void add(const ReportOutcome& report)
    {
        const auto* data = std::get_if<BatteryReportData>(&report.result);
        if (!data) {
            ++unreadable_;
            return;
        }
        ++read_;
        // One machine's product name says little about its batteries; their models tell them apart. A
        // report's battery Id is no product: a report without a product name goes to the group without a
        // name.
        const bool machine = report.source == kThisMachineSource;
        // What a group keeps is cut to a size that still names it, whatever a report puts there: names
        // that agree that far share a group.
        const QString where = data->computerName && !data->computerName->isEmpty()
                                  ? fitToWidth(*data->computerName, kMaxKeptWidth, CutAt::end)
                                  : fitToWidth(report.source, kMaxKeptWidth, CutAt::middle);
        for (const BatteryInfo& b : data->batteries) {
            const std::optional<QString>& name =
                machine ? present(b.model, data->productName) : data->productName;
            Group& g = groupNamed(name && !name->isEmpty()
                                      ? std::optional(fitToWidth(*name, kMaxKeptWidth, CutAt::end))
                                      : std::nullopt);
            ++g.batteries;
            const BatteryLimits belowOnly{limits_.warnBelowPercent, std::nullopt};
            const BatteryLimits cyclesOnly{std::nullopt, limits_.maxCycles};
            g.belowThreshold += pastLimits(b, belowOnly) ? 1 : 0;
            g.overMaxCycles += pastLimits(b, cyclesOnly) ? 1 : 0;
            if (const auto health = b.healthPercent()) {
                g.healths.push_back(*health);
                if (!g.lowest || *health < *g.lowest) {
                    g.lowest = health;
                    g.worstMachine = where;
                }
            }
        }
    }

    // The groups in order of first appearance, each with its healths sorted.
    [[nodiscard]] const std::vector<Group>& finish()
    {
        for (Group& g : groups_) {
            std::sort(g.healths.begin(), g.healths.end());
        }
        return groups_;
    }

    [[nodiscard]] const BatteryLimits& limits() const { return limits_; }
    [[nodiscard]] std::int64_t read() const { return read_; }
    [[nodiscard]] std::int64_t unreadable() const { return unreadable_; }

private:
    Group& groupNamed(const std::optional<QString>& name)
    {
        if (!name) {
            if (!unnamed_) {
                unnamed_ = groups_.size();
                groups_.push_back(Group{});
            }
            return groups_[*unnamed_];
        }
        const auto [it, added] = index_.try_emplace(*name, groups_.size());
        if (added) {
            groups_.push_back(Group{.name = name});
        }
        return groups_[it->second];
    }

    BatteryLimits limits_;
    std::vector<Group> groups_;
    std::unordered_map<QString, std::size_t> index_;
    std::optional<std::size_t> unnamed_;
    std::int64_t read_ = 0;
    std::int64_t unreadable_ = 0;
};

class SummaryWriterBase : public ReportWriter {
public:
    SummaryWriterBase(std::ostream& out, BatteryLimits limits) : out_(out), summary_(limits) {}

    void write(const ReportOutcome& report) final { summary_.add(report); }

protected:
    std::ostream& out_;
    FleetSummary summary_;
};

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

    void end() override
    {
        const BatteryLimits& limits = summary_.limits();
        // Written group by group, the same text as one document, without holding it all.
        out_ << "{\"groups\":[";
        bool first = true;
        for (const Group& g : summary_.finish()) {
            const nlohmann::ordered_json group{
                {"name", g.name ? nlohmann::ordered_json(g.name->toStdString()) : nullptr},
                {"batteries", g.batteries},
                {"medianHealthPercent", numberOrNull(g.median())},
                {"lowestHealthPercent", numberOrNull(g.lowest)},
                {"belowThreshold", countOrNull(limits.warnBelowPercent.has_value(), g.belowThreshold)},
                {"overMaxCycles", countOrNull(limits.maxCycles.has_value(), g.overMaxCycles)},
                {"worstMachine", g.lowest ? nlohmann::ordered_json(g.worstMachine.toStdString()) : nullptr},
            };
            out_ << (first ? "" : ",")
                 << jsonWithControlsEscaped(
                        group.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            first = false;
        }
        out_ << "],\"reportsRead\":" << summary_.read() << ",\"reportsUnreadable\":" << summary_.unreadable()
             << "}\n";
    }
};

// RFC 4180, with cells that a spreadsheet would run as a formula kept as text.
class CsvSummaryWriter final : public SummaryWriterBase {
public:
    using SummaryWriterBase::SummaryWriterBase;

    void end() override
    {
        const BatteryLimits& limits = summary_.limits();
        row({"group", "batteries", "medianHealthPercent", "lowestHealthPercent", "belowThreshold",
             "overMaxCycles", "worstMachine"});
        for (const Group& g : summary_.finish()) {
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
    TableSummaryWriter(std::ostream& out, BatteryLimits limits, const SummaryStrings& words, TableTexts texts,
                       std::optional<qsizetype> width)
        : SummaryWriterBase(out, limits), w_(words), t_(std::move(texts)), numbers_(t_.locale), width_(width)
    {}

    void end() override
    {
        const BatteryLimits& limits = summary_.limits();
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
        const std::vector<Group>& groups = summary_.finish();
        for (const Group& g : groups) {
            QList<QString> cells{g.name.value_or(w_.unknownGroup.toString()), numbers_.integer(g.batteries),
                                 percent(g.median()), percent(g.lowest)};
            if (limits.warnBelowPercent) {
                cells << numbers_.integer(g.belowThreshold);
            }
            if (limits.maxCycles) {
                cells << numbers_.integer(g.overMaxCycles);
            }
            cells << (!g.lowest                              ? noValue()
                      : g.worstMachine == kThisMachineSource ? t_.thisMachine
                                                             : g.worstMachine);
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
        if (width_) {
            fit(widths, *width_);
        }
        for (const QList<QString>& cells : rows) {
            line(cells, widths);
        }
        const auto counted = [&](const vantrel::PluralText& text, std::int64_t count) {
            return fillPlaceholders(text.form(count), {numbers_.integer(count)});
        };
        std::int64_t batteries = 0;
        for (const Group& g : groups) {
            batteries += g.batteries;
        }
        QString last = terminalSafe(
            fillPlaceholders(w_.footer.view(),
                             {counted(w_.reportsRead, summary_.read()), counted(w_.batteriesFound, batteries),
                              counted(w_.reportsUnreadable, summary_.unreadable())}));
        if (width_) {
            last = fitToWidth(last, *width_, CutAt::end);
        }
        out_ << '\n' << last.toStdString() << '\n';
    }

private:
    static constexpr qsizetype kFloor = 8; // a text column keeps this much to stay readable

    [[nodiscard]] QString percent(const std::optional<double>& v) const
    {
        return v ? numbers_.percent(*v, 1) : noValue();
    }

    // Takes one column at a time from the wider of the group's name and the worst machine.
    static void fit(std::vector<qsizetype>& widths, qsizetype width)
    {
        qsizetype total = static_cast<qsizetype>(widths.size()) - 1;
        for (const qsizetype w : widths) {
            total += w;
        }
        qsizetype& name = widths.front();
        qsizetype& worst = widths.back();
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
            if (width_ && (c == 0 || last)) {
                // A path keeps its file name: it loses its middle.
                cell = fitToWidth(cell, widths[c], last ? CutAt::middle : CutAt::end);
            }
            text += cell;
            if (!last) {
                text += QString(widths[c] - displayWidth(cell) + 1, u' ');
            }
        }
        out_ << text.toStdString() << '\n';
    }

    const SummaryStrings& w_;
    TableTexts t_;
    NumberFormat numbers_;
    std::optional<qsizetype> width_;
};

} // namespace

std::unique_ptr<ReportWriter> makeSummaryWriter(OutputFormat format, std::ostream& out, BatteryLimits limits,
                                                const SummaryStrings& words, TableTexts texts,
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
    return std::make_unique<TableSummaryWriter>(out, limits, words, std::move(texts), tableWidth);
}

} // namespace ampora::formats
