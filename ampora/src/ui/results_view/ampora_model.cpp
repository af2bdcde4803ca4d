/*
 * Keeps what the results screen binds to in step with the controller. A change of state, of
 * momentary figures, of histories or of language arrives as a signal, and the lists it touches are
 * rebuilt whole, cached and announced. The read-ago text is instead worked out at each read, with
 * a timer that announces when its words are due to change. The offer of a daily reading rests on
 * flags that a background look fills in, and switching it on ends with a new look.
 */
#include "ui/results_view/ampora_model.h"

#include "di/ampora_providers.h"
#include "l10n/app_strings_model.h"
#include "l10n/fill_placeholders.h"
#include "logic/models/visible_text.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "palette/ampora_palette.h"
#include "ui/theme/theme_model.h"
#include "ui/ui_scope.h"

#include <QFutureWatcher>
#include <QQmlEngine>
#include <QtConcurrent/QtConcurrentRun>
#include <tuple>

namespace ampora {
// Builds neither list: both stay empty until one of the signals connected here fires. The offer is
// hidden too until the first look ends.
AmporaModel::AmporaModel(AmpoController& controller, AppStringsModel& strings, DailyReading& daily,
                         bool historyIsThisMachine, QObject* parent)
    : QObject(parent), controller_(&controller), strings_(&strings), daily_(&daily),
      historyIsThisMachine_(historyIsThisMachine)
{
    // QML gets these two as raw pointers that the model only borrows, so its garbage collector
    // must never delete them.
    QQmlEngine::setObjectOwnership(controller_, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(strings_, QQmlEngine::CppOwnership);
    lookForDailyReading();
    connect(controller_, &AmpoController::stateChanged, this, &AmporaModel::reportChanged);
    // Slots run in the order they were connected, so a change of state announces the report first,
    // then the momentary lines, then the stories. A momentary change alone leaves the report and
    // the stories untouched.
    for (const auto changed : {&AmpoController::stateChanged, &AmpoController::momentaryChanged}) {
        connect(controller_, changed, this, [this] {
            rebuildMomentary();
            Q_EMIT readAgoChanged();
            scheduleReadAgo();
        });
    }
    connect(controller_, &AmpoController::stateChanged, this, &AmporaModel::rebuildStories);
    connect(controller_, &AmpoController::historiesChanged, this, &AmporaModel::rebuildStories);
    // The report is not announced again, since ReportView::of takes no language. The timer keeps
    // running too, as its wait depends on the time alone.
    connect(strings_, &AppStringsModel::changed, this, [this] {
        rebuildMomentary();
        rebuildStories();
        Q_EMIT readAgoChanged();
    });
    // Each wait has its own length, so the timer fires once and is then armed afresh.
    readAgoTimer_.setSingleShot(true);
    connect(&readAgoTimer_, &QTimer::timeout, this, [this] {
        Q_EMIT readAgoChanged();
        scheduleReadAgo();
    });
}

// Without data the list becomes empty and is still announced, so old lines do not outlast their
// report.
void AmporaModel::rebuildMomentary()
{
    QVariantList list;
    if (const auto& data = controller_->state().data) {
        for (const BatteryInfo& battery : data->batteries) {
            list.append(QVariant::fromValue(BatteryMomentData::of(
                battery, data->onMains, strings_->momentaryLine(battery, data->onMains))));
        }
    }
    momentary_ = std::move(list);
    Q_EMIT momentaryChanged();
}

QString AmporaModel::readAgo() const
{
    const QDateTime& readAt = controller_->state().readAt;
    if (controller_->phase() != AmpoPhase::ready || !readAt.isValid()) {
        return {};
    }
    return strings_->readAgo(readAt.secsTo(QDateTime::currentDateTimeUtc()));
}

// enabling_ withdraws the offer as soon as it is accepted; after a failure it comes back, as the
// flags of the last look still stand.
bool AmporaModel::dailyReadingOffered() const
{
    return historyIsThisMachine_ && !enabling_ && dailyInstalled_ && !dailyEnabled_;
}

void AmporaModel::lookForDailyReading()
{
    if (!historyIsThisMachine_) {
        return;
    }
    // The watcher is connected before it gets its future, so a look that ends at once is not
    // missed. Its slot runs on the model's thread, where the flags are read, and frees the
    // watcher.
    auto* watcher = new QFutureWatcher<std::pair<bool, bool>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        std::tie(dailyInstalled_, dailyEnabled_) = watcher->result();
        Q_EMIT dailyReadingChanged();
    });
    watcher->setFuture(
        QtConcurrent::run([daily = *daily_] { return std::pair(daily.installed(), daily.enabled()); }));
}

void AmporaModel::enableDailyReading()
{
    if (enabling_) {
        return;
    }
    // Set before the task starts, so that a second click while it waits returns above.
    enabling_ = true;
    Q_EMIT dailyReadingChanged();
    // The model is passed as a parameter, not captured: a parameter is kept in the coroutine's
    // frame, while the lambda and its captures are gone once this statement ends, perhaps before
    // the task resumes.
    auto task = [](AmporaModel* self) -> QCoro::Task<void> {
        const AppExtraStrings& strings = appExtraStringsFor(self->strings_->locale());
        try {
            co_await self->daily_->enable();
            Q_EMIT self->dailyReadingDone(true, strings.dailyReadingOn.toString());
        } catch (const std::exception& e) {
            Q_EMIT self->dailyReadingDone(
                false,
                fillPlaceholders(strings.dailyReadingFailed.view(),
                                 {withVisibleControls(QString::fromStdString(e.what()), LineFeeds::kept)}));
        }
        // Reached after success and after a caught failure alike, so the offer can be made again.
        self->enabling_ = false;
        Q_EMIT self->dailyReadingChanged();
        // The flags come from looking again, not from assuming what enable() changed.
        self->lookForDailyReading();
    }(this);
    // The callback is empty because the task emits its own outcome.
    QCoro::connect(std::move(task), this, [] {});
}

void AmporaModel::rebuildStories()
{
    QVariantList stories;
    const AmpoState& state = controller_->state();
    // Three cases: no ready report gives an empty list; a report without histories gives stories
    // with notes and age only; with histories each story is complete.
    if (state.phase == AmpoPhase::ready && state.data) {
        const std::vector<BatteryStory> told =
            state.histories ? batteryStories(*state.data, *state.histories, state.readAt)
                            : std::vector<BatteryStory>{};
        stories = BatteryStoryData::listOf(*state.data, state.histories ? &told : nullptr, strings_->locale(),
                                           QDate::currentDate());
    }
    stories_ = std::move(stories);
    Q_EMIT storiesChanged();
}

void AmporaModel::scheduleReadAgo()
{
    const QDateTime& readAt = controller_->state().readAt;
    if (controller_->phase() != AmpoPhase::ready || !readAt.isValid()) {
        // A wait left from an earlier reading would otherwise still fire.
        readAgoTimer_.stop();
        return;
    }
    // Wakes when the words change (at the minute, then the hour), never to repaint the same text; a few
    // seconds late, so that the reading due each minute comes first and the line never says "1 minute ago"
    // just before it says "just now" again.
    constexpr std::chrono::seconds kAfterTheMinutesReading{5};
    const qint64 wait = secondsUntilReadAgoChanges(readAt.secsTo(QDateTime::currentDateTimeUtc()));
    // Starting a running timer replaces its wait, so a new reading pushes the wake-up back. If the
    // words change in 20 seconds, it fires after 25.
    readAgoTimer_.start(std::chrono::seconds(wait) + kAfterTheMinutesReading);
}

AmporaModel* AmporaModel::create(QQmlEngine*, QJSEngine*)
{
    vantrel::ProviderContainer& c = vantrel::uiContainer();
    // The window keeps its figures current; the command and the tests read once.
    static_cast<void>(c.read(momentaryWatchProvider));
    // The offer is for this machine's own log, which the window fills; a stand-in tree's is read only.
    return new AmporaModel(c.read(ampoProvider), c.read(appStringsProvider), c.read(dailyReadingProvider),
                           !thisMachineLogPath().isEmpty());
}

namespace {

// The grade's colour in the light or the dark scheme, or in the high-contrast one.
[[nodiscard]] QColor cardGradeColor(CardGrade::Value grade, bool dark, bool highContrast)
{
    const vantrel::Contrast contrast = highContrast ? vantrel::Contrast::high : vantrel::Contrast::standard;
    // A number from QML that names no grade reads as unknown, whose colour the palette gives any other.
    return QColor::fromRgba(
        ampora::gradeColor(static_cast<HealthGrade>(grade), amporaScheme(dark, contrast), contrast));
}

} // namespace

// Both ends are looked up with the same contrast, so `blend` moves only between the light colour
// and the dark one.
QColor AmporaModel::shownGradeColor(CardGrade::Value grade, double blend, bool highContrast)
{
    return vantrel::ThemeModel::mix(cardGradeColor(grade, false, highContrast),
                                    cardGradeColor(grade, true, highContrast), blend);
}

} // namespace ampora
