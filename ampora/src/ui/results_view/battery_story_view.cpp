/*
 * Puts a battery's history into the words and the chart its card shows. Notes and age come first,
 * since they need no history, and a battery whose history is still being read stops there.
 * Otherwise the analysis is reduced to one state, which together with the source of the history
 * decides whether the card gets a rate and an outlook or a reason and perhaps a hint. The summary
 * is made last, because it reuses those texts. A field left empty has nothing to show.
 */
#include "ui/results_view/battery_story_view.h"

#include "l10n/fill_placeholders.h"
#include "l10n/flag_strings.h"
#include "l10n/history_phrases.h"
#include "logic/models/visible_text.h"

#include <QLocale>

namespace ampora {
namespace {

// The order of the tests matters: a fit wins over everything, then a history of one reading or
// none counts as no history, and only then does the analysis's own reason speak. A missing reason
// reads as too few samples.
[[nodiscard]] StoryState::Value stateOf(const HistoryAnalysis& analysis)
{
    if (analysis.fit) {
        return StoryState::Falling;
    }
    // The card's own reading alone is no history yet.
    if (usableSamples(analysis.history).size() <= 1) {
        return StoryState::NoHistory;
    }
    switch (analysis.reason.value_or(NoFitReason::tooFewSamples)) {
    case NoFitReason::tooFewSamples:
        return StoryState::TooFew;
    case NoFitReason::tooShortSpan:
        return StoryState::TooShort;
    case NoFitReason::notFalling:
        return StoryState::NotFalling;
    }
    return StoryState::TooFew;
}

// "Manufactured March 2021 · 5 years ago"; empty without a date the report or the kernel gives whole.
[[nodiscard]] QString ageOf(const BatteryInfo& battery, const AppExtraStrings& strings,
                            const NumberFormat& numbers, const QLocale& locale, const QDate& today)
{
    // Only a whole date parses: "2021-03" gives an invalid one and so no text. A date after today
    // is refused as well, which keeps the age below from going negative.
    const QDate made =
        battery.manufactureDate ? QDate::fromString(*battery.manufactureDate, Qt::ISODate) : QDate();
    if (!made.isValid() || made > today) {
        return {};
    }
    // Chinese writes months as numbers, as the outlook does ("2027年6月"); Qt names them ("三月").
    const QString month = locale.language() == QLocale::Chinese ? QString::number(made.month()) + u'\u6708'
                                                                : locale.standaloneMonthName(made.month());
    QString text = fillPlaceholders(strings.madeIn.view(), {month, QString::number(made.year())});
    // Counts whole months, taking one off when this month's day has not come yet. Made on 20 March
    // 2021 and seen on 5 March 2026: 5 * 12 + 0 = 60, less one is 59, which the division below
    // shows as 4 years.
    int months = (today.year() - made.year()) * 12 + today.month() - made.month();
    if (today.day() < made.day()) {
        --months;
    }
    // Years are rounded down. Under one month neither branch runs, and the text ends with the date
    // of manufacture.
    if (months >= 12) {
        const int years = months / 12;
        text +=
            QStringLiteral(" · ") + fillPlaceholders(strings.ageYears.form(years), {numbers.integer(years)});
    } else if (months >= 1) {
        text += QStringLiteral(" · ") +
                fillPlaceholders(strings.ageMonths.form(months), {numbers.integer(months)});
    }
    return text;
}

} // namespace

BatteryStoryData BatteryStoryData::of(const BatteryInfo& battery, const BatteryStory* story,
                                      vantrel::VantrelLocale locale, const QDate& today, Source source)
{
    const HistoryPhrases phrases(locale);
    const HistoryStrings& history = phrases.strings();
    const AppExtraStrings& strings = appExtraStringsFor(locale);
    const NumberFormat& numbers = phrases.numbers();
    const QLocale qtLocale(vantrel::localeCode(locale));

    BatteryStoryData data;
    data.heading = history.heading.toString();
    // The notes that qualify the numbers; the limits of the command are not the window's. A note may quote
    // a report's text, shown as the card shows the others.
    for (const QString& note : flagNotes(numbers, battery)) {
        data.notes << withVisibleControls(note);
    }
    data.age = ageOf(battery, strings, numbers, qtLocale, today);
    // The state stays Unknown here, which tells the card that the history is still being read.
    if (!story) {
        return data;
    }
    const HistoryAnalysis& analysis = story->analysis;
    data.state = stateOf(analysis);
    data.chart.series = chartSeries(analysis, locale);
    if (story->coversSeveralBatteries) {
        data.several = history.severalBatteries.toString();
    }
    data.leftOut = phrases.leftOut(analysis.history);
    // A fit fills rate and outlook and leaves reason and hint empty; without one it is the other
    // way round. The summary below relies on this to choose its ending.
    if (analysis.fit) {
        data.rate = phrases.rate(*analysis.fit);
        data.outlook = phrases.outlook(*analysis.fit);
    } else if (data.state == StoryState::NoHistory) {
        data.reason =
            (source == Source::reportFile ? history.noHistoryInReport : history.noHistory).toString();
        if (source == Source::thisMachine) {
            data.hint = history.howHistoryGrows.toString();
        }
    } else {
        // The hint goes with too few readings or too short a span, which more readings can mend. A
        // capacity that is not falling gets the reason alone.
        data.reason = phrases.reason(analysis);
        // A report's history is as it was saved; only this machine's grows.
        if (data.state != StoryState::NotFalling && source == Source::thisMachine) {
            data.hint = history.howHistoryGrows.toString();
        }
    }
    // Without a span of health there is no summary at all. With a fit, a rate R and outlook lines
    // A and B end it as "R. A. B"; otherwise the reason does.
    if (const auto span = healthSpan(analysis.history)) {
        data.summary =
            fillPlaceholders(strings.chartSummary.view(),
                             {numbers.percent(span->firstHealth), numbers.percent(span->lastHealth),
                              numbers.shortDate(span->from), numbers.shortDate(span->to)});
        if (!data.rate.isEmpty()) {
            data.summary += u' ' + data.rate + QStringLiteral(". ") + data.outlook.join(QStringLiteral(". "));
        } else if (!data.reason.isEmpty()) {
            data.summary += u' ' + data.reason;
        }
    }
    return data;
}

// Stories are matched to batteries by index alone, so `told`, when given, must hold at least one
// entry for each battery, in the report's order.
QVariantList BatteryStoryData::listOf(const BatteryReportData& report, const std::vector<BatteryStory>* told,
                                      vantrel::VantrelLocale locale, const QDate& today, Source source)
{
    QVariantList stories;
    for (std::size_t i = 0; i < report.batteries.size(); ++i) {
        stories.append(QVariant::fromValue(
            of(report.batteries[i], told != nullptr ? &(*told)[i] : nullptr, locale, today, source)));
    }
    return stories;
}

} // namespace ampora
