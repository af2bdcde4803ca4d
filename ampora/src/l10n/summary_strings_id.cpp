#include "l10n/summary_strings.h"

namespace ampora {

// clang-format off

// Indonesian.
const SummaryStrings summaryStringsId{
    .group = u"Model",
    .batteries = u"Baterai",
    .medianHealth = u"Median kesehatan",
    .lowestHealth = u"Kesehatan terendah",
    .belowThreshold = u"Di bawah ambang",
    .overMaxCycles = u"Melewati batas siklus",
    .worstMachine = u"Perangkat terburuk",
    .unknownGroup = u"Tidak diketahui",
    .reportsRead = u"Laporan terbaca: %1, tidak terbaca: %2",
};

// clang-format on

} // namespace ampora
