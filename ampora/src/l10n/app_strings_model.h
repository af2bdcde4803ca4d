#pragma once

#include "app/provider_container.h"
#include "l10n/app_strings.h"
#include "l10n/momentary_phrases.h"
#include "l10n/number_format.h"

#include <QObject>

namespace vantrel {
class VantrelLocaleController;
}

namespace ampora {

// The product's texts in the current interface language, for QML to bind to; every property changes
// together when the language does.
class AppStringsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString batteryId READ batteryId NOTIFY changed)
    Q_PROPERTY(QString chemistry READ chemistry NOTIFY changed)
    Q_PROPERTY(QString cycleCount READ cycleCount NOTIFY changed)
    Q_PROPERTY(QString designCapacity READ designCapacity NOTIFY changed)
    Q_PROPERTY(QString failedTitle READ failedTitle NOTIFY changed)
    Q_PROPERTY(QString fullChargeCapacity READ fullChargeCapacity NOTIFY changed)
    Q_PROPERTY(QString gradeExcellent READ gradeExcellent NOTIFY changed)
    Q_PROPERTY(QString gradeGood READ gradeGood NOTIFY changed)
    Q_PROPERTY(QString gradeReplace READ gradeReplace NOTIFY changed)
    Q_PROPERTY(QString gradeUnknown READ gradeUnknown NOTIFY changed)
    Q_PROPERTY(QString gradeWorn READ gradeWorn NOTIFY changed)
    Q_PROPERTY(QString healthExplain READ healthExplain NOTIFY changed)
    Q_PROPERTY(QString loading READ loading NOTIFY changed)
    Q_PROPERTY(QString noBatterySubtitle READ noBatterySubtitle NOTIFY changed)
    Q_PROPERTY(QString noBatteryTitle READ noBatteryTitle NOTIFY changed)
    Q_PROPERTY(QString openReport READ openReport NOTIFY changed)
    Q_PROPERTY(QString openReportHint READ openReportHint NOTIFY changed)
    Q_PROPERTY(QString refresh READ refresh NOTIFY changed)
    Q_PROPERTY(QString retry READ retry NOTIFY changed)
    Q_PROPERTY(QString wearLabel READ wearLabel NOTIFY changed)
    Q_PROPERTY(QString reportNotOpened READ reportNotOpened NOTIFY changed)
    Q_PROPERTY(QString keepDailyReading READ keepDailyReading NOTIFY changed)
    Q_PROPERTY(QString chartHealthAxis READ chartHealthAxis NOTIFY changed)
    Q_PROPERTY(QString chartTimeAxis READ chartTimeAxis NOTIFY changed)
    // The text before and after the card's big health number, as the language writes a percentage: "", "%"
    // in English, "", "\u00a0%" in German, "%", "" in Turkish.
    Q_PROPERTY(QString percentBefore READ percentBefore NOTIFY changed)
    Q_PROPERTY(QString percentAfter READ percentAfter NOTIFY changed)
public:
    // Which report the "open the full report" button opens: Windows' own, or the one we write elsewhere.
    enum class ReportKind { windows, ours };

    // Follows `locale` for as long as both live.
    AppStringsModel(const vantrel::VantrelLocaleController& locale, ReportKind report,
                    QObject* parent = nullptr);

    [[nodiscard]] const AppStrings& strings() const { return *strings_; }
    [[nodiscard]] vantrel::VantrelLocale locale() const { return numbers_.locale(); }

    [[nodiscard]] QString batteryId() const { return strings_->batteryId.toString(); }
    [[nodiscard]] QString chemistry() const { return strings_->chemistry.toString(); }
    [[nodiscard]] QString cycleCount() const { return strings_->cycleCount.toString(); }
    [[nodiscard]] QString designCapacity() const { return strings_->designCapacity.toString(); }
    [[nodiscard]] QString failedTitle() const { return strings_->failedTitle.toString(); }
    [[nodiscard]] QString fullChargeCapacity() const { return strings_->fullChargeCapacity.toString(); }
    [[nodiscard]] QString gradeExcellent() const { return strings_->gradeExcellent.toString(); }
    [[nodiscard]] QString gradeGood() const { return strings_->gradeGood.toString(); }
    [[nodiscard]] QString gradeReplace() const { return strings_->gradeReplace.toString(); }
    [[nodiscard]] QString gradeUnknown() const { return strings_->gradeUnknown.toString(); }
    [[nodiscard]] QString gradeWorn() const { return strings_->gradeWorn.toString(); }
    [[nodiscard]] QString healthExplain() const { return strings_->healthExplain.toString(); }
    [[nodiscard]] QString loading() const { return strings_->loading.toString(); }
    [[nodiscard]] QString noBatterySubtitle() const { return strings_->noBatterySubtitle.toString(); }
    [[nodiscard]] QString noBatteryTitle() const { return strings_->noBatteryTitle.toString(); }
    [[nodiscard]] QString openReport() const { return strings_->openReport.toString(); }
    // Does not name Windows where the report is ours.
    [[nodiscard]] QString openReportHint() const;
    [[nodiscard]] QString refresh() const { return strings_->refresh.toString(); }
    [[nodiscard]] QString retry() const { return strings_->retry.toString(); }
    [[nodiscard]] QString wearLabel() const { return strings_->wearLabel.toString(); }
    // "2 batteries", or "3 batteries · 1 needs attention" when some are worn or due for replacement.
    Q_INVOKABLE [[nodiscard]] QString batteryCount(int total, int needingAttention) const;
    [[nodiscard]] QString reportNotOpened() const { return extra_->reportNotOpened.toString(); }
    [[nodiscard]] QString keepDailyReading() const { return extra_->keepDailyReading.toString(); }
    [[nodiscard]] QString chartHealthAxis() const { return extra_->chartHealthAxis.toString(); }
    [[nodiscard]] QString chartTimeAxis() const { return extra_->chartTimeAxis.toString(); }
    [[nodiscard]] QString percentBefore() const;
    [[nodiscard]] QString percentAfter() const;
    // The card's figures as the language writes them: "6,7 %", "—" for none (a NaN from QML).
    Q_INVOKABLE [[nodiscard]] QString wearFigure(double wearPercent) const;
    Q_INVOKABLE [[nodiscard]] QString healthFigure(double healthPercent) const;
    // "It is saved as <path>".
    Q_INVOKABLE [[nodiscard]] QString reportSavedAt(const QString& path) const;
    // "82 % · Charging"; see momentaryLine.
    [[nodiscard]] QString momentaryLine(const BatteryInfo& battery, std::optional<bool> onMains) const
    {
        return ampora::momentaryLine(*extra_, numbers_, battery, onMains);
    }
    // "Read 3 minutes ago".
    [[nodiscard]] QString readAgo(qint64 seconds) const
    {
        return ampora::readAgo(*extra_, numbers_, seconds);
    }

Q_SIGNALS:
    // QML reads the properties again on this signal, but it does not track the results of the
    // invokable methods; a binding on batteryCount() needs to read a property as well to follow
    // the language.
    void changed();

private:
    // Replaces the tables and the number format as one step, then emits changed().
    void follow(vantrel::VantrelLocale locale);

    // Not touched by follow(); it decides which table openReportHint() reads.
    ReportKind report_;
    // Not owned, and never null, since both pointers are taken from references. The tables must
    // outlive the model.
    const AppStrings* strings_;
    const AppExtraStrings* extra_;
    // Has to match the language of extra_, because batteryCount() puts its digits into that
    // table's sentences.
    NumberFormat numbers_;
};

// Without extern, a const at namespace scope would be local to each file that includes this
// header.
extern const vantrel::Provider<AppStringsModel> appStringsProvider;

} // namespace ampora
