/*
 * Builds the application record on the first call and returns the same object afterwards. The
 * version and website macros must expand to string literals for QStringLiteral.
 */
#include "logic/ampora_app_spec.h"

namespace ampora {

const vantrel::AppSpec& amporaAppSpec()
{
    static const vantrel::AppSpec spec{
        .id = QStringLiteral("ampora"),
        .name = QStringLiteral("Ampora"),
        .version = QStringLiteral(AMPORA_VERSION),
        .company = QStringLiteral("Vantrel"),
        .website = QStringLiteral(VANTREL_WEBSITE),
        .windowSize = QSizeF(1100, 760),
        .minimumWindowSize = QSizeF(680, 480),
    };
    return spec;
}

} // namespace ampora
