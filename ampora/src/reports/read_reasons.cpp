#include "reports/read_reasons.h"

#include "l10n/fill_placeholders.h"

namespace ampora::reports {

QString readFailureText(const ReadFailure& failure, const CliStrings& words)
{
    using Kind = ReadFailure::Kind;
    const auto cannotRead = [&](const QString& why) {
        return fillPlaceholders((failure.folder ? words.cannotReadFolder : words.cannotRead).view(), {why});
    };
    switch (failure.kind) {
    case Kind::notAReport:
        return words.notAReport.toString();
    case Kind::htmlReport:
        return words.htmlReport.toString();
    case Kind::emptyFile:
        return words.emptyFile.toString();
    case Kind::malformed:
        if (failure.line && failure.column) {
            return fillPlaceholders(
                words.unreadableReportAt.view(),
                {QString::number(*failure.line), QString::number(*failure.column), failure.words});
        }
        if (failure.line) {
            return fillPlaceholders(words.unreadableReportAtLine.view(),
                                    {QString::number(*failure.line), failure.words});
        }
        return fillPlaceholders(words.unreadableReport.view(), {failure.words});
    case Kind::tooManyAttributes:
        return fillPlaceholders(words.tooManyAttributes.view(),
                                {QString::number(failure.line.value_or(0)), QString::number(failure.limit)});
    case Kind::tooManyDeclarationParts:
        return fillPlaceholders(words.tooManyDeclarationParts.view(),
                                {QString::number(failure.line.value_or(0)), QString::number(failure.limit)});
    case Kind::tooManyBatteries:
        return fillPlaceholders(words.tooManyBatteries.view(), {QString::number(failure.limit)});
    case Kind::tooMuchBatteryText:
        return fillPlaceholders(words.tooMuchBatteryText.view(), {QString::number(failure.limit)});
    case Kind::unreadable:
        return cannotRead(failure.words);
    case Kind::streamTimeout:
        return cannotRead(fillPlaceholders(words.streamTimeout.view(), {QString::number(failure.limit)}));
    case Kind::specialFile:
        return cannotRead(words.notRegularFile.toString());
    case Kind::notAFile:
        return cannotRead(words.notAFile.toString());
    case Kind::notAFolder:
        return cannotRead(words.notAFolder.toString());
    case Kind::linkLeadsOut:
        return cannotRead(words.linkLeadsOut.toString());
    case Kind::linkToNothing:
        return cannotRead(words.linkToNothing.toString());
    case Kind::linkLoops:
        return cannotRead(words.linkLoops.toString());
    case Kind::tooManyEntries:
        return cannotRead(words.tooManyEntries.toString());
    case Kind::tooDeep:
        return cannotRead(fillPlaceholders(words.tooDeep.view(), {QString::number(failure.limit)}));
    case Kind::other:
        break;
    }
    return failure.words;
}

} // namespace ampora::reports
