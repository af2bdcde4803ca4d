#pragma once

#include <ostream>

namespace ampora::bench {

// Writes a battery report shaped like the ones powercfg writes: system information, batteries,
// runtime estimates, then `historyEntries` history and usage rows, which make up most of a real file.
void writeReport(std::ostream& out, int batteries, int historyEntries);

} // namespace ampora::bench
