/*
 * Pins the exact wording of read failures in English and German. Small builders put together a
 * failure from its kind and whatever details that kind carries: foreign words, a position, a
 * limit, a folder mark or a subject. A table pairs each failure with both sentences, and one loop
 * passes it through readFailureText with each language's strings. A changed wording in either
 * language therefore needs its row changed too.
 */
#include "l10n/cli_strings.h"
#include "logic/models/read_failure.h"
#include "reports/read_reasons.h"
#include "test_support.h"

using vantrel::VantrelLocale;

namespace {

// Each reason a report cannot be read: in English as --json and --csv write it, in German as the table and
// the list say it, ours in the language and the system's and the XML reader's own words as they give them;
// and why this PC's own batteries could not be read, as the window says it.
TEST(ReadReasons, EachKindIsWordedInTheLanguageAroundTheSystemsWords)
{
    using ampora::ReadFailure;
    using Kind = ReadFailure::Kind;
    const auto failure = [](Kind kind, const char* strings = "", std::optional<qint64> line = std::nullopt,
                            std::optional<qint64> column = std::nullopt) {
        ReadFailure f = ReadFailure::of(kind, QString::fromUtf8(strings));
        f.line = line;
        f.column = column;
        return f;
    };
    // For kinds whose sentence contains a number. Only the number is stored; its unit, such as s,
    // MiB or levels, comes from the wording of the kind.
    const auto limited = [](Kind kind, qint64 limit) {
        ReadFailure f = ReadFailure::of(kind);
        f.limit = limit;
        return f;
    };
    const auto atLine = [](ReadFailure f, qint64 line) {
        f.line = line;
        return f;
    };
    // This PC's own reading: the program or the kernel's folder it failed on.
    const auto about = [](ReadFailure f, const char* subject) {
        f.subject = QString::fromUtf8(subject);
        return f;
    };
    using ampora::reports::ofFolder;
    struct Case {
        ReadFailure failure;
        const char* english;
        const char* german;
    };
    // Two rows share one English sentence about 256 attributes but differ in German. As
    // Kind::malformed the sentence is foreign text and stays English after "Zeile 2:"; as
    // Kind::tooManyAttributes it is our own and is translated. Kind::other shows the remaining
    // case, words passed through with nothing put before them in either language.
    const Case cases[] = {
        {failure(Kind::notAReport), "not a battery report", "kein Batteriebericht"},
        {failure(Kind::htmlReport), "this is the HTML report; save it with /xml",
         "das ist der HTML-Bericht; mit /xml speichern"},
        {failure(Kind::emptyFile), "empty file", "leere Datei"},
        {failure(Kind::malformed, "Opening and ending tag mismatch: a line 1 and b", 3, 7),
         "unreadable report: line 3, column 7: Opening and ending tag mismatch: a line 1 and b",
         "Bericht nicht lesbar: Zeile 3, Spalte 7: Opening and ending tag mismatch: a line 1 and b"},
        {failure(Kind::malformed, "a tag with more than 256 attributes; this is not a battery report", 2),
         "unreadable report: line 2: a tag with more than 256 attributes; this is not a battery report",
         "Bericht nicht lesbar: Zeile 2: a tag with more than 256 attributes; this is not a battery report"},
        {atLine(limited(Kind::tooManyAttributes, 256), 2),
         "unreadable report: line 2: a tag with more than 256 attributes; this is not a battery report",
         "Bericht nicht lesbar: Zeile 2: ein Tag mit mehr als 256 Attributen; das ist kein Batteriebericht"},
        {atLine(limited(Kind::tooManyDeclarationParts, 1024), 5),
         "unreadable report: line 5: a document type declaration of more than 1024 parts; this is not a "
         "battery "
         "report",
         "Bericht nicht lesbar: Zeile 5: eine Dokumenttyp-Deklaration aus mehr als 1024 Teilen; das ist kein "
         "Batteriebericht"},
        {limited(Kind::tooManyBatteries, 4096),
         "unreadable report: more than 4096 Battery elements; this is not a battery report",
         "Bericht nicht lesbar: mehr als 4096 Battery-Elemente; das ist kein Batteriebericht"},
        {limited(Kind::tooMuchBatteryText, 64),
         "unreadable report: more than 64 MiB of battery text; this is not a battery report",
         "Bericht nicht lesbar: mehr als 64 MiB Batterietext; das ist kein Batteriebericht"},
        {failure(Kind::malformed, "malformed document"), "unreadable report: malformed document",
         "Bericht nicht lesbar: malformed document"},
        {failure(Kind::unreadable, "No such file or directory"), "cannot read: No such file or directory",
         "nicht lesbar: No such file or directory"},
        {ofFolder(failure(Kind::unreadable, "Permission denied")), "cannot read folder: Permission denied",
         "Ordner nicht lesbar: Permission denied"},
        {limited(Kind::streamTimeout, 60), "cannot read: the stream did not end within 60 s",
         "nicht lesbar: der Datenstrom endete nicht innerhalb von 60\u00A0s"},
        {failure(Kind::specialFile), "cannot read: not a regular file (a FIFO, device or socket)",
         "nicht lesbar: keine reguläre Datei (ein FIFO, ein Gerät oder ein Socket)"},
        {failure(Kind::notAFile), "cannot read: not a regular file", "nicht lesbar: keine reguläre Datei"},
        {ofFolder(failure(Kind::notAFolder)), "cannot read folder: not a folder",
         "Ordner nicht lesbar: kein Ordner"},
        {failure(Kind::linkLeadsOut), "cannot read: a link that leads out of the folder",
         "nicht lesbar: ein Link, der aus dem Ordner hinausführt"},
        {failure(Kind::linkToNothing), "cannot read: a link to nothing", "nicht lesbar: ein Link ins Leere"},
        {failure(Kind::linkLoops), "cannot read: a link that loops",
         "nicht lesbar: ein Link, der eine Schleife bildet"},
        {ofFolder(failure(Kind::tooManyEntries)), "cannot read folder: too many entries",
         "Ordner nicht lesbar: zu viele Einträge"},
        {ofFolder(limited(Kind::tooDeep, 64)), "cannot read folder: more than 64 levels deep",
         "Ordner nicht lesbar: mehr als 64 Ebenen tief"},
        {failure(Kind::other, "powercfg exited with 1"), "powercfg exited with 1", "powercfg exited with 1"},
        {about(ofFolder(failure(Kind::unreadable, "Permission denied")), "/sys/class/power_supply"),
         "This PC's batteries could not be read from /sys/class/power_supply: Permission denied",
         "Die Akkus dieses PCs konnten nicht aus /sys/class/power_supply gelesen werden: Permission denied"},
        {about(ofFolder(failure(Kind::tooManyEntries)), "/sys/class/power_supply"),
         "This PC's batteries could not be read from /sys/class/power_supply: too many entries",
         "Die Akkus dieses PCs konnten nicht aus /sys/class/power_supply gelesen werden: zu viele Einträge"},
        {limited(Kind::driversTimeout, 60), "This PC's battery drivers did not answer within 60 s",
         "Die Akkutreiber dieses PCs haben nicht innerhalb von 60\u00A0s geantwortet"},
        {about(failure(Kind::programNotStarted, "Process failed to start"), "powercfg"),
         "The program powercfg could not be started: Process failed to start",
         "Das Programm powercfg konnte nicht gestartet werden: Process failed to start"},
        {about(limited(Kind::programTimeout, 120), "powercfg"),
         "The program powercfg did not finish within 120 s and was stopped",
         "Das Programm powercfg war nach 120\u00A0s nicht fertig und wurde beendet"},
        {about(limited(Kind::programTooMuch, 64), "powercfg"),
         "The program powercfg wrote a report larger than 64 MiB",
         "Das Programm powercfg hat einen Bericht von mehr als 64 MiB geschrieben"},
    };
    for (const Case& c : cases) {
        // The English sentence names the row in a failure message, also when it is the German text
        // that differs.
        SCOPED_TRACE(c.english);
        // The same failure object is worded twice, so the language comes only from the strings
        // handed in and nothing in the failure itself depends on it.
        EXPECT_EQ(ampora::reports::readFailureText(c.failure, ampora::cliStringsEn),
                  QString::fromUtf8(c.english));
        EXPECT_EQ(ampora::reports::readFailureText(c.failure, ampora::cliStringsFor(VantrelLocale::de)),
                  QString::fromUtf8(c.german));
    }
}

} // namespace
