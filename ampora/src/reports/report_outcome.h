#pragma once

#include "logic/models/battery_info.h"
#include "logic/models/read_failure.h"

#include <QString>
#include <variant>

namespace ampora::reports {

// One report as it was read: its data, or why it could not be read, worded where it is shown.
struct ReportOutcome {
    QString source;
    std::variant<BatteryReportData, ReadFailure> result;
};

// What a report names its source when it is the machine itself, not a file.
inline const QString kThisMachineSource = QStringLiteral("this machine");

} // namespace ampora::reports
