/*
 * Keeps one process-wide pointer to a container owned elsewhere; reading it while still null
 * throws instead of dereferencing it.
 */
#include "ui/ui_scope.h"

#include <stdexcept>

namespace vantrel {
namespace {
ProviderContainer* current = nullptr;
}

void setUiContainer(ProviderContainer* container)
{
    current = container;
}

ProviderContainer& uiContainer()
{
    if (current == nullptr) {
        throw std::logic_error("the views were created before the provider container");
    }
    return *current;
}

} // namespace vantrel
