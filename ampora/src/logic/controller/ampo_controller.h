#pragma once

#include "logic/models/battery_info.h"
#include "logic/models/read_failure.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <functional>
#include <optional>

namespace vantrel {
class ProviderContainer;
template <typename T> class Provider;
} // namespace vantrel

namespace ampora {

class AmpoControllerTypes {
    Q_GADGET
public:
    enum class Phase { loading, ready, failed };
    Q_ENUM(Phase)
};
using AmpoPhase = AmpoControllerTypes::Phase;

// What the results screen shows: the data only when ready, why it failed only when failed.
struct AmpoState {
    AmpoPhase phase = AmpoPhase::loading;
    std::optional<BatteryReportData> data;
    // As a kind, so that the screen words it in the language of the moment.
    std::optional<ReadFailure> error;
    // When the data's figures were read (UTC); invalid unless ready.
    QDateTime readAt = {};
    // The capacity histories behind the cards, read after the data shows; none until then or when they
    // could not be read.
    std::optional<std::vector<BatteryHistory>> histories = std::nullopt;

    static const AmpoState loading;

    friend bool operator==(const AmpoState&, const AmpoState&) = default;
};

class BatteryReportService;
class FailureWording;
class HistoryRecorder;

// The state behind the results screen; it reads the battery report service, the recorder of successful
// reads and the wording of failures from the container, through the providers it is given.
class AmpoController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(ampora::AmpoControllerTypes::Phase phase READ phase NOTIFY stateChanged)
    // Why the load failed, in the interface language; empty unless failed.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
public:
    // `clock` gives the current time in UTC; none takes the system's.
    AmpoController(vantrel::ProviderContainer& container,
                   const vantrel::Provider<BatteryReportService>& service,
                   const vantrel::Provider<HistoryRecorder>& recorder,
                   const vantrel::Provider<FailureWording>& wording, std::function<QDateTime()> clock = {},
                   QObject* parent = nullptr);

    [[nodiscard]] const AmpoState& state() const { return state_; }
    [[nodiscard]] AmpoPhase phase() const { return state_.phase; }
    [[nodiscard]] QString errorText() const;

    // Never fails: ends in the ready or the failed state.
    QCoro::Task<void> load();
    // Failures reach the caller; the state does not change.
    [[nodiscard]] QCoro::Task<void> openFullReport();
    // Reads the charge levels and states again while ready, without passing through loading: only
    // momentaryChanged when nothing else moved, stateChanged when the batteries did. A failure keeps what
    // shows; a load begun meanwhile wins.
    QCoro::Task<void> refreshMomentary();

    // For presses in the view: start the operation and leave it running.
    Q_INVOKABLE void startLoad();
    Q_INVOKABLE void startOpenFullReport();

Q_SIGNALS:
    void stateChanged();
    // The failure, or the language it is worded in, changed.
    void errorChanged();
    // The data's charge levels, charge states, mains or time of reading changed, and nothing else.
    void momentaryChanged();
    // The histories arrived.
    void historiesChanged();
    // startOpenFullReport failed: where the report was saved when it was, else the reason.
    void openFullReportFailed(const QString& savedAt, const QString& reason);

private:
    void setState(AmpoState state);
    void followWording();
    QCoro::Task<void> readHistories(const BatteryReportService& service, quint64 load);

    vantrel::ProviderContainer& container_;
    const vantrel::Provider<BatteryReportService>& service_;
    const vantrel::Provider<HistoryRecorder>& recorder_;
    const vantrel::Provider<FailureWording>& wording_;
    bool followingWording_ = false;
    std::function<QDateTime()> clock_;
    AmpoState state_ = AmpoState::loading;
    // Counts loads, so a refresh that a load overtook leaves its result.
    quint64 loads_ = 0;
    bool refreshing_ = false;
    // Asked for again while a read was under way.
    bool again_ = false;
};

} // namespace ampora
