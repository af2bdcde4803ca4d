#pragma once

#include "l10n/cli_strings.h"
#include "logic/models/read_failure.h"

#include <QString>

namespace ampora::reports {

// Why a report, or this PC's own batteries, could not be read, in `strings`' language: the system's and the
// XML reader's own words stay as they give them, within ours. In English it is the text of the command's
// --json and --csv for a saved report; for this PC's own the command writes the failure's what().
[[nodiscard]] QString readFailureText(const ReadFailure& failure, const CliStrings& strings);

// A failure of a folder rather than of a file: "cannot read folder: …".
[[nodiscard]] inline ReadFailure ofFolder(ReadFailure failure)
{
    failure.folder = true;
    return failure;
}

} // namespace ampora::reports
