#pragma once

#include "app/locale/ui_text.h"
#include "app/locale/vantrel_locale.h"

namespace ampora {

// The detailed battery page's own words in one language: headings, notes, and a label for every attribute
// the kernel documents, each named after its attribute. The card's words come from AppStrings.
struct BatteryPageStrings {
    vantrel::UiText reportTitle;
    vantrel::UiText overline;     // %1: the product's name
    vantrel::UiText reportMadeOn; // %1: the time
    vantrel::UiText kernelHeading;
    vantrel::UiText footer; // %1: the product's name and version, %2: the kernel's folder
    vantrel::UiText yes;
    vantrel::UiText no;
    vantrel::UiText unexpectedValue;
    vantrel::UiText unreadable;
    vantrel::UiText cyclesNotCounted;
    // Before the other choices of a setting, punctuation included.
    vantrel::UiText alsoPossible;

    vantrel::UiText status;
    vantrel::UiText capacity;
    vantrel::UiText capacityLevel;
    vantrel::UiText energyNow;
    vantrel::UiText energyAvg;
    vantrel::UiText energyFull;
    vantrel::UiText energyFullDesign;
    vantrel::UiText energyEmpty;
    vantrel::UiText energyEmptyDesign;
    vantrel::UiText chargeNow;
    vantrel::UiText chargeAvg;
    vantrel::UiText chargeCounter;
    vantrel::UiText chargeFull;
    vantrel::UiText chargeFullDesign;
    vantrel::UiText chargeEmpty;
    vantrel::UiText chargeEmptyDesign;
    vantrel::UiText powerNow;
    vantrel::UiText powerAvg;
    vantrel::UiText currentNow;
    vantrel::UiText currentAvg;
    vantrel::UiText currentMax;
    vantrel::UiText voltageNow;
    vantrel::UiText voltageAvg;
    vantrel::UiText voltageOcv;
    vantrel::UiText voltageBoot;
    vantrel::UiText voltageMin;
    vantrel::UiText voltageMax;
    vantrel::UiText voltageMinDesign;
    vantrel::UiText voltageMaxDesign;
    vantrel::UiText temp;
    vantrel::UiText tempAmbient;
    vantrel::UiText tempMin;
    vantrel::UiText tempMax;
    vantrel::UiText tempAlertMin;
    vantrel::UiText tempAlertMax;
    vantrel::UiText tempAmbientAlertMin;
    vantrel::UiText tempAmbientAlertMax;
    vantrel::UiText timeToEmptyNow;
    vantrel::UiText timeToEmptyAvg;
    vantrel::UiText timeToFullNow;
    vantrel::UiText timeToFullAvg;
    vantrel::UiText cycleCount; // the cards' word
    // Both the generic charge_control_*_threshold and the older charge_*_threshold.
    vantrel::UiText chargeStartThreshold;
    vantrel::UiText chargeStopThreshold;
    vantrel::UiText chargeBehaviour;
    vantrel::UiText chargeType;
    vantrel::UiText chargeControlLimit;
    vantrel::UiText chargeControlLimitMax;
    vantrel::UiText constantChargeCurrent;
    vantrel::UiText constantChargeCurrentMax;
    vantrel::UiText constantChargeVoltage;
    vantrel::UiText constantChargeVoltageMax;
    vantrel::UiText chargeTermCurrent;
    vantrel::UiText prechargeCurrent;
    vantrel::UiText inputCurrentLimit;
    vantrel::UiText inputVoltageLimit;
    vantrel::UiText inputPowerLimit;
    vantrel::UiText alarm;
    vantrel::UiText capacityAlertMin;
    vantrel::UiText capacityAlertMax;
    vantrel::UiText capacityErrorMargin;
    vantrel::UiText health; // the driver's own word for the battery's condition, not our health figure
    vantrel::UiText technology;
    vantrel::UiText manufacturer; // the table's word
    vantrel::UiText modelName;
    vantrel::UiText serialNumber;
    vantrel::UiText manufactureYear;
    vantrel::UiText manufactureMonth;
    vantrel::UiText manufactureDay;
    vantrel::UiText present;
    vantrel::UiText online;
    vantrel::UiText type;
    vantrel::UiText scope;
    vantrel::UiText usbType;
};

extern const BatteryPageStrings batteryPageStringsEn;
extern const BatteryPageStrings batteryPageStringsRu;
extern const BatteryPageStrings batteryPageStringsId;
extern const BatteryPageStrings batteryPageStringsCs;
extern const BatteryPageStrings batteryPageStringsDe;
extern const BatteryPageStrings batteryPageStringsEs;
extern const BatteryPageStrings batteryPageStringsFr;
extern const BatteryPageStrings batteryPageStringsIt;
extern const BatteryPageStrings batteryPageStringsNl;
extern const BatteryPageStrings batteryPageStringsPl;
extern const BatteryPageStrings batteryPageStringsPt;
extern const BatteryPageStrings batteryPageStringsSv;
extern const BatteryPageStrings batteryPageStringsTr;
extern const BatteryPageStrings batteryPageStringsZh;
extern const BatteryPageStrings batteryPageStringsJa;
extern const BatteryPageStrings batteryPageStringsKo;

// The table of `locale`; the English one for a value without its own.
[[nodiscard]] const BatteryPageStrings& batteryPageStringsFor(vantrel::VantrelLocale locale);

} // namespace ampora
