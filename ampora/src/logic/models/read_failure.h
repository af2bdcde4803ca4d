#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace ampora {

// Why a saved report, or this PC's own batteries, could not be read, as a kind and its detail, so that each
// front end words it in its own language when it shows it, and again when that language changes.
struct ReadFailure {
    enum class Kind : quint8 {
        notAReport, // XML whose root is not BatteryReport
        htmlReport, // powercfg's HTML report, saved without /xml
        emptyFile,  // nothing but white space and a byte-order mark
        malformed,  // not well-formed XML: `words` and where, as the reader gives them
        // Past a bound of the reader's, `limit`, that no battery report comes near; the first two at a line.
        tooManyAttributes,
        tooManyDeclarationParts,
        tooManyBatteries,
        tooMuchBatteryText, // `limit` in MiB
        unreadable,         // the file or folder could not be read: `words` are the system's
        streamTimeout,      // a stream that did not end within `limit` seconds
        specialFile,        // a FIFO, device or socket, never opened
        notAFile,           // what was looked at as a file turned out to be something else
        notAFolder,         // what was looked at as a folder turned out to be something else
        linkLeadsOut,       // a link out of the folder that was named
        linkToNothing,      // a broken link
        linkLoops,          // a link that leads back to itself
        tooManyEntries,     // a folder whose names pass what the walk holds
        tooDeep,            // a folder more than `limit` levels below the one named
        other,              // a text of its own, shown as it is: `words`
        // This PC's own reading, through a program of the system's named in `subject`.
        programNotStarted, // `words` are the system's
        programExited,     // it ended with `exitCode` and left no report
        programTimeout,    // still running after `limit` seconds, and stopped
        programTooMuch,    // its report passed `limit` MiB
        driversTimeout,    // the battery drivers did not answer within `limit` seconds
    };

    Kind kind = Kind::other;
    bool folder = false; // a folder that could not be read, rather than a file
    QString detail = {}; // the system's, the XML reader's, or the whole text for `other`
    std::optional<qint64> line = std::nullopt;
    std::optional<qint64> column = std::nullopt;
    qint64 limit = 0; // seconds, levels or the reader's bound
    // The program, or this PC's own file or folder, that failed; empty for a saved report. With a file or
    // folder here, a reason that would say "cannot read" says this PC's batteries could not be read from it.
    QString subject = {};
    int exitCode = 0; // the program's, for programExited

    [[nodiscard]] static ReadFailure of(Kind kind, QString detail = {})
    {
        return ReadFailure{.kind = kind, .detail = std::move(detail)};
    }
    [[nodiscard]] static ReadFailure text(QString text) { return of(Kind::other, std::move(text)); }

    friend bool operator==(const ReadFailure&, const ReadFailure&) = default;
};

} // namespace ampora
