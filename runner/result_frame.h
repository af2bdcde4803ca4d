#pragma once

#include <functional>

class QQuickView;

namespace quillmoss {

// Calls `shown` once, on the GUI thread, when the first frame synchronised after the first load ended has
// been swapped: the first frame a user sees the batteries (or the failure) in.
void whenResultShown(QQuickView& view, std::function<void()> shown);

} // namespace quillmoss
