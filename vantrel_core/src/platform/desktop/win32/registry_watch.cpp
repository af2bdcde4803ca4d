/*
 * Ties an event to the next value change under one key; each signal uses up the request, so arm()
 * must follow.
 */
#include "platform/desktop/win32/registry_watch.h"

namespace vantrel {

RegistryWatch::RegistryWatch(const wchar_t* subkey) noexcept
{
    if (RegOpenKeyExW(HKEY_CURRENT_USER, subkey, 0, KEY_NOTIFY, &key_) != ERROR_SUCCESS) {
        key_ = nullptr;
        return;
    }
    // Auto-reset, so each change wakes a waiter once.
    event_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (event_ != nullptr && !arm()) {
        CloseHandle(event_);
        event_ = nullptr;
    }
}

RegistryWatch::~RegistryWatch()
{
    // Closing the key signals an event still pending on it, so the event is closed after it.
    if (key_ != nullptr) {
        RegCloseKey(key_);
    }
    if (event_ != nullptr) {
        CloseHandle(event_);
    }
}

bool RegistryWatch::arm() noexcept
{
    // TRUE makes the call return at once instead of blocking until a change.
    return key_ != nullptr && event_ != nullptr &&
           RegNotifyChangeKeyValue(key_, FALSE, REG_NOTIFY_CHANGE_LAST_SET, event_, TRUE) == ERROR_SUCCESS;
}

} // namespace vantrel
