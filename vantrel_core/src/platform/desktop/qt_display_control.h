#pragma once

#include "app/bootstrap/window_setup.h"

namespace vantrel {

// The monitors as QGuiApplication sees them, and the mouse; logical pixels. Throws when there is no screen.
class QtDisplayControl final : public DisplayControl {
public:
    [[nodiscard]] DisplayInfo primaryDisplay() override;
    [[nodiscard]] std::vector<DisplayInfo> allDisplays() override;
    [[nodiscard]] QPointF cursorScreenPoint() override;
};

} // namespace vantrel
