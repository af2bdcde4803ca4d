#pragma once

#include "logic/models/battery_info.h"
#include "logic/sysfs/battery_details.h"
#include "logic/sysfs/sysfs_reader.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace ampora {

// A battery's figures from its power_supply attributes; `attribute` gives one attribute's bytes by name,
// nothing when it is missing or unreadable. What readSysfsBatteries makes of each battery folder, on the
// day it reads them.
[[nodiscard]] BatteryInfo
batteryFromAttributes(const std::function<std::optional<QByteArray>(const QString& name)>& attribute,
                      const QDate& readOn = QDate::currentDate());

// The synchronous read behind load(). Unreadable values are left absent; throws PlatformError when the root
// does not exist or is not a folder, or its class/power_supply folder exists but cannot be read. A root
// without that folder (a desktop, a container) has no battery.
[[nodiscard]] BatteryReportData readSysfsBatteries(const QString& sysfsRoot,
                                                   SysfsConfinement confinement = SysfsConfinement::kernel);

// What the detailed page shows: every system battery with all its attributes, and the product name. Fails
// as readSysfsBatteries does; generatedAt is left for the caller.
[[nodiscard]] BatteryPageData readSysfsBatteryPage(const QString& sysfsRoot,
                                                   SysfsConfinement confinement = SysfsConfinement::kernel);

} // namespace ampora
