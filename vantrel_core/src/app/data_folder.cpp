#include "app/data_folder.h"

#include <QDir>

#ifdef Q_OS_WIN
#include "app/win32/process_environment.h"
#else
#include "platform/xdg_folders.h"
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
    if (const QString config = xdgBaseFolder("XDG_CONFIG_HOME", u".config"); !config.isEmpty()) {
        inputs.userBase = config;
    }
#endif
    return inputs;
}

QString dataFolder(const QString& appId)
{
    return dataFolder(appId, DataFolderInputs::fromProcess());
}

QString dataFolder(const QString& appId, const DataFolderInputs& inputs)
{
    QString base;
    if (inputs.dataDirOverride && !inputs.dataDirOverride->isEmpty()) {
        base = *inputs.dataDirOverride;
    } else {
        base = joinPath(inputs.userBase.value_or(inputs.tempFolder), QStringLiteral("Vantrel"), inputs.style);
    }
    return joinPath(base, appId, inputs.style);
}

} // namespace vantrel
