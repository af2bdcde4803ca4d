#include "logic/controller/ampo_controller.h"

#include "app/provider_container.h"
#include "logic/history/history_recorder.h"
#include "logic/models/visible_text.h"
#include "logic/report/battery_report_service.h"

#include <QLoggingCategory>
#include <QVariantList>
#include <QVariantMap>

namespace ampora {
namespace {

Q_LOGGING_CATEGORY(lcController, "ampora.controller")

// Texts from a report or the kernel show their control characters instead of obeying them: an override
// would turn the rest of a line around.
[[nodiscard]] QVariant orNull(const std::optional<QString>& v)
{
    return v ? QVariant(withVisibleControls(*v)) : QVariant();
}

template <typename T> [[nodiscard]] QVariant orNull(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

} // namespace

const AmpoState AmpoState::loading{};

AmpoController::AmpoController(vantrel::ProviderContainer& container,
                               const vantrel::Provider<BatteryReportService>& service,
                               const vantrel::Provider<HistoryRecorder>& recorder, QObject* parent)
    : QObject(parent), container_(container), service_(service), recorder_(recorder)
{}

QVariant AmpoController::dataForView() const
{
    if (!state_.data) {
        return {};
    }
    QVariantList batteries;
    for (const BatteryInfo& b : state_.data->batteries) {
        batteries.append(QVariantMap{
            {QStringLiteral("manufacturer"), orNull(b.manufacturer)},
            {QStringLiteral("chemistry"), orNull(b.chemistry)},
            {QStringLiteral("designCapacity"), orNull(b.designCapacity)},
            {QStringLiteral("fullChargeCapacity"), orNull(b.fullChargeCapacity)},
            {QStringLiteral("cycleCount"), orNull(b.cycleCount)},
            {QStringLiteral("capacityUnit"), QString::fromLatin1(capacityUnitName(b.capacityUnit))},
            {QStringLiteral("healthPercent"), orNull(b.healthPercent())},
            {QStringLiteral("wearPercent"), orNull(b.wearPercent())},
            {QStringLiteral("grade"), static_cast<int>(gradeFor(b.healthPercent()))},
        });
    }
    return QVariantMap{
        {QStringLiteral("productName"), orNull(state_.data->productName)},
        {QStringLiteral("hasBatteries"), state_.data->hasBatteries()},
        {QStringLiteral("batteries"), batteries},
    };
}

void AmpoController::setState(AmpoState state)
{
    state_ = std::move(state);
    Q_EMIT stateChanged();
}

QCoro::Task<void> AmpoController::load()
{
    setState(AmpoState::loading);
    std::exception_ptr failure;
    try {
        auto service = container_.get(service_);
        BatteryReportData data = co_await service->load();
        container_.read(recorder_).record(data);
        setState(AmpoState{.phase = AmpoPhase::ready, .data = std::move(data), .error = std::nullopt});
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    setState(AmpoState{.phase = AmpoPhase::failed, .data = std::nullopt, .error = failureText(failure)});
}

QCoro::Task<void> AmpoController::openFullReport()
{
    return container_.read(service_).openFullReport();
}

void AmpoController::startLoad()
{
    QCoro::connect(load(), this, [] {});
}

void AmpoController::startOpenFullReport()
{
    auto task = [](AmpoController* self) -> QCoro::Task<void> {
        try {
            co_await self->openFullReport();
        } catch (const std::exception& e) {
            qCWarning(lcController) << "opening the full report failed:" << e.what();
        }
    }(this);
    QCoro::connect(std::move(task), this, [] {});
}

} // namespace ampora
