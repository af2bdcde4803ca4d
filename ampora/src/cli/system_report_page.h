#pragma once

#include <QByteArray>
#include <optional>

namespace ampora::cli {

// The system's own detailed battery page, where the system makes one: powercfg's HTML report on Windows.
// std::nullopt elsewhere, where Ampora writes its page from the kernel's values. Throws the report service's
// failures.
[[nodiscard]] std::optional<QByteArray> systemReportPage();

} // namespace ampora::cli
