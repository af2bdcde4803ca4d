#include "app/bootstrap/vantrel_bootstrap.h"

#include <QDir>
#include <QOperatingSystemVersion>
#include <QStandardPaths>

namespace vantrel {
namespace {

[[nodiscard]] std::optional<QString> environmentValue(const char* name)
{
    if (!qEnvironmentVariableIsSet(name)) {
        return std::nullopt;
    }
    return qEnvironmentVariable(name);
}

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
    inputs.dataDirOverride = environmentValue("VANTREL_DATA_DIR");
    inputs.tempFolder = QDir::toNativeSeparators(QDir::tempPath());
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows) {
        inputs.style = Style::windows;
        inputs.userBase = environmentValue("APPDATA");
    } else {
        // No APPDATA here: the configuration folder (~/.config) keeps the settings across reboots and
        // private to the user, which the shared temporary folder would not.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (!config.isEmpty()) {
            inputs.userBase = config;
        }
    }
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

} // namespace vantrel
