/*
 * Builds the short texts about a battery reading: one line joining charge level, charge state and
 * mains with a middle dot, and the age of the reading in words. The functions keep no state;
 * strings, number format and age come from the caller. readAgo and secondsUntilReadAgoChanges
 * split time at the same limits, so a limit changed in one must change in the other.
 */
#include "l10n/momentary_phrases.h"

#include "l10n/fill_placeholders.h"

#include <QStringList>

namespace ampora {
namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

} // namespace

QString momentaryLine(const AppExtraStrings& strings, const NumberFormat& numbers, const BatteryInfo& battery,
                      std::optional<bool> onMains)
{
    QStringList parts;
    if (battery.chargePercent) {
        parts << numbers.percent(*battery.chargePercent);
    }
    // Charging says the mains already; off the mains it can only be discharging, whatever the driver says.
    switch (battery.chargeStatus) {
    case ChargeStatus::charging:
        parts << strings.nowCharging.toString();
        return parts.join(QStringLiteral(" · "));
    case ChargeStatus::discharging:
        parts << strings.nowDischarging.toString();
        break;
    case ChargeStatus::full:
        parts << strings.nowFull.toString();
        break;
    case ChargeStatus::notCharging:
        parts << strings.nowHeld.toString();
        break;
    case ChargeStatus::unknown:
        // An empty onMains equals neither false here nor true below, so an unknown mains state
        // adds no words.
        if (onMains == false) {
            parts << strings.nowDischarging.toString();
        }
        break;
    }
    if (onMains == true) {
        parts << strings.nowPluggedIn.toString();
    }
    return parts.join(QStringLiteral(" · "));
}

QString readAgo(const AppExtraStrings& strings, const NumberFormat& numbers, qint64 seconds)
{
    const auto counted = [&](const vantrel::PluralText& text, qint64 n) {
        return fillPlaceholders(text.form(n), {numbers.integer(n)});
    };
    // A negative age passes this test as well.
    if (seconds < kMinute) {
        return strings.readJustNow.toString();
    }
    if (seconds < kHour) {
        return counted(strings.readMinutesAgo, seconds / kMinute);
    }
    if (seconds < kDay) {
        return counted(strings.readHoursAgo, seconds / kHour);
    }
    return counted(strings.readDaysAgo, seconds / kDay);
}

qint64 secondsUntilReadAgoChanges(qint64 seconds)
{
    if (seconds < 0) {
        return kMinute; // the clock went back: look again in a minute
    }
    const qint64 unit = seconds < kHour ? kMinute : seconds < kDay ? kHour : kDay;
    // At 150 s the unit is 60 and 150 % 60 is 30, so the text changes in 30 s. An exact multiple
    // gives a whole unit, never 0.
    return unit - seconds % unit;
}

} // namespace ampora
