/*
 * Exposes the shell's texts to QML as properties that follow the interface language. Two pointers
 * select the current language's records, and each property getter reads through one of them and
 * converts the text to a QString. A language change swaps the records, and the one shared signal
 * then makes the bindings read again.
 */
#pragma once

#include "app/provider_container.h"
#include "app/shell_strings/vantrel_shell_strings.h"

#include <QObject>

namespace vantrel {

class VantrelLocaleController;

// The shell's texts in the current interface language, for QML to bind to; every property changes
// together when the language does.
class VantrelShellStringsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString switchToDark READ switchToDark NOTIFY changed)
    Q_PROPERTY(QString switchToSystem READ switchToSystem NOTIFY changed)
    Q_PROPERTY(QString switchToLight READ switchToLight NOTIFY changed)
    Q_PROPERTY(QString languageTooltip READ languageTooltip NOTIFY changed)
    Q_PROPERTY(QString aboutMenu READ aboutMenu NOTIFY changed)
    Q_PROPERTY(QString freeToUse READ freeToUse NOTIFY changed)
    Q_PROPERTY(QString tagline READ tagline NOTIFY changed)
    Q_PROPERTY(QString feedbackLink READ feedbackLink NOTIFY changed)
    Q_PROPERTY(QString viewLicenses READ viewLicenses NOTIFY changed)
    Q_PROPERTY(QString close READ close NOTIFY changed)
    Q_PROPERTY(QString licensesTitle READ licensesTitle NOTIFY changed)
    Q_PROPERTY(QString showMenu READ showMenu NOTIFY changed)
    Q_PROPERTY(QString fileDialogFailed READ fileDialogFailed NOTIFY changed)
public:
    // Follows `locale` for as long as both live.
    explicit VantrelShellStringsModel(const VantrelLocaleController& locale, QObject* parent = nullptr);

    [[nodiscard]] const VantrelShellStrings& strings() const { return *strings_; }
    // Texts without a property here, such as openFailed with its %1 to fill in, are reached from
    // C++ through this record.
    [[nodiscard]] const VantrelToolkitStrings& toolkit() const { return *toolkit_; }

    // The getters keep no copy of a text, so a call after a language change reads the new record.
    [[nodiscard]] QString switchToDark() const { return strings_->switchToDark.toString(); }
    [[nodiscard]] QString switchToSystem() const { return strings_->switchToSystem.toString(); }
    [[nodiscard]] QString switchToLight() const { return strings_->switchToLight.toString(); }
    [[nodiscard]] QString languageTooltip() const { return strings_->languageTooltip.toString(); }
    [[nodiscard]] QString aboutMenu() const { return strings_->aboutMenu.toString(); }
    [[nodiscard]] QString freeToUse() const { return strings_->freeToUse.toString(); }
    [[nodiscard]] QString tagline() const { return strings_->tagline.toString(); }
    [[nodiscard]] QString feedbackLink() const { return strings_->feedbackLink.toString(); }
    [[nodiscard]] QString viewLicenses() const { return toolkit_->viewLicenses.toString(); }
    [[nodiscard]] QString close() const { return toolkit_->close.toString(); }
    [[nodiscard]] QString licensesTitle() const { return toolkit_->licensesTitle.toString(); }
    [[nodiscard]] QString showMenu() const { return toolkit_->showMenu.toString(); }
    [[nodiscard]] QString fileDialogFailed() const { return toolkit_->fileDialogFailed.toString(); }

Q_SIGNALS:
    // The NOTIFY signal of every property above, so one emission refreshes all the bindings.
    void changed();

private:
    // Both pointers must be moved before changed() is emitted, because bindings call the getters
    // in response to it.
    void follow(VantrelLocale locale);

    // Not owned, and without a default value: the constructor must set both pointers before any
    // getter dereferences them.
    const VantrelShellStrings* strings_;
    const VantrelToolkitStrings* toolkit_;
};

// The container finds values by the provider's address, so all users must share this one object.
extern const Provider<VantrelShellStringsModel> vantrelShellStringsProvider;

} // namespace vantrel
