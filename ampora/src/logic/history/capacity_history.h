#pragma once

#include "logic/models/battery_info.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace ampora {

// A month's mean length in days, in which the wear rate and the projections' margins are given.
inline constexpr double kDaysPerMonth = 30.44;
// The least history an outlook is drawn from: fewer readings, or readings over fewer days, give a wear rate
// that one noisy reading can turn over.
inline constexpr int kMinHistorySamples = 5;
inline constexpr int kMinSpanDays = 90;
// Counted cycles the readings must span before wear is given per 100 of them: over five cycles a reading's
// noise is most of the rate.
inline constexpr std::int64_t kMinCycleSpan = 50;

// When health is expected to cross a level: the fit's date with the range its uncertainty allows, and the
// cycle count there when the battery counts cycles.
struct HealthCrossing {
    QDate date;
    QDate earliest;
    QDate latest;
    std::optional<std::int64_t> cycles;

    friend bool operator==(const HealthCrossing&, const HealthCrossing&) = default;
};

// Why wear is not given per 100 cycles of a battery that counts them.
enum class CycleRateGap {
    tooFewCycles, // the counts span fewer than kMinCycleSpan: see cyclesToGo
    countsGoBack, // a replaced gauge, or a reset
    countsUnreal, // rising faster than any battery is charged, or beyond any battery's count
};

struct HistoryFit {
    double percentPerMonth = 0;                // negative when health falls
    double fittedHealth = 0;                   // the fitted line's health at the last sample
    std::optional<double> percentPer100Cycles; // none without cycle counts
    // Why there is no rate per 100 cycles although the readings count cycles.
    std::optional<CycleRateGap> cycleRateGap;
    // With tooFewCycles, the cycles the counts must still span.
    std::optional<std::int64_t> cyclesToGo;
    std::optional<HealthCrossing> reach80; // none when already below, or never within reach
    std::optional<HealthCrossing> reach70;
    std::optional<HealthCrossing> reach50; // where the grade becomes "replace"

    // The crossing of 80, 70 or 50.
    [[nodiscard]] const std::optional<HealthCrossing>& reach(int level) const
    {
        return level >= 80 ? reach80 : level >= 70 ? reach70 : reach50;
    }

    friend bool operator==(const HistoryFit&, const HistoryFit&) = default;
};

// Why a history gives no projection.
enum class NoFitReason { tooFewSamples, tooShortSpan, notFalling };

// What a short history still lacks: more readings, readings over more days, or both.
struct HistoryShortfall {
    int readings = 0;
    int days = 0;

    friend bool operator==(const HistoryShortfall&, const HistoryShortfall&) = default;
};

struct HistoryAnalysis {
    BatteryHistory history;
    std::optional<HistoryFit> fit; // present exactly when reason is not
    std::optional<NoFitReason> reason;
    // With tooFewSamples and tooShortSpan.
    std::optional<HistoryShortfall> shortfall = std::nullopt;
};

// The least-squares fit of health against time (and against cycles where counted), over the samples since
// the last battery change.
[[nodiscard]] HistoryAnalysis analyseHistory(BatteryHistory history);

// The readings that have a time and a health and are not dated after the history was read, oldest first:
// what the fit, the trend and the chart use. The order is promised, but a log written by hand or by a clock
// set back may break it.
[[nodiscard]] std::vector<const CapacitySample*> usableSamples(const BatteryHistory& history);

// The readings of `history` dated more than a day after its asOf, which the fit and the chart leave out.
[[nodiscard]] int futureReadings(const BatteryHistory& history);

// "tooFewSamples", … as JSON and CSV write it.
[[nodiscard]] const char* noFitReasonName(NoFitReason reason);
// "tooFewCycles", … as JSON writes it.
[[nodiscard]] const char* cycleRateGapName(CycleRateGap gap);

} // namespace ampora
