/*
 * Points at the current language's two records and moves both pointers when the locale controller
 * reports a change.
 */
#include "app/shell_strings/vantrel_shell_strings_model.h"

#include "app/locale/vantrel_locale_controller.h"

namespace vantrel {

VantrelShellStringsModel::VantrelShellStringsModel(const VantrelLocaleController& locale, QObject* parent)
    : QObject(parent), strings_(&vantrelShellStringsFor(locale.locale())),
      toolkit_(&vantrelToolkitStringsFor(locale.locale()))
{
    // With `this` as context, the connection ends when the model is destroyed.
    connect(&locale, &VantrelLocaleController::localeChanged, this,
            [this, &locale] { follow(locale.locale()); });
}

void VantrelShellStringsModel::follow(VantrelLocale locale)
{
    // Both pointers move before the signal, so a handler of changed() never reads two languages at
    // once.
    strings_ = &vantrelShellStringsFor(locale);
    toolkit_ = &vantrelToolkitStringsFor(locale);
    Q_EMIT changed();
}

const Provider<VantrelShellStringsModel> vantrelShellStringsProvider{[](ProviderContainer& c) {
    return std::make_shared<VantrelShellStringsModel>(c.read(vantrelLocaleProvider));
}};

} // namespace vantrel
