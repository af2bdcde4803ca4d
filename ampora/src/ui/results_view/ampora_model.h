#pragma once

#include "battery_story_view.h"
#include "l10n/app_strings_model.h"
#include "logic/controller/ampo_controller.h"
#include "logic/platform/daily_reading.h"
#include "palette/ampora_palette.h"
#include "report_view.h"

#include <QColor>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace ampora {

// The controller's phases as QML names them (capitalised, as QML wants): AmpoPhase.Loading …
// AmpoPhase.Failed.
namespace AmpoPhaseView {
Q_NAMESPACE
QML_NAMED_ELEMENT(AmpoPhase)
enum Value {
    Loading = static_cast<int>(AmpoPhase::loading),
    Ready = static_cast<int>(AmpoPhase::ready),
    Failed = static_cast<int>(AmpoPhase::failed),
};
Q_ENUM_NS(Value)
} // namespace AmpoPhaseView

// The results screen's way into the product: the controller, the report as the cards show it, the texts
// and the grade colours.
class AmporaModel final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Ampora)
    QML_SINGLETON
    Q_PROPERTY(ampora::AmpoController* controller READ controller CONSTANT)
    Q_PROPERTY(ampora::ReportView report READ report NOTIFY reportChanged)
    Q_PROPERTY(ampora::AppStringsModel* strings READ strings CONSTANT)
    // One BatteryMomentData per card, in the report's order.
    Q_PROPERTY(QVariantList momentary READ momentary NOTIFY momentaryChanged)
    // "Read 3 minutes ago"; empty unless ready. Changes when its words do, not every second.
    Q_PROPERTY(QString readAgo READ readAgo NOTIFY readAgoChanged)
    // One BatteryStoryData per card, in the report's order; Story.Unknown until the history is read.
    Q_PROPERTY(QVariantList stories READ stories NOTIFY storiesChanged)
    // Whether to offer the daily reading: installed, not on yet, and this machine's own log is the history.
    Q_PROPERTY(bool dailyReadingOffered READ dailyReadingOffered NOTIFY dailyReadingChanged)
    // How strong a grade's badge tints the card with the grade's colour, as the colour was chosen for.
    Q_PROPERTY(double badgeTint READ badgeTint CONSTANT)
public:
    AmporaModel(AmpoController& controller, AppStringsModel& strings, DailyReading& daily,
                bool historyIsThisMachine, QObject* parent = nullptr);
    static AmporaModel* create(QQmlEngine* engine, QJSEngine* js);

    [[nodiscard]] AmpoController* controller() const { return controller_; }
    [[nodiscard]] ReportView report() const { return ReportView::of(controller_->state().data); }
    [[nodiscard]] AppStringsModel* strings() const { return strings_; }
    [[nodiscard]] QVariantList momentary() const { return momentary_; }
    [[nodiscard]] QString readAgo() const;
    [[nodiscard]] QVariantList stories() const { return stories_; }
    [[nodiscard]] bool dailyReadingOffered() const;
    // Turns the daily reading on; dailyReadingDone says how that went, in the interface language.
    Q_INVOKABLE void enableDailyReading();
    [[nodiscard]] static double badgeTint() { return kBadgeTint; }

    // The grade's colour as the window shows it now: between its light and dark values as the theme's colours
    // are at `blend`, and in the high-contrast scheme while the desktop asks for it.
    Q_INVOKABLE [[nodiscard]] static QColor shownGradeColor(ampora::CardGrade::Value grade, double blend,
                                                            bool highContrast);

Q_SIGNALS:
    void reportChanged();
    void momentaryChanged();
    void readAgoChanged();
    void storiesChanged();
    void dailyReadingChanged();
    void dailyReadingDone(bool ok, const QString& message);

private:
    void scheduleReadAgo();
    void rebuildStories();
    void rebuildMomentary();

    AmpoController* controller_;
    AppStringsModel* strings_;
    DailyReading* daily_;
    // Looks for the timer off the UI thread (a stat for each of systemd's folders), with a copy of the
    // reading's options that outlives this model, then tells the offer.
    void lookForDailyReading();

    bool historyIsThisMachine_;
    bool enabling_ = false;
    // What the last look found; nothing is offered before the first one ends.
    bool dailyInstalled_ = false;
    bool dailyEnabled_ = false;
    QTimer readAgoTimer_;
    // Made when the histories, the batteries, their moment or the language change, not at each read by a
    // card.
    QVariantList momentary_;
    QVariantList stories_;
};

} // namespace ampora
