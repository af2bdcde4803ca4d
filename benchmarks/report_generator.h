#pragma once

#include <ostream>

namespace ampora::bench {

// Writes a battery report shaped like the ones powercfg writes: system information, batteries,
// runtime estimates, then `historyEntries` history and usage rows, which make up most of a real file.
void writeReport(std::ostream& out, int batteries, int historyEntries);

// How the capacity history appears in a report from writeHistoryReport.
enum class HistoryForm {
    daily,   // one HistoryEntry a day, as the parser reads them
    renamed, // the same bytes under another element name, which the parser passes over
    absent,  // no History at all
};

// A one-battery report of real shape (a few days of usage rows) with `days` days of capacity history ending
// on 2026-11-30, the capacity falling and the cycles rising as a real battery's do.
void writeHistoryReport(std::ostream& out, int days, HistoryForm form);

// Report number `index` of a made-up fleet, of real size (about 40 to 150 kB): its own machine, GUID, one or
// two batteries with their own wear (or `batteries` of them, when given), and a few hundred usage and history
// rows.
void writeFleetReport(std::ostream& out, int index, int batteries = 0);

} // namespace ampora::bench
