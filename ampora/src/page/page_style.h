#pragma once

#include <QString>

namespace ampora {

// The page's style sheet: its colours from Ampora's scheme (light, and dark where the browser prefers it),
// then the rules, which name only those colours.
[[nodiscard]] QString pageStyle();

} // namespace ampora
