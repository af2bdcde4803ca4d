#pragma once

#include <QStringList>

namespace vantrel {

// The faces the theme would rather write in than Material's own, best first; it takes the first the system
// has. None on Linux (CJK glyphs fall back through fontconfig); on Windows the system's own, as Windows' own
// windows write.
[[nodiscard]] QStringList uiFaceCandidates();

} // namespace vantrel
