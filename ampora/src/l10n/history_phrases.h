#pragma once

#include "l10n/fill_placeholders.h"
#include "l10n/history_strings.h"
#include "l10n/number_format.h"
#include "logic/history/capacity_history.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace ampora {

// The fit's figures in words of one language.
class HistoryPhrases {
public:
    explicit HistoryPhrases(vantrel::VantrelLocale locale);

    // "Health -0.52% per month · -1.80% per 100 cycles"
    [[nodiscard]] QString rate(const HistoryFit& fit) const;
    // "80% around May 2027 (±2 months), near cycle 610", or that it is already reached or too far away.
    [[nodiscard]] QString projection(int level, const HistoryFit& fit) const;
    // The levels worth telling of for the fit's battery (80 and 70, or 70 and 50 once below 70), and their
    // projections.
    [[nodiscard]] static std::vector<int> outlookLevels(const HistoryFit& fit);
    [[nodiscard]] QStringList outlook(const HistoryFit& fit) const;
    // "2 readings dated in the future were left out"; empty when none was.
    [[nodiscard]] QString leftOut(const BatteryHistory& history) const;
    // Why the analysis gives no outlook, with what a short history still needs.
    [[nodiscard]] QString reason(const HistoryAnalysis& analysis) const;
    [[nodiscard]] const HistoryStrings& strings() const { return *strings_; }
    [[nodiscard]] const NumberFormat& numbers() const { return numbers_; }

private:
    const HistoryStrings* strings_;
    NumberFormat numbers_;
};

// The first and the last usable reading of a history.
struct HealthSpan {
    double firstHealth = 0;
    double lastHealth = 0;
    QDate from;
    QDate to;
};
[[nodiscard]] std::optional<HealthSpan> healthSpan(const BatteryHistory& history);

// Health as block characters (▁ … █), oldest first, at most `width` of them; empty without usable readings.
// Small wobbles stay small: the scale spans at least five points.
[[nodiscard]] QString sparkline(const BatteryHistory& history, qsizetype width);

// The command that turns on the daily reading on Linux.
inline const QString kRecordTimerCommand =
    QStringLiteral("systemctl --user enable --now ampora-record.timer");

} // namespace ampora
