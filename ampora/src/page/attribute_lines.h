#pragma once

#include "l10n/battery_page_strings.h"
#include "logic/sysfs/battery_details.h"

#include <QString>
#include <vector>

namespace ampora {

// One line of the attribute table: a plain label, the value with its unit, and a note when the value is
// missing or not what the kernel documents (the line is then shown muted).
struct AttributeLine {
    QString label;
    QString value;
    QString note;

    friend bool operator==(const AttributeLine&, const AttributeLine&) = default;
};

// Turns one attribute into a readable line: µWh, µAh, µV, µW and µA become mWh, mAh, V, W and A, tenths of
// a degree become °C, seconds become hours and minutes. The alarm level is an energy on batteries that
// count energy and a charge on the others, hence energyBased. Labels, notes, the kernel's words and the
// numbers are in `locale`'s language.
[[nodiscard]] AttributeLine describeAttribute(const SysfsAttribute& attribute, bool energyBased,
                                              vantrel::VantrelLocale locale = vantrel::VantrelLocale::en);

// The attributes in reading order: the documented ones grouped by meaning, then the driver's own by name;
// uevent, a summary of the others, is left out.
[[nodiscard]] std::vector<SysfsAttribute> orderedAttributes(std::vector<SysfsAttribute> attributes);

} // namespace ampora
