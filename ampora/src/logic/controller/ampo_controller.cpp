/*
 * Keeps the state behind the results screen and changes it from coroutines that read the
 * batteries, then their histories, and later the momentary figures again. Each load takes a new
 * number from loads_; work that resumes after a wait compares its number before it touches state_,
 * so a result overtaken by a newer load is dropped. Signals go out after the state has changed, so
 * their handlers see the new values. Opening the full report leaves the state alone and reports
 * failure by its own signal.
 */
#include "logic/controller/ampo_controller.h"

#include "app/provider_container.h"
#include "logic/controller/failure_wording.h"
#include "logic/history/history_recorder.h"
#include "logic/models/report_errors.h"
#include "logic/models/visible_text.h"
#include "logic/report/battery_report_service.h"

#include <QLoggingCategory>

namespace ampora {
namespace {

Q_LOGGING_CATEGORY(lcController, "ampora.controller")
// What each read of the batteries came to; silent unless asked for (QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcReads, "ampora.controller.reads", QtWarningMsg)

} // namespace

const AmpoState AmpoState::loading{};

// Calling an empty std::function throws, so a missing clock is replaced here and clock_ can be
// called without a test.
AmpoController::AmpoController(vantrel::ProviderContainer& container,
                               const vantrel::Provider<BatteryReportService>& service,
                               const vantrel::Provider<HistoryRecorder>& recorder,
                               const vantrel::Provider<FailureWording>& wording,
                               std::function<QDateTime()> clock, QObject* parent)
    : QObject(parent), container_(container), service_(service), recorder_(recorder), wording_(wording),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTimeUtc(); })
{}

void AmpoController::setState(AmpoState state)
{
    // Must be compared before the move replaces the old state. Going from failed to loading clears
    // the error, so that step emits errorChanged too.
    const bool errorMoved = state.error != state_.error;
    state_ = std::move(state);
    Q_EMIT stateChanged();
    if (errorMoved) {
        Q_EMIT errorChanged();
    }
}

QString AmpoController::errorText() const
{
    return state_.error ? container_.read(wording_).text(*state_.error) : QString();
}

// Taken at the first failure, not before: a run whose reads all succeed never needs the language.
void AmpoController::followWording()
{
    // A second connection would emit errorChanged twice for one language change, so later failures
    // skip this.
    if (!followingWording_) {
        connect(&container_.read(wording_), &FailureWording::changed, this, &AmpoController::errorChanged);
        followingWording_ = true;
    }
}

QCoro::Task<void> AmpoController::load()
{
    // Raising the count first makes any read still under way stale.
    const quint64 load = ++loads_;
    setState(AmpoState::loading);
    std::exception_ptr failure;
    try {
        auto service = container_.get(service_);
        BatteryReportData data = co_await service->load();
        // A load begun since has the last word.
        if (load != loads_) {
            co_return;
        }
        // Stands after the load check, so an overtaken read is not recorded, and before the next
        // step moves data away.
        container_.read(recorder_).record(data);
        qCInfo(lcReads) << "read" << data.batteries.size() << "batteries";
        setState(AmpoState{
            .phase = AmpoPhase::ready, .data = std::move(data), .error = std::nullopt, .readAt = clock_()});
        // Awaited, not left running: readHistories holds the service by reference, and this frame
        // keeps it alive until then. The ready state is already out, so the cards need not wait
        // for it.
        co_await readHistories(*service, load);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure of an overtaken load is dropped as well, so it cannot replace the state of the
    // newer one.
    if (load == loads_) {
        qCInfo(lcReads).noquote() << "could not read the batteries:" << failureText(failure);
        followWording();
        setState(
            AmpoState{.phase = AmpoPhase::failed, .data = std::nullopt, .error = readFailureOf(failure)});
    }
}

QCoro::Task<void> AmpoController::readHistories(const BatteryReportService& service, quint64 load)
{
    std::optional<std::vector<BatteryHistory>> histories;
    try {
        histories = co_await service.readHistory(*state_.data);
    } catch (const std::exception& e) {
        // The cards still show; only their past is missing, as for a battery without one.
        qCWarning(lcController) << "reading the capacity history failed:" << e.what();
        // An empty list, unlike an empty optional, says the reading is over; historiesChanged
        // still goes out.
        histories.emplace();
    } catch (...) {
        qCWarning(lcController) << "reading the capacity history failed";
        histories.emplace();
    }
    if (load == loads_ && state_.phase == AmpoPhase::ready) {
        state_.histories = std::move(histories);
        Q_EMIT historiesChanged();
    }
}

QCoro::Task<void> AmpoController::refreshMomentary()
{
    if (state_.phase != AmpoPhase::ready || !state_.data) {
        co_return;
    }
    if (refreshing_) {
        // The read under way may have sampled before what this call was asked for: one more follows it.
        again_ = true;
        co_return;
    }
    refreshing_ = true;
    // Only noted, not raised: a refresh never overtakes a load.
    const quint64 load = loads_;
    std::optional<BatteryReportData> fresh;
    try {
        auto service = container_.get(service_);
        fresh = co_await service->readMomentary(*state_.data);
    } catch (const std::exception& e) {
        qCDebug(lcController) << "reading the batteries' state again failed:" << e.what();
    } catch (...) {
        qCDebug(lcController) << "reading the batteries' state again failed";
    }
    // Cleared before any of the returns below; left set, it would turn away every later refresh.
    refreshing_ = false;
    // A new load reads everything anyway; a failed read is not tried again at once.
    const bool again = std::exchange(again_, false);
    if (!fresh || load != loads_ || state_.phase != AmpoPhase::ready) {
        co_return;
    }
    // Compares old and new with the momentary figures taken out of both, so it must run before the
    // old data is replaced.
    const bool onlyMomentary = withoutMomentaryFigures(*fresh) == withoutMomentaryFigures(*state_.data);
    // Only the data and its time are replaced; histories already read stay in the state.
    state_.data = std::move(fresh);
    state_.readAt = clock_();
    if (onlyMomentary) {
        Q_EMIT momentaryChanged();
    } else {
        Q_EMIT stateChanged();
    }
    if (again) {
        // However many calls came in during the read, they share this one repeat.
        co_await refreshMomentary();
    }
}

QCoro::Task<void> AmpoController::openFullReport()
{
    return container_.read(service_).openFullReport();
}

void AmpoController::startLoad()
{
    // The callback is empty because load reports its outcome through the state and its signals.
    QCoro::connect(load(), this, [] {});
}

void AmpoController::startOpenFullReport()
{
    // The controller is a parameter, not a capture: parameters are copied into the coroutine's
    // frame, while captures would die with this temporary lambda at the end of the statement.
    auto task = [](AmpoController* self) -> QCoro::Task<void> {
        try {
            co_await self->openFullReport();
        } catch (const ReportNotOpened& e) {
            qCWarning(lcController) << "opening the full report failed:" << e.what();
            // A path or a program's words may hold controls from outside; the message shows them.
            Q_EMIT self->openFullReportFailed(
                withVisibleControls(e.savedAt()),
                withVisibleControls(QString::fromStdString(e.what()), LineFeeds::kept));
        } catch (const std::exception& e) {
            qCWarning(lcController) << "opening the full report failed:" << e.what();
            Q_EMIT self->openFullReportFailed(
                QString(), withVisibleControls(QString::fromStdString(e.what()), LineFeeds::kept));
        }
    }(this);
    QCoro::connect(std::move(task), this, [] {});
}

} // namespace ampora
