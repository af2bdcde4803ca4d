#pragma once

#include "l10n/app_strings_model.h"
#include "logic/controller/ampo_controller.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace ampora {

// The results screen's way into the product: the controller, the texts and the card's number formats.
class AmporaModel final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Ampora)
    QML_SINGLETON
    Q_PROPERTY(ampora::AmpoController* controller READ controller CONSTANT)
    Q_PROPERTY(ampora::AppStringsModel* strings READ strings CONSTANT)
public:
    AmporaModel(AmpoController& controller, AppStringsModel& strings, QObject* parent = nullptr);
    static AmporaModel* create(QQmlEngine* engine, QJSEngine* js);

    [[nodiscard]] AmpoController* controller() const { return controller_; }
    [[nodiscard]] AppStringsModel* strings() const { return strings_; }

    // The card's texts for values as the controller hands them to QML (null when absent).
    Q_INVOKABLE [[nodiscard]] static QString healthFigure(const QVariant& healthPercent);
    Q_INVOKABLE [[nodiscard]] static QString wearFigure(const QVariant& wearPercent);
    Q_INVOKABLE [[nodiscard]] static QString capacityFigure(const QVariant& value, const QString& unit);
    Q_INVOKABLE [[nodiscard]] static QString countFigure(const QVariant& value);
    // The grade's colour in the light or the dark scheme, as the detailed page shows it too.
    Q_INVOKABLE [[nodiscard]] static QColor gradeColor(int grade, bool dark);

private:
    AmpoController* controller_;
    AppStringsModel* strings_;
};

} // namespace ampora
