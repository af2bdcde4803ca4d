/*
 * Checks the decoding of raw Windows power fields against fixed rows, then the live reading, whose
 * values depend on the machine, and last which window messages count as a power change.
 */
#include "logic/report/win32/power_status.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using ampora::SystemPowerStatus;

TEST(PowerStatus, TheRawFieldsAsTheSystemMeansThem)
{
    struct Case {
        std::uint8_t acLine, flag, percent;
        SystemPowerStatus status;
    };
    // In the last row 7 is no defined mains value and 101 is past 100 percent, so both are dropped
    // and the default status is expected.
    const Case cases[] = {
        {1,
         BATTERY_FLAG_CHARGING | BATTERY_FLAG_HIGH,
         72,
         {.onMains = true, .chargePercent = 72, .charging = true}},
        {0, BATTERY_FLAG_LOW, 20, {.onMains = false, .chargePercent = 20}},
        {1, BATTERY_FLAG_NO_BATTERY, 255, {.onMains = true, .noBattery = true}},
        // 255 in each field is "unknown", not a value nor every flag at once.
        {255, 255, 255, {}},
        {7, 0, 101, {}},
    };
    for (const Case& c : cases) {
        // Without the cast the byte would print as a character.
        SCOPED_TRACE(int(c.percent));
        EXPECT_EQ(ampora::systemPowerStatusOf(c.acLine, c.flag, c.percent), c.status);
    }
}

TEST(PowerStatus, TheSystemAnswersWithinRange)
{
    const SystemPowerStatus status = ampora::readSystemPowerStatus();
    // A machine may report no charge, so the range holds only for a present value.
    if (status.chargePercent) {
        EXPECT_GE(*status.chargePercent, 0);
        EXPECT_LE(*status.chargePercent, 100);
    }
}

TEST(PowerStatus, OnlyAPowerStatusChangeOrAResumeCounts)
{
    EXPECT_TRUE(ampora::isPowerStatusChange(WM_POWERBROADCAST, PBT_APMPOWERSTATUSCHANGE));
    EXPECT_TRUE(ampora::isPowerStatusChange(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC));
    EXPECT_FALSE(ampora::isPowerStatusChange(WM_POWERBROADCAST, PBT_APMSUSPEND));
    // The same wParam under another message must not count.
    EXPECT_FALSE(ampora::isPowerStatusChange(WM_SETTINGCHANGE, PBT_APMPOWERSTATUSCHANGE));
}

} // namespace
