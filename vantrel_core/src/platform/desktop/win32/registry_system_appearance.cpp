#include "platform/desktop/system_appearance.h"
#include "platform/desktop/win32/apps_use_light_theme.h"
#include "platform/desktop/win32/high_contrast.h"
#include "platform/desktop/win32/registry_watch.h"

#include <QWinEventNotifier>
#include <memory>

namespace vantrel {
namespace {

// The personalisation key and the high-contrast setting, read once at start and again whenever a value
// under the key that holds each changes.
class RegistrySystemAppearance final : public SystemAppearance {
public:
    RegistrySystemAppearance()
        : prefersDark_(windowsAppsPreferDark()), prefersHighContrast_(windowsHighContrastOn())
    {
        darkNotifier_ = follow(personalize_, [this] {
            const bool dark = windowsAppsPreferDark();
            if (dark != prefersDark_) {
                prefersDark_ = dark;
                Q_EMIT prefersDarkChanged();
            }
        });
        contrastNotifier_ = follow(accessibility_, [this] {
            const bool high = windowsHighContrastOn();
            if (high != prefersHighContrast_) {
                prefersHighContrast_ = high;
                Q_EMIT prefersHighContrastChanged();
            }
        });
    }

    [[nodiscard]] bool prefersDark() const override { return prefersDark_; }
    [[nodiscard]] bool prefersHighContrast() const override { return prefersHighContrast_; }

private:
    template <typename Read>
    [[nodiscard]] std::unique_ptr<QWinEventNotifier> follow(RegistryWatch& watch, Read read)
    {
        if (watch.event() == nullptr) {
            return nullptr;
        }
        auto notifier = std::make_unique<QWinEventNotifier>(watch.event());
        QWinEventNotifier* const n = notifier.get();
        connect(n, &QWinEventNotifier::activated, this, [&watch, n, read] {
            // The request is one-shot: ask for the next change before reading this one.
            if (!watch.arm()) {
                n->setEnabled(false);
            }
            read();
        });
        return notifier;
    }

    RegistryWatch personalize_{L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"};
    RegistryWatch accessibility_{L"Control Panel\\Accessibility\\HighContrast"};
    // After the watches, so they stop waiting on the events before the watches close them.
    std::unique_ptr<QWinEventNotifier> darkNotifier_;
    std::unique_ptr<QWinEventNotifier> contrastNotifier_;
    bool prefersDark_;
    bool prefersHighContrast_;
};

} // namespace

std::shared_ptr<SystemAppearance> makePlatformSystemAppearance()
{
    return std::make_shared<RegistrySystemAppearance>();
}

} // namespace vantrel
