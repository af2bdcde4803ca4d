#pragma once

#include "app/locale/vantrel_locale.h"
#include "fleet/fleet_rows.h"
#include "l10n/number_format.h"

#include <QLocale>
#include <QString>
#include <array>
#include <string_view>
#include <variant>

namespace ampora {

// The value a column sorts by; none sorts last, whichever the direction.
using FleetSortKey = std::variant<std::monostate, double, QString>;

// What a cell's text is written with: the interface language, its numbers and dates, the limits the notes
// speak of.
struct FleetCellWords {
    vantrel::VantrelLocale locale;
    const NumberFormat& numbers; // its figures and dates too
    const BatteryLimits& limits;
};

// One column of the list of many reports, all it is in one place: the battery's field it shows, as the
// machine-readable formats name it (empty for the columns of the list's own), its heading, whether it holds
// figures (kept right, so that digits line up), the room it takes, the value it sorts by and its cell's text.
struct FleetColumnSpec {
    std::string_view field;
    QString (*heading)(vantrel::VantrelLocale locale);
    bool figure;
    int width;
    FleetSortKey (*sortKey)(const FleetRow& row, const BatteryLimits& limits);
    QString (*text)(const FleetRow& row, const FleetCellWords& strings);
};

// In FleetColumn's order.
extern const std::array<FleetColumnSpec, kFleetColumnCount> kFleetColumns;

[[nodiscard]] inline const FleetColumnSpec& fleetColumn(FleetColumn column)
{
    return kFleetColumns[std::size_t(column)];
}

// Whether the computer column shows the report's file name: for an unreadable report, and for one that names
// neither its computer nor its product.
[[nodiscard]] bool showsFileName(const FleetRow& row);
// What stands for the figures of a row that has none: why its report could not be read, or that it lists no
// battery.
[[nodiscard]] QString whyEmpty(const FleetRow& row, vantrel::VantrelLocale locale);

} // namespace ampora
