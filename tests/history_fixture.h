#pragma once

#include "logic/models/capacity_sample.h"

#include <QDateTime>
#include <optional>

namespace testing_support {

// The moment the histories below end at, so that their ages read the same on every run.
inline const QDateTime kHistoryNow(QDate(2027, 1, 2), QTime(9, 0), Qt::UTC);

// A battery's history of a reading a day for `days` days, ending `endsDaysAgo` days before kHistoryNow, its
// full charge falling 10 mWh a day from 50,000.
[[nodiscard]] inline ampora::BatteryHistory dailyHistory(std::optional<QString> key, int days,
                                                         int endsDaysAgo = 1)
{
    ampora::BatteryHistory h;
    h.battery = std::move(key);
    for (int i = days; i >= endsDaysAgo; --i) {
        h.samples.push_back(ampora::CapacitySample{.time = kHistoryNow.addDays(-i),
                                                   .designCapacity = 50000,
                                                   .fullChargeCapacity = 50000 - 10 * (days - i),
                                                   .cycleCount = std::nullopt});
    }
    return h;
}

} // namespace testing_support
