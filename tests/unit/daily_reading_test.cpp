// The daily reading the window offers: found where its timer is installed, turned on through systemctl.
#include "logic/models/report_errors.h"
#include "logic/platform/daily_reading.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ampora;

namespace {

// The steps build on one another in a single temporary folder: the timer must still be absent for
// the first check, and script() must have written a systemctl before enable() can run one.
TEST(DailyReading, OfferedWhereInstalledAndTurnedOnBySystemctl)
{
    QTemporaryDir dir;
    const QString units = dir.filePath(QStringLiteral("units"));
    const QString config = dir.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(units) && QDir().mkpath(config));
    const QString systemctl = dir.filePath(QStringLiteral("systemctl"));
    // Each call rewrites the same path, so one `daily` meets every behaviour in turn; without the
    // execute bit the file could not be started as a program.
    const auto script = [&](const QByteArray& body) {
        testing_support::writeFile(systemctl, "#!/bin/sh\n" + body);
        QFile::setPermissions(systemctl, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const DailyReading daily({.systemctl = systemctl, .unitFolders = {units}, .configFolder = config});
    EXPECT_FALSE(daily.installed());
    testing_support::writeFile(units + QStringLiteral("/ampora-record.timer"), "[Timer]\n");
    EXPECT_TRUE(daily.installed());
    EXPECT_FALSE(daily.enabled());

    // systemctl's own words, with what a terminal would obey shown instead.
    script("echo 'Failed to connect to bus: No medium found\x1b[2J' >&2\nexit 1\n");
    try {
        testing_support::run(daily.enable());
        ADD_FAILURE() << "a failing systemctl is a failure";
    } catch (const PlatformError& e) {
        // The single escape byte 0x1b comes back as four visible characters, and the newline that
        // echo adds is gone.
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Failed to connect to bus: No medium found\\x1b[2J"));
    }

    // A program that will not stop talking costs no more than the start of what it says.
    script("head -c 4000000 /dev/zero | tr '\\0' x\nexit 1\n");
    try {
        testing_support::run(daily.enable());
        ADD_FAILURE() << "a failing systemctl is a failure";
    } catch (const PlatformError& e) {
        // This script writes only to standard output, yet its text still becomes the message: 2048
        // of the 4 000 000 bytes.
        EXPECT_EQ(std::string(e.what()), std::string(2048, 'x'));
    }

    const QString wants = config + QStringLiteral("/timers.target.wants");
    // Any other arguments exit with 3, so a wrong command line makes enable() throw; the right one
    // leaves the link's file that enabled() then finds.
    script(QStringLiteral("[ \"$*\" = '--user enable --now ampora-record.timer' ] || exit 3\nmkdir -p '%1' "
                          "&& touch '%1/ampora-record.timer'\n")
               .arg(wants)
               .toUtf8());
    testing_support::run(daily.enable());
    EXPECT_TRUE(daily.enabled());

    // Nothing was ever written at this path, so a program that cannot start must give the same
    // error type as one that fails.
    const DailyReading missing({.systemctl = dir.filePath(QStringLiteral("none")), .unitFolders = {units}});
    EXPECT_THROW(testing_support::run(missing.enable()), PlatformError);
}

} // namespace
