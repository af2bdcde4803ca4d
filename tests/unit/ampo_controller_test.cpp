/*
 * Tests how AmpoController moves between loading, ready and failed, reading it from a
 * ProviderContainer whose settings, locale sources and battery service are fakes. A test sets the
 * fake service's callbacks, runs a controller task to its end on the event loop, then compares the
 * state, the phases recorded from stateChanged and the counts of the other signals. The callbacks
 * run only when a task reaches them, so each must be in place before the task it is meant for. The
 * last test puts the real sysfs and powercfg services over temporary folders and scripts, and
 * checks how each failure is worded in three languages.
 */
#include "app/locale/vantrel_locale_controller.h"
#include "di/ampora_providers.h"
#include "locale_fakes.h"
#include "logic/controller/momentary_watch.h"
#include "logic/report/powercfg_report_service.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "test_support.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace ampora;

namespace {

// A service whose outcome the test chooses; it yields to the event loop first, as a real load does.
class FakeReportService final : public BatteryReportService {
public:
    // By default a load gives a report without batteries, a momentary read returns what it was
    // given, the history is empty and opening does nothing, so a test sets only the outcome it is
    // about. A callback that throws stands for a failing service.
    std::function<BatteryReportData()> onLoad = [] { return BatteryReportData{}; };
    std::function<BatteryReportData(BatteryReportData)> onMomentary = [](BatteryReportData last) {
        return last;
    };
    std::function<void()> onOpen = [] {};
    std::function<std::vector<BatteryHistory>()> onHistory = [] { return std::vector<BatteryHistory>{}; };
    // Raised as a read begins, before its wait, so a read still under way already counts. Mutable
    // because the read is a const method.
    mutable int momentaryReads = 0;

    QCoro::Task<BatteryReportData> load() const override
    {
        // The wait suspends the coroutine and gives the caller an unfinished task, which is what
        // lets tests start other work in between. The outcome is chosen only after the wait, by
        // whichever onLoad is set at that moment.
        QTimer timer;
        timer.start(1);
        co_await timer;
        co_return onLoad();
    }

    QCoro::Task<BatteryReportData> readMomentary(BatteryReportData last) const override
    {
        ++momentaryReads;
        QTimer timer;
        timer.start(1);
        co_await timer;
        // The callback gets the report handed over when the read began, even if the controller has
        // loaded a newer one during the wait.
        co_return onMomentary(std::move(last));
    }

    // Ignores the report, so the histories returned are the same whichever batteries were loaded.
    QCoro::Task<std::vector<BatteryHistory>> readHistory(const BatteryReportData&) const override
    {
        QTimer timer;
        timer.start(1);
        co_await timer;
        co_return onHistory();
    }

    // Unlike the other calls this one has no wait: onOpen runs, and may throw, without a return to
    // the event loop.
    QCoro::Task<void> openFullReport() const override
    {
        onOpen();
        co_return;
    }
};

// Tells the watch of a power change when the test says so.
class FakePowerEvents final : public PowerEvents {
public:
    void fire() { Q_EMIT changed(); }
};

// GoogleTest builds a new fixture for each test, so the container, the controller and the recorded
// phases start afresh and no test sees the state of another.
class AmpoControllerRun : public ::testing::Test {
protected:
    AmpoControllerRun()
    {
        // Keeps the phase at each stateChanged, so a test can check the phases passed through and
        // not just the last one. Changes told through momentaryChanged or historiesChanged leave
        // no entry here.
        QObject::connect(&controller(), &AmpoController::stateChanged,
                         [this] { phases_.push_back(controller().phase()); });
    }

    AmpoController& controller() { return container_.read(ampoProvider); }

    // Must stay declared before container_: members are initialised in declaration order, and the
    // container's list copies this pointer.
    std::shared_ptr<FakeReportService> service_ = std::make_shared<FakeReportService>();
    // A failure is worded in the language the run speaks: English here.
    vantrel::ProviderContainer container_{{
        {vantrel::appSpecProvider, std::make_shared<vantrel::AppSpec>(amporaAppSpec())},
        {vantrel::settingsServiceProvider,
         std::shared_ptr<vantrel::SettingsService>(std::make_shared<testing_support::FakeSettings>())},
        {vantrel::localeSourcesProvider,
         std::shared_ptr<vantrel::LocaleSources>(std::make_shared<testing_support::FakeLocaleSources>())},
        {batteryReportServiceProvider, std::shared_ptr<BatteryReportService>(service_)},
    }};
    std::vector<AmpoPhase> phases_;
};

TEST_F(AmpoControllerRun, StartsLoadingAndEndsReadyWithTheReport)
{
    // The state is loading before anything has asked for a load; there is no separate idle phase
    // to handle.
    EXPECT_EQ(controller().state(), AmpoState::loading);
    BatteryReportData report;
    report.productName = QStringLiteral("X1");
    report.batteries.push_back(BatteryInfo{.manufacturer = QStringLiteral("SMP"),
                                           .chemistry = {},
                                           .designCapacity = 50000,
                                           .fullChargeCapacity = 43000,
                                           .cycleCount = 7});
    // The lambda holds its own copy of the report, so the comparison below is between two separate
    // objects.
    service_->onLoad = [report] { return report; };

    testing_support::run(controller().load());
    EXPECT_EQ(controller().state().phase, AmpoPhase::ready);
    EXPECT_EQ(controller().state().data, report);
    EXPECT_FALSE(controller().state().error);
}

TEST_F(AmpoControllerRun, NoBatteryIsReadyNotFailed)
{
    // The default onLoad returns a report without batteries. The state must then hold data that is
    // present but empty, which is what tells this PC from one whose reading failed.
    testing_support::run(controller().load());
    EXPECT_EQ(controller().phase(), AmpoPhase::ready);
    EXPECT_FALSE(controller().state().data->hasBatteries());
}

TEST_F(AmpoControllerRun, EveryFailureEndsFailedWithItsTextAndARetryPassesThroughLoading)
{
    // Each case pairs what the load throws with the text the user sees. The last throws a plain
    // int, which no handler for std::exception would catch, and must still end in failed with a
    // fixed text.
    const std::pair<std::function<BatteryReportData()>, QString> cases[] = {
        {[]() -> BatteryReportData {
             throw BatteryReportException(QStringLiteral("powercfg exited with 1 and produced no report"));
         },
         QStringLiteral("powercfg exited with 1 and produced no report")},
        {[]() -> BatteryReportData {
             throw PlatformError(QStringLiteral("cannot start powercfg: not found"));
         },
         QStringLiteral("cannot start powercfg: not found")},
        {[]() -> BatteryReportData { throw 42; }, QStringLiteral("unknown error")},
    };
    for (const auto& [fail, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        service_->onLoad = fail;
        // Drops the phases of the case before, so the list checked below belongs to this load
        // alone: loading first, then failed.
        phases_.clear();
        testing_support::run(controller().load());
        // Compares the whole state, so a failed load must also leave no report behind.
        EXPECT_EQ(
            controller().state(),
            (AmpoState{.phase = AmpoPhase::failed, .data = std::nullopt, .error = ReadFailure::text(text)}));
        // Reads the text by property name, the way QML reaches it, and not through the C++ getter.
        EXPECT_EQ(controller().property("error").toString(), text);
        EXPECT_EQ(phases_, (std::vector{AmpoPhase::loading, AmpoPhase::failed}));
    }
}

TEST_F(AmpoControllerRun, OpenFullReportPassesFailuresOnAndLeavesTheStateAlone)
{
    // Puts the state in failed with a text of its own. The open below fails with another text, so
    // finding "no tool" at the end proves that the second failure did not overwrite the first.
    service_->onLoad = []() -> BatteryReportData { throw PlatformError(QStringLiteral("no tool")); };
    testing_support::run(controller().load());
    service_->onOpen = [] { throw PlatformError(QStringLiteral("nothing opened the report")); };
    // The task passes the exception to whoever waits for it, here through run, so a caller of
    // openFullReport has to handle it.
    EXPECT_THROW(testing_support::run(controller().openFullReport()), PlatformError);
    EXPECT_EQ(controller().phase(), AmpoPhase::failed);
    EXPECT_EQ(controller().errorText(), QStringLiteral("no tool"));
}

// A press that opens nothing is told: where the report was saved, or else why.
TEST_F(AmpoControllerRun, AFailedOpenFromThePressSaysWhereOrWhy)
{
    // Each case pairs what the open throws with the two arguments of the signal: the saved
    // report's path and the message. The path is empty when the failure names no saved report.
    const std::pair<std::function<void()>, std::pair<QString, QString>> cases[] = {
        {[] { throw ReportNotOpened(QStringLiteral("/tmp/r.html")); },
         {QStringLiteral("/tmp/r.html"),
          QStringLiteral("no program could open the battery report; it is saved as /tmp/r.html")}},
        {[] { throw PlatformError(QStringLiteral("cannot start powercfg")); },
         {QString(), QStringLiteral("cannot start powercfg")}},
        // A temporary folder's name from outside shows its controls in the message rather than obeying them.
        {[] { throw ReportNotOpened(QStringLiteral("/tmp/\u202Elmth.exe")); },
         {QStringLiteral("/tmp/\\u202elmth.exe"),
          QStringLiteral("no program could open the battery report; it is saved as /tmp/\\u202elmth.exe")}},
    };
    for (const auto& [fail, told] : cases) {
        service_->onOpen = fail;
        // A new spy for each case, so that its first entry is this case's signal and not an
        // earlier one.
        QSignalSpy spy(&controller(), &AmpoController::openFullReportFailed);
        controller().startOpenFullReport();
        // The signal may come during the call above or later from the event loop. The count is
        // looked at first because wait returns only for a further signal and would time out if the
        // single one had already come.
        ASSERT_TRUE(spy.count() == 1 || spy.wait(1000));
        EXPECT_EQ(spy.at(0).at(0).toString(), told.first);
        EXPECT_EQ(spy.at(0).at(1).toString(), told.second);
    }
}

} // namespace

namespace {

// Builds a report with one battery whose capacities and cycle count are fixed. Two reports made
// here differ only in level, status and mains, which is what a momentary read may change without
// counting as news about the battery itself.
[[nodiscard]] BatteryReportData oneBattery(int level, ChargeStatus status, std::optional<bool> onMains)
{
    BatteryReportData report;
    report.batteries.push_back(BatteryInfo{.manufacturer = QStringLiteral("SMP"),
                                           .chemistry = {},
                                           .designCapacity = 50000,
                                           .fullChargeCapacity = 43000,
                                           .cycleCount = 7,
                                           .chargePercent = level,
                                           .chargeStatus = status});
    report.onMains = onMains;
    return report;
}

} // namespace

// The window stays current without passing through loading: the cards stay, only their line changes.
TEST_F(AmpoControllerRun, AMomentaryReadChangesOnlyTheMomentUnlessTheBatteriesChanged)
{
    service_->onLoad = [] { return oneBattery(40, ChargeStatus::charging, true); };
    testing_support::run(controller().load());
    // Kept to check that a later read never moves the time backwards. That check allows equality,
    // since both reads can fall within the same clock tick.
    const QDateTime firstRead = controller().state().readAt;
    ASSERT_TRUE(firstRead.isValid());
    QSignalSpy moments(&controller(), &AmpoController::momentaryChanged);
    // The load has left its own phases here; from now on an entry means that a momentary read
    // published the whole state.
    phases_.clear();

    service_->onMomentary = [](BatteryReportData last) {
        // Only the level moves, from 40 to 41, so momentaryChanged must come once and stateChanged
        // not at all.
        last.batteries[0].chargePercent = 41;
        return last;
    };
    testing_support::run(controller().refreshMomentary());
    EXPECT_EQ(moments.count(), 1);
    EXPECT_TRUE(phases_.empty()) << "the state went through loading or was published whole";
    EXPECT_EQ(controller().state().data->batteries[0].chargePercent, 41);
    EXPECT_GE(controller().state().readAt, firstRead);

    // A battery whose capacity moved is news for the whole card.
    service_->onMomentary = [](BatteryReportData last) {
        // The full charge capacity drops from 43000 to 42900. This time stateChanged comes once,
        // with the phase still ready, and the count of momentaryChanged stays at 1.
        last.batteries[0].fullChargeCapacity = 42900;
        return last;
    };
    testing_support::run(controller().refreshMomentary());
    EXPECT_EQ(moments.count(), 1);
    EXPECT_EQ(phases_, std::vector{AmpoPhase::ready});
    EXPECT_EQ(controller().state().data->batteries[0].fullChargeCapacity, 42900);

    // A failed read keeps what shows and says nothing.
    const AmpoState before = controller().state();
    service_->onMomentary = [](BatteryReportData) -> BatteryReportData {
        throw PlatformError(QStringLiteral("gone"));
    };
    // The exception must end inside refreshMomentary: if it came through, run would throw here and
    // the test would fail before the comparison.
    testing_support::run(controller().refreshMomentary());
    EXPECT_EQ(controller().state(), before);
    EXPECT_EQ(moments.count(), 1);
}

TEST_F(AmpoControllerRun, AMomentaryReadWaitsForNothingButALoadAndLosesToALoadBegunMeanwhile)
{
    // Not ready: nothing to refresh.
    testing_support::run(controller().refreshMomentary());
    // The phase is still loading, so the service must not even be asked; a read would have raised
    // the count whatever its outcome.
    EXPECT_EQ(service_->momentaryReads, 0);

    service_->onLoad = [] { return oneBattery(40, ChargeStatus::discharging, false); };
    testing_support::run(controller().load());
    service_->onMomentary = [](BatteryReportData last) {
        last.batteries[0].chargePercent = 12;
        return last;
    };
    // This read starts from the 40 % report and is left waiting while the load below brings 90 %.
    // Its own result, 12 %, is stale by then and must be dropped.
    auto refresh = controller().refreshMomentary();
    service_->onLoad = [] { return oneBattery(90, ChargeStatus::full, true); };
    testing_support::run(controller().load());
    // Finishes the older read before the check, so that its result has had every chance to
    // overwrite the 90 %.
    testing_support::run(std::move(refresh));
    EXPECT_EQ(controller().state().data->batteries[0].chargePercent, 90);
}

TEST_F(AmpoControllerRun, AReadAskedForWhileOneIsUnderWayFollowsItOnce)
{
    service_->onLoad = [] { return oneBattery(40, ChargeStatus::discharging, false); };
    testing_support::run(controller().load());
    const int before = service_->momentaryReads;
    // The first read samples before the charger is in; the change it missed comes with the one after it.
    int reads = 0;
    // The first read still reports discharging and any later one charging, so the final status
    // shows whether a second read took place. The counter is captured by reference, so the tasks
    // using it must finish within this test.
    service_->onMomentary = [&reads](BatteryReportData last) {
        last.batteries[0].chargeStatus = ++reads == 1 ? ChargeStatus::discharging : ChargeStatus::charging;
        return last;
    };
    // Held and not run to its end, so that the two requests below find a read under way.
    auto first = controller().refreshMomentary();
    testing_support::run(controller().refreshMomentary());
    testing_support::run(controller().refreshMomentary());
    testing_support::run(std::move(first));
    // A difference of 1 would mean the later requests were lost, and 3 that each had got a read of
    // its own.
    EXPECT_EQ(service_->momentaryReads - before, 2) << "asked twice meanwhile, read once more";
    EXPECT_EQ(controller().state().data->batteries[0].chargeStatus, ChargeStatus::charging);
}

TEST_F(AmpoControllerRun, TheWatchReadsOnceAfterABurstOfEventsAndEveryPeriodWhileReady)
{
    auto events = std::make_unique<FakePowerEvents>();
    // The unique_ptr moves into the watch, so this plain pointer may be used only until the watch
    // is replaced further down.
    FakePowerEvents* fire = events.get();
    // A period far off, so that only the events can bring a read here, however slow the machine.
    auto watch = std::make_unique<MomentaryWatch>(
        controller(), std::move(events),
        MomentaryWatch::Timing{.settle = std::chrono::milliseconds(20), .period = std::chrono::hours(1)});

    // While loading the events wake nothing.
    fire->fire();
    // 60 ms is three times the settle time of 20 ms, long enough for a read to show if the event
    // had wrongly set one off.
    testing_support::run(QCoro::sleepFor(std::chrono::milliseconds(60)));
    EXPECT_EQ(service_->momentaryReads, 0);

    service_->onLoad = [] { return oneBattery(40, ChargeStatus::charging, true); };
    testing_support::run(controller().load());
    // The five events come without a return to the event loop, so they all belong to the same
    // settle time.
    for (int i = 0; i < 5; ++i) {
        fire->fire();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return service_->momentaryReads > 0; }, 10'000));
    // The wait above ends at the first read. Another 200 ms, ten settle times, lets a surplus read
    // appear before the count is compared with 1.
    testing_support::run(QCoro::sleepFor(std::chrono::milliseconds(200)));
    EXPECT_EQ(service_->momentaryReads, 1) << "a burst of events is one read";

    // With no event, the period brings the next read.
    watch = std::make_unique<MomentaryWatch>(controller(), nullptr,
                                             MomentaryWatch::Timing{.settle = std::chrono::milliseconds(20),
                                                                    .period = std::chrono::milliseconds(50)});
    // The count stands at 1 from the burst, and this watch has no event source, so reaching 3
    // takes at least two reads brought by the 50 ms period alone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return service_->momentaryReads >= 3; }, 10'000));

    // After a failure nothing is read until the next load.
    service_->onLoad = []() -> BatteryReportData { throw PlatformError(QStringLiteral("gone")); };
    testing_support::run(controller().load());
    const int reads = service_->momentaryReads;
    // 300 ms spans six periods of 50 ms, so a watch that went on reading after the failure would
    // raise the count.
    testing_support::run(QCoro::sleepFor(std::chrono::milliseconds(300)));
    EXPECT_EQ(service_->momentaryReads, reads);
}

// The cards show first; their past follows, and a past that cannot be read takes nothing from them.
TEST_F(AmpoControllerRun, TheHistoriesFollowTheCardsAndTheirFailureFailsNothing)
{
    service_->onLoad = [] { return oneBattery(40, ChargeStatus::charging, true); };
    BatteryHistory past;
    past.battery = QStringLiteral("key");
    // Three samples make this history differ from an empty one in the comparison below.
    past.samples.resize(3);
    service_->onHistory = [past] { return std::vector{past}; };
    std::vector<bool> historiesAtReady;
    // Notes, each time the state is published as ready, whether the histories are already in it. A
    // single false proves two things: the cards came first, and the histories did not publish the
    // whole state again.
    QObject::connect(&controller(), &AmpoController::stateChanged, [&] {
        if (controller().phase() == AmpoPhase::ready) {
            historiesAtReady.push_back(controller().state().histories.has_value());
        }
    });
    QSignalSpy histories(&controller(), &AmpoController::historiesChanged);
    testing_support::run(controller().load());
    EXPECT_EQ(historiesAtReady, std::vector{false});
    EXPECT_EQ(histories.count(), 1);
    EXPECT_EQ(controller().state().histories, std::vector{past});

    service_->onHistory = []() -> std::vector<BatteryHistory> {
        throw PlatformError(QStringLiteral("no log"));
    };
    testing_support::run(controller().load());
    EXPECT_EQ(controller().phase(), AmpoPhase::ready);
    // A past that cannot be read becomes an empty list, not a missing value: missing is how it
    // looks at ready, while the histories are still to come.
    EXPECT_EQ(controller().state().histories, std::vector<BatteryHistory>{});
}

namespace {

// The real service, passed on; keeps the English the command writes of a failed load, as it words one.
class EnglishKept final : public BatteryReportService {
public:
    explicit EnglishKept(std::shared_ptr<BatteryReportService> real) : real_(std::move(real)) {}

    QCoro::Task<BatteryReportData> load() const override
    {
        try {
            co_return co_await real_->load();
        } catch (...) {
            // The text has to be taken inside the handler, since std::current_exception returns
            // null outside it. The rethrow then gives the controller the same failure it would get
            // from the real service directly.
            english = failureText(std::current_exception());
            throw;
        }
    }
    QCoro::Task<void> openFullReport() const override { co_return; }

    // Mutable because load is const; it stays empty unless a load fails.
    mutable QString english;

private:
    std::shared_ptr<BatteryReportService> real_;
};

// A stand-in for powercfg: a script that does `does` with the report's path in "$last".
[[nodiscard]] QString fakePowercfg(const QString& folder, const QString& does)
{
    const QString path = folder + QStringLiteral("/powercfg");
    // The loop walks through the arguments and leaves the final one in "$last", so the script
    // depends on the report's path being passed last.
    testing_support::writeFile(
        path, (QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do last=\"$a\"; done\n") + does + u'\n').toUtf8());
    // A newly written file is not executable and could not be started; the read permission is
    // needed too, because the shell has to read the script.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The report goes to the test's own folder, so the expected messages can name its path. The limit
// of one second keeps the script that never ends short and gives the "1 s" in its message.
[[nodiscard]] std::shared_ptr<BatteryReportService> powercfgThat(const QString& folder, const QString& does)
{
    return std::make_shared<PowercfgReportService>(PowercfgReportService::Options{
        .powercfg = fakePowercfg(folder, does),
        .explorer = QStringLiteral("/bin/true"),
        .tempFolder = folder,
        .toolLimit = std::chrono::seconds(1),
    });
}

// Each way this PC's own reading fails, from the real services over a stand-in tree or tool: the failed
// screen words it in the interface language around the system's own words, again when the language
// changes, while the command keeps the English scripts read.
TEST(AmpoControllerWording, EachFailureOfThisPcsReadingIsShownInTheLanguageAndTheCommandKeepsItsEnglish)
{
    // The drivers' worker waits here until the test ends: it cannot be stopped.
    const auto drivers = std::make_shared<QSemaphore>();
    // Runs on every way out of the test, a failed assertion included. The worker's lambda holds
    // its own shared pointer, so the semaphore lives on if the worker wakes only after the test
    // has returned.
    const auto releaseDrivers = qScopeGuard([&] { drivers->release(); });
    // Only points the service at a folder named root and does not create it, so a case that makes
    // nothing there gets the failure of a missing tree.
    const auto sysfsAt = [](const QString& root) {
        return std::make_shared<SysfsReportService>(root + QStringLiteral("/root"));
    };
    // For each case: a name for the trace, a maker for the service, the text kept for the command,
    // the text shown at first and the text shown after the change of language.
    const struct {
        const char* story;
        std::function<std::shared_ptr<BatteryReportService>(const QString& folder)> service;
        // %1 stands for the test's folder.
        const char* english;
        const char* german;
        const char* japanese;
    } cases[] = {
        {"no kernel tree", sysfsAt, "cannot read %1/root: No such file or directory",
         "Die Akkus dieses PCs konnten nicht aus %1/root gelesen werden: No such file or directory",
         "この PC のバッテリーを %1/root から読み込めませんでした：No such file or directory"},
        // A folder's name that would turn the rest of the line around, and an escape: both shown, not obeyed.
        {"a name with controls",
         [&](const QString& folder) { return sysfsAt(folder + QStringLiteral("/x\u202Ey\x1B")); },
         "cannot read %1/x\u202Ey\x1B/root: No such file or directory",
         "Die Akkus dieses PCs konnten nicht aus %1/x\\u202ey\\x1b/root gelesen werden: No such file or "
         "directory",
         "この PC のバッテリーを %1/x\\u202ey\\x1b/root から読み込めませんでした：No such file or directory"},
        {"power_supply is a file",
         [&](const QString& folder) {
             // Makes the parent folder and then puts a plain file where the folder of supplies
             // belongs, so the path exists but cannot be listed.
             QDir().mkpath(folder + QStringLiteral("/root/class"));
             testing_support::writeFile(folder + QStringLiteral("/root/class/power_supply"), "x");
             return sysfsAt(folder);
         },
         "cannot read %1/root/class/power_supply: Not a directory",
         "Die Akkus dieses PCs konnten nicht aus %1/root/class/power_supply gelesen werden: Not a directory",
         "この PC のバッテリーを %1/root/class/power_supply から読み込めませんでした：Not a directory"},
        {"more power supplies than any machine has",
         [&](const QString& folder) {
             const QString supplies = folder + QStringLiteral("/root/class/power_supply/");
             // The loop includes the limit itself and so makes one folder more than allowed: with
             // the 1024 named in the message, numbers 0 to 1024 are 1025 entries.
             for (int i = 0; i <= SysfsReader::kMaxFolderEntries; ++i) {
                 QDir().mkpath(supplies + QString::number(i));
             }
             return sysfsAt(folder);
         },
         "cannot read %1/root/class/power_supply: it holds more than 1024 entries, more than any machine has",
         "Die Akkus dieses PCs konnten nicht aus %1/root/class/power_supply gelesen werden: zu viele "
         "Einträge",
         "この PC のバッテリーを %1/root/class/power_supply から読み込めませんでした：項目が多すぎます"},
        {"drivers that do not answer",
         [&](const QString& folder) {
             SysfsReportService::Options stuck;
             // The semaphore starts with no permit, so acquire blocks well past the read limit of
             // one second. The single permit given at the end of the test is handed back after
             // use, so it would let further waiting workers through as well.
             stuck.readBatteries = [drivers](const QString&) {
                 drivers->acquire();
                 drivers->release();
                 return BatteryReportData{};
             };
             stuck.readLimit = std::chrono::seconds(1);
             return std::make_shared<SysfsReportService>(folder, stuck);
         },
         "the battery drivers did not answer within 1 s",
         "Die Akkutreiber dieses PCs haben nicht innerhalb von 1\u00A0s geantwortet",
         "この PC のバッテリードライバーが 1 秒以内に応答しませんでした"},
        {"no powercfg",
         [](const QString& folder) {
             // Names a program that is not in the folder, so the failure comes from starting it
             // and not from its exit code or its report.
             return std::make_shared<PowercfgReportService>(PowercfgReportService::Options{
                 .powercfg = folder + QStringLiteral("/nowhere"), .tempFolder = folder});
         },
         "cannot start %1/nowhere: execvp: No such file or directory",
         "Das Programm %1/nowhere konnte nicht gestartet werden: execvp: No such file or directory",
         "プログラム %1/nowhere を起動できませんでした：execvp: No such file or directory"},
        {"powercfg fails and writes nothing",
         [](const QString& folder) { return powercfgThat(folder, QStringLiteral("exit 1")); },
         "powercfg exited with 1 and produced no report",
         "Das Programm powercfg endete mit Code 1, ohne einen Batteriebericht zu schreiben",
         "プログラム powercfg はバッテリーレポートを書き出さずにコード 1 で終了しました"},
        {"powercfg never ends",
         [](const QString& folder) { return powercfgThat(folder, QStringLiteral("exec sleep 600")); },
         "powercfg was stopped after running for 1 s without finishing",
         "Das Programm powercfg war nach 1\u00A0s nicht fertig und wurde beendet",
         "プログラム powercfg が 1 秒以内に終わらなかったため、停止しました"},
        {"powercfg writes random bytes",
         [](const QString& folder) {
             // This %1 is filled at once with the path of the data file, unlike the one in the
             // expected texts, which stands for the folder. The script then copies those bytes to
             // where the report is expected.
             return powercfgThat(
                 folder,
                 QStringLiteral("cp '%1' \"$last\"").arg(testing_support::dataPath("random_bytes.xml")));
         },
         "not a battery report", "kein Batteriebericht", "バッテリーレポートではありません"},
        {"powercfg leaves a folder for its report",
         [](const QString& folder) { return powercfgThat(folder, QStringLiteral("mkdir \"$last\"")); },
         "cannot read %1/vantrel_battery_report.xml: file to open is a directory",
         "Die Akkus dieses PCs konnten nicht aus %1/vantrel_battery_report.xml gelesen werden: file to open "
         "is "
         "a directory",
         "この PC のバッテリーを %1/vantrel_battery_report.xml から読み込めませんでした：file to open is a "
         "directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // Each case gets an empty folder of its own, removed when the case ends, so no tree,
        // script or report carries over to the next.
        const QTemporaryDir dir;
        const auto service = std::make_shared<EnglishKept>(c.service(dir.path()));
        const auto sources = std::make_shared<testing_support::FakeLocaleSources>();
        // Asks for German from the start, so the first wording checked is the German one, made as
        // the load fails.
        sources->environment = QStringLiteral("de");
        vantrel::ProviderContainer container{{
            {vantrel::appSpecProvider, std::make_shared<vantrel::AppSpec>(amporaAppSpec())},
            {vantrel::settingsServiceProvider,
             std::shared_ptr<vantrel::SettingsService>(std::make_shared<testing_support::FakeSettings>())},
            {vantrel::localeSourcesProvider, std::shared_ptr<vantrel::LocaleSources>(sources)},
            {batteryReportServiceProvider, std::shared_ptr<BatteryReportService>(service)},
            {historyRecorderProvider, std::make_shared<HistoryRecorder>(QString())},
        }};
        AmpoController& controller = container.read(ampoProvider);
        testing_support::run(controller.load());
        ASSERT_EQ(controller.phase(), AmpoPhase::failed);
        // Puts the case's folder into an expected text; it can be done only here, because the
        // folder's name is not known when the table is written.
        const auto inDir = [&](const char* text) {
            return QString::fromUtf8(text).replace(QStringLiteral("%1"), dir.path());
        };
        EXPECT_EQ(service->english, inDir(c.english));
        EXPECT_EQ(controller.property("error").toString(), inDir(c.german));

        // Set up after the load, so the one signal counted is the change of language and not the
        // failure itself.
        QSignalSpy reworded(&controller, &AmpoController::errorChanged);
        // The result of set is dropped and no event loop runs before the checks, so the text must
        // have changed by the time the call returns. No new load happens either: the kept failure
        // is worded again.
        static_cast<void>(container.read(vantrel::vantrelLocaleProvider).set(vantrel::VantrelLocale::ja));
        EXPECT_EQ(reworded.count(), 1);
        EXPECT_EQ(controller.property("error").toString(), inDir(c.japanese));
    }
}

} // namespace
