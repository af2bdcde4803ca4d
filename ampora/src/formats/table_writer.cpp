#include "formats/writers.h"
#include "logic/models/battery_figures.h"
#include "reports/read_reasons.h"
#include "reports/terminal_text.h"

#include <QList>
#include <QSysInfo>
#include <array>
#include <utility>

namespace ampora::formats {

using reports::CutAt;
using reports::displayWidth;
using reports::fitToWidth;
using reports::terminalSafe;
namespace {

// What a battery's row is drawn from.
struct TableLine {
    const QString& source;
    const QString& product;
    const BatteryInfo& battery;
    const NumberFormat& numbers;
    const TableTexts& texts;
};

[[nodiscard]] QString capacity(const TableLine& l, const std::optional<std::int64_t>& v)
{
    return l.numbers.figures().capacity(v, l.battery.capacityUnit);
}

// One decimal always, so that a column of figures lines up at its point.
constexpr int kTableDecimals = 1;

// A column of the table: its heading, its width, how far it gives up room on a narrow terminal, and its
// value on a battery's row. Texts may be cut to their column; numbers never are.
struct TableColumn {
    QString TableTexts::*heading;
    qsizetype usual;    // wide enough for its usual values; the heading may widen it
    bool text;          // may be cut
    qsizetype readable; // a text gives up room down to this first, before any number does
    qsizetype floor;    // below this a column is not shrunk: numbers keep room for their usual values
    QString (*value)(const TableLine& line);
};

constexpr std::array kTableColumns{
    TableColumn{&TableTexts::source, 24, true, 16, 10, [](const TableLine& l) { return l.source; }},
    TableColumn{&TableTexts::product, 22, true, 12, 6, [](const TableLine& l) { return l.product; }},
    TableColumn{&TableTexts::manufacturer, 14, true, 10, 5,
                [](const TableLine& l) { return l.battery.manufacturer.value_or(noValue()); }},
    TableColumn{&TableTexts::chemistry, 10, true, 8, 5,
                [](const TableLine& l) { return l.battery.chemistry.value_or(noValue()); }},
    TableColumn{&TableTexts::designCapacity, 16, false, 0, 10,
                [](const TableLine& l) { return capacity(l, l.battery.designCapacity); }},
    TableColumn{&TableTexts::fullChargeCapacity, 20, false, 0, 10,
                [](const TableLine& l) { return capacity(l, l.battery.fullChargeCapacity); }},
    TableColumn{&TableTexts::cycleCount, 13, false, 0, 5,
                [](const TableLine& l) { return l.numbers.figures().cycles(l.battery.cycleCount); }},
    TableColumn{&TableTexts::health, 8, false, 0, 7,
                [](const TableLine& l) {
                    return l.numbers.figures().healthPercent(l.battery.healthPercent(), kTableDecimals);
                }},
    TableColumn{
        &TableTexts::wear, 8, false, 0, 7,
        [](const TableLine& l) { return l.numbers.figures().wear(l.battery.wearPercent(), kTableDecimals); }},
    // As wide as the longest grade name, whatever the language.
    TableColumn{&TableTexts::grade, 0, true, 16, 5,
                [](const TableLine& l) { return gradeLabel(l.texts, gradeFor(l.battery.healthPercent())); }},
};
constexpr qsizetype kColumns = kTableColumns.size();

// Columns are padded to a fixed width so that rows line up without holding every report first. On a
// terminal the widths are fitted to its width and every text cut to its column.
class TableWriter final : public ReportWriter {
public:
    TableWriter(std::ostream& out, TableTexts texts, std::optional<qsizetype> width, BatteryLimits limits)
        : out_(out), t_(std::move(texts)), numbers_(t_.locale), width_(width), limits_(limits)
    {
        for (qsizetype c = 0; c < kColumns; ++c) {
            widths_[c] = kTableColumns[c].usual;
        }
    }

    void begin() override
    {
        QList<QString> header;
        for (const TableColumn& column : kTableColumns) {
            header << t_.*column.heading;
        }
        // Each column is as wide as its usual values or its label, whichever is wider.
        for (qsizetype column = 0; column < kColumns; ++column) {
            widths_[column] = std::max(widths_[column], displayWidth(terminalSafe(header[column])));
        }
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
        const QString source = report.source == kThisMachineSource ? t_.thisMachine : report.source;
        if (const auto* failure = std::get_if<ReadFailure>(&report.result)) {
            line({source, reports::readFailureText(*failure, cliStringsFor(t_.locale))});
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
            const TableLine from{source, product, b, numbers_, t_};
            QList<QString> cells;
            for (const TableColumn& column : kTableColumns) {
                cells << column.value(from);
            }
            line(cells);
            notes(flagNotes(numbers_, b, limits_));
        }
    }

private:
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
        qsizetype excess = tableWidth() - width;
        const auto shrink = [&](bool text, qsizetype TableColumn::*floor) {
            while (excess > 0) {
                qsizetype widest = -1;
                for (qsizetype c = 0; c < kColumns; ++c) {
                    if (kTableColumns[c].text == text && widths_[c] > kTableColumns[c].*floor &&
                        (widest < 0 || widths_[c] > widths_[widest])) {
                        widest = c;
                    }
                }
                if (widest < 0) {
                    return;
                }
                --widths_[widest];
                --excess;
            }
        };
        shrink(true, &TableColumn::readable);
        shrink(false, &TableColumn::floor);
        shrink(true, &TableColumn::floor);
    }

    // What to read with care about the battery above, on a line of its own under its row.
    void notes(const QStringList& list)
    {
        if (list.isEmpty()) {
            return;
        }
        QString text = QStringLiteral("  ") + terminalSafe(list.join(QStringLiteral(" \u00B7 ")));
        if (width_) {
            text = fitToWidth(text, *width_, CutAt::end);
        }
        out_ << utf8(text) << '\n';
    }

    void line(const QList<QString>& cells, bool header = false)
    {
        QString text;
        qsizetype used = 0;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            QString cell = terminalSafe(cells[column]);
            const bool last = column + 1 == cells.size();
            if (width_ && (header || kTableColumns[column].text || last)) {
                // The last cell takes the rest of the line: an error or "no battery" spans the columns.
                const qsizetype room = last ? std::max(*width_ - used, widths_[column]) : widths_[column];
                cell = fitToWidth(cell, room, column == 0 ? CutAt::middle : CutAt::end);
            }
            text += cell;
            if (!last) {
                const qsizetype pad = std::max<qsizetype>(1, widths_[column] - displayWidth(cell) + 1);
                text += QString(pad, u' ');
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
    std::array<qsizetype, kColumns> widths_{};
};

// A few lines per battery: where its history comes from, its trend, its wear rate and its outlook. Each
// line is cut to the terminal's width when there is one.
class HistoryTableWriter final : public ReportWriter {
public:
    HistoryTableWriter(std::ostream& out, TableTexts texts, HistoryPhrases phrases,
                       std::optional<qsizetype> width)
        : out_(out), t_(std::move(texts)), p_(std::move(phrases)), width_(width)
    {
        const HistoryStrings& w = p_.strings();
        for (const auto* label : {&w.trend, &w.wearRate, &w.outlook}) {
            labelWidth_ = std::max(labelWidth_, displayWidth(label->view()));
        }
    }

    void write(const ReportOutcome& report) override
    {
        const HistoryStrings& w = p_.strings();
        const bool machine = report.source == kThisMachineSource;
        const QString source = machine ? t_.thisMachine : report.source;
        if (const auto* failure = std::get_if<ReadFailure>(&report.result)) {
            block();
            line(source + QStringLiteral(": ") +
                 reports::readFailureText(*failure, cliStringsFor(t_.locale)));
            return;
        }
        const auto& data = std::get<BatteryReportData>(report.result);
        if (data.history.empty()) {
            block();
            line(source + QStringLiteral(" · ") + (machine ? w.noHistory : w.noHistoryInReport).toString());
            if (machine) {
                line(kIndent + w.howHistoryGrows.toString());
                if (QSysInfo::kernelType() == QStringLiteral("linux")) {
                    line(kIndent + w.enableTimer.toString());
                    line(kIndent + kIndent + kRecordTimerCommand);
                }
            }
        }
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
        const HistoryStrings& w = p_.strings();
        const HistoryAnalysis analysis = analyseHistory(history);
        line(source + QStringLiteral(" · ") + history.battery.value_or(w.reportHistory.toString()));
        if (history.coversSeveralBatteries) {
            line(kIndent + w.severalBatteries.toString());
        }
        if (const QString leftOut = p_.leftOut(history); !leftOut.isEmpty()) {
            line(kIndent + leftOut);
        }
        if (const auto span = healthSpan(history)) {
            labelled(w.trend.toString(), sparkline(history, kSparkWidth) + QStringLiteral("  ") +
                                             percent(span->firstHealth) + QStringLiteral(" → ") +
                                             percent(span->lastHealth) + QStringLiteral("  (") +
                                             span->from.toString(Qt::ISODate) + QStringLiteral(" – ") +
                                             span->to.toString(Qt::ISODate) + u')');
        }
        if (analysis.fit) {
            labelled(w.wearRate.toString(), p_.rate(*analysis.fit));
            QString label = w.outlook.toString();
            for (const QString& line : p_.outlook(*analysis.fit)) {
                labelled(std::exchange(label, QString()), line);
            }
        } else if (analysis.reason) {
            labelled(w.outlook.toString(), p_.reason(analysis));
        }
    }

    [[nodiscard]] QString percent(double v) const
    {
        return p_.numbers().figures().healthPercent(v, kTableDecimals);
    }

    void labelled(const QString& label, const QString& value)
    {
        const QString safe = terminalSafe(label);
        line(kIndent + safe + QString(labelWidth_ - displayWidth(safe) + 2, u' ') + value);
    }

    // A blank line between batteries.
    void block()
    {
        if (blocks_++ > 0) {
            out_ << '\n';
        }
    }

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

std::unique_ptr<ReportWriter> makeTableWriter(std::ostream& out, TableTexts texts,
                                              std::optional<qsizetype> width, BatteryLimits limits)
{
    return std::make_unique<TableWriter>(out, std::move(texts), width, limits);
}

std::unique_ptr<ReportWriter> makeHistoryTableWriter(std::ostream& out, TableTexts texts,
                                                     HistoryPhrases phrases, std::optional<qsizetype> width)
{
    return std::make_unique<HistoryTableWriter>(out, std::move(texts), std::move(phrases), width);
}

} // namespace ampora::formats
