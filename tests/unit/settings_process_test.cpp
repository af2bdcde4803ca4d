// The settings file as real processes see it: writers killed at random moments, two writers at once, and
// writers that meet a read-only folder, a full disk or a folder in the file's place.

#include "services/settings/json_settings_service.h"
#include "settings_state.h"
#include "test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

using settings_state::State;
using vantrel::JsonSettingsService;

namespace {

// A settings_writer process; its standard output comes through a pipe, its error goes to a file.
class Writer {
public:
    Writer(const QTemporaryDir& dir, const QString& name, std::vector<std::string> args)
        : err_(dir.filePath(name + QStringLiteral(".err")))
    {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
            return;
        }
        out_ = pipe[0];
        args.insert(args.begin(), SETTINGS_WRITER);
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const QByteArray err = QFile::encodeName(err_);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        if (spawned != 0) {
            pid_ = -1;
            ADD_FAILURE() << "cannot start " << SETTINGS_WRITER << ": " << std::strerror(spawned);
        }
    }
    ~Writer()
    {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            (void)wait();
        }
        if (out_ >= 0) {
            ::close(out_);
        }
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void kill() const { ::kill(pid_, SIGKILL); }

    // The wait status once it has ended; nothing while it runs (when `block` is false).
    std::optional<int> wait(bool block = true)
    {
        if (!status_ && pid_ > 0) {
            int status = 0;
            if (::waitpid(pid_, &status, block ? 0 : WNOHANG) == pid_) {
                status_ = status;
            }
        }
        return status_;
    }

    // Waits until the store has loaded; false when the writer ended before.
    bool waitReady()
    {
        while (!printed_.startsWith("ready\n")) {
            char chunk[64];
            const ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false;
            }
            printed_.append(chunk, n);
        }
        return true;
    }

    // What it printed after "ready", once it has ended.
    [[nodiscard]] QByteArray out()
    {
        if (status_) {
            char chunk[4096];
            ssize_t n = 0;
            while ((n = ::read(out_, chunk, sizeof chunk)) > 0) {
                printed_.append(chunk, n);
            }
        }
        return printed_.startsWith("ready\n") ? printed_.mid(6) : printed_;
    }
    [[nodiscard]] QByteArray err() const { return read(err_); }

private:
    [[nodiscard]] static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    int out_ = -1;
    QByteArray printed_;
    QString err_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

[[nodiscard]] QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file's bytes, or nothing while it does not exist.
[[nodiscard]] std::optional<QByteArray> existingFileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return f.readAll();
}

// The state a settings file holds, or a failure naming what is wrong with it.
[[nodiscard]] testing::AssertionResult holdsAState(const QByteArray& bytes, State* state)
{
    const auto json = nlohmann::ordered_json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return testing::AssertionFailure() << "not a JSON object: " << bytes.left(200).toStdString();
    }
    const auto text = [&](const QString& key) -> std::optional<QString> {
        const auto it = json.find(key.toStdString());
        return it != json.end() && it->is_string() ? std::optional(QString::fromStdString(*it))
                                                   : std::nullopt;
    };
    const auto decoded =
        settings_state::decode(text(settings_state::kCounterKey), text(settings_state::kCheckKey));
    if (!decoded) {
        return testing::AssertionFailure() << "not one state: " << bytes.left(200).toStdString();
    }
    *state = *decoded;
    return testing::AssertionSuccess();
}

[[nodiscard]] std::optional<State> loadedState(const QString& folder)
{
    const JsonSettingsService settings(folder);
    return settings_state::decode(settings.getString(settings_state::kCounterKey),
                                  settings.getString(settings_state::kCheckKey));
}

class SettingsProcess : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder())); }

    [[nodiscard]] QString folder() const { return dir_.filePath(QStringLiteral("ampora")); }
    [[nodiscard]] QString file() const { return folder() + QStringLiteral("/settings.json"); }

    QTemporaryDir dir_;
};

TEST_F(SettingsProcess, AWriterKilledAtAnyMomentLeavesTheLastStateItWroteWhole)
{
    // AMPORA_KILL_SEED replays a failed run.
    const unsigned seed = qEnvironmentVariableIsSet("AMPORA_KILL_SEED")
                              ? qEnvironmentVariable("AMPORA_KILL_SEED").toUInt()
                              : std::random_device{}();
    SCOPED_TRACE("AMPORA_KILL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    // Up to a few writes' time (each a few milliseconds of fsync) after the store has loaded.
    std::uniform_int_distribution<int> delayMicroseconds(0, 60'000);

    constexpr int kKills = 300;
    std::uint64_t last = 0;
    int advanced = 0;
    int midWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Writer writer(dir_, QStringLiteral("killed"),
                      {folder().toStdString(), "--states", "0", "--writer", "k"});
        // The delay counts from the loaded store, not from the start: on a busy machine a start alone can
        // take longer than every delay, and kills before any write would prove nothing.
        ASSERT_TRUE(writer.waitReady())
            << "the writer ended before its store loaded: " << writer.err().toStdString();
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        writer.kill();
        const std::optional<int> status = writer.wait();
        ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL)
            << "the writer ended by itself: " << writer.err().toStdString();

        // A temporary file left behind: the kill came between its creation and its rename.
        midWrite += QFileInfo::exists(file() + QStringLiteral(".tmp")) ? 1 : 0;
        if (!QFileInfo::exists(file())) {
            ASSERT_EQ(last, 0U) << "a stored state went missing";
            continue;
        }
        State state;
        ASSERT_TRUE(holdsAState(fileBytes(file()), &state));
        EXPECT_EQ(state.writer, QStringLiteral("k"));
        ASSERT_GE(state.counter, last) << "a later state was lost";
        advanced += state.counter > last ? 1 : 0;
        last = state.counter;

        const auto loaded = loadedState(folder());
        ASSERT_TRUE(loaded) << "the store did not load the file";
        EXPECT_EQ(loaded->counter, state.counter);
    }
    // Kills that all came before the first write would prove nothing.
    EXPECT_GT(advanced, kKills / 10);
    std::printf("%d kills survived: %d after a new state, %d in the middle of a write; %llu states written\n",
                kKills, advanced, midWrite, static_cast<unsigned long long>(last));
}

TEST_F(SettingsProcess, TwoWritersAtOnceNeverLeaveATornFileAndTheLastWriteWins)
{
    constexpr int kStates = 250;
    // Back-to-back writes would let one writer hold the lock all the time on a busy machine and starve the
    // other into its time limit; a window's writes follow clicks, so each writer pauses between them.
    Writer first(
        dir_, QStringLiteral("a"),
        {folder().toStdString(), "--states", std::to_string(kStates), "--writer", "a", "--pause", "2"});
    Writer second(
        dir_, QStringLiteral("b"),
        {folder().toStdString(), "--states", std::to_string(kStates), "--writer", "b", "--pause", "2"});

    // Each writer's own states only ever go forward, however the two interleave.
    std::map<QString, std::uint64_t> latest;
    int reads = 0;
    while (!first.wait(false) || !second.wait(false)) {
        const std::optional<QByteArray> bytes = existingFileBytes(file());
        if (!bytes) {
            continue; // nothing written yet
        }
        State state;
        ASSERT_TRUE(holdsAState(*bytes, &state)) << "after " << reads << " reads";
        ASSERT_GE(state.counter, latest[state.writer]) << state.writer.toStdString() << " went back";
        latest[state.writer] = state.counter;
        ++reads;
    }
    for (Writer* writer : {&first, &second}) {
        const std::optional<int> status = writer->wait();
        ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << writer->err().toStdString();
    }
    // Both took turns while the other was writing, or the test proved nothing.
    EXPECT_EQ(latest.size(), 2U) << "only one writer was seen in " << reads << " reads";

    // Each printed its last state; the file holds one of them whole, never an earlier one.
    State final;
    ASSERT_TRUE(holdsAState(fileBytes(file()), &final));
    const QByteArray finalLine = final.writer.toUtf8() + ' ' + QByteArray::number(final.counter) + '\n';
    EXPECT_TRUE(first.out() == finalLine || second.out() == finalLine)
        << "file: " << finalLine.toStdString() << "a: " << first.out().toStdString()
        << "b: " << second.out().toStdString();
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".tmp")));
    const auto loaded = loadedState(folder());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->counter, final.counter);
    std::printf("%d reads while two writers wrote %d states each\n", reads, kStates);
}

// A write that cannot happen fails through its completion, and what was stored stays as it was.
TEST_F(SettingsProcess, AWriteThatCannotHappenFailsAndKeepsWhatWasStored)
{
    // Larger than the error message, which goes to a file under the same size limit.
    const QByteArray stored =
        "{\n  \"themeMode\": \"dark\",\n  \"note\": \"" + QByteArray(2000, 'n') + "\"\n}";
    const struct {
        const char* story;
        std::vector<std::string> options;
        bool seedFile; // false: a folder stands where the file goes
        const char* reason;
    } cases[] = {
        {"read-only data folder", {"--read-only-view"}, true, "Read-only file system"},
        // Smaller than the new file, so the write runs out of room part way.
        {"full disk", {"--file-size-limit", "2030"}, true, "File too large"},
        {"settings path is a folder", {}, false, "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        ASSERT_TRUE(QDir(folder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(folder()));
        if (c.seedFile) {
            testing_support::writeFile(file(), stored);
        } else {
            ASSERT_TRUE(QDir().mkpath(file()));
        }

        std::vector<std::string> args{folder().toStdString(), "--set", "locale", "de"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        Writer writer(dir_, QStringLiteral("failing"), args);
        const std::optional<int> status = writer.wait();
        ASSERT_TRUE(status && WIFEXITED(*status)) << writer.err().toStdString();
        if (WEXITSTATUS(*status) == 77) {
            std::printf("skipped \"%s\": %s", c.story, writer.err().constData());
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(*status), 1) << writer.err().toStdString();
        const std::string said = writer.err().toStdString();
        EXPECT_NE(said.find("cannot write \"" + file().toStdString() + "\": " + c.reason), std::string::npos)
            << said;

        const JsonSettingsService after(folder());
        EXPECT_FALSE(after.getString(QStringLiteral("locale")));
        if (c.seedFile) {
            EXPECT_EQ(fileBytes(file()), stored);
            EXPECT_EQ(after.getString(QStringLiteral("themeMode")), QStringLiteral("dark"));
        } else {
            EXPECT_TRUE(QFileInfo(file()).isDir());
        }
        // A partial temporary file would keep a full disk full.
        EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".tmp")));
    }
}

} // namespace
