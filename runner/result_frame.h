#pragma once

#include <functional>

class QQuickView;

namespace quillmoss {

// What the frame waits for: the batteries (or the failure), or their histories too, which follow them.
enum class ResultPart { batteries, withHistories };

// Calls `shown` once, on the GUI thread, when the first frame synchronised after the first load ended has
// been swapped: the first frame a user sees the batteries (or the failure) in, or the batteries' histories
// as well.
void whenResultShown(QQuickView& view, std::function<void()> shown, ResultPart part = ResultPart::batteries);

} // namespace quillmoss
