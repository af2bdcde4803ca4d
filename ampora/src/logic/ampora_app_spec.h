#pragma once

#include "app/app_providers.h"

namespace ampora {

// The application record of this product: its name, version, maker, site and window sizes.
[[nodiscard]] const vantrel::AppSpec& amporaAppSpec();

} // namespace ampora
