#pragma once

#include <chrono>

class QQuickView;

namespace quillmoss {

// For the idle benchmark: from the first frame that shows the result, counts for `span` the frames swapped
// and the timer events the GUI thread delivers (by receiver class), prints them on standard output and quits
// with 0. A window at rest shows zeros.
void probeIdleAfterResult(QQuickView& view, std::chrono::milliseconds span);

} // namespace quillmoss
