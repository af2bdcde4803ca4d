#include "logic/parser/history_entry.h"

#include "logic/parser/report_history.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace ampora {

HistoryEntry readHistoryEntry(int count, const xmlChar** attributes)
{
    enum { kEnd, kDesign, kFull, kCycles, kChanged, kCount };
    constexpr std::array<const char*, kCount> kNames = {"EndDate", "DesignCapacity", "FullChargeCapacity",
                                                        "CycleCount", "BatteryChanged"};
    // A sane value is a few dozen bytes; a longer one is cut so that it fails to parse.
    constexpr std::size_t kKept = 128;
    std::array<std::string_view, kCount> values{};
    for (int a = 0; a < count; ++a) {
        const auto* name = reinterpret_cast<const char*>(attributes[a * 5]);
        const auto* value = reinterpret_cast<const char*>(attributes[a * 5 + 3]);
        const auto* valueEnd = reinterpret_cast<const char*>(attributes[a * 5 + 4]);
        if (name == nullptr || value == nullptr || valueEnd < value) {
            continue;
        }
        for (std::size_t i = 0; i < kCount; ++i) {
            // The first letter settles most of the fourteen attributes an entry has.
            if (name[0] == kNames[i][0] && std::strcmp(name, kNames[i]) == 0) {
                values[i] = std::string_view(value, std::min<std::size_t>(valueEnd - value, kKept));
                break;
            }
        }
    }
    return {historySample(HistoryEntryText{values[kEnd], values[kDesign], values[kFull], values[kCycles]}),
            values[kChanged] == "1"};
}

} // namespace ampora
