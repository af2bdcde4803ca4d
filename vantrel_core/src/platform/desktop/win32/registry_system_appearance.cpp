#include "platform/desktop/system_appearance.h"
#include "platform/desktop/win32/apps_use_light_theme.h"

#include <QWinEventNotifier>
#include <windows.h>

namespace vantrel {
namespace {

// The personalisation key, read once at start and again whenever a value under it changes.
class RegistrySystemAppearance final : public SystemAppearance {
public:
    RegistrySystemAppearance() : prefersDark_(windowsAppsPreferDark())
    {
        if (RegOpenKeyExW(HKEY_CURRENT_USER,
                          L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", 0, KEY_NOTIFY,
                          &key_) != ERROR_SUCCESS) {
            key_ = nullptr;
            return;
        }
        // Auto-reset, so each change wakes the notifier once.
        event_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (event_ == nullptr || !arm()) {
            return;
        }
        notifier_ = new QWinEventNotifier(event_, this);
        connect(notifier_, &QWinEventNotifier::activated, this, [this] {
            // The request is one-shot: ask for the next change before reading this one.
            if (!arm()) {
                notifier_->setEnabled(false);
            }
            const bool dark = windowsAppsPreferDark();
            if (dark != prefersDark_) {
                prefersDark_ = dark;
                Q_EMIT prefersDarkChanged();
            }
        });
    }

    ~RegistrySystemAppearance() override
    {
        // The notifier stops waiting on the event before the event and the key go.
        delete notifier_;
        if (key_ != nullptr) {
            RegCloseKey(key_);
        }
        if (event_ != nullptr) {
            CloseHandle(event_);
        }
    }

    RegistrySystemAppearance(const RegistrySystemAppearance&) = delete;
    RegistrySystemAppearance& operator=(const RegistrySystemAppearance&) = delete;

    [[nodiscard]] bool prefersDark() const override { return prefersDark_; }

private:
    [[nodiscard]] bool arm()
    {
        return RegNotifyChangeKeyValue(key_, FALSE, REG_NOTIFY_CHANGE_LAST_SET, event_, TRUE) ==
               ERROR_SUCCESS;
    }

    HKEY key_ = nullptr;
    HANDLE event_ = nullptr;
    QWinEventNotifier* notifier_ = nullptr;
    bool prefersDark_;
};

} // namespace

std::shared_ptr<SystemAppearance> makePlatformSystemAppearance()
{
    return std::make_shared<RegistrySystemAppearance>();
}

} // namespace vantrel
