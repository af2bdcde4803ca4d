/*
 * Declares the set of translated words for the kernel's power supply values, one constant table
 * per language, and the two functions that use them. A caller picks a table by locale and hands it
 * to the text lookup with the attribute's name and the raw value. The lookup reaches the fields
 * through member pointers, so renaming or removing a field here also means changing its row in the
 * lookup table.
 */
#pragma once

#include "app/locale/ui_text.h"
#include "app/locale/vantrel_locale.h"

#include <QString>
#include <QStringView>

namespace ampora {

// The kernel's words for a power supply's state, in one language: the values of status, capacity_level,
// health, type, charge_behaviour, charge_type and scope.
struct KernelValueStrings {
    // Field names start with the attribute they belong to, shortened in places: level for
    // capacity_level, behaviour for charge_behaviour.
    vantrel::UiText statusCharging;
    vantrel::UiText statusDischarging;
    vantrel::UiText statusNotCharging;
    vantrel::UiText statusFull;
    vantrel::UiText statusUnknown;
    // Separate from statusUnknown and healthUnknown, so a language can word "Unknown" differently
    // for each attribute, for instance to agree with the noun it describes.
    vantrel::UiText levelUnknown;
    vantrel::UiText levelCritical;
    vantrel::UiText levelLow;
    vantrel::UiText levelNormal;
    vantrel::UiText levelHigh;
    vantrel::UiText levelFull;
    vantrel::UiText healthUnknown;
    vantrel::UiText healthGood;
    vantrel::UiText healthOverheat;
    vantrel::UiText healthDead;
    vantrel::UiText healthOverVoltage;
    vantrel::UiText healthUnspecifiedFailure;
    vantrel::UiText healthCold;
    vantrel::UiText healthWatchdogTimerExpire;
    vantrel::UiText healthSafetyTimerExpire;
    vantrel::UiText healthOverCurrent;
    vantrel::UiText healthCalibrationRequired;
    vantrel::UiText healthWarm;
    vantrel::UiText healthCool;
    vantrel::UiText healthHot;
    vantrel::UiText healthNoBattery;
    vantrel::UiText typeBattery;
    vantrel::UiText typeUps;
    vantrel::UiText typeMains;
    vantrel::UiText typeUsb;
    vantrel::UiText typeWireless;
    // The kernel spells the values of this group in lower case with hyphens, as in
    // "inhibit-charge", unlike the capitalised words of the other groups.
    vantrel::UiText behaviourAuto;
    vantrel::UiText behaviourInhibitCharge;
    vantrel::UiText behaviourForceDischarge;
    vantrel::UiText chargeTypeTrickle;
    vantrel::UiText chargeTypeFast;
    vantrel::UiText chargeTypeStandard;
    vantrel::UiText chargeTypeAdaptive;
    vantrel::UiText chargeTypeCustom;
    vantrel::UiText chargeTypeLongLife;
    vantrel::UiText chargeTypeBypass;
    vantrel::UiText scopeSystem;
    vantrel::UiText scopeDevice;
};

// A const object at namespace scope has internal linkage by default. The extern declaration seen
// first gives it external linkage, so a source file that defines one of these tables must include
// this header or the linker will not find it.
extern const KernelValueStrings kernelValueStringsEn;
extern const KernelValueStrings kernelValueStringsRu;
extern const KernelValueStrings kernelValueStringsId;
extern const KernelValueStrings kernelValueStringsCs;
extern const KernelValueStrings kernelValueStringsDe;
extern const KernelValueStrings kernelValueStringsEs;
extern const KernelValueStrings kernelValueStringsFr;
extern const KernelValueStrings kernelValueStringsIt;
extern const KernelValueStrings kernelValueStringsNl;
extern const KernelValueStrings kernelValueStringsPl;
extern const KernelValueStrings kernelValueStringsPt;
extern const KernelValueStrings kernelValueStringsSv;
extern const KernelValueStrings kernelValueStringsTr;
extern const KernelValueStrings kernelValueStringsZh;
extern const KernelValueStrings kernelValueStringsJa;
extern const KernelValueStrings kernelValueStringsKo;

// Gives a reference, so choosing a language copies no texts; the result is what kernelValueText
// takes as its first argument.
[[nodiscard]] const KernelValueStrings& kernelValueStringsFor(vantrel::VantrelLocale locale);

// `value` of the attribute `attribute` in `words`' language; a value we do not know, or an attribute
// whose values are not words (a model name), as the kernel wrote it.
[[nodiscard]] QString kernelValueText(const KernelValueStrings& strings, QStringView attribute,
                                      const QString& value);

} // namespace ampora
