#include "services/settings/json_settings_service.h"

#include "services/settings/settings_file.h"

#include <QDir>
#include <QFile>
#include <QTimer>

namespace vantrel {
namespace {

[[nodiscard]] QString errorText(const QString& what, const QString& path, const QString& reason)
{
    return what + QStringLiteral(" \"") + QDir::toNativeSeparators(path) + QStringLiteral("\": ") + reason;
}

const auto kFileName = QStringLiteral("settings.json");
const auto kTemporaryName = QStringLiteral("settings.json.tmp");

// A peer's write takes milliseconds; polling this often keeps a wait short without spinning.
constexpr std::chrono::milliseconds kLockPoll{10};

[[nodiscard]] QString settingsFile(const QString& folder)
{
    return QDir::toNativeSeparators(folder + u'/' + kFileName);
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
    folder_ = folder;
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
    const LockedFolder folder(folder_);
    if (folder.attempt() == LockedFolder::Attempt::busy) {
        if (!lockDeadline_) {
            lockDeadline_.emplace(lockWait_);
        }
        // Waiting on a timer, not in a blocking call: the window keeps drawing while a peer writes.
        if (!lockDeadline_->hasExpired()) {
            QTimer::singleShot(kLockPoll, this, &JsonSettingsService::writeNext);
            return;
        }
    }
    lockDeadline_.reset();
    QPromise<void> promise = std::move(pending_.front());
    pending_.pop_front();

    try {
        switch (folder.attempt()) {
        case LockedFolder::Attempt::busy:
            throw FileSystemError(errorText(QStringLiteral("cannot write"), file_,
                                            QStringLiteral("another program kept the settings locked for ") +
                                                QString::number(lockWait_.count()) + QStringLiteral(" ms"))
                                      .toStdString());
        case LockedFolder::Attempt::failed:
            throw FileSystemError(
                errorText(QStringLiteral("cannot write"), file_, folder.failure()).toStdString());
        case LockedFolder::Attempt::held:
            break;
        }
        const std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        if (const auto failure =
                folder.replaceFile(kFileName, kTemporaryName, QByteArray::fromStdString(text))) {
            throw FileSystemError(errorText(QStringLiteral("cannot write"), file_, *failure).toStdString());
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
