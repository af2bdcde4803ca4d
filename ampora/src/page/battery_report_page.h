#pragma once

#include "l10n/battery_page_strings.h"
#include "l10n/flag_strings.h"
#include "l10n/history_strings.h"
#include "logic/models/battery_info.h"
#include "logic/sysfs/battery_details.h"
#include "page/attribute_lines.h"
#include "page/history_chart.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace ampora {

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
    // For the notes, the kernel's words and every number.
    vantrel::VantrelLocale locale = vantrel::VantrelLocale::en;
};

// The whole page as one self-contained HTML document; every text from the kernel is escaped.
[[nodiscard]] QString buildBatteryReportPage(const BatteryPageData& data, const BatteryPageTexts& texts);

} // namespace ampora
