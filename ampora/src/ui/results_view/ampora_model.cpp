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
}

AmporaModel* AmporaModel::create(QQmlEngine*, QJSEngine*)
{
    vantrel::ProviderContainer& c = vantrel::uiContainer();
    return new AmporaModel(c.read(ampoProvider), c.read(appStringsProvider));
}

QColor AmporaModel::gradeColor(CardGrade::Value grade, bool dark, bool highContrast)
{
    const vantrel::Contrast contrast = highContrast ? vantrel::Contrast::high : vantrel::Contrast::standard;
    // A number from QML that names no grade reads as unknown, whose colour the palette gives any other.
    return QColor::fromRgba(
        ampora::gradeColor(static_cast<HealthGrade>(grade), amporaScheme(dark, contrast), contrast));
}

} // namespace ampora
