#include "ui/results_view/ampora_model.h"

#include "di/ampora_providers.h"
#include "l10n/app_strings_model.h"
#include "logic/models/battery_figures.h"
#include "palette/ampora_palette.h"
#include "ui/ui_scope.h"

#include <QQmlEngine>

namespace ampora {
namespace {

[[nodiscard]] std::optional<double> realOrNothing(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return v.isNull() || !ok ? std::nullopt : std::optional<double>(d);
}

} // namespace

AmporaModel::AmporaModel(AmpoController& controller, AppStringsModel& strings, QObject* parent)
    : QObject(parent), controller_(&controller), strings_(&strings)
{
    QQmlEngine::setObjectOwnership(controller_, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(strings_, QQmlEngine::CppOwnership);
}

AmporaModel* AmporaModel::create(QQmlEngine*, QJSEngine*)
{
    vantrel::ProviderContainer& c = vantrel::uiContainer();
    return new AmporaModel(c.read(ampoProvider), c.read(appStringsProvider));
}

QString AmporaModel::healthFigure(const QVariant& healthPercent)
{
    return ampora::healthFigure(realOrNothing(healthPercent));
}

QString AmporaModel::wearFigure(const QVariant& wearPercent)
{
    return ampora::wearFigure(realOrNothing(wearPercent));
}

QString AmporaModel::capacityFigure(const QVariant& value, const QString& unit)
{
    return ampora::capacityFigure(value.toLongLong(),
                                  unit == QStringLiteral("mAh") ? CapacityUnit::mAh : CapacityUnit::mWh);
}

QString AmporaModel::countFigure(const QVariant& value)
{
    return value.isNull() ? noValue() : QString::number(value.toLongLong());
}

QColor AmporaModel::gradeColor(int grade, bool dark)
{
    const bool known =
        grade >= static_cast<int>(HealthGrade::excellent) && grade <= static_cast<int>(HealthGrade::unknown);
    return QColor::fromRgba(ampora::gradeColor(known ? static_cast<HealthGrade>(grade) : HealthGrade::unknown,
                                               amporaScheme(dark)));
}

} // namespace ampora
