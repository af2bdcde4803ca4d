#include "app/shell_strings/vantrel_shell_strings.h"

namespace vantrel {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Russian.
const VantrelShellStrings vantrelShellStringsRu{
    .switchToDark = u"Включить тёмную тему",
    .switchToSystem = u"Системная тема",
    .switchToLight = u"Включить светлую тему",
    .languageTooltip = u"Язык интерфейса",
    .aboutMenu = u"О программе",
    .freeToUse = u"Эта утилита бесплатна — пользуйтесь и делитесь.",
    .tagline = u"утилиты для ПК",
    .feedbackLink = u"Обратная связь на " VANTREL_SITE_HOST,
};

const VantrelToolkitStrings vantrelToolkitStringsRu{
    .viewLicenses = u"Посмотреть лицензии",
    .close = u"Закрыть",
    .licensesTitle = u"Лицензии",
    .showMenu = u"Показать меню",
};

// clang-format on

} // namespace vantrel
