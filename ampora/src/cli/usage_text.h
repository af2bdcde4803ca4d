#pragma once

#include "l10n/cli_strings.h"

#include <QString>

namespace ampora::cli {

// `ampora --help`, in `words`' language; its lines fit a hundred columns.
[[nodiscard]] QString usageText(const CliStrings& strings = cliStringsEn);

} // namespace ampora::cli
