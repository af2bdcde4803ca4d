#pragma once

#include "logic/report/powercfg_report_service.h"

namespace ampora {

// The system's own powercfg and explorer by their full paths, and its power status: a bare name would be
// looked up in the program's folder and the current folder first, where anyone who can leave a file there
// could put a powercfg.exe of their own.
[[nodiscard]] PowercfgReportService::Options systemPowercfgOptions();

} // namespace ampora
