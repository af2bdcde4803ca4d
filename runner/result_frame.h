#pragma once

#include <chrono>
#include <functional>

class QQuickView;

namespace quillmoss {

// What the frame waits for: the batteries (or the failure), or their histories too, which follow them.
enum class ResultPart { batteries, withHistories };

// The moment a frame was swapped, taken on the thread that swapped it.
using SwapTime = std::chrono::system_clock::time_point;

// Calls `shown` once, on the GUI thread, when the first frame synchronised after the first load ended has
// been swapped: the first frame a user sees the batteries (or the failure) in, or the batteries' histories
// as well. It is given the moment of that swap, which work queued on the GUI thread meanwhile cannot delay.
void whenResultShown(QQuickView& view, std::function<void(SwapTime)> shown,
                     ResultPart part = ResultPart::batteries);

} // namespace quillmoss
