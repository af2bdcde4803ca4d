#pragma once

#include "logic/models/capacity_sample.h"

#include <libxml/xmlstring.h>
#include <optional>

namespace ampora {

// One HistoryEntry element of the report: its sample, when readable, and whether a new battery starts there.
struct HistoryEntry {
    std::optional<CapacitySample> sample;
    bool batteryChanged = false;
};

// One history entry's attributes, as the parser hands them over: local name, prefix, namespace, value and
// value end, five to an attribute.
[[nodiscard]] HistoryEntry readHistoryEntry(int count, const xmlChar** attributes);

} // namespace ampora
