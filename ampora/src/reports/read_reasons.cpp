#include "reports/read_reasons.h"

#include "l10n/fill_placeholders.h"

#include <algorithm>

namespace ampora::reports {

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
    // Matched by hand: this runs on the reading threads, where a regular expression leaves Qt's JIT stack in
    // thread-local storage, whose clean-up at the thread's end crashed ampora.exe (mingw-w64, under Wine).
    const QStringView head = u"the stream did not end within ";
    const QStringView tail = u" s";
    if (reason.startsWith(head) && reason.endsWith(tail)) {
        const QStringView seconds =
            QStringView(reason).sliced(head.size(), reason.size() - head.size() - tail.size());
        const bool digits =
            !seconds.isEmpty() && seconds.size() <= 9 &&
            std::all_of(seconds.begin(), seconds.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (digits) {
            return fillPlaceholders(words.streamTimeout.view(), {seconds.toString()});
        }
    }
    return reason;
}

} // namespace ampora::reports
