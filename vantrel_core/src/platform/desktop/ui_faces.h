#pragma once

#include <QStringList>

namespace vantrel {

// The faces the theme may write in, best first; it takes the first the system has. Material's own on Linux
// (CJK glyphs fall back through fontconfig); on Windows the system's own, as Windows' own windows write.
[[nodiscard]] QStringList uiFaceCandidates();

} // namespace vantrel
