#pragma once

#include "logic/models/read_failure.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace ampora::reports {

class ReportFolder;

// One report to read, in the order of the command line: what it is called in the output and how to get it.
struct ReportInput {
    enum class Kind {
        path,          // a file named on the command line, opened by the reader
        standardInput, // "-"
        opened,        // a file found in a folder, already opened (never a FIFO or device)
        listed,        // a file found in a folder by a walk that only counts: not opened
        failed,        // an entry that cannot be read; `error` says why
    };
    Kind kind = Kind::path;
    QString source;
    std::unique_ptr<QIODevice> device; // for `opened`
    ReadFailure error;                 // for `failed`
};

// The reports that the command's arguments name, one at a time: a file as it is, "-" for standard input,
// a folder as the .xml files in it (with `recursive`, below it at any depth) in the byte order of their
// names, files and sub-folders in one sequence, depth first. A link to a file is read like the file; a
// link to a folder inside a folder is passed over. Holds one sorted listing of names per open folder.
class ReportInputs {
public:
    // Whether the files found in folders are opened as they are found; a walk that only counts them has no
    // use for a file handle each.
    enum class Opening { open, listOnly };

    ReportInputs(QStringList arguments, bool recursive, Opening opening = Opening::open);
    ~ReportInputs();
    ReportInputs(const ReportInputs&) = delete;
    ReportInputs& operator=(const ReportInputs&) = delete;

    // The next report, or nothing once every argument has been gone through.
    [[nodiscard]] std::optional<ReportInput> next();

    // Files in the folders gone through so far whose names end in ".html" or ".htm" (any case): passed
    // over like every other file, but most likely a battery report saved without /xml.
    [[nodiscard]] int htmlPassedOver() const { return htmlPassedOver_; }

    // Folders below a named one that are entered at most; a deeper one is reported as unreadable.
    static constexpr std::size_t kMaxDepth = 64;
    // Bytes of names held in all open listings together; a folder that would pass it is unreadable.
    static constexpr std::size_t kMaxListedBytes = 64 * 1024 * 1024;

private:
    struct Level;

    [[nodiscard]] std::optional<ReportInput> enter(const QString& argument);
    [[nodiscard]] std::optional<ReportInput> push(std::unique_ptr<ReportFolder> folder, QString source);
    [[nodiscard]] std::optional<ReportInput> step();

    QStringList arguments_;
    qsizetype nextArgument_ = 0;
    bool recursive_;
    Opening opening_;
    std::vector<Level> levels_;
    std::size_t listedBytes_ = 0;
    int htmlPassedOver_ = 0;
};

// A file name as the output shows it: its UTF-8, with every byte that is not valid UTF-8 as "\xNN".
[[nodiscard]] QString displayName(std::string_view name);

// Whether a name ends in ".xml", in any case.
[[nodiscard]] bool hasXmlExtension(std::string_view name);
// Whether a name ends in ".html" or ".htm", in any case.
[[nodiscard]] bool hasHtmlExtension(std::string_view name);

} // namespace ampora::reports
