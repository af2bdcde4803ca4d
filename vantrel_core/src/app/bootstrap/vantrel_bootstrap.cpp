#include "app/bootstrap/vantrel_bootstrap.h"

#include "services/settings/json_settings_service.h"
#include "services/settings/memory_settings_service.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

#ifdef Q_OS_WIN
#include "app/bootstrap/win32/process_environment.h"
#endif

namespace vantrel {
namespace {

#ifndef Q_OS_WIN
[[nodiscard]] std::optional<QString> environmentValue(const char* name)
{
    if (!qEnvironmentVariableIsSet(name)) {
        return std::nullopt;
    }
    return qEnvironmentVariable(name);
}
#endif

// Exactly one separator between the parts, whatever `left` ends with; an empty `left` adds nothing,
// so an empty base gives a relative path.
[[nodiscard]] QString joinPath(const QString& left, const QString& right, DataFolderInputs::Style style)
{
    if (left.isEmpty()) {
        return right;
    }
    const bool windows = style == DataFolderInputs::Style::windows;
    const QChar separator = windows ? u'\\' : u'/';
    const auto isSeparator = [windows](QChar c) { return c == u'/' || (windows && c == u'\\'); };
    qsizetype end = left.size();
    while (end > 0 && isSeparator(left[end - 1])) {
        --end;
    }
    return left.left(end) + separator + right;
}

// The folder comes from the environment: nothing in it may steer the terminal or break the line, and a
// huge value is cut.
[[nodiscard]] QString terminalSafe(const QString& text)
{
    constexpr qsizetype kMaxLength = 2000;
    QString safe;
    safe.reserve(std::min(text.size(), kMaxLength) + 1);
    for (const QChar c : text) {
        if (safe.size() >= kMaxLength) {
            safe.append(QChar(0x2026));
            break;
        }
        // Control characters, and format characters such as the bidirectional overrides.
        const bool hidden = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        safe.append(hidden ? QChar(QChar::ReplacementCharacter) : c);
    }
    return safe;
}

} // namespace

DataFolderInputs DataFolderInputs::fromProcess()
{
    DataFolderInputs inputs;
#ifdef Q_OS_WIN
    // Straight from the system: names without regard to case, an empty value told apart from none.
    const auto qt = [](const std::optional<std::u16string>& text) -> std::optional<QString> {
        return text ? std::optional<QString>(QString::fromStdU16String(*text)) : std::nullopt;
    };
    inputs.style = Style::windows;
    inputs.dataDirOverride = qt(win32::environmentVariable(L"VANTREL_DATA_DIR"));
    inputs.userBase = qt(win32::environmentVariable(L"APPDATA"));
    inputs.tempFolder = QString::fromStdU16String(win32::temporaryFolder());
#else
    inputs.dataDirOverride = environmentValue("VANTREL_DATA_DIR");
    inputs.tempFolder = QDir::toNativeSeparators(QDir::tempPath());
    // No APPDATA here: the configuration folder (~/.config) keeps the settings across reboots and
    // private to the user, which the shared temporary folder would not.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty()) {
        inputs.userBase = config;
    }
#endif
    return inputs;
}

QString VantrelBootstrap::settingsDirectory(const QString& appId)
{
    return settingsDirectory(appId, DataFolderInputs::fromProcess());
}

QString VantrelBootstrap::settingsDirectory(const QString& appId, const DataFolderInputs& inputs)
{
    QString base;
    if (inputs.dataDirOverride && !inputs.dataDirOverride->isEmpty()) {
        base = *inputs.dataDirOverride;
    } else {
        base = joinPath(inputs.userBase.value_or(inputs.tempFolder), QStringLiteral("Vantrel"), inputs.style);
    }
    return joinPath(base, appId, inputs.style);
}

std::shared_ptr<SettingsService> VantrelBootstrap::openSettingsStore(const QString& folder)
{
    try {
        return std::make_shared<JsonSettingsService>(folder);
    } catch (const FileSystemError& e) {
        const QString line = QStringLiteral("Settings will not be kept after this run: ") +
                             terminalSafe(QString::fromUtf8(e.what())) + u'\n';
        std::fputs(line.toUtf8().constData(), stderr);
        std::fflush(stderr);
        return std::make_shared<MemorySettingsService>();
    }
}

} // namespace vantrel
