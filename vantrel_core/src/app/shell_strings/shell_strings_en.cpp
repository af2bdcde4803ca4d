#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// English.
const VantrelShellStrings vantrelShellStringsEn{
    .switchToDark = u"Switch to dark",
    .switchToSystem = u"Switch to system",
    .switchToLight = u"Switch to light",
    .languageTooltip = u"Interface language",
    .aboutMenu = u"About",
    .freeToUse = u"This utility is free to use and share.",
    .tagline = u"utilities for your PC",
    .feedbackLink = u"Feedback on " VANTREL_SITE_HOST,
};

const VantrelToolkitStrings vantrelToolkitStringsEn{
    .viewLicenses = u"View licenses",
    .close = u"Close",
    .licensesTitle = u"Licenses",
    .showMenu = u"Show menu",
};

// clang-format on

} // namespace vantrel
