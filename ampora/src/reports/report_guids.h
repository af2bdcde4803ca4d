#pragma once

#include "reports/report_outcome.h"

#include <QByteArray>
#include <array>
#include <optional>
#include <unordered_map>

namespace ampora::reports {

// Remembers the GUIDs of the reports handed over, and where each was read: about 0.2 kB a report.
class ReportGuids {
public:
    // Reports remembered at most; past them a repeat of a later report is no longer noticed.
    static constexpr std::size_t kMaxRemembered = 1 << 20;
    // Columns of an earlier report's source kept to name it; longer ones lose their middle ("…").
    static constexpr qsizetype kRememberedSourceWidth = 120;

    // The source of the earlier report with the same GUID (trimmed, braces and case ignored); else nothing,
    // and this one is remembered. A report without a GUID is never a repeat.
    [[nodiscard]] std::optional<QString> repeats(const ReportOutcome& outcome);

private:
    struct KeyHash {
        std::size_t operator()(const std::array<char, 16>& key) const;
    };
    std::unordered_map<std::array<char, 16>, QByteArray, KeyHash> seen_;
};

} // namespace ampora::reports
