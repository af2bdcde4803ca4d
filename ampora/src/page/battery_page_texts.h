#pragma once

#include "app/locale/vantrel_locale.h"
#include "page/battery_report_page.h"

namespace ampora {

// The detailed battery page's texts in `locale`: the cards' words and the page's own.
[[nodiscard]] BatteryPageTexts batteryPageTextsFor(vantrel::VantrelLocale locale);

} // namespace ampora
