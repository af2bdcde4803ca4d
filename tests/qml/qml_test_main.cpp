// The views under Qt Quick Test, with the report service, browser, desktop preference and locale
// sources replaced by fakes that the QML tests drive through the `Fakes` singleton.
#include "analytics/open_url.h"
#include "app/locale/vantrel_locale_controller.h"
#include "app/theme_mode/theme_mode_controller.h"
#include "di/ampora_providers.h"
#include "locale_fakes.h"
#include "logic/history/history_log.h"
#include "platform/desktop/system_appearance.h"
#include "services/settings/memory_settings_service.h"
#include "ui/qml_preload.h"
#include "ui/ui_scope.h"

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QPromise>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>
#include <cmath>

// These tests share one state object, Fakes, which QML tests set and read and through which the
// replaced services answer. Setup builds the provider container, then Fakes, and registers it
// before the views load. A test passes a plain map to setReport, reportFrom turns it into report
// data, and a later load by a view goes through FakeReportService to Fakes::load, which waits
// while pending and then returns that report or throws the chosen failure. Since the container is
// created before Fakes, the fake services hold a reference to a pointer that is filled in
// afterwards. Teardown runs the other way round.
Q_IMPORT_QML_PLUGIN(Vantrel_UiPlugin)
Q_IMPORT_QML_PLUGIN(Ampora_UiPlugin)

namespace {

using ampora::BatteryInfo;
using ampora::BatteryReportData;

// A key missing from a map yields an invalid QVariant and a JavaScript null yields a null one, so
// both have to be tested for.
[[nodiscard]] std::optional<QString> textOrNothing(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? std::optional(v.toString()) : std::nullopt;
}

// Only a missing or null value gives nothing: a stated 0 stays 0, so a test can tell a battery
// reporting zero from one reporting no figure.
[[nodiscard]] std::optional<std::int64_t> integerOrNothing(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? std::optional(v.toLongLong()) : std::nullopt;
}

// The match is exact and case-sensitive, so "Full" or an absent status, which arrives as an empty
// string, gives unknown.
[[nodiscard]] ampora::ChargeStatus statusFrom(const QString& name)
{
    using ampora::ChargeStatus;
    // Only the first entry spells out std::pair: the list's element type is deduced from it, and
    // the braced entries after it convert to that type.
    for (const auto& [word, status] : {std::pair{"charging", ChargeStatus::charging},
                                       {"discharging", ChargeStatus::discharging},
                                       {"full", ChargeStatus::full},
                                       {"notCharging", ChargeStatus::notCharging}}) {
        if (name == QLatin1String(word)) {
            return status;
        }
    }
    return ChargeStatus::unknown;
}

// {productName, onMains, batteries: [{manufacturer, chemistry, designCapacity, fullChargeCapacity,
// cycleCount, capacityUnit, chargePercent, chargeStatus, readFrom: {designCapacity, fullChargeCapacity,
// cycleCount}}]}, absent or null meaning absent.
[[nodiscard]] BatteryReportData reportFrom(const QVariantMap& map)
{
    BatteryReportData data;
    data.productName = textOrNothing(map.value(QStringLiteral("productName")));
    // Without "batteries" the list is empty and the report has no battery. This loop has to run
    // before the history loop, which looks batteries up by index.
    for (const QVariant& entry : map.value(QStringLiteral("batteries")).toList()) {
        const QVariantMap b = entry.toMap();
        // A capacityUnit other than "mAh", or none, counts as mWh.
        data.batteries.push_back(BatteryInfo{
            .manufacturer = textOrNothing(b.value(QStringLiteral("manufacturer"))),
            .chemistry = textOrNothing(b.value(QStringLiteral("chemistry"))),
            .designCapacity = integerOrNothing(b.value(QStringLiteral("designCapacity"))),
            .fullChargeCapacity = integerOrNothing(b.value(QStringLiteral("fullChargeCapacity"))),
            .cycleCount = integerOrNothing(b.value(QStringLiteral("cycleCount"))),
            .capacityUnit = b.value(QStringLiteral("capacityUnit")).toString() == QStringLiteral("mAh")
                                ? ampora::CapacityUnit::mAh
                                : ampora::CapacityUnit::mWh,
            .chargePercent = b.contains(QStringLiteral("chargePercent"))
                                 ? std::optional(b.value(QStringLiteral("chargePercent")).toInt())
                                 : std::nullopt,
            .chargeStatus = statusFrom(b.value(QStringLiteral("chargeStatus")).toString()),
        });
        data.batteries.back().serialNumber = textOrNothing(b.value(QStringLiteral("serialNumber")));
        data.batteries.back().manufactureDate = textOrNothing(b.value(QStringLiteral("manufactureDate")));
        data.batteries.back().model = textOrNothing(b.value(QStringLiteral("model")));
        data.batteries.back().slot = textOrNothing(b.value(QStringLiteral("slot")));
        data.batteries.back().chargeEndThreshold =
            integerOrNothing(b.value(QStringLiteral("chargeEndThreshold")));
        // Without "readFrom" this map is empty, and each of the three figures below is then set to
        // nothing.
        const QVariantMap readFrom = b.value(QStringLiteral("readFrom")).toMap();
        for (const auto& [key, figure] : {std::pair{"designCapacity", ampora::Figure::designCapacity},
                                          {"fullChargeCapacity", ampora::Figure::fullChargeCapacity},
                                          {"cycleCount", ampora::Figure::cycleCount}}) {
            data.batteries.back().readFrom.set(figure, textOrNothing(readFrom.value(QLatin1String(key))));
        }
    }
    // history: [{battery: index into batteries (absent: the report's own), coversSeveral,
    // samples: [{days: before now, health, cycles}]}]
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QVariant& entry : map.value(QStringLiteral("history")).toList()) {
        const QVariantMap h = entry.toMap();
        ampora::BatteryHistory history;
        const QVariant index = h.value(QStringLiteral("battery"));
        // This design capacity stands in when a history names no battery, names an index out of
        // range, or names a battery that has no design capacity.
        std::int64_t design = 50000;
        // The negative check comes before the cast to std::size_t, which would turn -1 into a huge
        // number. With two batteries, indexes 0 and 1 are accepted; with 2 the history keeps no
        // battery key.
        if (index.isValid() && index.toInt() >= 0 && std::size_t(index.toInt()) < data.batteries.size()) {
            const BatteryInfo& battery = data.batteries[std::size_t(index.toInt())];
            history.battery = ampora::batteryKey(battery);
            design = battery.designCapacity.value_or(design);
        }
        history.coversSeveralBatteries = h.value(QStringLiteral("coversSeveral")).toBool();
        for (const QVariant& s : h.value(QStringLiteral("samples")).toList()) {
            const QVariantMap m = s.toMap();
            // Health is a percentage of the design capacity: 50000 with health 80 gives a full
            // charge of 40000. The ages count back from one moment taken before the loop, so equal
            // days in two histories give equal times.
            history.samples.push_back(ampora::CapacitySample{
                .time = now.addDays(-m.value(QStringLiteral("days")).toLongLong()),
                .designCapacity = design,
                .fullChargeCapacity =
                    std::llround(double(design) * m.value(QStringLiteral("health")).toDouble() / 100),
                .cycleCount = integerOrNothing(m.value(QStringLiteral("cycles"))),
            });
        }
        data.history.push_back(std::move(history));
    }
    // Three outcomes are kept apart: on mains, not on mains, and not known when the key is absent
    // or null.
    const QVariant onMains = map.value(QStringLiteral("onMains"));
    data.onMains = onMains.isValid() && !onMains.isNull() ? std::optional(onMains.toBool()) : std::nullopt;
    return data;
}

class FakeAppearance final : public vantrel::SystemAppearance {
public:
    [[nodiscard]] bool prefersDark() const override { return dark_; }
    [[nodiscard]] bool prefersHighContrast() const override { return highContrast_; }
    void set(bool dark)
    {
        // Signals go out only on a real change, and after the new value is stored, so a listener
        // that reads prefersDark() at once gets the new one.
        if (dark != dark_) {
            dark_ = dark;
            Q_EMIT prefersDarkChanged();
        }
    }
    void setHighContrast(bool high)
    {
        if (high != highContrast_) {
            highContrast_ = high;
            Q_EMIT prefersHighContrastChanged();
        }
    }

private:
    bool dark_ = false;
    bool highContrast_ = false;
};

// What the QML tests set and read; every fake of the container reports to it.
class Fakes final : public QObject {
    Q_OBJECT
    // While true, loads wait; setting it false lets every waiting load finish with the current outcome.
    Q_PROPERTY(bool pending READ pending WRITE setPending NOTIFY pendingChanged)
    Q_PROPERTY(int loadCalls MEMBER loadCalls NOTIFY countsChanged)
    Q_PROPERTY(int openReportCalls MEMBER openReportCalls NOTIFY countsChanged)
    Q_PROPERTY(QStringList openedUrls MEMBER openedUrls NOTIFY countsChanged)
    // When set, no program opens anything: the full report is left saved here, and addresses fail.
    Q_PROPERTY(QString openFailure MEMBER openFailure NOTIFY countsChanged)
    Q_PROPERTY(bool systemDark READ systemDark WRITE setSystemDark NOTIFY systemDarkChanged)
    Q_PROPERTY(bool systemHighContrast READ systemHighContrast WRITE setSystemHighContrast NOTIFY
                   systemHighContrastChanged)
public:
    // Both are kept as plain references, so the container and the appearance have to outlive this
    // object.
    Fakes(vantrel::ProviderContainer& container, FakeAppearance& appearance)
        : container_(container), appearance_(appearance)
    {}

    [[nodiscard]] bool pending() const { return pending_; }
    void setPending(bool pending)
    {
        // Setting the same value again does nothing, so released is emitted only on a change from
        // true to false.
        if (pending == pending_) {
            return;
        }
        // The flag changes before either signal, so a load started by a listener of pendingChanged
        // already follows the new value.
        pending_ = pending;
        Q_EMIT pendingChanged();
        if (!pending) {
            Q_EMIT released();
        }
    }
    [[nodiscard]] bool systemDark() const { return appearance_.prefersDark(); }
    void setSystemDark(bool dark)
    {
        appearance_.set(dark);
        Q_EMIT systemDarkChanged();
    }

    [[nodiscard]] bool systemHighContrast() const { return appearance_.prefersHighContrast(); }
    void setSystemHighContrast(bool high)
    {
        appearance_.setHighContrast(high);
        Q_EMIT systemHighContrastChanged();
    }

    // Every later load succeeds with `report` (see reportFrom).
    Q_INVOKABLE void setReport(const QVariantMap& report)
    {
        report_ = reportFrom(report);
        // Clearing the failure lets the latest call decide: load() looks at the failure first, so
        // an old one would hide the new report.
        failure_ = nullptr;
    }
    // The controller reads the moment's figures again; they come from the report last set.
    Q_INVOKABLE void refreshMomentary()
    {
        // The empty callback means nothing happens on completion. The call returns to QML without
        // waiting for the read, so a test has to wait for its effect.
        QCoro::connect(container_.read(ampora::ampoProvider).refreshMomentary(), this, [] {});
    }
    // A file's text, for what the views wrote; empty when it cannot be read.
    Q_INVOKABLE QString fileText(const QUrl& url) const
    {
        QFile file(url.toLocalFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // A folder of `count` copies of the fixture report `name`, each with a GUID of its own: a fleet that
    // takes a while to read. It lives as long as the test program.
    Q_INVOKABLE QUrl fleetOf(const QString& name, int count)
    {
        // Until it is added to folders_ this is the only owner, so an early return below removes
        // the folder with the copies already written.
        auto folder = std::make_shared<QTemporaryDir>();
        QFile source(QStringLiteral(DATA_DIR "/") + name);
        if (!folder->isValid() || !source.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray report = source.readAll();
        for (int i = 0; i < count; ++i) {
            QByteArray copy = report;
            // The number is padded to the twelve digits it replaces, so the GUID keeps its length:
            // copy 7 gets 000000100007.
            copy.replace("000000000002", QByteArray::number(100000 + i).rightJustified(12, '0'));
            // The index is padded to five digits, so copy 7 is r-00007.xml and the names sort in
            // the order written.
            QFile out(folder->filePath(QStringLiteral("r-%1.xml").arg(i, 5, 10, QChar(u'0'))));
            // A short write counts as a failure, and the caller gets an empty URL rather than a
            // fleet with a truncated report.
            if (!out.open(QIODevice::WriteOnly) || out.write(copy) != copy.size()) {
                return {};
            }
        }
        folders_.push_back(folder);
        return QUrl::fromLocalFile(folder->path());
    }
    // The interface language by its code ("ru").
    Q_INVOKABLE void setLocale(const QString& code)
    {
        // A code that localeFromCode does not recognise leaves the language as it was.
        if (const auto locale = vantrel::localeFromCode(code)) {
            static_cast<void>(container_.read(vantrel::vantrelLocaleProvider).set(*locale));
        }
    }
    // Every later load fails with the report service's own failure carrying `message`.
    Q_INVOKABLE void setFailure(const QString& message)
    {
        // The exception is stored rather than thrown, so that each later load can rethrow it. The
        // report stays in place but is not returned until setReport clears the failure.
        failure_ = std::make_exception_ptr(ampora::BatteryReportException(message));
    }
    // Every later load fails as powercfg's does when it ends with `exitCode` and writes no report.
    Q_INVOKABLE void setToolExit(int exitCode)
    {
        // The exit code goes in twice, as a field of the ReadFailure and in the message: 5 reads
        // "powercfg exited with 5 and produced no report".
        failure_ = std::make_exception_ptr(ampora::BatteryReportException(
            ampora::ReadFailure{.kind = ampora::ReadFailure::Kind::programExited,
                                .subject = QStringLiteral("powercfg"),
                                .exitCode = exitCode},
            QStringLiteral("powercfg exited with %1 and produced no report").arg(exitCode)));
    }
    [[nodiscard]] Q_INVOKABLE QString setting(const QString& key) const
    {
        // A key never written and one holding an empty text both come back empty.
        return container_.read(vantrel::settingsServiceProvider).getString(key).value_or(QString());
    }
    // Back to the start: no battery, nothing waiting, nothing counted, light desktop without more contrast,
    // system theme, English.
    Q_INVOKABLE void reset()
    {
        // Loads still waiting are let go first, so that none stays suspended into the next test.
        setPending(false);
        report_ = {};
        failure_ = nullptr;
        setSystemDark(false);
        setSystemHighContrast(false);
        static_cast<void>(container_.read(vantrel::themeModeProvider).set(vantrel::ThemeMode::system));
        static_cast<void>(container_.read(vantrel::vantrelLocaleProvider).set(vantrel::VantrelLocale::en));
        // The counts are cleared after the theme, language and appearance changes, so calls those
        // set off at once are not counted against the next test. Assigning the members directly
        // emits nothing, hence the single signal at the end.
        loadCalls = 0;
        openReportCalls = 0;
        openedUrls.clear();
        openFailure.clear();
        Q_EMIT countsChanged();
    }

    [[nodiscard]] QCoro::Task<BatteryReportData> load()
    {
        // The call is counted before any waiting, so a test can see that a load has begun while it
        // is still pending.
        ++loadCalls;
        Q_EMIT countsChanged();
        if (pending_) {
            // The outcome is chosen after this wait, so a setFailure made while a load is pending
            // decides how that load ends. The flag is not checked again after waking.
            co_await qCoro(this, &Fakes::released);
        }
        if (failure_) {
            // Thrown inside a coroutine, the exception is kept in the task and reaches the caller
            // when it awaits the result.
            std::rethrow_exception(failure_);
        }
        // A copy: QCoro 0.8 moves from an lvalue handed to co_return.
        BatteryReportData data = report_;
        co_return data;
    }
    void countOpenReport()
    {
        ++openReportCalls;
        Q_EMIT countsChanged();
    }
    void recordUrl(const QString& url)
    {
        openedUrls.append(url);
        Q_EMIT countsChanged();
    }

    // QML reads these through MEMBER properties, so C++ code that changes one has to emit
    // countsChanged itself or bindings keep the old value.
    int loadCalls = 0;
    int openReportCalls = 0;
    QStringList openedUrls;
    QString openFailure;

Q_SIGNALS:
    void pendingChanged();
    void released();
    void countsChanged();
    void systemDarkChanged();
    void systemHighContrastChanged();

private:
    vantrel::ProviderContainer& container_;
    FakeAppearance& appearance_;
    bool pending_ = false;
    BatteryReportData report_;
    // Null means that loads succeed with report_.
    std::exception_ptr failure_;
    std::vector<std::shared_ptr<QTemporaryDir>> folders_;
};

class FakeReportService final : public ampora::BatteryReportService {
public:
    // The parameter is a reference to the pointer, not a copy: at construction it is still null,
    // and each call reads its value at that time. No method may be called before Setup has set it.
    explicit FakeReportService(Fakes*& fakes) : fakes_(fakes) {}

    [[nodiscard]] QCoro::Task<BatteryReportData> load() const override { return fakes_->load(); }
    // The report passed in is ignored and the whole set report comes back. Because this goes
    // through Fakes::load, it adds to loadCalls, waits while pending and fails as a full load
    // does.
    [[nodiscard]] QCoro::Task<BatteryReportData> readMomentary(BatteryReportData) const override
    {
        return fakes_->load();
    }
    [[nodiscard]] QCoro::Task<void> openFullReport() const override
    {
        // The attempt is counted even when it goes on to fail.
        fakes_->countOpenReport();
        if (!fakes_->openFailure.isEmpty()) {
            throw ampora::ReportNotOpened(fakes_->openFailure);
        }
        // This makes the function a coroutine, so the throw above is delivered through the task
        // instead of leaving the call directly.
        co_return;
    }

private:
    Fakes*& fakes_;
};

class FakeUrlOpener final : public vantrel::UrlOpener {
public:
    explicit FakeUrlOpener(Fakes*& fakes) : fakes_(fakes) {}

    [[nodiscard]] QFuture<void> open(const QString& url) override
    {
        // The address is recorded before the outcome is decided, so openedUrls also holds those
        // that failed to open.
        fakes_->recordUrl(url);
        QPromise<void> done;
        done.start();
        if (!fakes_->openFailure.isEmpty()) {
            // The exception has to be set between start() and finish(). The future then arrives
            // already finished, so the caller has no real wait.
            done.setException(std::make_exception_ptr(std::runtime_error("no browser")));
        }
        done.finish();
        return done.future();
    }

private:
    Fakes*& fakes_;
};

class Setup final : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        using vantrel::ProviderContainer;
        // The container's override shares ownership and keeps this alive after the method returns,
        // which the plain reference inside Fakes relies on.
        auto appearance = std::make_shared<FakeAppearance>();
        // The fakes reach the Fakes object through this pointer, which is set right after the container.
        container_ = std::make_unique<ProviderContainer>(std::vector<ProviderContainer::Override>{
            {vantrel::appSpecProvider, std::make_shared<vantrel::AppSpec>(ampora::amporaAppSpec())},
            {vantrel::settingsServiceProvider,
             std::shared_ptr<vantrel::SettingsService>(std::make_shared<vantrel::MemorySettingsService>())},
            {vantrel::localeSourcesProvider,
             std::shared_ptr<vantrel::LocaleSources>(std::make_shared<testing_support::FakeLocaleSources>())},
            {vantrel::systemAppearanceProvider, std::shared_ptr<vantrel::SystemAppearance>(appearance)},
            {vantrel::urlOpenerProvider,
             std::shared_ptr<vantrel::UrlOpener>(std::make_shared<FakeUrlOpener>(fakesPtr_))},
            {ampora::batteryReportServiceProvider,
             std::shared_ptr<ampora::BatteryReportService>(std::make_shared<FakeReportService>(fakesPtr_))},
            // Made-up batteries are never recorded.
            {ampora::historyRecorderProvider, std::make_shared<ampora::HistoryRecorder>(QString())},
        });
        fakes_ = std::make_unique<Fakes>(*container_, *appearance);
        // From here on the fake services can be called; until now the pointer they refer to was
        // null.
        fakesPtr_ = fakes_.get();
        vantrel::setUiContainer(container_.get());
        // QML tests reach the object by importing Ampora.Testing 1.0. Setup keeps ownership, and
        // the same object serves every test file, so state carries over until reset().
        qmlRegisterSingletonInstance("Ampora.Testing", 1, 0, "Fakes", fakes_.get());
    }

    // Qt Quick Test calls this once for each QML test file, with that file's engine.
    void qmlEngineAvailable(QQmlEngine* engine) { vantrel::prepareEngine(*engine); }

    // Before the application goes: the controllers and fakes are QObjects.
    void cleanupTestCase()
    {
        // The UI lets go of the container before it is destroyed, and Fakes goes before the
        // container and appearance it refers to.
        vantrel::setUiContainer(nullptr);
        fakesPtr_ = nullptr;
        fakes_.reset();
        container_.reset();
    }

private:
    // Declared first, it is destroyed last, so it outlasts the container whose fake services refer
    // to it.
    Fakes* fakesPtr_ = nullptr;
    std::unique_ptr<vantrel::ProviderContainer> container_;
    std::unique_ptr<Fakes> fakes_;
};

} // namespace

// The macro supplies main and finds Setup's slots by name through the meta-object, so a renamed
// slot would still build but no longer be called.
QUICK_TEST_MAIN_WITH_SETUP(qml_tests, Setup)

#include "qml_test_main.moc"
