#pragma once

#include "logic/models/capacity_sample.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ampora {

// Gathers a report's history entries as they stream past, in memory bounded by a constant whatever the
// report's length. Past kMaxSamples the newest kRecentSamples stay whole and the older ones are thinned
// evenly (every n-th entry, n doubling as needed), each battery's first and last kept: what is left still
// spans the whole period, as a least-squares fit needs.
class ReportHistoryCollector {
public:
    static constexpr std::size_t kMaxSamples = 2048;
    static constexpr std::size_t kRecentSamples = 1024;
    // What thinning leaves of the older entries, so that the next one is kMaxSamples / 4 entries away.
    static constexpr std::size_t kOlderSamples = 512;
    // Batteries since the oldest kept one; an older battery's samples say nothing about today's.
    static constexpr std::size_t kMaxBatteries = 32;

    // The next sample belongs to a new battery.
    void batteryChanged() { changed_ = true; }
    void add(const CapacitySample& sample);

    // Each battery's samples oldest first; `several` when the report lists more than one battery, whose
    // history entries then describe their sum.
    [[nodiscard]] std::vector<BatteryHistory> finish(bool several) &&;

private:
    struct Entry {
        CapacitySample sample;
        std::uint64_t arrival; // its place among every entry added, thinned or not
        std::uint32_t battery;
    };

    void thin();

    std::vector<Entry> entries_; // arrival order
    std::uint64_t arrivals_ = 0;
    std::uint64_t stride_ = 1;
    std::uint32_t battery_ = 0;
    std::uint32_t oldestBattery_ = 0;
    bool changed_ = false;
};

// The attributes of one history entry as the report writes them; a sample only when its end date and
// full-charge capacity are readable and sane. Odd values are left out, never guessed.
struct HistoryEntryText {
    std::string_view endDate;
    std::string_view designCapacity;
    std::string_view fullChargeCapacity;
    std::string_view cycleCount;
};
[[nodiscard]] std::optional<CapacitySample> historySample(const HistoryEntryText& entry);

} // namespace ampora
