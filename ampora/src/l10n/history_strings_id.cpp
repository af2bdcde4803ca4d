#include "l10n/history_strings.h"

namespace ampora {

// Each text stays whole on its line, to be searched for and compared.
// clang-format off

// Indonesian.
const HistoryStrings historyStringsId{
    .heading = u"Riwayat kapasitas",
    .reportHistory = u"riwayat laporan",
    .severalBatteries = u"Riwayat laporan ini menjumlahkan semua baterai perangkat; riwayat ini tidak membedakannya.",
    .trend = u"Tren",
    .wearRate = u"Laju keausan",
    .outlook = u"Perkiraan",
    .perMonth = u"%1 % per bulan",
    .per100Cycles = u"%1 % per 100 siklus",
    .monthYear = u"%1 %2",
    .reachAround = u"%1 % sekitar %2",
    .withMargin = u"%1 (%2)",
    .withCycle = u"%1, %2",
    .marginOneMonth = u"±1 bulan",
    .marginMonths = u"±%1 bulan",
    .nearCycle = u"sekitar siklus ke-%1",
    .levelReached = u"%1 % sudah tercapai",
    .levelBeyond = u"%1 % tidak dalam 30 tahun",
    .tooFewSamples = u"Belum ada perkiraan: kurang dari 5 pembacaan.",
    .tooShortSpan = u"Belum ada perkiraan: pembacaan mencakup kurang dari sebulan.",
    .notFalling = u"Tidak ada perkiraan: kesehatan baterai tidak menurun.",
    .noHistory = u"Belum ada riwayat",
    .noHistoryInReport = u"Tidak ada riwayat dalam laporan ini",
    .howHistoryGrows = u"Ampora menyimpan satu pembacaan per hari untuk setiap baterai setiap kali membaca perangkat ini.",
    .enableTimer = u"Agar pembacaan tersimpan setiap hari, meski Ampora tidak dibuka, aktifkan pewaktu hariannya:",
};

// clang-format on

} // namespace ampora
