#pragma once

#include "logic/models/battery_info.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ampora {

// The grades as QML names them (capitalised, as QML wants): Grade.Excellent … Grade.Unknown.
namespace CardGrade {
Q_NAMESPACE
QML_NAMED_ELEMENT(Grade)
enum Value {
    Excellent = static_cast<int>(HealthGrade::excellent),
    Good = static_cast<int>(HealthGrade::good),
    Worn = static_cast<int>(HealthGrade::worn),
    Replace = static_cast<int>(HealthGrade::replace),
    Unknown = static_cast<int>(HealthGrade::unknown),
};
Q_ENUM_NS(Value)
} // namespace CardGrade

// One battery as its card shows it: every figure written as the card writes it, so that the view only
// places them. Texts from the report show their control characters instead of obeying them.
struct BatteryCardData {
    Q_GADGET
    Q_PROPERTY(QString manufacturer MEMBER manufacturer)
    Q_PROPERTY(QString manufacturerMarked MEMBER manufacturerMarked)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString model MEMBER model)
    Q_PROPERTY(QString slot MEMBER slot)
    Q_PROPERTY(QString chemistry MEMBER chemistry)
    Q_PROPERTY(bool hasHealth MEMBER hasHealth)
    Q_PROPERTY(QString healthText MEMBER healthText)
    Q_PROPERTY(double healthFraction MEMBER healthFraction)
    Q_PROPERTY(QString wearText MEMBER wearText)
    Q_PROPERTY(double healthPercent MEMBER healthPercent)
    Q_PROPERTY(double wearPercent MEMBER wearPercent)
    Q_PROPERTY(ampora::CardGrade::Value grade MEMBER grade)
    Q_PROPERTY(QString designCapacityText MEMBER designCapacityText)
    Q_PROPERTY(QString fullChargeCapacityText MEMBER fullChargeCapacityText)
    Q_PROPERTY(QString cycleCountText MEMBER cycleCountText)
public:
    QString manufacturer; // empty when the report names none
    // The same, led by the mark of its own direction, for the end of the title: a maker written right to
    // left keeps its order after the left-to-right words before it.
    QString manufacturerMarked;
    // Under the title: the battery's model, and its slot where the machine has several ("5B10W13930 · BAT1");
    // empty when neither is known.
    QString subtitle;
    // Its two parts, for a line that cuts the model and never the slot: a long model name took the slot
    // with it, and with several batteries which one was which.
    QString model;
    QString slot;      // empty with one battery
    QString chemistry; // likewise
    bool hasHealth = false;
    QString healthText;        // the big number, "—" without a health
    double healthFraction = 0; // the bar's fill, 0 to 1
    QString wearText;          // "15.4 %", "—" without a health
    // The figures themselves, which the card writes in the interface language; NaN without a health.
    double healthPercent = 0;
    double wearPercent = 0;
    CardGrade::Value grade = CardGrade::Unknown;
    QString designCapacityText;     // "57 000 mWh"; empty when unknown, and the row is left out
    QString fullChargeCapacityText; // likewise
    QString cycleCountText;         // "312", "—" when not counted

    [[nodiscard]] static BatteryCardData of(const BatteryInfo& battery, bool severalBatteries = false);
};

// What one battery was doing when it was read, as its card's line shows it: kept apart from the card's
// other figures, so that a new reading changes this line and nothing else.
struct BatteryMomentData {
    Q_GADGET
    Q_PROPERTY(QString line MEMBER line)
    Q_PROPERTY(QString iconName MEMBER iconName)
public:
    QString line;     // "82 % · Charging"; empty when nothing is known, and the card leaves it out
    QString iconName; // the battery's bars by level, a charging battery, or a plug

    [[nodiscard]] static BatteryMomentData of(const BatteryInfo& battery, std::optional<bool> onMains,
                                              const QString& line);
};

// The report as the results screen shows it; empty before the first result and after a failure.
struct ReportView {
    Q_GADGET
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(bool hasBatteries MEMBER hasBatteries)
    Q_PROPERTY(QVariantList batteries MEMBER batteries)
public:
    QString productName; // empty when the report names none
    bool hasBatteries = false;
    QVariantList batteries; // one BatteryCardData each

    [[nodiscard]] static ReportView of(const std::optional<BatteryReportData>& data);
};

} // namespace ampora
