/*
 * Holds the rules that judge a battery's figures: which are believable, what health and wear
 * follow from them, and which flags and grade they earn. healthPercent is the centre: wearPercent,
 * belowWarning and through it pastLimits and batteryFlags build on it, so a battery without a
 * health has no wear and never falls below a warning level. The parsers for typed limits and the
 * text kept by FigureTexts share one strict digit test. The rest gives enum values their names and
 * groups the digits of capacities.
 */
#include "logic/models/battery_info.h"

#include "logic/models/visible_text.h"

#include <algorithm>
#include <string>

namespace ampora {
namespace {

[[nodiscard]] bool asciiDigits(QStringView text)
{
    // Comparing with '0' and '9' leaves out the digits of other scripts, which QChar::isDigit
    // would accept. Empty text is no number, and the limit parsers below count on that.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::optional<QString> FigureTexts::worthNoting(QStringView text)
{
    if (asciiDigits(text)) {
        return std::nullopt;
    }
    QString kept;
    qsizetype characters = 0;
    bool cut = false;
    // The limit counts whole characters, not UTF-16 units, so a cut never splits a surrogate pair.
    forEachCharacter(text, [&](char32_t c) {
        if (characters++ < kMaxChars) {
            appendCharacter(kept, c);
        } else {
            cut = true;
        }
    });
    // The ellipsis comes on top of the limit: a text of 40 characters keeps 32 and gains one more.
    if (cut) {
        kept += QChar(0x2026);
    }
    return kept;
}

const std::optional<QString>& FigureTexts::operator[](Figure figure) const
{
    // The operator returns a reference, so it needs an empty value that outlives the call when
    // there is no table.
    static const std::optional<QString> none;
    return texts_ ? (*texts_)[std::size_t(figure)] : none;
}

void FigureTexts::set(Figure figure, std::optional<QString> text)
{
    // Storing nothing in an object without a table allocates nothing.
    if (!text && !texts_) {
        return;
    }
    // Copies of a FigureTexts share one table, so a change goes into a fresh copy and the other
    // holders keep what they had.
    Texts texts = texts_ ? *texts_ : Texts{};
    texts[std::size_t(figure)] = std::move(text);
    texts_ = std::make_shared<const Texts>(std::move(texts));
}

bool operator==(const FigureTexts& a, const FigureTexts& b)
{
    // Compares the texts, not the pointers: two tables with equal texts are equal, and a table
    // whose entries are all empty equals having none.
    for (const Figure figure : {Figure::designCapacity, Figure::fullChargeCapacity, Figure::cycleCount}) {
        if (a[figure] != b[figure]) {
            return false;
        }
    }
    return true;
}

std::optional<double> warnBelowFrom(QStringView text, bool comma)
{
    // A comma is looked for only when there is no point, so "1.234,5" is split at the point and
    // fails on "234,5".
    qsizetype point = text.indexOf(u'.');
    if (point < 0 && comma) {
        point = text.indexOf(u',');
    }
    // Both sides of the point need digits, so "80." and ".5" are refused, as is a sign or an
    // exponent.
    const bool valid =
        point < 0 ? asciiDigits(text) : asciiDigits(text.left(point)) && asciiDigits(text.mid(point + 1));
    if (!valid) {
        return std::nullopt;
    }
    QString plain = text.toString();
    if (point >= 0) {
        plain[point] = u'.';
    }
    const double value = plain.toDouble();
    return value >= 0.0 && value <= 100.0 ? std::optional<double>(value) : std::nullopt;
}

std::optional<std::int64_t> maxCyclesFrom(QStringView text)
{
    bool ok = false;
    // A count too large for 64 bits clears `ok`, so it yields nothing rather than a wrapped or
    // capped number.
    const qlonglong value = asciiDigits(text) ? text.toLongLong(&ok) : 0;
    return ok ? std::optional<std::int64_t>(value) : std::nullopt;
}

std::int64_t mostRealCapacity(CapacityUnit unit, bool relative)
{
    // Relative counting is tested first, because the mAh and mWh bounds mean nothing for such
    // units, whatever capacityUnit says.
    if (relative) {
        return kMostRelativeUnits;
    }
    return unit == CapacityUnit::mAh ? kMostRealMah : kMostRealMwh;
}

bool possibleManufactureYear(std::int64_t year, int readYear)
{
    return year >= kFirstManufactureYear && year <= readYear;
}

bool BatteryInfo::beyondAnyBattery(std::int64_t capacity) const
{
    // Strictly greater: a capacity equal to the bound is still believed.
    return capacity > mostRealCapacity(capacityUnit, relativeCapacity);
}

std::optional<double> BatteryInfo::healthPercent() const
{
    // A design capacity of zero or less would make the division meaningless. A full charge of zero
    // is let through and gives a health of 0.
    if (!designCapacity || !fullChargeCapacity || *designCapacity <= 0 || beyondAnyBattery(*designCapacity) ||
        beyondAnyBattery(*fullChargeCapacity)) {
        return std::nullopt;
    }
    // 45600 of 57000 gives 80. The division is done in double, since whole numbers would give 0.
    const double percent =
        static_cast<double>(*fullChargeCapacity) / static_cast<double>(*designCapacity) * 100.0;
    // Reached when the full-charge capacity is negative; such a reading counts as a health of 0.
    if (percent < 0.0) {
        return 0.0;
    }
    // A full charge of 60000 on a design of 57000 would give about 105 and is held at 100, which
    // also keeps the wear from going negative.
    return percent > 100.0 ? 100.0 : percent;
}

std::optional<double> BatteryInfo::wearPercent() const
{
    const auto health = healthPercent();
    if (!health) {
        return std::nullopt;
    }
    return 100.0 - *health;
}

bool belowWarning(const BatteryInfo& b, const BatteryLimits& limits)
{
    const auto health = b.healthPercent();
    // Without a limit or a health the answer is false. A health exactly at the limit is not below
    // it: 80 with a limit of 80 passes, 79.9 does not, even if it is shown as 80.
    return limits.warnBelowPercent && health && *health < *limits.warnBelowPercent;
}

bool overMaxCycles(const BatteryInfo& b, const BatteryLimits& limits)
{
    return limits.maxCycles && b.cycleCount && *b.cycleCount > *limits.maxCycles;
}

std::vector<BatteryFlag> batteryFlags(const BatteryInfo& b, const BatteryLimits& limits)
{
    std::vector<BatteryFlag> flags;
    // Flags are pushed in the order of the calls below, and the header promises the enum's order,
    // so a new flag needs the same place in both.
    const auto add = [&flags](bool when, BatteryFlag flag) {
        if (when) {
            flags.push_back(flag);
        }
    };
    // A design capacity of zero or less counts as missing, just as healthPercent refuses it.
    const bool designKnown = b.designCapacity && *b.designCapacity > 0;
    const bool designBeyond = designKnown && b.beyondAnyBattery(*b.designCapacity);
    const bool fullBeyond = b.fullChargeCapacity && b.beyondAnyBattery(*b.fullChargeCapacity);
    // Only a health that is given can be clamped.
    add(designKnown && !designBeyond && !fullBeyond && b.fullChargeCapacity &&
            *b.fullChargeCapacity > *b.designCapacity,
        BatteryFlag::clampedOverDesign);
    // A count of 0 is treated like no count at all.
    add(!b.cycleCount || *b.cycleCount == 0, BatteryFlag::cyclesUnknown);
    add(!designKnown, BatteryFlag::designMissing);
    add(designBeyond, BatteryFlag::designImplausible);
    add(fullBeyond, BatteryFlag::fullChargeImplausible);
    // An empty optional does not equal 0, so a capacity that was not reported gets no flag here.
    add(b.fullChargeCapacity == 0, BatteryFlag::fullChargeZero);
    add(b.cycleCount && *b.cycleCount > kMostRealCycles, BatteryFlag::cyclesImplausible);
    // Only a figure that was read is quoted; a text that gave none leaves it not reported.
    add(b.designCapacity && b.readFrom[Figure::designCapacity], BatteryFlag::designDigitsOnly);
    add(b.fullChargeCapacity && b.readFrom[Figure::fullChargeCapacity], BatteryFlag::fullChargeDigitsOnly);
    add(b.cycleCount && b.readFrom[Figure::cycleCount], BatteryFlag::cyclesDigitsOnly);
    add(b.relativeCapacity, BatteryFlag::relativeCapacity);
    add(b.capacityUnit == CapacityUnit::mAh, BatteryFlag::capacityInMah);
    // An end threshold of 100 limits nothing, so it is not flagged.
    add(b.chargeEndThreshold && *b.chargeEndThreshold < 100, BatteryFlag::chargeLimitActive);
    add(belowWarning(b, limits), BatteryFlag::belowThreshold);
    add(overMaxCycles(b, limits), BatteryFlag::overMaxCycles);
    return flags;
}

const char* batteryFlagName(BatteryFlag flag)
{
    // There is no default case, so a compiler can warn when a new flag has no name here. The last
    // flag breaks out to the return below, which gives every path a result.
    switch (flag) {
    case BatteryFlag::clampedOverDesign:
        return "clampedOverDesign";
    case BatteryFlag::cyclesUnknown:
        return "cyclesUnknown";
    case BatteryFlag::designMissing:
        return "designMissing";
    case BatteryFlag::designImplausible:
        return "designImplausible";
    case BatteryFlag::fullChargeImplausible:
        return "fullChargeImplausible";
    case BatteryFlag::fullChargeZero:
        return "fullChargeZero";
    case BatteryFlag::cyclesImplausible:
        return "cyclesImplausible";
    case BatteryFlag::designDigitsOnly:
        return "designDigitsOnly";
    case BatteryFlag::fullChargeDigitsOnly:
        return "fullChargeDigitsOnly";
    case BatteryFlag::cyclesDigitsOnly:
        return "cyclesDigitsOnly";
    case BatteryFlag::relativeCapacity:
        return "relativeCapacity";
    case BatteryFlag::capacityInMah:
        return "capacityInMah";
    case BatteryFlag::chargeLimitActive:
        return "chargeLimitActive";
    case BatteryFlag::belowThreshold:
        return "belowThreshold";
    case BatteryFlag::overMaxCycles:
        break;
    }
    return "overMaxCycles";
}

bool pastLimits(const BatteryInfo& b, const BatteryLimits& limits)
{
    return belowWarning(b, limits) || overMaxCycles(b, limits);
}

// Takes the data by value, so the caller's own stays as it was. To compare two reads, pass both
// through here.
BatteryReportData withoutMomentaryFigures(BatteryReportData data)
{
    for (BatteryInfo& battery : data.batteries) {
        battery.chargePercent.reset();
        battery.chargeStatus = ChargeStatus::unknown;
    }
    data.onMains.reset();
    return data;
}

HealthGrade gradeFor(std::optional<double> healthPercent)
{
    // Each bound belongs to the better grade: 85 is excellent, 84.9 good, 70 still good and 50
    // still worn.
    if (!healthPercent) {
        return HealthGrade::unknown;
    }
    if (*healthPercent >= 85.0) {
        return HealthGrade::excellent;
    }
    if (*healthPercent >= 70.0) {
        return HealthGrade::good;
    }
    if (*healthPercent >= 50.0) {
        return HealthGrade::worn;
    }
    return HealthGrade::replace;
}

const char* capacityUnitName(CapacityUnit unit)
{
    return unit == CapacityUnit::mAh ? "mAh" : "mWh";
}

const char* gradeName(HealthGrade grade)
{
    switch (grade) {
    case HealthGrade::excellent:
        return "excellent";
    case HealthGrade::good:
        return "good";
    case HealthGrade::worn:
        return "worn";
    case HealthGrade::replace:
        return "replace";
    case HealthGrade::unknown:
        break;
    }
    return "unknown";
}

QString formatMwh(std::int64_t value)
{
    // Through unsigned so that the most negative value keeps its digits.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    QString out;
    if (value < 0) {
        out += u'-';
    }
    const auto n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += QChar(static_cast<char16_t>(digits[i]));
        const auto remaining = n - i;
        // A separator follows a digit when the digits after it form whole groups of three. For
        // 57000, at the 7 four digits remain counting itself, and 4 % 3 is 1, so the gap falls
        // after "57". The test for more than one keeps a gap from trailing the last digit.
        if (remaining > 1 && remaining % 3 == 1) {
            out += QChar(0x202F);
        }
    }
    return out;
}

} // namespace ampora
