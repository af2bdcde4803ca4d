#pragma once

#include "l10n/flag_strings.h"
#include "l10n/history_phrases.h"
#include "l10n/number_format.h"
#include "logic/models/battery_info.h"
#include "reports/report_outcome.h"

#include <QString>
#include <memory>
#include <optional>
#include <ostream>
#include <variant>

namespace ampora::formats {

using reports::kThisMachineSource;
using reports::ReportOutcome;

// Texts of the readable table, in the interface language.
struct TableTexts {
    QString source = QStringLiteral("Source");
    QString product = QStringLiteral("Device");
    QString manufacturer = QStringLiteral("Manufacturer");
    QString chemistry = QStringLiteral("Chemistry");
    QString designCapacity = QStringLiteral("Design capacity");
    QString fullChargeCapacity = QStringLiteral("Full charge capacity");
    QString cycleCount = QStringLiteral("Charge cycles");
    QString health = QStringLiteral("Health");
    QString wear = QStringLiteral("Wear");
    QString grade = QStringLiteral("Grade");
    QString gradeExcellent = QStringLiteral("Excellent");
    QString gradeGood = QStringLiteral("Good");
    QString gradeWorn = QStringLiteral("Worn");
    QString gradeReplace = QStringLiteral("Time to replace");
    QString gradeUnknown = QStringLiteral("Unknown");
    QString noBattery = QStringLiteral("No battery found on this PC"); // the machine the command runs on
    QString noBatteryInReport = QStringLiteral("No battery in this report");
    QString thisMachine = QStringLiteral("this PC");
    // For the notes and the numbers.
    vantrel::VantrelLocale locale = vantrel::VantrelLocale::en;
};

// Writes reports one at a time as they are read, so thousands of them need no more memory than one.
class ReportWriter {
public:
    virtual ~ReportWriter() = default;
    virtual void begin() {}
    virtual void write(const ReportOutcome& report) = 0;
    virtual void end() {}
};

enum class OutputFormat { table, json, csv };

// `tableWidth`, when given, is the terminal's: the table's rows are then cut to it ("…") so that they
// stay in line. JSON and CSV are never cut.
// `limits` adds the flags belowThreshold and overMaxCycles to the batteries past them.
[[nodiscard]] std::unique_ptr<ReportWriter> makeReportWriter(OutputFormat format, std::ostream& out,
                                                             TableTexts texts = {},
                                                             std::optional<qsizetype> tableWidth = {},
                                                             BatteryLimits limits = {});

// `--history`: each report's capacity history with its fit, or this machine's log as one report with no
// battery reading of its own. JSON gives each report its "history"; CSV has one row per reading with its
// battery's fit; the table a few lines per battery in `phrases`' language (`texts` names this machine).
[[nodiscard]] std::unique_ptr<ReportWriter>
makeHistoryWriter(OutputFormat format, std::ostream& out, TableTexts texts = {},
                  HistoryPhrases phrases = HistoryPhrases(vantrel::VantrelLocale::en),
                  std::optional<qsizetype> tableWidth = {});

} // namespace ampora::formats
