#include "platform/desktop/system_appearance.h"

namespace vantrel {
namespace {
class LightAppearance final : public SystemAppearance {
public:
    [[nodiscard]] bool prefersDark() const override { return qEnvironmentVariableIsSet("AMPORA_DARK"); }
};
} // namespace

std::shared_ptr<SystemAppearance> makePlatformSystemAppearance()
{
    return std::make_shared<LightAppearance>();
}

const Provider<SystemAppearance> systemAppearanceProvider{
    [](ProviderContainer&) { return makePlatformSystemAppearance(); }};

} // namespace vantrel
