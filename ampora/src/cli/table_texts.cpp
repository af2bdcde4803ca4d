/*
 * Settles which language the command speaks and gathers the table's words in it. interfaceLocale()
 * supplies the system's locale sources and the application's data folder, and commandLocale()
 * resolves them together with the stored setting. tableTextsFor() then takes a locale and draws
 * its words from two string tables.
 */
#include "cli/table_texts.h"

#include "app/data_folder.h"
#include "l10n/app_strings.h"
#include "logic/ampora_app_spec.h"
#include "services/settings/json_settings_service.h"

namespace ampora::cli {

formats::TableTexts tableTextsFor(vantrel::VantrelLocale locale)
{
    const AppStrings& s = appStringsFor(locale);
    const AppExtraStrings& x = appExtraStringsFor(locale);
    // Designated initializers must follow the order in which TableTexts declares its fields, so a
    // new text goes in at its declared place.
    return formats::TableTexts{
        .source = x.source.toString(),
        .product = x.product.toString(),
        .manufacturer = x.manufacturer.toString(),
        .chemistry = s.chemistry.toString(),
        .designCapacity = s.designCapacity.toString(),
        .fullChargeCapacity = s.fullChargeCapacity.toString(),
        .cycleCount = s.cycleCount.toString(),
        .health = x.health.toString(),
        .wear = s.wearLabel.toString(),
        .grade = x.grade.toString(),
        .gradeExcellent = s.gradeExcellent.toString(),
        .gradeGood = s.gradeGood.toString(),
        .gradeWorn = s.gradeWorn.toString(),
        .gradeReplace = s.gradeReplace.toString(),
        .gradeUnknown = s.gradeUnknown.toString(),
        .noBattery = s.noBatteryTitle.toString(),
        .noBatteryInReport = x.noBatteryInReport.toString(),
        .thisMachine = x.thisMachine.toString(),
        .locale = locale,
    };
}

// Takes its sources and folder as parameters, so it can be run with values other than this
// machine's.
vantrel::VantrelLocale commandLocale(const vantrel::LocaleSources& sources, const QString& dataFolder)
{
    const auto stored = vantrel::JsonSettingsService::readString(dataFolder, QStringLiteral("locale"));
    return vantrel::resolveLocale(sources.environmentLocale(), std::nullopt, stored,
                                  sources.systemLocaleName());
}

vantrel::VantrelLocale interfaceLocale()
{
    const QString dataFolder = vantrel::dataFolder(amporaAppSpec().id);
    // The temporary sources live until the full call has returned, so the reference to them stays
    // valid throughout.
    return commandLocale(*vantrel::makeSystemLocaleSources(), dataFolder);
}

} // namespace ampora::cli
