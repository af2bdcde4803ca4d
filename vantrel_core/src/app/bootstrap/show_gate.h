#pragma once

#include <QObject>
#include <chrono>
#include <functional>

namespace vantrel {

// How long the show task waits for the home's first content before it shows the window anyway.
inline constexpr std::chrono::milliseconds kFirstContentWait{100};

// Calls `then` once, on a later turn of the event loop: as soon as `root`'s boolean property "settled"
// is true, or after `limit`, whichever comes first. A root without that property, or none, is settled
// already. A quick first load then paints in the window's first frame instead of in the frame after a
// progress indicator, and a slow one never holds the window back for longer than `limit`.
void whenSettled(QObject* root, std::chrono::milliseconds limit, std::function<void()> then);

} // namespace vantrel
