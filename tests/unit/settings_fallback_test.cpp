/*
 * Checks which settings store openSettingsStore hands back, and what it prints, depending on
 * whether the data folder can be created. A usable path must give the file store silently; a
 * blocked one must give the memory store and a single warning line on standard error. Each Blocked
 * case spoils an existing folder in its own way, and the parameterised test then opens a store
 * there, uses it and compares the disk before and after. A last test puts control characters into
 * the path to see how the warning prints them. Standard error is captured only around the call, so
 * nothing else mixes into the text.
 */
#include "app/bootstrap/vantrel_bootstrap.h"
#include "services/settings/json_settings_service.h"
#include "services/settings/memory_settings_service.h"
#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <unistd.h>

using vantrel::VantrelBootstrap;

namespace {

TEST(OpenSettingsStore, AFolderThatCanBeMadeGivesTheFileStore)
{
    QTemporaryDir dir;
    // Neither level exists yet, so the call has to create both.
    const QString folder = dir.filePath(QStringLiteral("Vantrel/ampora"));
    testing::internal::CaptureStderr();
    const auto store = VantrelBootstrap::openSettingsStore(folder);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(dynamic_cast<vantrel::JsonSettingsService*>(store.get()), nullptr);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// `block` receives the existing, empty folder "data" in the temporary folder and has to leave it
// unusable. `underneath` is relative to the temporary folder, not to "data".
struct Blocked {
    const char* story;
    // Makes `parent` such that `parent`/Vantrel/ampora cannot be created; returns false when it cannot.
    bool (*block)(const QString& parent);
    const char* underneath; // where the data folder goes, under the temporary folder
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Blocked; failures then show the story instead of raw bytes.
void PrintTo(const Blocked& blocked, std::ostream* os)
{
    *os << blocked.story;
}

class OpenSettingsStoreFallback : public ::testing::TestWithParam<Blocked> {};

TEST_P(OpenSettingsStoreFallback, KeepsSettingsInMemoryAndSaysSoOnce)
{
    QTemporaryDir dir;
    const QString parent = dir.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(parent));
    if (!GetParam().block(parent)) {
        GTEST_SKIP() << "this user can write into a read-only folder";
    }
    const QString folder = dir.filePath(QString::fromUtf8(GetParam().underneath));
    // Hidden and system entries count too, so a stray dot file would show. It lists the top level
    // only, which is why `parent` gets its own check further down.
    const auto listing = [&] {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    };
    const QStringList before = listing();

    testing::internal::CaptureStderr();
    const auto store = VantrelBootstrap::openSettingsStore(folder);
    const std::string said = testing::internal::GetCapturedStderr();

    ASSERT_NE(dynamic_cast<vantrel::MemorySettingsService*>(store.get()), nullptr);
    EXPECT_TRUE(said.starts_with("Settings will not be kept after this run: ")) << said;
    EXPECT_NE(said.find(QDir::toNativeSeparators(folder).toStdString()), std::string::npos) << said;
    // Exactly one newline, together with the check that the text ends in it, means the warning is
    // one whole line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(said.ends_with("\n"));

    QFuture<void> written = store->setString(QStringLiteral("themeMode"), QStringLiteral("dark"));
    // The write must be complete on return, with no event loop running. waitForFinished would
    // rethrow an exception stored in the future.
    EXPECT_TRUE(written.isFinished());
    EXPECT_NO_THROW(written.waitForFinished());
    EXPECT_EQ(store->getString(QStringLiteral("themeMode")), QStringLiteral("dark"));
    EXPECT_FALSE(store->getString(QStringLiteral("locale")));
    EXPECT_EQ(listing(), before);
    // Either the read-only folder is still empty, or the regular file put in its place is still a
    // file.
    EXPECT_TRUE(QDir(parent).isEmpty() || QFileInfo(parent).isFile());

    // Comes last because the checks need the block in place; write access is back before the
    // temporary folder is cleaned up.
    QFile::setPermissions(parent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenSettingsStoreFallback,
    ::testing::Values(Blocked{"under a read-only parent",
                              [](const QString& parent) {
                                  QFile::setPermissions(parent, QFile::ReadOwner | QFile::ExeOwner);
                                  // access() gives -1 for an ordinary user, so the case runs. A
                                  // user whom permissions do not stop, such as root, gets 0, and
                                  // the test is skipped.
                                  return ::access(QFile::encodeName(parent).constData(), W_OK) != 0;
                              },
                              "data/Vantrel/ampora"},
                      Blocked{"a regular file in its place",
                              [](const QString& parent) {
                                  // The folder is still empty, so rmdir succeeds and frees the
                                  // name for the file.
                                  QDir().rmdir(parent);
                                  QFile f(parent);
                                  return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
                              },
                              "data"},
                      Blocked{"a regular file where a parent goes",
                              [](const QString& parent) {
                                  // Here the file stands two levels above the wanted folder, so
                                  // creation already fails on the way down.
                                  QDir().rmdir(parent);
                                  QFile f(parent);
                                  return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
                              },
                              "data/Vantrel/ampora"}),
    [](const auto& param) {
        std::string name;
        for (const char c : std::string(param.param.story)) {
            // Test names may hold only letters, digits and underscores: "under a read-only parent"
            // becomes "under_a_read_only_parent". The cast matters because isalnum is undefined
            // for negative char values.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(OpenSettingsStore, TheWarningCannotSteerTheTerminal)
{
    QTemporaryDir dir;
    testing_support::writeFile(dir.filePath(QStringLiteral("file")), "x");
    // "file" is a regular file, so nothing can be created below it and the warning has to print
    // this path.
    const QString folder = dir.filePath(
        QStringLiteral("file/a\nb\x1b[31mc\u202Ed")); // newline, an escape sequence, a bidi override

    testing::internal::CaptureStderr();
    (void)VantrelBootstrap::openSettingsStore(folder);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
    EXPECT_EQ(said.find("\u202E"), std::string::npos) << said;
    // The escape character and the bidi override each turn into U+FFFD while the text around them
    // stays, so the path remains recognisable.
    EXPECT_NE(said.find("b\uFFFD[31mc\uFFFDd"), std::string::npos) << said;
}

} // namespace
