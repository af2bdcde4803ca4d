#include "services/settings/json_settings_service.h"

#include "services/settings/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace vantrel {
namespace {

[[nodiscard]] QString errorText(const QString& what, const QString& path, const QString& reason)
{
    return what + QStringLiteral(" \"") + QDir::toNativeSeparators(path) + QStringLiteral("\": ") + reason;
}

void writeFileSynced(const QString& path, const QByteArray& bytes)
{
    if (const auto failure = writeNewFileSynced(path, bytes)) {
        throw FileSystemError(errorText(QStringLiteral("cannot write"), path, *failure).toStdString());
    }
}

[[nodiscard]] QString settingsFile(const QString& folder)
{
    return QDir::toNativeSeparators(folder + QStringLiteral("/settings.json"));
}

// A few keys need a few hundred bytes; more than this is not our file.
constexpr qsizetype kMaxSettingsBytes = 64 * 1024;

// The stored map; a missing, unreadable, oversized or damaged file (a FIFO or a device in its place
// included) reads as an empty one.
[[nodiscard]] nlohmann::ordered_json loadValues(const QString& path)
{
    const auto read = readSmallRegularFile(path, kMaxSettingsBytes);
    return read ? parseSettings(*read) : nlohmann::ordered_json::object();
}

[[nodiscard]] std::optional<QString> stringValue(const nlohmann::ordered_json& values, const QString& key)
{
    const auto it = values.find(key.toStdString());
    if (it == values.end() || !it->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

nlohmann::ordered_json parseSettings(QByteArrayView bytes)
{
    try {
        // The parser rejects ill-formed UTF-8, comments and trailing commas.
        auto parsed = nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
        if (parsed.is_object()) {
            return parsed;
        }
    } catch (const nlohmann::json::exception&) {
        // Damaged: read as empty, like a missing file.
    }
    return nlohmann::ordered_json::object();
}

JsonSettingsService::JsonSettingsService(const QString& folder, QObject* parent) : QObject(parent)
{
    if (!QDir().mkpath(folder)) {
        throw FileSystemError(errorText(QStringLiteral("cannot create folder"), folder,
                                        QStringLiteral("permission denied or not a folder"))
                                  .toStdString());
    }
    file_ = settingsFile(folder);
    values_ = loadValues(file_);
}

std::optional<QString> JsonSettingsService::getString(const QString& key) const
{
    return stringValue(values_, key);
}

std::optional<QString> JsonSettingsService::readString(const QString& folder, const QString& key)
{
    return stringValue(loadValues(settingsFile(folder)), key);
}

QFuture<void> JsonSettingsService::setString(const QString& key, const QString& value)
{
    values_[key.toStdString()] = value.toStdString();
    QPromise<void>& promise = pending_.emplace_back();
    promise.start();
    QFuture<void> future = promise.future();
    if (pending_.size() == 1) {
        QMetaObject::invokeMethod(this, &JsonSettingsService::writeNext, Qt::QueuedConnection);
    }
    return future;
}

void JsonSettingsService::writeNext()
{
    if (pending_.empty()) {
        return;
    }
    QPromise<void> promise = std::move(pending_.front());
    pending_.pop_front();

    const std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    const QString tmp = file_ + QStringLiteral(".tmp");
    try {
        writeFileSynced(tmp, QByteArray::fromStdString(text));
        // std::filesystem::rename replaces the target in one step on POSIX and Windows alike;
        // QFile::rename refuses to replace.
        std::error_code renamed;
        std::filesystem::rename(QFileInfo(tmp).filesystemFilePath(), QFileInfo(file_).filesystemFilePath(),
                                renamed);
        if (renamed) {
            // Some file systems refuse to rename over a file: copy, then drop the temporary file.
            const QString reason = QString::fromStdString(renamed.message());
            QFile::remove(file_);
            if (!QFile::copy(tmp, file_) || !QFile::remove(tmp)) {
                throw FileSystemError(
                    errorText(QStringLiteral("cannot replace"), file_, reason).toStdString());
            }
        }
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();

    if (!pending_.empty()) {
        QMetaObject::invokeMethod(this, &JsonSettingsService::writeNext, Qt::QueuedConnection);
    }
}

} // namespace vantrel
