#include "ui/results_view/ampora_model.h"

#include "di/ampora_providers.h"
#include "l10n/app_strings_model.h"
#include "palette/ampora_palette.h"
#include "ui/ui_scope.h"

#include <QQmlEngine>

namespace ampora {
AmporaModel::AmporaModel(AmpoController& controller, AppStringsModel& strings, QObject* parent)
    : QObject(parent), controller_(&controller), strings_(&strings)
{
    QQmlEngine::setObjectOwnership(controller_, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(strings_, QQmlEngine::CppOwnership);
    connect(controller_, &AmpoController::stateChanged, this, &AmporaModel::reportChanged);
    for (const auto changed : {&AmpoController::stateChanged, &AmpoController::momentaryChanged}) {
        connect(controller_, changed, this, [this] {
            Q_EMIT momentaryChanged();
            Q_EMIT readAgoChanged();
            scheduleReadAgo();
        });
    }
    connect(strings_, &AppStringsModel::changed, this, &AmporaModel::momentaryChanged);
    connect(strings_, &AppStringsModel::changed, this, &AmporaModel::readAgoChanged);
    readAgoTimer_.setSingleShot(true);
    connect(&readAgoTimer_, &QTimer::timeout, this, [this] {
        Q_EMIT readAgoChanged();
        scheduleReadAgo();
    });
}

QVariantList AmporaModel::momentary() const
{
    QVariantList list;
    const auto& data = controller_->state().data;
    if (!data) {
        return list;
    }
    for (const BatteryInfo& battery : data->batteries) {
        list.append(QVariant::fromValue(
            BatteryMomentData::of(battery, data->onMains, strings_->momentaryLine(battery, data->onMains))));
    }
    return list;
}

QString AmporaModel::readAgo() const
{
    const QDateTime& readAt = controller_->state().readAt;
    if (controller_->phase() != AmpoPhase::ready || !readAt.isValid()) {
        return {};
    }
    return strings_->readAgo(readAt.secsTo(QDateTime::currentDateTimeUtc()));
}

void AmporaModel::scheduleReadAgo()
{
    const QDateTime& readAt = controller_->state().readAt;
    if (controller_->phase() != AmpoPhase::ready || !readAt.isValid()) {
        readAgoTimer_.stop();
        return;
    }
    // Wakes when the words change (at the minute, then the hour), never to repaint the same text.
    const qint64 wait = secondsUntilReadAgoChanges(readAt.secsTo(QDateTime::currentDateTimeUtc()));
    readAgoTimer_.start(std::chrono::seconds(wait));
}

AmporaModel* AmporaModel::create(QQmlEngine*, QJSEngine*)
{
    vantrel::ProviderContainer& c = vantrel::uiContainer();
    // The window keeps its figures current; the command and the tests read once.
    static_cast<void>(c.read(momentaryWatchProvider));
    return new AmporaModel(c.read(ampoProvider), c.read(appStringsProvider));
}

QColor AmporaModel::gradeColor(CardGrade::Value grade, bool dark)
{
    // A number from QML that names no grade reads as unknown, whose colour the palette gives any other.
    return QColor::fromRgba(ampora::gradeColor(static_cast<HealthGrade>(grade), amporaScheme(dark)));
}

} // namespace ampora
