#pragma once

class QQuickView;

namespace quillmoss {

// For the memory benchmark: from the first frame that shows the result, refreshes `count` times, each time
// up to the frame that shows the new result, prints the resident memory along the way on standard output
// and quits with 0. A window that keeps nothing from one refresh to the next stays flat after a warm-up.
void probeRefreshes(QQuickView& view, int count);

} // namespace quillmoss
