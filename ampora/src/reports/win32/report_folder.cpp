/*
 * Lists and opens folders on Windows through Qt's file classes. openArgumentFolder() makes the
 * first WindowsFolder, and openFolder() makes another for each sub-folder. An object holds nothing
 * but its path, so every call asks the file system afresh, and both opening methods test the
 * entry's type again instead of relying on an earlier kind().
 */
#include "reports/report_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ampora::reports {
namespace {

// Windows has no FIFOs to block on, but a name may stand for a device (CON, NUL): only what the system
// calls a file is opened.
class WindowsFolder final : public ReportFolder {
public:
    explicit WindowsFolder(QString path) : path_(std::move(path)) {}

    std::variant<std::vector<std::string>, ReadFailure> names(std::size_t budget) override
    {
        const QDir dir(path_);
        // Asked first because entryList() gives an empty list for an unreadable folder, which
        // would pass for an empty one.
        if (!dir.isReadable()) {
            return ReadFailure::of(ReadFailure::Kind::unreadable, QStringLiteral("Permission denied"));
        }
        std::vector<std::string> out;
        std::size_t used = 0;
        // Hidden and system entries are left out unless asked for. The order does not matter here,
        // as ReportInputs sorts the names.
        const QStringList listed = dir.entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString& name : listed) {
            out.push_back(name.toStdString());
            // Counts the string object as well as its bytes, just as ReportInputs::push() does:
            // where std::string takes 32 bytes, "a.xml" costs 37.
            used += out.back().size() + sizeof(std::string);
            if (used > budget) {
                return ReadFailure::of(ReadFailure::Kind::tooManyEntries);
            }
        }
        return out;
    }

    EntryKind kind(const std::string& name) override
    {
        const QFileInfo info(pathOf(name));
        // Links come first because isDir() and exists() follow them: a link to a folder would
        // otherwise be taken for the folder and entered. A link to a file falls through and counts
        // as the file.
        if (info.isSymLink() || info.isJunction()) {
            if (!info.exists()) {
                return EntryKind::brokenLink;
            }
            if (info.isDir()) {
                return EntryKind::linkToFolder;
            }
        }
        if (info.isDir()) {
            return EntryKind::folder;
        }
        if (!info.exists()) {
            return EntryKind::gone;
        }
        return info.isFile() ? EntryKind::file : EntryKind::special;
    }

    std::variant<std::unique_ptr<ReportFolder>, ReadFailure> openFolder(const std::string& name) override
    {
        const QString path = pathOf(name);
        const QFileInfo info(path);
        if (info.isSymLink() || info.isJunction() || !info.isDir()) {
            return ReadFailure::of(ReadFailure::Kind::notAFolder);
        }
        // An unreadable folder is not noticed here; its names() reports it.
        return std::make_unique<WindowsFolder>(path);
    }

    std::variant<std::unique_ptr<QIODevice>, ReadFailure> openFile(const std::string& name) override
    {
        const QString path = pathOf(name);
        if (!QFileInfo(path).isFile()) {
            return ReadFailure::of(ReadFailure::Kind::notAFile);
        }
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly)) {
            return ReadFailure::of(ReadFailure::Kind::unreadable, file->errorString());
        }
        return std::unique_ptr<QIODevice>(std::move(file));
    }

private:
    [[nodiscard]] QString pathOf(const std::string& name) const
    {
        return path_ + u'/' + QString::fromStdString(name);
    }

    QString path_;
};

} // namespace

std::unique_ptr<ReportFolder> openArgumentFolder(const QString& path, std::optional<ReadFailure>& error)
{
    const QFileInfo info(path);
    // isDir() follows links, so a link named on the command line is entered, unlike one met during
    // the walk.
    if (!info.isDir()) {
        return nullptr;
    }
    if (!info.isReadable()) {
        // Null with an error means a folder that cannot be read, null without one means no folder;
        // ReportInputs::enter() tells them apart by this.
        error = ReadFailure::of(ReadFailure::Kind::unreadable, QStringLiteral("Permission denied"));
        return nullptr;
    }
    return std::make_unique<WindowsFolder>(path);
}

} // namespace ampora::reports
