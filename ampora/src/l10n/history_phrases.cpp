/*
 * Puts the results of the history analysis into sentences and draws the health readings as a line
 * of block characters. HistoryPhrases holds one language's texts and number format; outlook picks
 * the levels with outlookLevels and has projection word each of them, while reason covers an
 * analysis that has no outlook to give. Longer sentences are built by nesting, a finished phrase
 * becoming a value of the next, so each language decides the order of the parts. healthSpan and
 * sparkline need no language and work straight on the usable samples.
 */
#include "l10n/history_phrases.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ampora {
namespace {

// In health points. It keeps the sparkline from stretching a tiny change over the full height.
constexpr double kMinScale = 5.0;

} // namespace

// Only the table's address is kept, so the table must outlive this object.
HistoryPhrases::HistoryPhrases(vantrel::VantrelLocale locale)
    : strings_(&historyStringsFor(locale)), numbers_(locale)
{}

// The monthly rate is followed by at most one more part: the rate per 100 cycles, or else the
// reason it is lacking. A gap of tooFewCycles without a known cyclesToGo adds nothing.
QString HistoryPhrases::rate(const HistoryFit& fit) const
{
    QString text = fillPlaceholders(strings_->perMonth.view(), {numbers_.signedPercent(fit.percentPerMonth)});
    if (fit.percentPer100Cycles) {
        text += QStringLiteral(" · ") + fillPlaceholders(strings_->per100Cycles.view(),
                                                         {numbers_.signedPercent(*fit.percentPer100Cycles)});
    } else if (fit.cycleRateGap == CycleRateGap::tooFewCycles && fit.cyclesToGo) {
        text += QStringLiteral(" · ") + fillPlaceholders(strings_->per100CyclesLater.form(*fit.cyclesToGo),
                                                         {numbers_.integer(*fit.cyclesToGo)});
    } else if (fit.cycleRateGap == CycleRateGap::countsGoBack) {
        text += QStringLiteral(" · ") + strings_->per100CyclesBack.toString();
    } else if (fit.cycleRateGap == CycleRateGap::countsUnreal) {
        text += QStringLiteral(" · ") + strings_->per100CyclesUnreal.toString();
    }
    return text;
}

QString HistoryPhrases::leftOut(const BatteryHistory& history) const
{
    const int count = futureReadings(history);
    return count > 0 ? fillPlaceholders(strings_->futureReadings.form(count), {numbers_.integer(count)})
                     : QString();
}

std::vector<int> HistoryPhrases::outlookLevels(const HistoryFit& fit)
{
    // The last level passed, then those still ahead, two lines at most: a battery below 70 % is told when
    // it reaches 50 %, where it is due for replacing, rather than twice that it passed the others.
    std::vector<int> levels;
    // The levels must run downwards, as each one passed replaces all before it. A fitted health of
    // 75 gives 80 and 70, 65 gives 70 and 50, and 45 gives 50 alone. A health exactly on a level
    // counts as passed.
    for (const int level : {80, 70, 50}) {
        if (fit.fittedHealth <= level) {
            levels.assign(1, level);
        } else if (levels.size() < 2) {
            levels.push_back(level);
        }
    }
    return levels;
}

QStringList HistoryPhrases::outlook(const HistoryFit& fit) const
{
    QStringList lines;
    for (const int level : outlookLevels(fit)) {
        lines << projection(level, fit);
    }
    return lines;
}

QString HistoryPhrases::projection(int level, const HistoryFit& fit) const
{
    const QString levelText = numbers_.percent(level);
    const std::optional<HealthCrossing>& reach = fit.reach(level);
    // No crossing has two meanings, told apart by the same comparison outlookLevels uses: the
    // level is already behind, or it lies too far ahead to date.
    if (!reach) {
        return fillPlaceholders(
            (fit.fittedHealth <= level ? strings_->levelReached : strings_->levelBeyond).view(), {levelText});
    }
    QString text =
        fillPlaceholders(strings_->reachAround.view(), {levelText, numbers_.monthYear(reach->date)});
    // The wider side of the range stands for both: 40 days before and 61 after make a margin of 61
    // days, told as 2 months. A margin that rounds to 0 months is left out.
    const auto margin = std::max(reach->earliest.daysTo(reach->date), reach->date.daysTo(reach->latest));
    const auto months = std::llround(static_cast<double>(margin) / kDaysPerMonth);
    if (months >= 1) {
        const QString marginText =
            fillPlaceholders(strings_->marginMonths.form(months), {numbers_.integer(months)});
        text = fillPlaceholders(strings_->withMargin.view(), {text, marginText});
    }
    if (reach->cycles) {
        text = fillPlaceholders(
            strings_->withCycle.view(),
            {text, fillPlaceholders(strings_->nearCycle.view(), {numbers_.integer(*reach->cycles)})});
    }
    return text;
}

// An analysis without a shortfall is also told as not falling, which makes the dereference below
// valid.
QString HistoryPhrases::reason(const HistoryAnalysis& analysis) const
{
    if (analysis.reason == NoFitReason::notFalling || !analysis.shortfall) {
        return strings_->notFalling.toString();
    }
    const HistoryShortfall& lacking = *analysis.shortfall;
    QStringList needed;
    if (lacking.readings > 0) {
        needed << fillPlaceholders(strings_->moreReadings.form(lacking.readings),
                                   {numbers_.integer(lacking.readings)});
    }
    if (lacking.days > 0) {
        needed << fillPlaceholders(strings_->moreDays.form(lacking.days), {numbers_.integer(lacking.days)});
    }
    // With a single need its phrase is used alone; value(0) gives an empty string when the list is
    // empty, where an index would be out of range.
    const QString what = needed.size() == 2
                             ? fillPlaceholders(strings_->bothNeeded.view(), {needed[0], needed[1]})
                             : needed.value(0);
    return fillPlaceholders(strings_->notEnoughHistory.view(), {what});
}

// Relies on usableSamples returning samples that have a health, oldest first. Days are taken in
// UTC, so the same history gives the same dates in every time zone. A single sample fills both
// ends.
std::optional<HealthSpan> healthSpan(const BatteryHistory& history)
{
    const auto samples = usableSamples(history);
    if (samples.empty()) {
        return std::nullopt;
    }
    return HealthSpan{.firstHealth = *samples.front()->healthPercent(),
                      .lastHealth = *samples.back()->healthPercent(),
                      .from = samples.front()->time.toUTC().date(),
                      .to = samples.back()->time.toUTC().date()};
}

QString sparkline(const BatteryHistory& history, qsizetype width)
{
    const auto samples = usableSamples(history);
    const auto n = static_cast<qsizetype>(samples.size());
    // Never more columns than readings; an empty history or a width of 0 or less ends here, before
    // the first sample is read.
    const qsizetype columns = std::min(n, width);
    if (columns <= 0) {
        return {};
    }
    const auto health = [&](qsizetype i) { return *samples[static_cast<std::size_t>(i)]->healthPercent(); };
    const auto time = [&](qsizetype i) {
        return static_cast<double>(samples[static_cast<std::size_t>(i)]->time.toMSecsSinceEpoch());
    };
    // Columns stand for equal stretches of time, as on the page's chart: thinned old readings keep their
    // years. A column without a reading takes the line between its neighbours at its middle.
    const double start = time(0);
    const double span = time(n - 1) - start;
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(columns));
    qsizetype next = 0;
    // Four readings on days 0, 1, 2 and 30 at width 3 give columns ending on days 10, 20 and 30.
    // The first averages three readings, the last holds one, and the middle one is interpolated at
    // day 15, 13/28 of the way from day 2 to day 30.
    for (qsizetype c = 0; c < columns; ++c) {
        // The last end is taken from the last reading itself, and the last column accepts whatever
        // is left, so rounding cannot drop a reading.
        const double end = c + 1 == columns
                               ? time(n - 1)
                               : start + span * static_cast<double>(c + 1) / static_cast<double>(columns);
        double sum = 0;
        qsizetype count = 0;
        // A clock set back may put a reading before the one it follows: it falls in the current column.
        while (next < n && (time(next) <= end || c + 1 == columns)) {
            sum += health(next++);
            ++count;
        }
        if (count > 0) {
            values.push_back(sum / static_cast<double>(count));
            continue;
        }
        const double middle = start + span * (static_cast<double>(c) + 0.5) / static_cast<double>(columns);
        // next is the first reading not yet used, so it and the one before enclose the empty
        // column. If all readings share one time, the first column uses them up and next equals n,
        // hence the bound.
        const qsizetype after = std::min(next, n - 1);
        const qsizetype before = std::max<qsizetype>(after - 1, 0);
        const double gap = time(after) - time(before);
        // Readings of equal or reversed time have no usable gap and take the earlier one's health
        // instead of dividing by it.
        const double share = gap > 0 ? std::clamp((middle - time(before)) / gap, 0.0, 1.0) : 0.0;
        values.push_back(health(before) + (health(after) - health(before)) * share);
    }
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    double low = *lowest;
    double high = *highest;
    // Widening around the middle also rules out a division by zero for a flat history. Values from
    // 80 to 81 are drawn on a scale of 78 to 83 and land on steps 3 and 4, next to each other.
    if (high - low < kMinScale) {
        const double middle = (high + low) / 2;
        low = middle - kMinScale / 2;
        high = middle + kMinScale / 2;
    }
    static constexpr char16_t kBlocks[] = u"▁▂▃▄▅▆▇█";
    QString line;
    for (const double v : values) {
        // The bottom of the scale maps to 0 and the top to 7, the eight blocks; the clamp keeps
        // the index inside kBlocks.
        const auto step = std::clamp<long long>(std::llround((v - low) / (high - low) * 7), 0, 7);
        line += QChar(kBlocks[step]);
    }
    return line;
}

} // namespace ampora
