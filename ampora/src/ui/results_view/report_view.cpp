/*
 * Turns battery data into texts and numbers ready for display. ReportView::of makes one card per
 * battery through BatteryCardData::of, telling it whether there are several, and missing values
 * are replaced on the way.
 */
#include "report_view.h"

#include "logic/models/battery_figures.h"
#include "logic/models/visible_text.h"

#include <algorithm>

namespace ampora {
namespace {

[[nodiscard]] QString shown(const std::optional<QString>& text)
{
    return text ? withVisibleControls(*text) : QString();
}

[[nodiscard]] QString capacityText(const std::optional<std::int64_t>& value, CapacityUnit unit)
{
    return value ? capacityFigure(*value, unit) : QString();
}

} // namespace

BatteryCardData BatteryCardData::of(const BatteryInfo& battery, bool severalBatteries)
{
    const std::optional<double> health = battery.healthPercent();
    BatteryCardData card;
    card.manufacturer = shown(battery.manufacturer);
    QStringList tellers;
    if (battery.model) {
        tellers << shown(battery.model);
    }
    // The slot is added only when there is another battery to tell this one from.
    if (severalBatteries && battery.slot) {
        tellers << shown(battery.slot);
    }
    card.subtitle = tellers.join(QStringLiteral(" · "));
    card.chemistry = shown(battery.chemistry);
    // Tells a missing health from a real 0 %, since healthFraction is 0.0 in both cases.
    card.hasHealth = health.has_value();
    card.healthText = healthFigure(health);
    // Kept within 0 to 1: a health of 104 % gives 1.0, while healthText is made from the unclamped
    // value.
    card.healthFraction = health ? std::clamp(*health / 100, 0.0, 1.0) : 0.0;
    card.wearText = wearFigure(battery.wearPercent());
    // A plain cast, so the two enums must number their grades alike.
    card.grade = static_cast<CardGrade::Value>(gradeFor(health));
    card.designCapacityText = capacityText(battery.designCapacity, battery.capacityUnit);
    card.fullChargeCapacityText = capacityText(battery.fullChargeCapacity, battery.capacityUnit);
    card.cycleCountText = battery.cycleCount ? QString::number(*battery.cycleCount) : noValue();
    return card;
}

ReportView ReportView::of(const std::optional<BatteryReportData>& data)
{
    ReportView view;
    // Without data the view keeps its default values.
    if (!data) {
        return view;
    }
    view.productName = shown(data->productName);
    view.hasBatteries = data->hasBatteries();
    for (const BatteryInfo& battery : data->batteries) {
        view.batteries.append(QVariant::fromValue(BatteryCardData::of(battery, data->batteries.size() > 1)));
    }
    return view;
}

} // namespace ampora
