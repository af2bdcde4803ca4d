/*
 * Words a read failure in the language of the given strings. A single switch picks a template by
 * the failure's kind and fills it with its line, column, limit, exit code, subject or detail. The
 * kinds about a file or folder that cannot be read pass their reason to one lambda, which sets it
 * into a "cannot read" sentence. Some of those reasons are templates themselves and are filled
 * first, so two fills are nested.
 */
#include "reports/read_reasons.h"

#include "l10n/fill_placeholders.h"

namespace ampora::reports {

QString readFailureText(const ReadFailure& failure, const CliStrings& strings)
{
    using Kind = ReadFailure::Kind;
    // A subject takes precedence over the folder flag: with one set, the sentence names it and
    // `folder` is not looked at. Without one, `folder` chooses between the two remaining
    // templates, which take only the reason.
    const auto cannotRead = [&](const QString& why) {
        if (!failure.subject.isEmpty()) {
            return fillPlaceholders(strings.machineUnreadable.view(), {failure.subject, why});
        }
        return fillPlaceholders((failure.folder ? strings.cannotReadFolder : strings.cannotRead).view(),
                                {why});
    };
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // later.
    switch (failure.kind) {
    case Kind::notAReport:
        return strings.notAReport.toString();
    case Kind::htmlReport:
        return strings.htmlReport.toString();
    case Kind::emptyFile:
        return strings.emptyFile.toString();
    case Kind::malformed:
        // The most exact position that is known wins. Presence is tested, not the value, so a line
        // of 0 still counts as known; a column without a line is dropped and the text falls back
        // to the detail alone.
        if (failure.line && failure.column) {
            return fillPlaceholders(
                strings.unreadableReportAt.view(),
                {QString::number(*failure.line), QString::number(*failure.column), failure.detail});
        }
        if (failure.line) {
            return fillPlaceholders(strings.unreadableReportAtLine.view(),
                                    {QString::number(*failure.line), failure.detail});
        }
        return fillPlaceholders(strings.unreadableReport.view(), {failure.detail});
    case Kind::tooManyAttributes:
        // A missing line is shown as 0, since reading an empty optional would be undefined.
        return fillPlaceholders(strings.tooManyAttributes.view(),
                                {QString::number(failure.line.value_or(0)), QString::number(failure.limit)});
    case Kind::tooManyDeclarationParts:
        return fillPlaceholders(strings.tooManyDeclarationParts.view(),
                                {QString::number(failure.line.value_or(0)), QString::number(failure.limit)});
    case Kind::tooManyBatteries:
        return fillPlaceholders(strings.tooManyBatteries.view(), {QString::number(failure.limit)});
    case Kind::tooMuchBatteryText:
        return fillPlaceholders(strings.tooMuchBatteryText.view(), {QString::number(failure.limit)});
    case Kind::unreadable:
        return cannotRead(failure.detail);
    case Kind::streamTimeout:
        // The limit fills the inner text first; the finished text then serves as the reason in the
        // outer sentence.
        return cannotRead(fillPlaceholders(strings.streamTimeout.view(), {QString::number(failure.limit)}));
    case Kind::specialFile:
        return cannotRead(strings.notRegularFile.toString());
    case Kind::notAFile:
        return cannotRead(strings.notAFile.toString());
    case Kind::notAFolder:
        return cannotRead(strings.notAFolder.toString());
    case Kind::linkLeadsOut:
        return cannotRead(strings.linkLeadsOut.toString());
    case Kind::linkToNothing:
        return cannotRead(strings.linkToNothing.toString());
    case Kind::linkLoops:
        return cannotRead(strings.linkLoops.toString());
    case Kind::tooManyEntries:
        return cannotRead(strings.tooManyEntries.toString());
    case Kind::tooDeep:
        return cannotRead(fillPlaceholders(strings.tooDeep.view(), {QString::number(failure.limit)}));
    case Kind::programNotStarted:
        // The program kinds have templates with their own place for the subject, so they bypass
        // cannotRead().
        return fillPlaceholders(strings.programNotStarted.view(), {failure.subject, failure.detail});
    case Kind::programExited:
        return fillPlaceholders(strings.programExited.view(),
                                {failure.subject, QString::number(failure.exitCode)});
    case Kind::programTimeout:
        return fillPlaceholders(strings.programTimeout.view(),
                                {failure.subject, QString::number(failure.limit)});
    case Kind::programTooMuch:
        return fillPlaceholders(strings.programTooMuch.view(),
                                {failure.subject, QString::number(failure.limit)});
    case Kind::driversTimeout:
        return fillPlaceholders(strings.driversTimeout.view(), {QString::number(failure.limit)});
    case Kind::other:
        break;
    }
    // Reached by Kind::other, which has no template: the detail is returned untranslated, and is
    // empty if none was given.
    return failure.detail;
}

} // namespace ampora::reports
