#include "services/settings/json_settings_service.h"

#include "services/settings/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>
#include <utility>

namespace vantrel {
namespace {

Q_LOGGING_CATEGORY(lcSettings, "vantrel.settings")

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

// Our own values are two levels deep. The JSON library copies and frees values recursively, so a file
// nested thousands deep would overflow the stack; one this deep still has room for any other program's keys.
constexpr int kMaxSettingsDepth = 64;

[[nodiscard]] bool nestedDeeperThan(QByteArrayView bytes, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The members of the one JSON object the bytes hold, or nothing when they are anything else.
[[nodiscard]] std::optional<nlohmann::ordered_json> parseSettingsObject(QByteArrayView bytes)
{
    if (nestedDeeperThan(bytes, kMaxSettingsDepth)) {
        return std::nullopt;
    }
    try {
        // The parser rejects ill-formed UTF-8, comments and trailing commas.
        auto parsed = nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
        if (parsed.is_object()) {
            return parsed;
        }
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

// The stored map; a missing, unreadable, oversized or damaged file (a FIFO or a device in its place
// included) reads as an empty one. A file that is there but cannot be used is said once, since the next
// change replaces it.
[[nodiscard]] nlohmann::ordered_json loadValues(const QString& path, bool report)
{
    const auto read = readSmallRegularFile(path, kMaxSettingsBytes);
    if (!read) {
        if (report && QFileInfo::exists(path)) {
            qCWarning(lcSettings).noquote() << "settings file" << QDir::toNativeSeparators(path)
                                            << "is not a regular file of at most 64 KiB; it reads as empty"
                                               " and the next change replaces it";
        }
        return nlohmann::ordered_json::object();
    }
    auto values = parseSettingsObject(*read);
    if (!values) {
        if (report) {
            qCWarning(lcSettings).noquote()
                << "settings file" << QDir::toNativeSeparators(path)
                << "is damaged; it reads as empty and the next change replaces it";
        }
        return nlohmann::ordered_json::object();
    }
    return std::move(*values);
}

// The file's text: indented while that fits the size a reader accepts, else compact. Nothing when even that
// is too large, so that a write never leaves a file the next start would have to throw away.
[[nodiscard]] std::optional<std::string> settingsText(const nlohmann::ordered_json& values)
{
    for (const int indent : {2, -1}) {
        std::string text = values.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
        if (std::cmp_less_equal(text.size(), kMaxSettingsBytes)) {
            return text;
        }
    }
    return std::nullopt;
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
    return parseSettingsObject(bytes).value_or(nlohmann::ordered_json::object());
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
    values_ = loadValues(file_, true);
}

std::optional<QString> JsonSettingsService::getString(const QString& key) const
{
    return stringValue(values_, key);
}

std::optional<QString> JsonSettingsService::readString(const QString& folder, const QString& key)
{
    return stringValue(loadValues(settingsFile(folder), false), key);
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
        const auto text = settingsText(values_);
        if (!text) {
            throw FileSystemError(errorText(QStringLiteral("cannot write"), file_,
                                            QStringLiteral("the settings would take more than 64 KiB"))
                                      .toStdString());
        }
        if (const auto failure =
                folder.replaceFile(kFileName, kTemporaryName, QByteArray::fromStdString(*text))) {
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
