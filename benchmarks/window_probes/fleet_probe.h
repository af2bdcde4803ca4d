#pragma once

#include <QString>

class QQuickView;

namespace quillmoss {

// From the first frame that shows the batteries: opens `folder` in the list of many reports and prints how
// long the reading took, the longest wait between two frames meanwhile (the window asked to draw at every
// vertical blank), how long sorting and filtering the rows take, and the peak resident memory; then exits.
void probeFleet(QQuickView& view, const QString& folder);

} // namespace quillmoss
