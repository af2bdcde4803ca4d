#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quillmoss {

// The runner's own options. Every other argument belongs to the application, which takes none, so it is
// ignored rather than refused.
struct RunnerOptions {
    std::optional<QString> screenshot;
    std::optional<QString> screenshotSize;
    bool help = false;
    // Set when one of our own options is misused (a value missing); the run is then a usage error.
    std::optional<QString> error;
    QString helpText;
};

// Reads our options from `arguments` (the program name first).
[[nodiscard]] RunnerOptions runnerOptions(const QStringList& arguments);

} // namespace quillmoss
