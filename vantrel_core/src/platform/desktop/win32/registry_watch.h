#pragma once

// Plain C++ on purpose: the watch builds and can be tried without Qt.

#include <windows.h>

namespace vantrel {

// A watch on the values directly under one key of the current user's registry: its auto-reset event is
// set by the first change after each arm(). Watching from the start; nothing is watched when the key
// cannot be opened.
class RegistryWatch {
public:
    explicit RegistryWatch(const wchar_t* subkey) noexcept;
    ~RegistryWatch();
    RegistryWatch(const RegistryWatch&) = delete;
    RegistryWatch& operator=(const RegistryWatch&) = delete;

    // The event to wait on; null when nothing is watched.
    [[nodiscard]] HANDLE event() const noexcept { return event_; }
    // Asks for the next change: the system tells of one change per request. False when it refuses, and
    // then no later change sets the event.
    [[nodiscard]] bool arm() noexcept;

private:
    HKEY key_ = nullptr;
    HANDLE event_ = nullptr;
};

} // namespace vantrel
