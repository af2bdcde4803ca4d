#pragma once

// An application of the framework tests' own: the framework is tried on what an app hands it, never on
// Ampora's own figures, which the framework does not know.
#include "app/app_providers.h"

namespace testing_support {

[[nodiscard]] inline const vantrel::AppSpec& frameworkApp()
{
    static const vantrel::AppSpec spec{
        .id = QStringLiteral("sparrow"),
        .name = QStringLiteral("Sparrow"),
        .version = QStringLiteral("2.3.0"),
        .company = QStringLiteral("Vantrel"),
        .website = QStringLiteral("https://vantrel.example/"),
        .windowSize = QSizeF(1100, 760),
        .minimumWindowSize = QSizeF(680, 480),
    };
    return spec;
}

} // namespace testing_support
