#pragma once

#include "app/locale/ui_text.h"
#include "app/locale/vantrel_locale.h"
#include "l10n/number_format.h"
#include "logic/models/battery_info.h"

#include <QStringList>

namespace ampora {

// Short notes on why a battery's numbers need care, or which limit it is past, in one language. %1 is the
// number the note is about, percentages written with their sign.
struct FlagStrings {
    vantrel::UiText clampedOverDesign;
    vantrel::UiText cyclesUnknown;
    vantrel::UiText designMissing;
    // A design capacity that reads 0: reported, but no health can come of it.
    vantrel::UiText designZero;
    // A capacity or count beyond any real battery, given as read (%1).
    vantrel::UiText designImplausible;
    vantrel::UiText fullChargeImplausible;
    vantrel::UiText fullChargeZero; // a full charge of 0: said, as the grade alone would not
    vantrel::UiText cyclesImplausible;
    // A figure read from a text that held more than digits: %1 the figure, %2 the text from outside.
    vantrel::UiText designDigitsOnly;
    vantrel::UiText fullChargeDigitsOnly;
    vantrel::UiText cyclesDigitsOnly;
    vantrel::UiText relativeCapacity;
    vantrel::UiText capacityInMah;
    vantrel::UiText chargeLimitActive; // %1: the end threshold
    vantrel::UiText belowThreshold;    // %1: the --warn-below limit
    vantrel::PluralText overMaxCycles; // %1: the --max-cycles limit
    vantrel::UiText notes;             // heading of the notes on the detailed page
};

extern const FlagStrings flagStringsEn;
extern const FlagStrings flagStringsRu;
extern const FlagStrings flagStringsId;
extern const FlagStrings flagStringsCs;
extern const FlagStrings flagStringsDe;
extern const FlagStrings flagStringsEs;
extern const FlagStrings flagStringsFr;
extern const FlagStrings flagStringsIt;
extern const FlagStrings flagStringsNl;
extern const FlagStrings flagStringsPl;
extern const FlagStrings flagStringsPt;
extern const FlagStrings flagStringsSv;
extern const FlagStrings flagStringsTr;
extern const FlagStrings flagStringsZh;
extern const FlagStrings flagStringsJa;
extern const FlagStrings flagStringsKo;

[[nodiscard]] const FlagStrings& flagStringsFor(vantrel::VantrelLocale locale);

// The battery's flags as notes in the language of `numbers`, in the flags' order. A text from outside is
// quoted as read (cut, never escaped): each output shows it as it shows such texts.
[[nodiscard]] QStringList flagNotes(const NumberFormat& numbers, const BatteryInfo& battery,
                                    const BatteryLimits& limits = {});

} // namespace ampora
