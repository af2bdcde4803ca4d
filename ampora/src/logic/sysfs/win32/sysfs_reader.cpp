/*
 * Serves a copied sysfs tree through Qt's file classes. The constructor fixes the canonical root
 * once; read, list and identity then send their relative path through State::inside before they
 * open anything, so a path that leads out of the tree looks to them just like a missing one. Apart
 * from the root nothing is kept between calls.
 */
#include "logic/sysfs/sysfs_reader.h"

#include "logic/report/battery_report_service.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace ampora {

// Windows has no sysfs; a copied tree is read with the path check alone.
struct SysfsReader::State {
    QString root; // canonical

    // The canonical path of `path` below the root; nothing when it is missing or leads out of the tree.
    [[nodiscard]] std::optional<QString> inside(const QString& path) const
    {
        const QString resolved = QFileInfo(root + u'/' + path).canonicalFilePath();
        if (resolved.isEmpty()) {
            return std::nullopt;
        }
        // The root itself counts as inside. Below it, the character after the prefix has to be a
        // slash: with the root C:/tree, C:/tree/a passes and C:/tree2/a does not.
        if (resolved.compare(root, Qt::CaseInsensitive) == 0 ||
            (resolved.startsWith(root, Qt::CaseInsensitive) && resolved.at(root.size()) == u'/')) {
            return resolved;
        }
        return std::nullopt;
    }
};

SysfsReader::SysfsReader(const QString& root, SysfsConfinement) : state_(std::make_unique<State>())
{
    const QFileInfo info(root);
    if (!info.exists() || !info.isDir()) {
        throw PlatformError(
            QStringLiteral("cannot read ") + root +
            (info.exists() ? QStringLiteral(": not a folder") : QStringLiteral(": no such folder")));
    }
    // Has to be canonical, because inside() compares it with canonical paths.
    state_->root = info.canonicalFilePath();
}

SysfsReader::~SysfsReader() = default;

std::optional<QByteArray> SysfsReader::read(const QString& path) const
{
    const auto resolved = state_->inside(path);
    if (!resolved || !QFileInfo(*resolved).isFile()) {
        return std::nullopt;
    }
    QFile file(*resolved);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Asking for one byte over the limit tells a value of exactly 4096 bytes, which passes, from a
    // longer file, without taking in the whole of it.
    QByteArray bytes = file.read(kMaxValueBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxValueBytes) {
        return std::nullopt;
    }
    return bytes;
}

SysfsListing SysfsReader::list(const QString& folder) const
{
    SysfsListing listing;
    const auto resolved = state_->inside(folder);
    if (!resolved) {
        listing.missing = true;
        return listing;
    }
    if (!QFileInfo(*resolved).isDir()) {
        listing.failure = QStringLiteral("not a folder");
        return listing;
    }
    QDirIterator it(*resolved, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    while (it.hasNext()) {
        // Tested only while another entry is waiting, so a folder of exactly 1024 is not marked
        // cut. Sorting comes afterwards: a cut listing holds the entries met first, not the first
        // by name.
        if (std::cmp_greater_equal(listing.entries.size(), kMaxFolderEntries)) {
            listing.cut = true;
            break;
        }
        it.next();
        const QFileInfo entry = it.fileInfo();
        listing.entries.push_back(SysfsEntry{entry.fileName(), entry.isDir()});
    }
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const SysfsEntry& l, const SysfsEntry& r) { return l.name < r.name; });
    return listing;
}

std::optional<QString> SysfsReader::identity(const QString& folder) const
{
    const auto resolved = state_->inside(folder);
    if (!resolved || !QFileInfo(*resolved).isDir()) {
        return std::nullopt;
    }
    // Folded because inside() ignores case too; two spellings of one folder give one identity.
    return resolved->toCaseFolded();
}

} // namespace ampora
