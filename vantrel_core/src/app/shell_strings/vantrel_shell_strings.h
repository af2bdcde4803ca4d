#pragma once

#include "app/locale/ui_text.h"
#include "app/locale/vantrel_locale.h"

namespace vantrel {

// The shell's own texts in one language: header tooltips, menus, about box and footer.
struct VantrelShellStrings {
    UiText switchToDark;
    UiText switchToSystem;
    UiText switchToLight;
    UiText languageTooltip;
    UiText aboutMenu;
    UiText freeToUse;
    // Written after the maker's name.
    UiText tagline;
    // Names the site's host at the place the language puts it; the build sets VANTREL_SITE_HOST from
    // the site's address.
    UiText feedbackLink;
};

// Texts the shell's standard pieces need in every language, which Qt does not ship for all sixteen:
// the about box's licence button and page, the tooltip of a pop-up menu's button, and the messages when an
// address or a file dialog cannot be opened.
struct VantrelToolkitStrings {
    UiText viewLicenses;
    UiText close;
    UiText licensesTitle;
    UiText showMenu;
    UiText openFailed; // %1: an address no program opened
    UiText fileDialogFailed;
};

extern const VantrelShellStrings vantrelShellStringsEn;
extern const VantrelShellStrings vantrelShellStringsRu;
extern const VantrelShellStrings vantrelShellStringsId;
extern const VantrelShellStrings vantrelShellStringsCs;
extern const VantrelShellStrings vantrelShellStringsDe;
extern const VantrelShellStrings vantrelShellStringsEs;
extern const VantrelShellStrings vantrelShellStringsFr;
extern const VantrelShellStrings vantrelShellStringsIt;
extern const VantrelShellStrings vantrelShellStringsNl;
extern const VantrelShellStrings vantrelShellStringsPl;
extern const VantrelShellStrings vantrelShellStringsPt;
extern const VantrelShellStrings vantrelShellStringsSv;
extern const VantrelShellStrings vantrelShellStringsTr;
extern const VantrelShellStrings vantrelShellStringsZh;
extern const VantrelShellStrings vantrelShellStringsJa;
extern const VantrelShellStrings vantrelShellStringsKo;

extern const VantrelToolkitStrings vantrelToolkitStringsEn;
extern const VantrelToolkitStrings vantrelToolkitStringsRu;
extern const VantrelToolkitStrings vantrelToolkitStringsId;
extern const VantrelToolkitStrings vantrelToolkitStringsCs;
extern const VantrelToolkitStrings vantrelToolkitStringsDe;
extern const VantrelToolkitStrings vantrelToolkitStringsEs;
extern const VantrelToolkitStrings vantrelToolkitStringsFr;
extern const VantrelToolkitStrings vantrelToolkitStringsIt;
extern const VantrelToolkitStrings vantrelToolkitStringsNl;
extern const VantrelToolkitStrings vantrelToolkitStringsPl;
extern const VantrelToolkitStrings vantrelToolkitStringsPt;
extern const VantrelToolkitStrings vantrelToolkitStringsSv;
extern const VantrelToolkitStrings vantrelToolkitStringsTr;
extern const VantrelToolkitStrings vantrelToolkitStringsZh;
extern const VantrelToolkitStrings vantrelToolkitStringsJa;
extern const VantrelToolkitStrings vantrelToolkitStringsKo;

// The record of `locale`; the English one for a value without its own.
[[nodiscard]] const VantrelShellStrings& vantrelShellStringsFor(VantrelLocale locale);
[[nodiscard]] const VantrelToolkitStrings& vantrelToolkitStringsFor(VantrelLocale locale);

} // namespace vantrel
