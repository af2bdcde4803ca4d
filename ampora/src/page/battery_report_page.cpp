/*
 * Builds the detailed battery page as one HTML string. buildBatteryReportPage() writes the head
 * and header, then one section for each battery, then the history if it was read, then the footer;
 * the helpers append to the same string, so the order of calls is the order on the page. A
 * battery's section joins its summary figures with the kernel's attributes, whose lines come from
 * describeAttribute(). The history section runs analyseHistory() on each logged battery and shows
 * a chart with either a fitted outlook or the reason there is none. Plain texts are escaped where
 * they are appended, while finished markup such as the chart goes in as it is.
 */
#include "page/battery_report_page.h"

#include "l10n/flag_strings.h"
#include "l10n/history_phrases.h"
#include "l10n/number_format.h"
#include "logic/history/history_log.h"
#include "logic/models/battery_figures.h"
#include "page/history_chart.h"
#include "page/html_text.h"
#include "page/page_style.h"

#include <QStringList>
#include <algorithm>

namespace ampora {
namespace {

// The class is built from the grade's fixed name, not from the translated label in the badge, so
// the style sheet can match it in each language.
[[nodiscard]] QString gradeClass(HealthGrade grade)
{
    return QStringLiteral("grade-") + QString::fromLatin1(gradeName(grade));
}

// Settles the unit of attributes that can be either energy or charge. One name such as energy_full
// is enough, whether or not its value could be read; an empty list counts as charge.
[[nodiscard]] bool countsEnergy(const std::vector<SysfsAttribute>& attributes)
{
    return std::any_of(attributes.begin(), attributes.end(),
                       [](const SysfsAttribute& a) { return a.name.startsWith(QStringLiteral("energy_")); });
}

// The whole health with its sign set smaller, on the side the language puts it.
[[nodiscard]] QString healthMarkup(double health, const FigureFormat& figures)
{
    // The sign in its own size; the space the language puts between it and the number stays, as the wear
    // beside it keeps it ("82 %", "18 %").
    const auto sign = [](const QString& text) -> QString {
        // The trimmed sign is what gets the smaller size; the spaces around it are put back
        // outside the span.
        const QString trimmed = text.trimmed();
        // Languages put the sign on one side only or on both; a side with nothing but spaces gets
        // no empty span.
        if (trimmed.isEmpty()) {
            return text;
        }
        // For " %" the sign is found at 1, so the space stays in front, "%" goes into the span and
        // nothing is left after it.
        const qsizetype at = text.indexOf(trimmed);
        return text.first(at) + QStringLiteral("<span class=\"unit\">") + htmlEscaped(trimmed) +
               QStringLiteral("</span>") + text.sliced(at + trimmed.size());
    };
    const FigureAround& around = figures.style().healthPercent;
    return sign(around.before) + figures.health(health) + sign(around.after);
}

// Writes the contents of the summary block that appendBattery() opens and closes. Health may be
// unknown: the figure then shows the no-value mark, the bar is empty and the explanation is left
// out.
void appendSummary(QString& out, const BatteryInfo& b, const BatteryPageTexts& t)
{
    const NumberFormat numbers(t.locale);
    const FigureFormat& figures = numbers.figures();
    const auto health = b.healthPercent();
    out += QStringLiteral("<div class=\"figure\"><span class=\"health\">");
    out += health ? healthMarkup(*health, figures) : noValue();
    out += QStringLiteral("</span><span class=\"wear\">") + htmlEscaped(t.wearLabel) + u' ' +
           htmlEscaped(figures.wear(b.wearPercent())) + QStringLiteral("</span></div>\n");
    // QString::number() writes a decimal point in any locale, which CSS needs: a comma as in
    // "82,5%" would make the width invalid. The bar is hidden from screen readers because the
    // figure above already gives the health.
    out += QStringLiteral("<div class=\"bar\" aria-hidden=\"true\"><span style=\"width:") +
           QString::number(health.value_or(0.0), 'f', 1) + QStringLiteral("%\"></span></div>\n");
    if (health) {
        out +=
            QStringLiteral("<p class=\"explain\">") + htmlEscaped(t.healthExplain) + QStringLiteral("</p>\n");
    }
    out += QStringLiteral("<hr>\n<table class=\"figures\">\n");
    // Takes plain text for both cells and escapes it here, so callers must not pass markup or text
    // already escaped.
    const auto row = [&](const QString& label, const QString& value) {
        out += QStringLiteral("<tr><th>") + htmlEscaped(label) + QStringLiteral("</th><td>") +
               htmlEscaped(value) + QStringLiteral("</td></tr>\n");
    };
    // Capacities and chemistry get a row only when known, while the cycle count has its row in
    // every case.
    if (b.designCapacity) {
        row(t.designCapacity, figures.capacity(b.designCapacity, b.capacityUnit));
    }
    if (b.fullChargeCapacity) {
        row(t.fullChargeCapacity, figures.capacity(b.fullChargeCapacity, b.capacityUnit));
    }
    row(t.cycleCount, figures.cycles(b.cycleCount));
    if (b.chemistry) {
        row(t.chemistry, *b.chemistry);
    }
    out += QStringLiteral("</table>\n");
    const QStringList notes = flagNotes(numbers, b);
    // Without this test a battery with no notes would leave an empty list that screen readers
    // still announce by its label.
    if (!notes.isEmpty()) {
        out += QStringLiteral("<ul class=\"flags\" aria-label=\"") +
               htmlEscaped(flagStringsFor(t.locale).notes.toString()) + QStringLiteral("\">\n");
        for (const QString& note : notes) {
            out += QStringLiteral("<li>") + htmlEscaped(note) + QStringLiteral("</li>\n");
        }
        out += QStringLiteral("</ul>\n");
    }
}

// Writes nothing, not even the heading, when there are no attributes.
void appendAttributes(QString& out, const std::vector<SysfsAttribute>& attributes, const BatteryPageTexts& t)
{
    const BatteryPageStrings& strings = *t.page;
    if (attributes.empty()) {
        return;
    }
    // Decided once from the whole list, because a single attribute such as alarm doesn't tell
    // which unit it is in.
    const bool energyBased = countsEnergy(attributes);
    out += QStringLiteral("<h3>") + htmlEscaped(strings.kernelHeading.view()) +
           QStringLiteral("</h3>\n<table class=\"attributes\">\n");
    // The raw kernel name is printed beside the readable label, so a reader can find the file
    // behind a line.
    for (const SysfsAttribute& a : orderedAttributes(attributes)) {
        const AttributeLine line = describeAttribute(a, energyBased, t.locale);
        out += QStringLiteral("<tr><th>") + htmlEscaped(line.label) +
               QStringLiteral("<span class=\"name\">") + htmlEscaped(a.name) +
               QStringLiteral("</span></th><td");
        // The cell's opening tag is still unfinished here, so the class can be added before the
        // bracket that closes it. The note is tested again below, once the value is written.
        if (!line.note.isEmpty()) {
            out += QStringLiteral(" class=\"muted\"");
        }
        out += u'>' + htmlEscaped(line.value);
        if (!line.note.isEmpty()) {
            out +=
                QStringLiteral("<span class=\"note\">") + htmlEscaped(line.note) + QStringLiteral("</span>");
        }
        out += QStringLiteral("</td></tr>\n");
    }
    out += QStringLiteral("</table>\n");
}

// Opens the section and its summary block, and closes both. appendSummary() and appendAttributes()
// must leave their own tags balanced, or the blocks that follow would end up nested in this one.
void appendBattery(QString& out, const BatteryDetails& battery, const BatteryPageTexts& t)
{
    // The health is passed on even when unknown, so such a battery still gets a grade for its
    // class and badge.
    const HealthGrade grade = gradeFor(battery.info.healthPercent());
    QString title = t.batteryId;
    if (battery.info.manufacturer) {
        title += QStringLiteral(" · ") + *battery.info.manufacturer;
    }
    out += QStringLiteral("<section class=\"battery ") + gradeClass(grade) +
           QStringLiteral("\">\n<div class=\"summary\">\n<div class=\"title-row\"><h2>") + htmlEscaped(title);
    // The supply name tells apart two batteries of the same maker, which otherwise have the same
    // title.
    if (!battery.supplyName.isEmpty()) {
        out += QStringLiteral("<span class=\"supply\">") + htmlEscaped(battery.supplyName) +
               QStringLiteral("</span>");
    }
    out += QStringLiteral("</h2><span class=\"badge\">") + htmlEscaped(gradeLabel(t, grade)) +
           QStringLiteral("</span></div>\n");
    appendSummary(out, battery.info, t);
    out += QStringLiteral("</div>\n");
    appendAttributes(out, battery.attributes, t);
    out += QStringLiteral("</section>\n");
}

// The battery's name as its card gives it when the log's key is one of the batteries shown, else the key.
[[nodiscard]] QString historyTitle(const BatteryHistory& history, const BatteryPageData& data,
                                   const BatteryPageTexts& t)
{
    // A history without a battery key can't be matched to a card, so it gets a general title.
    if (!history.battery) {
        return t.history->reportHistory.toString();
    }
    for (const BatteryDetails& battery : data.batteries) {
        const QString key = batteryKey(battery.info);
        // A battery that yields no key is skipped, so it can't be matched to a log entry by an
        // empty string.
        if (!key.isEmpty() && key == *history.battery) {
            QString title = t.batteryId;
            if (battery.info.manufacturer) {
                title += QStringLiteral(" · ") + *battery.info.manufacturer;
            }
            // Returned as plain text, since the caller escapes it for the heading and also builds
            // the chart's title from it.
            return battery.supplyName.isEmpty() ? title : title + u' ' + battery.supplyName;
        }
    }
    // The log can hold a battery that is not among those shown; its key is then the only name
    // there is.
    return *history.battery;
}

// Needs data.history to be set, as it is dereferenced without a test; buildBatteryReportPage()
// checks that before calling.
void appendHistory(QString& out, const BatteryPageData& data, const BatteryPageTexts& t)
{
    const HistoryStrings& w = *t.history;
    const HistoryPhrases phrases(t.locale);
    out += QStringLiteral("<section class=\"history\">\n<h2 class=\"section\">") +
           htmlEscaped(w.heading.view()) + QStringLiteral("</h2>\n");
    // The history was read but holds nothing, so the section explains how it grows and shows the
    // command that starts the recording. This branch closes the section itself before it returns.
    if (data.history->empty()) {
        out += QStringLiteral("<div class=\"empty\"><h2>") + htmlEscaped(w.noHistory.view()) +
               QStringLiteral("</h2><p>") + htmlEscaped(w.howHistoryGrows.view()) +
               QStringLiteral("</p><p>") + htmlEscaped(w.enableTimer.view()) +
               QStringLiteral("</p><p><code>") + htmlEscaped(kRecordTimerCommand) +
               QStringLiteral("</code></p></div>\n</section>\n");
        return;
    }
    for (const BatteryHistory& history : *data.history) {
        const HistoryAnalysis analysis = analyseHistory(history);
        const QString title = historyTitle(history, data, t);
        out +=
            QStringLiteral("<div class=\"battery\">\n<h3>") + htmlEscaped(title) + QStringLiteral("</h3>\n");
        if (history.coversSeveralBatteries) {
            out += QStringLiteral("<p class=\"several\">") + htmlEscaped(w.severalBatteries.view()) +
                   QStringLiteral("</p>\n");
        }
        // The phrase is empty when there is nothing to say about left-out readings, and the
        // paragraph is then skipped.
        if (const QString leftOut = phrases.leftOut(history); !leftOut.isEmpty()) {
            out += QStringLiteral("<p class=\"several\">") + htmlEscaped(leftOut) + QStringLiteral("</p>\n");
        }
        const QString chart = historyChart(history, w.heading.toString() + QStringLiteral(" · ") + title,
                                           formatStringsFor(t.locale));
        // The chart may come back empty; the legend is dropped with it, as it would explain lines
        // that aren't there. The chart is already markup, so escaping it would show its tags as
        // text.
        if (!chart.isEmpty()) {
            out += QStringLiteral("<figure class=\"chart\">") + chart +
                   QStringLiteral("<figcaption class=\"legend\"><span class=\"full\">") +
                   htmlEscaped(t.fullChargeCapacity) + QStringLiteral("</span><span class=\"design\">") +
                   htmlEscaped(t.designCapacity) + QStringLiteral("</span></figcaption></figure>\n");
        }
        out += QStringLiteral("<table class=\"figures outlook\">\n");
        // With a fit the table gives the rate and the outlook; without one it gives the reason, if
        // the analysis has one.
        if (analysis.fit) {
            out += QStringLiteral("<tr><th>") + htmlEscaped(w.wearRate.view()) + QStringLiteral("</th><td>") +
                   htmlEscaped(phrases.rate(*analysis.fit)) + QStringLiteral("</td></tr>\n<tr><th>") +
                   htmlEscaped(w.outlook.view()) + QStringLiteral("</th><td>");
            // The outlook can have several lines; each gets its own span within the one cell.
            for (const QString& line : phrases.outlook(*analysis.fit)) {
                out += QStringLiteral("<span>") + htmlEscaped(line) + QStringLiteral("</span>");
            }
            out += QStringLiteral("</td></tr>\n");
        } else if (analysis.reason) {
            out += QStringLiteral("<tr><th>") + htmlEscaped(w.outlook.view()) + QStringLiteral("</th><td>") +
                   htmlEscaped(phrases.reason(analysis)) + QStringLiteral("</td></tr>\n");
        }
        out += QStringLiteral("</table>\n</div>\n");
    }
    out += QStringLiteral("</section>\n");
}

// "2024-05-01 14:03 (UTC+02:00)": the same in every language, and the offset leaves no doubt.
[[nodiscard]] QString reportTime(const QDateTime& at)
{
    // The offset is in seconds, negative west of Greenwich.
    const int offset = at.offsetFromUtc();
    // The sign is taken off first, because division and remainder would both keep it. An offset of
    // -12600 seconds gives 210 minutes, written as "-03:30" instead of "-3:-30".
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return at.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral(" (UTC") +
           (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QChar(u'0'))
               .arg(minutes % 60, 2, 10, QChar(u'0')) +
           u')';
}

} // namespace

// The page and history pointers in the texts are dereferenced without a test, so the caller must
// have set them, the latter whenever a history is passed.
QString buildBatteryReportPage(const BatteryPageData& data, const BatteryPageTexts& texts)
{
    const BatteryPageStrings& strings = *texts.page;
    const QString product = QStringLiteral("Ampora");
    // A machine without a product name is headed by the general battery text.
    const QString heading = data.productName.value_or(texts.batteryId);
    QString out;
    // Room for 16384 characters up front saves most of the regrowing while the string is put
    // together; a longer page still grows as needed.
    out.reserve(16 * 1024);
    // Our texts are escaped first and their placeholders filled after, so the time can come as markup.
    out += QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + htmlEscaped(texts.language) +
           QStringLiteral("\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                          "<meta name=\"color-scheme\" content=\"light dark\">\n"
                          "<meta name=\"generator\" content=\"Ampora " AMPORA_VERSION "\">\n<title>") +
           htmlEscaped(strings.reportTitle.view()) + QStringLiteral(" · ") + htmlEscaped(heading) +
           QStringLiteral("</title>\n<style>") + pageStyle() +
           QStringLiteral("</style>\n</head>\n<body>\n<header>\n<p class=\"overline\">") +
           htmlEscaped(strings.overline.view()).arg(product) + QStringLiteral("</p>\n<h1>") +
           htmlEscaped(heading) + QStringLiteral("</h1>\n");
    // Without a valid time the whole line is left out.
    if (data.generatedAt.isValid()) {
        // A local time in ISO format carries no offset, so it is first converted to the same
        // moment with a fixed offset. The attribute then names one exact instant for programs,
        // while reportTime() writes the visible form.
        const QString time =
            QStringLiteral("<time datetime=\"") +
            data.generatedAt.toOffsetFromUtc(data.generatedAt.offsetFromUtc()).toString(Qt::ISODate) +
            QStringLiteral("\">") + reportTime(data.generatedAt) + QStringLiteral("</time>");
        out += QStringLiteral("<p class=\"meta\">") + htmlEscaped(strings.reportMadeOn.view()).arg(time) +
               QStringLiteral("</p>\n");
    }
    out += QStringLiteral("</header>\n<main>\n");
    // With no batteries the loop below adds nothing, so this section stands in for them. A history
    // can still follow it.
    if (data.batteries.empty()) {
        out += QStringLiteral("<section class=\"empty\"><h2>") + htmlEscaped(texts.noBatteryTitle) +
               QStringLiteral("</h2><p>") + htmlEscaped(texts.noBatterySubtitle) +
               QStringLiteral("</p></section>\n");
    }
    for (const BatteryDetails& battery : data.batteries) {
        appendBattery(out, battery, texts);
    }
    // An unset history leaves the section out altogether, whereas one that is set but empty still
    // gets a section explaining how to start it.
    if (data.history) {
        appendHistory(out, data, texts);
    }
    // Both placeholders are filled in a single call, so a percent sequence inside the first value
    // could not be taken for the second placeholder.
    out += QStringLiteral("</main>\n<footer>") +
           htmlEscaped(strings.footer.view())
               .arg(product + QStringLiteral(" " AMPORA_VERSION), QStringLiteral("/sys/class/power_supply")) +
           QStringLiteral("</footer>\n</body>\n</html>\n");
    return out;
}

} // namespace ampora
