#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <chrono>

namespace ampora {

// The user timer that keeps a reading a day, ampora-record.timer, where the installation put it: systemd's
// user units on a Linux desktop. Elsewhere no folder holds it, and it is never offered.
class DailyReading {
public:
    struct Options {
        QString systemctl = QStringLiteral("systemctl");
        // Where user units are looked for; empty: systemd's user search path.
        QStringList unitFolders = {};
        // Where an enabled user unit is linked: ~/.config/systemd/user; empty: that.
        QString configFolder = {};
        std::chrono::milliseconds limit = std::chrono::seconds(30);
    };

    DailyReading();
    explicit DailyReading(Options options);

    [[nodiscard]] bool installed() const;
    [[nodiscard]] bool enabled() const;
    // systemctl --user enable --now ampora-record.timer; PlatformError with systemctl's own words when it
    // fails.
    [[nodiscard]] QCoro::Task<void> enable() const;

    static inline const QString kUnit = QStringLiteral("ampora-record.timer");

private:
    Options options_;
};

} // namespace ampora
