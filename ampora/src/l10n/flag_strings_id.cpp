#include "l10n/flag_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Indonesian.
const FlagStrings flagStringsId{
    .clampedOverDesign = u"Kapasitas pengisian penuh melebihi desain: kesehatan ditampilkan 100 %",
    .cyclesUnknown = u"Jumlah siklus tidak dilaporkan",
    .designMissing = u"Kapasitas desain tidak dilaporkan",
    .relativeCapacity = u"Firmware melaporkan satuan relatif, bukan mWh",
    .capacityInMah = u"Kapasitas dalam mAh: tidak ada tegangan desain untuk mengonversinya",
    .chargeLimitActive = u"Pengisian berhenti di %1 %",
    .belowThreshold = u"Kesehatan di bawah %1 %",
    .overMaxCycles = u"Lebih dari %1 siklus",
    .notes = u"Catatan",
};

// clang-format on

} // namespace ampora
