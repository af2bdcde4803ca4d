/*
 * Leaves the choice of implementation to makePlatformSystemAppearance, ignoring the container.
 */
#include "platform/desktop/system_appearance.h"

namespace vantrel {

const Provider<SystemAppearance> systemAppearanceProvider{
    [](ProviderContainer&) { return makePlatformSystemAppearance(); }};

} // namespace vantrel
