#pragma once

#include "l10n/battery_page_strings.h"
#include "l10n/flag_strings.h"
#include "l10n/history_strings.h"
#include "logic/models/battery_info.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace ampora {

// One power_supply attribute as the kernel gave it; no value when it was empty or could not be read.
struct SysfsAttribute {
    QString name;
    std::optional<QString> value;
};

// One battery of the page: the figures its card shows and every attribute behind them.
struct BatteryDetails {
    QString supplyName; // the power_supply folder's name, e.g. BAT0
    BatteryInfo info;
    std::vector<SysfsAttribute> attributes;
};

// Everything the detailed battery page shows.
struct BatteryPageData {
    std::optional<QString> productName;
    QDateTime generatedAt; // left out of the page when invalid
    std::vector<BatteryDetails> batteries;
    // This machine's capacity log, one entry per battery; none leaves the history section out.
    std::optional<std::vector<BatteryHistory>> history = std::nullopt;
};

// Texts of the page: the card's, under the same names as their keys in the app's string tables, and the
// page's own. English unless told otherwise.
struct BatteryPageTexts {
    QString language = QStringLiteral("en"); // the interface language's code, for <html lang>
    QString batteryId = QStringLiteral("Battery");
    QString wearLabel = QStringLiteral("Wear");
    QString healthExplain = QStringLiteral(
        "your battery still reaches this share of its original design capacity on a full charge.");
    QString designCapacity = QStringLiteral("Design capacity");
    QString fullChargeCapacity = QStringLiteral("Full charge capacity");
    QString cycleCount = QStringLiteral("Charge cycles");
    QString chemistry = QStringLiteral("Chemistry");
    QString gradeExcellent = QStringLiteral("Excellent");
    QString gradeGood = QStringLiteral("Good");
    QString gradeWorn = QStringLiteral("Worn");
    QString gradeReplace = QStringLiteral("Time to replace");
    QString gradeUnknown = QStringLiteral("Unknown");
    QString noBatteryTitle = QStringLiteral("No battery found on this PC");
    QString noBatterySubtitle = QStringLiteral(
        "Desktop PCs have no battery. On a laptop this screen shows design capacity, wear and cycle count.");
    // Headings, notes and attribute labels; a constant table that outlives every page, never null.
    const BatteryPageStrings* page = &batteryPageStringsEn;
    const HistoryStrings* history = &historyStringsEn; // likewise
    const FlagStrings* flags = &flagStringsEn;         // likewise
};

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
// count energy and a charge on the others, hence energyBased. Labels and notes are in `words`' language.
[[nodiscard]] AttributeLine describeAttribute(const SysfsAttribute& attribute, bool energyBased,
                                              const BatteryPageStrings& words = batteryPageStringsEn);

// The attributes in reading order: the documented ones grouped by meaning, then the driver's own by name;
// uevent, a summary of the others, is left out.
// The names of the attributes the page knows, in its order.
[[nodiscard]] std::vector<QString> knownAttributeNames();

[[nodiscard]] std::vector<SysfsAttribute> orderedAttributes(std::vector<SysfsAttribute> attributes);

// The capacity history as an inline SVG chart: full-charge capacity over time against the design capacity,
// at most a few hundred points whatever the number of readings; empty without a usable reading. Colours
// come from the page's CSS, so it follows light, dark and print.
[[nodiscard]] QString historyChart(const BatteryHistory& history, const QString& title);

// The whole page as one self-contained HTML document; every text from the kernel is escaped.
[[nodiscard]] QString buildBatteryReportPage(const BatteryPageData& data, const BatteryPageTexts& texts);

} // namespace ampora
