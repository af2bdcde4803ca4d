#pragma once

#include "app/provider_container.h"

namespace vantrel {

// The container that the QML singletons read: set once by the start-up sequence (or a test's set-up)
// before the first view is created, and kept for the whole run.
void setUiContainer(ProviderContainer* container);
[[nodiscard]] ProviderContainer& uiContainer();

} // namespace vantrel
