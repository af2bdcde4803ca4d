#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace quillmoss {

// The runner's own options. Every other argument belongs to the application, which takes none, so it is
// ignored rather than refused.
struct RunnerOptions {
    std::optional<QString> screenshot;
    std::optional<QString> screenshotSize;
    // Benchmark switches: quiet, and without them the window behaves as usual.
    bool exitAfterFirstResult = false;
    std::optional<std::chrono::milliseconds> idleProbe;
    std::optional<int> refreshProbe;
    bool help = false;
    // Set when one of our own options is misused (a value missing); the run is then a usage error.
    std::optional<QString> error;
    QString helpText;
};

// Reads our options from `arguments` (the program name first).
[[nodiscard]] RunnerOptions runnerOptions(const QStringList& arguments);

} // namespace quillmoss
