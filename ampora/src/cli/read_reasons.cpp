/*
 * Translates the English reason for a failed read by comparing its text: fixed reasons by
 * equality, the stream timeout by a pattern that keeps its number.
 */
#include "cli/read_reasons.h"

#include "l10n/fill_placeholders.h"

#include <QRegularExpression>

namespace ampora::cli {

QString streamTimeoutReason(long long seconds)
{
    return QStringLiteral("the stream did not end within %1 s").arg(seconds);
}

QString readReason(const QString& reason, const CliStrings& words)
{
    const std::pair<const QString*, const vantrel::UiText*> fixed[] = {
        {&kTooManyEntries, &words.tooManyEntries},
        {&kNotAFolder, &words.notAFolder},
        {&kNotAFile, &words.notAFile},
        {&kLinkLeadsOut, &words.linkLeadsOut},
        {&kSpecialFile, &words.notRegularFile},
        {&kNotAReport, &words.notAReport},
    };
    for (const auto& [english, text] : fixed) {
        if (reason == *english) {
            return text->toString();
        }
    }
    // Has to match the sentence built in streamTimeoutReason(), so change both together. From
    // "within 30 s" it captures "30".
    static const QRegularExpression timeout(QStringLiteral("^the stream did not end within (\\d{1,9}) s$"));
    if (const QRegularExpressionMatch match = timeout.match(reason); match.hasMatch()) {
        return fillPlaceholders(words.streamTimeout.view(), {match.captured(1)});
    }
    // Any other text, such as a system error, passes through unchanged.
    return reason;
}

} // namespace ampora::cli
