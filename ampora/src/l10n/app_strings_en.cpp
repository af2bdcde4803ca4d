/*
 * Supplies the English texts as two constant tables. healthExplain starts in lower case and says
 * "this share", so it reads as the rest of a sentence that has just given the share. gradeWorn is
 * a verdict on the battery while wearLabel names the quantity, which is why "Worn" and "Wear" are
 * separate texts.
 */
#include "l10n/app_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// English.
const AppStrings appStringsEn{
    .batteryId = u"Battery",
    .chemistry = u"Chemistry",
    .cycleCount = u"Charge cycles",
    .designCapacity = u"Design capacity",
    .failedTitle = u"Could not read the battery report",
    .fullChargeCapacity = u"Full charge capacity",
    .gradeExcellent = u"Excellent",
    .gradeGood = u"Good",
    .gradeReplace = u"Time to replace",
    .gradeUnknown = u"Unknown",
    .gradeWorn = u"Worn",
    .healthExplain = u"your battery still reaches this share of its original design capacity on a full charge.",
    .loading = u"Reading the battery report…",
    .noBatterySubtitle = u"Desktop PCs have no battery. On a laptop this screen shows design capacity, wear and cycle count.",
    .noBatteryTitle = u"No battery found on this PC",
    .openReport = u"Open the full report",
    .openReportHint = u"The detailed Windows battery report opens in your browser",
    .refresh = u"Refresh",
    .retry = u"Try again",
    .wearLabel = u"Wear",
};

// noBatteryInReport speaks of the report where noBatteryTitle speaks of this PC, so it stays true
// for a report that came from another machine.
const AppExtraStrings appExtraStringsEn{
    .openReportHintLinux = u"The detailed battery report opens in your browser",
    .source = u"Source",
    .product = u"Device",
    .manufacturer = u"Manufacturer",
    .health = u"Health",
    .grade = u"Grade",
    .thisMachine = u"this PC",
    .noBatteryInReport = u"No battery in this report",
};

// clang-format on

} // namespace ampora
