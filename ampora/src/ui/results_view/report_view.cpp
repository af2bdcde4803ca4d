/*
 * Writes a battery report as the texts, numbers and icon names that the cards place as they are.
 * One path builds the lasting figures of each battery from the whole report; the other builds the
 * momentary line and its icon, and is called separately with the line already worded. Values the
 * report lacks become empty texts, dashes, NaN or the unknown grade. Nothing is shared or kept
 * between calls.
 */
#include "report_view.h"

#include "logic/models/battery_figures.h"
#include "logic/models/visible_text.h"

#include <algorithm>
#include <limits>

namespace ampora {
namespace {

// A capacity the report does not give leaves its row out of the card.
[[nodiscard]] QString capacityText(const std::optional<std::int64_t>& value, CapacityUnit unit)
{
    return value ? FigureFormat::fixed().capacity(value, unit) : QString();
}

} // namespace

BatteryCardData BatteryCardData::of(const BatteryInfo& battery, bool severalBatteries)
{
    const std::optional<double> health = battery.healthPercent();
    const FigureFormat& figures = FigureFormat::fixed();
    BatteryCardData card;
    card.manufacturer = visibleOrEmpty(battery.manufacturer);
    card.manufacturerMarked = ledByItsDirection(card.manufacturer);
    card.model = battery.model ? visibleOrEmpty(battery.model) : QString();
    card.slot = severalBatteries && battery.slot ? visibleOrEmpty(battery.slot) : QString();
    QStringList tellers;
    // Joins only the parts that are known, so a slot without a model stands alone, with no
    // separator before it.
    for (const QString& part : {card.model, card.slot}) {
        if (!part.isEmpty()) {
            tellers << part;
        }
    }
    card.subtitle = tellers.join(QStringLiteral(" · "));
    card.chemistry = visibleOrEmpty(battery.chemistry);
    card.hasHealth = health.has_value();
    card.healthText = figures.health(health);
    // The bar cannot overfill: a health of 104 gives 1.04, cut to 1.0. Without a health it is 0,
    // the same as for a dead battery, so hasHealth must tell the two apart.
    card.healthFraction = health ? std::clamp(*health / 100, 0.0, 1.0) : 0.0;
    card.wearText = figures.wear(battery.wearPercent());
    // NaN keeps an unknown figure distinct from a true 0 %.
    card.healthPercent = health.value_or(std::numeric_limits<double>::quiet_NaN());
    card.wearPercent = battery.wearPercent().value_or(std::numeric_limits<double>::quiet_NaN());
    // The cast holds because each CardGrade value is defined from its HealthGrade one; a new grade
    // must be added to both.
    card.grade = static_cast<CardGrade::Value>(gradeFor(health));
    card.designCapacityText = capacityText(battery.designCapacity, battery.capacityUnit);
    card.fullChargeCapacityText = capacityText(battery.fullChargeCapacity, battery.capacityUnit);
    card.cycleCountText = figures.cycles(battery.cycleCount);
    return card;
}

// Picks the icon by the first case that fits: charging hides the level, and the plug shows only
// when the level is unknown. An empty line gets no icon either.
BatteryMomentData BatteryMomentData::of(const BatteryInfo& battery, std::optional<bool> onMains,
                                        const QString& line)
{
    BatteryMomentData moment;
    moment.line = line;
    if (line.isEmpty()) {
        return moment;
    }
    if (battery.chargeStatus == ChargeStatus::charging) {
        moment.iconName = QStringLiteral("battery_charging_full");
    } else if (battery.chargePercent) {
        // Seven steps of bars below full, as the icon set draws them.
        const int level = std::clamp(*battery.chargePercent, 0, 100);
        // Integer division rounds down: 14 gives 98 / 100 = 0 bars, 15 gives 1, 50 gives 3 and 99
        // gives 6. Only 100 is full.
        moment.iconName = level == 100 ? QStringLiteral("battery_full")
                                       : QStringLiteral("battery_%1_bar").arg(level * 7 / 100);
    } else if (onMains == true) {
        // Comparing with true sends both "not on mains" and "not known" on to the unknown icon.
        moment.iconName = QStringLiteral("power");
    } else {
        moment.iconName = QStringLiteral("battery_unknown");
    }
    return moment;
}

ReportView ReportView::of(const std::optional<BatteryReportData>& data)
{
    ReportView view;
    if (!data) {
        return view;
    }
    view.productName = visibleOrEmpty(data->productName);
    view.hasBatteries = data->hasBatteries();
    for (const BatteryInfo& battery : data->batteries) {
        // The count decides whether the cards name their slots, so a lone battery shows none.
        view.batteries.append(QVariant::fromValue(BatteryCardData::of(battery, data->batteries.size() > 1)));
    }
    return view;
}

} // namespace ampora
