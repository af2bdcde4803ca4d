#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quillmoss {

// The runner's own options, and the reports to open: every other argument that is not an option (and every
// one after "--") names a report file or a folder of them, as a file manager's "Open with" passes them.
// Options that are not ours are ignored rather than refused.
struct RunnerOptions {
    QStringList reports;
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
