#include "app/bootstrap/vantrel_bootstrap.h"

#include "services/settings/json_settings_service.h"
#include "services/settings/memory_settings_service.h"

#include <algorithm>
#include <cstdio>

namespace vantrel {
namespace {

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
