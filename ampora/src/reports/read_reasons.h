#pragma once

#include "l10n/cli_strings.h"
#include "logic/parser/battery_report_parser.h"

#include <QString>

namespace ampora::reports {

// Reasons of ours that the platform's readers give, beside the system's own words, in English; the
// command's messages put them in the interface language with readReason.
inline const QString kTooManyEntries = QStringLiteral("too many entries");
inline const QString kNotAFolder = QStringLiteral("not a folder");
inline const QString kNotAFile = QStringLiteral("not a regular file");
inline const QString kLinkLeadsOut = QStringLiteral("a link that leads out of the folder");
inline const QString kSpecialFile = QStringLiteral("not a regular file (a FIFO, device or socket)");
// The report reader's own, for XML whose root is not BatteryReport.
inline const QString kNotAReport = QString::fromLatin1(NotBatteryReportError::kMessage);
// "… within N s", N the limit in seconds.
[[nodiscard]] QString streamTimeoutReason(long long seconds);

// `reason` in `words`' language when it is one of ours; the system's and the parser's as they are, the
// reader's own "not a battery report" aside.
[[nodiscard]] QString readReason(const QString& reason, const CliStrings& words);

} // namespace ampora::reports
