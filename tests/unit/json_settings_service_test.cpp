/*
 * Exercises a settings store that answers from memory and saves itself as one JSON file in its
 * folder. A value set is visible at once, while the future returned by setString tells when the
 * file was written or why it was not. The tests plant damaged, huge, linked or locked entries,
 * construct the service on them, and then compare the exact bytes of the file. Through all of them
 * runs one rule: bad input reads as an empty store, and a failed write leaves the old file and the
 * new value in place.
 */
#include "message_capture.h"
#include "services/settings/json_settings_service.h"
#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using vantrel::FileSystemError;
using vantrel::JsonSettingsService;

namespace {

// Each test has a temporary folder of its own. The settings folder inside it is only named, so
// that the service can be seen to create it.
class JsonSettingsServiceOnDisk : public ::testing::Test {
protected:
    [[nodiscard]] QString folder() const { return dir_.filePath(QStringLiteral("Vantrel/ampora")); }
    [[nodiscard]] QString file() const { return folder() + QStringLiteral("/settings.json"); }

    // A file that cannot be opened gives empty bytes, which differ from any file the service is
    // expected to write here.
    [[nodiscard]] QByteArray fileBytes() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void seed(const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(folder()));
        testing_support::writeFile(file(), bytes);
    }

    // Waits for a write and rethrows its failure.
    static void await(QFuture<void> f)
    {
        // Events are processed while waiting, in turns of up to 50 ms. Blocking on the future
        // alone would keep a timer of the test from firing, and the lock test needs its timer to
        // release the lock.
        while (!f.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        // The future is finished by now; this call is what throws the exception stored in it.
        f.waitForFinished();
    }

    QTemporaryDir dir_;
};

TEST_F(JsonSettingsServiceOnDisk, FirstRunCreatesTheFolderButNoFileUntilTheFirstWrite)
{
    JsonSettingsService settings(folder());
    EXPECT_TRUE(QDir(folder()).exists());
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_FALSE(settings.getString(QStringLiteral("locale")));

    auto write = settings.setString(QStringLiteral("locale"), QStringLiteral("ru"));
    // The store answers with the new value before the file is written.
    EXPECT_EQ(settings.getString(QStringLiteral("locale")), QStringLiteral("ru"));
    await(write);
    // Exact bytes: two spaces of indent and no newline at the end.
    EXPECT_EQ(fileBytes(), QByteArray("{\n  \"locale\": \"ru\"\n}"));
    EXPECT_FALSE(QFile::exists(file() + QStringLiteral(".tmp")));
}

TEST_F(JsonSettingsServiceOnDisk, DamagedFilesGiveAnEmptyStoreAndAreReplacedWhole)
{
    // The parser is strict: comments and trailing commas count as damage, and so does valid JSON
    // that is not an object. The binary case passes its length because a zero byte would end a C
    // string.
    const std::pair<const char*, QByteArray> cases[] = {
        {"array", "[1, 2]"},
        {"bare text", "\"dark\""},
        {"invalid json", "{\"themeMode\": \"dark\""},
        {"trailing comma", "{\"themeMode\": \"dark\",}"},
        {"comment", "{/* x */ \"themeMode\": \"dark\"}"},
        {"invalid utf-8", "{\"themeMode\": \"d\xFF\"}"},
        {"binary", QByteArray("\x00\x01\x02", 3)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        seed(bytes);
        JsonSettingsService settings(folder());
        EXPECT_FALSE(settings.getString(QStringLiteral("themeMode")));
        EXPECT_EQ(fileBytes(), bytes); // untouched until written
        await(settings.setString(QStringLiteral("locale"), QStringLiteral("de")));
        // Only the new key is there: nothing is rescued from a damaged file.
        EXPECT_EQ(fileBytes(), QByteArray("{\n  \"locale\": \"de\"\n}"));
    }
}

// Values the service does not understand belong to someone else and must come back unchanged. A
// changed key keeps its place, a new one goes to the end.
TEST_F(JsonSettingsServiceOnDisk, KeepsUnknownKeysAndTheirOrderThroughEveryWrite)
{
    seed("{\"zeta\": [1, {\"a\": null}], \"themeMode\": 3, \"name\": \"Åsa \\\"Q\\\"\"}");
    JsonSettingsService settings(folder());
    EXPECT_FALSE(settings.getString(QStringLiteral("themeMode"))); // a number is not text
    EXPECT_EQ(settings.getString(QStringLiteral("name")), QStringLiteral("Åsa \"Q\""));

    // Both values are set before either write is awaited, so overlapping writes must still end
    // with both in the file.
    auto first = settings.setString(QStringLiteral("locale"), QStringLiteral("日本"));
    auto second = settings.setString(QStringLiteral("themeMode"), QStringLiteral("dark"));
    await(first);
    await(second);
    EXPECT_EQ(fileBytes(), QByteArray("{\n"
                                      "  \"zeta\": [\n    1,\n    {\n      \"a\": null\n    }\n  ],\n"
                                      "  \"themeMode\": \"dark\",\n"
                                      "  \"name\": \"Åsa \\\"Q\\\"\",\n"
                                      "  \"locale\": \"日本\"\n"
                                      "}"));
    JsonSettingsService reloaded(folder());
    EXPECT_EQ(reloaded.getString(QStringLiteral("locale")), QStringLiteral("日本"));
}

TEST_F(JsonSettingsServiceOnDisk, AFailedWriteReportsItsErrorKeepsTheValueAndTheNextWriteRecovers)
{
    JsonSettingsService settings(folder());
    // A folder where the temporary file must go makes the write fail even for root.
    ASSERT_TRUE(QDir().mkpath(file() + QStringLiteral(".tmp")));
    EXPECT_THROW(await(settings.setString(QStringLiteral("themeMode"), QStringLiteral("light"))),
                 FileSystemError);
    EXPECT_EQ(settings.getString(QStringLiteral("themeMode")), QStringLiteral("light"));

    // With the obstacle gone, the next write saves the whole store and not just its own key, so
    // the value from the failed write reaches the file too.
    ASSERT_TRUE(QDir(file() + QStringLiteral(".tmp")).removeRecursively());
    await(settings.setString(QStringLiteral("locale"), QStringLiteral("pl")));
    EXPECT_EQ(fileBytes(), QByteArray("{\n  \"themeMode\": \"light\",\n  \"locale\": \"pl\"\n}"));
}

TEST_F(JsonSettingsServiceOnDisk, WhatIsNotASmallRegularFileReadsAsEmptyWithoutWaiting)
{
    const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere"));
    // Each entry would hang, exhaust memory or pass the limit if read without a check. /dev/zero
    // has no end, a FIFO without a writer blocks the opener, and the sparse file claims 3 GiB. The
    // padded one is valid JSON of 65,536 spaces and 21 more bytes, so only its size speaks against
    // it.
    const struct {
        const char* name;
        std::function<void()> plant;
    } cases[] = {
        {"link to an endless device", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file())); }},
        {"FIFO without a writer",
         [&] {
             ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0) << std::strerror(errno);
         }},
        {"valid but past 64 KiB",
         [&] {
             testing_support::writeFile(file(),
                                        "{\"themeMode\": \"dark\"" + QByteArray(64 * 1024, ' ') + '}');
         }},
        {"link to a huge sparse file",
         [&] {
             QFile huge(elsewhere);
             ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
             ASSERT_TRUE(huge.resize(3LL * 1024 * 1024 * 1024));
             ASSERT_TRUE(QFile::link(elsewhere, file()));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(folder()));
        // Removing a link takes away the link and not its target, so the device stays as it is.
        QFile::remove(file());
        QFile::remove(elsewhere);
        c.plant();
        JsonSettingsService settings(folder());
        EXPECT_FALSE(settings.getString(QStringLiteral("themeMode")));
        // The next write replaces the entry itself, never what a link points at.
        await(settings.setString(QStringLiteral("locale"), QStringLiteral("de")));
        EXPECT_FALSE(QFileInfo(file()).isSymLink());
        EXPECT_EQ(fileBytes(), QByteArray("{\n  \"locale\": \"de\"\n}"));
    }
}

TEST_F(JsonSettingsServiceOnDisk, NestingAndSizeNeverCrashTheStartOrOutgrowWhatTheNextStartReads)
{
    // Gives as many closing brackets as opening ones, so a depth of 60 takes 120 bytes.
    const auto nested = [](int depth) -> QByteArray {
        return QByteArray(depth, '[') + QByteArray(depth, ']');
    };
    // Each row adds 121 bytes until 60 KiB are reached, just under the limit of 64. With the
    // object and the outer list, the nesting is 62 deep. Indented, the brackets would take far
    // more room than the 4 KiB left.
    QByteArray deepRows = "{\"themeMode\": \"dark\", \"rows\": [";
    while (deepRows.size() < 60 * 1024) {
        deepRows += nested(60) + ',';
    }
    deepRows += "[]]}";
    // Some 15,000 numbers of three characters each. Saved as read they would still fit, so passing
    // the limit rests on the writer spelling 1e5 out in a longer form.
    QByteArray numbers = "{\"themeMode\": \"dark\", \"n\": [";
    while (numbers.size() < 60 * 1024) {
        numbers += "1e5,";
    }
    numbers += "1]}";

    {
        SCOPED_TRACE("nested thousands deep: damaged, said so, and replaced by a small file");
        // 24,000 brackets are well below 64 KiB, so it is the depth and not the size that makes
        // this file damaged.
        seed("{\"themeMode\": \"dark\", \"x\": " + nested(12000) + '}');
        // The capture has to be in place before the service is built, or the warning would be
        // missed.
        testing_support::MessageCapture log;
        JsonSettingsService settings(folder());
        EXPECT_FALSE(settings.getString(QStringLiteral("themeMode")));
        ASSERT_EQ(log.messages().size(), 1);
        EXPECT_THAT(log.messages().first().toStdString(), testing::HasSubstr("is damaged"));
        await(settings.setString(QStringLiteral("locale"), QStringLiteral("de")));
        EXPECT_EQ(fileBytes(), QByteArray("{\n  \"locale\": \"de\"\n}"));
    }
    {
        SCOPED_TRACE("brackets inside a text are not nesting");
        // A depth check on the raw text has to know where a string ends. The escaped quote
        // followed by a brace catches one that takes the quote for the end.
        seed("{\"name\": \"" + QByteArray(200, '[') + "\\\"{\", \"themeMode\": \"dark\"}");
        JsonSettingsService settings(folder());
        EXPECT_EQ(settings.getString(QStringLiteral("themeMode")), QStringLiteral("dark"));
    }
    {
        SCOPED_TRACE("deep but allowed: written compactly when indenting would pass the limit, nothing lost");
        seed(deepRows);
        JsonSettingsService settings(folder());
        EXPECT_EQ(settings.getString(QStringLiteral("themeMode")), QStringLiteral("dark"));
        await(settings.setString(QStringLiteral("locale"), QStringLiteral("ja")));
        // The added entry is short, so a spare 32 bytes is enough for compact output and far too
        // little for indented.
        EXPECT_LE(fileBytes().size(), deepRows.size() + 32);
        JsonSettingsService reloaded(folder());
        EXPECT_EQ(reloaded.getString(QStringLiteral("themeMode")), QStringLiteral("dark"));
        EXPECT_EQ(reloaded.getString(QStringLiteral("locale")), QStringLiteral("ja"));
        // Compared after parsing, since the spacing of the two texts may differ.
        EXPECT_EQ(vantrel::parseSettings(fileBytes())["rows"], vantrel::parseSettings(deepRows)["rows"]);
    }
    {
        SCOPED_TRACE("what would pass the limit even compact is not written, and the failure says why");
        seed(numbers);
        JsonSettingsService settings(folder());
        try {
            await(settings.setString(QStringLiteral("locale"), QStringLiteral("ja")));
            ADD_FAILURE() << "a file the next start cannot read was written";
        } catch (const FileSystemError& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr("more than 64 KiB")) << e.what();
        }
        // The size is checked before the file is replaced: the old content stays, and the value
        // set lives on in memory only.
        EXPECT_EQ(fileBytes(), numbers);
        EXPECT_EQ(settings.getString(QStringLiteral("locale")), QStringLiteral("ja"));
    }
}

TEST_F(JsonSettingsServiceOnDisk, AWriteNeverFollowsALinkPlantedAtTheTemporaryFile)
{
    const QString victim = dir_.filePath(QStringLiteral("victim"));
    testing_support::writeFile(victim, "precious");
    JsonSettingsService settings(folder());
    // Planted after construction, so it is the write itself that has to deal with it.
    ASSERT_TRUE(QFile::link(victim, file() + QStringLiteral(".tmp")));

    await(settings.setString(QStringLiteral("locale"), QStringLiteral("fr")));
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("precious"));
    EXPECT_EQ(fileBytes(), QByteArray("{\n  \"locale\": \"fr\"\n}"));
    // exists() follows links and would also say no to a dangling one, so the next line asks about
    // the link itself.
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".tmp")));
    EXPECT_FALSE(QFileInfo(file() + QStringLiteral(".tmp")).isSymLink());
}

// Writers agree through a lock on the folder. A write waits for it up to a set time and then fails
// without touching the file.
TEST_F(JsonSettingsServiceOnDisk, AWriteWaitsForAnotherWritersLockAndFailsWhenItIsNeverReleased)
{
    const QByteArray stored("{\n  \"themeMode\": \"dark\"\n}");
    seed(stored);
    JsonSettingsService settings(folder());
    // flock locks of two opens conflict even within one process: this stands for another Ampora.
    int peer = ::open(QFile::encodeName(folder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(peer, 0);
    ASSERT_EQ(::flock(peer, LOCK_EX), 0);

    // A short wait keeps the test quick, as this lock is not released during the first write.
    settings.setLockWait(std::chrono::milliseconds(100));
    try {
        await(settings.setString(QStringLiteral("locale"), QStringLiteral("de")));
        ADD_FAILURE() << "a write went through another writer's lock";
    } catch (const FileSystemError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("kept the settings locked")) << e.what();
    }
    EXPECT_EQ(fileBytes(), stored);

    // A peer that lets go: the waiting write then goes through, with every value set meanwhile.
    settings.setLockWait(std::chrono::minutes(1));
    // Fires from the event loop that await runs. Closing the descriptor releases the lock, and
    // setting peer to -1 keeps it from being closed twice.
    QTimer::singleShot(50, [&] { ::close(std::exchange(peer, -1)); });
    await(settings.setString(QStringLiteral("themeMode"), QStringLiteral("light")));
    // Had the write gone ahead without waiting, peer would most likely still be open here.
    EXPECT_EQ(peer, -1);
    // The locale comes from the write that timed out: its value stayed in the store and is saved
    // along with the new one.
    EXPECT_EQ(fileBytes(), QByteArray("{\n  \"themeMode\": \"light\",\n  \"locale\": \"de\"\n}"));
    if (peer >= 0) {
        ::close(peer);
    }
}

// A path below a plain file cannot become a folder, whatever the user's rights, and the
// constructor says so at once instead of leaving it to the first write.
TEST_F(JsonSettingsServiceOnDisk, AFolderThatCannotBeCreatedFailsConstruction)
{
    testing_support::writeFile(dir_.filePath(QStringLiteral("plain-file")), "x");
    EXPECT_THROW(JsonSettingsService(dir_.filePath(QStringLiteral("plain-file/ampora"))), FileSystemError);
}

} // namespace
