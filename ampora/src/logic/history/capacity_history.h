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
// Fewer readings give no fit.
inline constexpr int kMinHistorySamples = 5;

// When health is expected to cross a level: the fit's date with the range its uncertainty allows, and the
// cycle count there when the battery counts cycles.
struct HealthCrossing {
    QDate date;
    QDate earliest;
    QDate latest;
    std::optional<std::int64_t> cycles;

    friend bool operator==(const HealthCrossing&, const HealthCrossing&) = default;
};

struct HistoryFit {
    double percentPerMonth = 0;                // negative when health falls
    double fittedHealth = 0;                   // the fitted line's health at the last sample
    std::optional<double> percentPer100Cycles; // none without cycle counts
    std::optional<HealthCrossing> reach80;     // none when already below, or never within reach
    std::optional<HealthCrossing> reach70;

    friend bool operator==(const HistoryFit&, const HistoryFit&) = default;
};

// Why a history gives no projection.
enum class NoFitReason { tooFewSamples, tooShortSpan, notFalling };

struct HistoryAnalysis {
    BatteryHistory history;
    std::optional<HistoryFit> fit; // present exactly when reason is not
    std::optional<NoFitReason> reason;
};

// The least-squares fit of health against time (and against cycles where counted), over the samples since
// the last battery change.
[[nodiscard]] HistoryAnalysis analyseHistory(BatteryHistory history);

// The readings that have a time and a health, oldest first: what the fit, the trend and the chart use. The
// order is promised, but a log written by hand or by a clock set back may break it.
[[nodiscard]] std::vector<const CapacitySample*> usableSamples(const BatteryHistory& history);

// "tooFewSamples", … as JSON and CSV write it.
[[nodiscard]] const char* noFitReasonName(NoFitReason reason);

} // namespace ampora
