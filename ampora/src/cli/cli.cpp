#include "cli/cli.h"

#include "app/wait_for.h"
#include "cli/cli_options.h"
#include "cli/standard_streams.h"
#include "cli/system_report_page.h"
#include "cli/table_texts.h"
#include "cli/usage_text.h"
#include "formats/summary_writer.h"
#include "l10n/fill_placeholders.h"
#include "l10n/history_strings.h"
#include "l10n/summary_strings.h"
#include "logic/ampora_app_spec.h"
#include "logic/history/history_log.h"
#include "logic/history/history_recorder.h"
#include "logic/parser/battery_report_parser.h"
#include "logic/platform/platform_report_service.h"
#include "logic/report/report_file.h"
#include "logic/report/report_page_store.h"
#include "logic/sysfs/sysfs_batteries.h"
#include "logic/sysfs/sysfs_report_service.h"
#include "page/battery_page_texts.h"
#include "page/battery_report_page.h"
#include "reports/ordered_reader.h"
#include "reports/read_reasons.h"
#include "reports/terminal_text.h"

#include <QFile>
#include <algorithm>
#include <ostream>

namespace ampora::cli {

using namespace formats;
using namespace reports;

namespace {

// The detailed page of this machine's batteries, written to a file or to standard output: the system's own
// where it makes one (unless a sysfs tree is named), else ours from the kernel's values.
int writeHtmlPage(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    QByteArray page;
    try {
        std::optional<QByteArray> systemPage = options.sysfsRoot ? std::nullopt : systemReportPage();
        if (systemPage) {
            page = std::move(*systemPage);
        } else {
            BatteryPageData data =
                readSysfsBatteryPage(options.sysfsRoot.value_or(SysfsReportService::defaultRoot()));
            data.generatedAt = QDateTime::currentDateTime();
            data.history = readHistoryLog(defaultHistoryLogPath());
            page = buildBatteryReportPage(data, batteryPageTextsFor(interfaceLocale())).toUtf8();
        }
    } catch (const PlatformError& e) {
        // Its text may hold a folder name from the command line: escaped like every other message.
        writeMessage(err, QString::fromStdString(e.what()));
        return 1;
    } catch (const BatteryReportException& e) {
        writeMessage(err, e.message());
        return 1;
    }
    if (*options.htmlFile == u'-') {
        out.write(page.constData(), page.size());
        return 0;
    }
    try {
        writeFileAtomically(*options.htmlFile, page);
    } catch (const PlatformError& e) {
        writeMessage(err, QString::fromStdString(e.what()));
        return 1;
    }
    return 0;
}

// Reads this machine and adds its samples to the capacity log, saying nothing unless it fails.
int recordThisMachine(const CliOptions& options, std::ostream& err)
{
    try {
        const std::shared_ptr<BatteryReportService> service =
            options.sysfsRoot ? std::make_shared<SysfsReportService>(*options.sysfsRoot)
                              : makePlatformReportService();
        const BatteryReportData data = vantrel::waitFor(service->load());
        recordSamples(defaultHistoryLogPath(), data, QDateTime::currentDateTimeUtc());
    } catch (const PlatformError& e) {
        writeMessage(err, QString::fromStdString(e.what()));
        return 1;
    } catch (...) {
        writeMessage(err, failureText(std::current_exception()));
        return 1;
    }
    return 0;
}

// Output to a full disk or a closed pipe fails late, at the flush: only then is success known.
int finish(std::ostream& out, std::ostream& err, int code, const CliStrings& strings)
{
    out.flush();
    if (out) {
        return code;
    }
    writeMessage(err, strings.cannotWriteOutput.toString());
    return 1;
}

// A plain reading of this machine adds to the log too, but never fails for it; a stand-in tree named by
// --sysfs-root or AMPORA_SYSFS_ROOT is not this machine and is not recorded.
void recordBestEffort(const CliOptions& options, const BatteryReportData& data)
{
    try {
        const QString path =
            thisMachineLogPath(options.sysfsRoot.value_or(SysfsReportService::defaultRoot()));
        if (!path.isEmpty()) {
            recordSamples(path, data, QDateTime::currentDateTimeUtc());
        }
    } catch (const std::exception&) {
        // ampora --record tells why; a table must not fail for it.
    }
}

template <typename Read> ReportOutcome readOutcome(const QString& source, Read read)
{
    try {
        return {source, read()};
    } catch (...) {
        return {source, ReadFailure::text(failureText(std::current_exception()))};
    }
}

} // namespace

int runCli(const QStringList& arguments, std::ostream& out, std::ostream& err,
           std::optional<qsizetype> tableWidth)
{
    // Messages and help speak the interface language, whatever the output's format.
    const vantrel::VantrelLocale language = interfaceLocale();
    const CliStrings& strings = cliStringsFor(language);
    const auto parsed = parseCliArguments(arguments, strings);
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        writeMessage(err, usage->message);
        err << '\n' << usageText(strings).toStdString();
        return 2;
    }
    const auto& options = std::get<CliOptions>(parsed);
    if (options.help) {
        out << usageText(strings).toStdString();
        return finish(out, err, 0, strings);
    }
    if (options.version) {
        out << amporaAppSpec().version.toStdString() << '\n';
        return finish(out, err, 0, strings);
    }

    if (options.htmlFile) {
        return finish(out, err, writeHtmlPage(options, out, err), strings);
    }
    if (options.record) {
        return recordThisMachine(options, err);
    }

    // The table speaks the interface language; the keys of --json and --csv stay English for scripts.
    const bool table = options.format == OutputFormat::table;
    const vantrel::VantrelLocale locale = table ? language : vantrel::VantrelLocale::en;
    const TableTexts texts = table ? tableTextsFor(locale) : TableTexts{};
    const std::optional<qsizetype> width = table ? tableWidth : std::nullopt;
    auto writer =
        options.history ? makeHistoryWriter(options.format, out, texts, HistoryPhrases(locale), width)
        : options.summary
            ? makeSummaryWriter(options.format, out, options.limits, summaryStringsFor(locale), texts, width)
            : makeReportWriter(options.format, out, texts, width, options.limits);
    writer->begin();
    bool allRead = true;
    bool anyPastLimits = false;
    // Why a report could not be read is a value of --json and --csv too, which stay English for scripts.
    const CliStrings& readWords = table ? strings : cliStringsEn;
    const auto writeOutcome = [&](const ReportOutcome& outcome) {
        if (const auto* data = std::get_if<BatteryReportData>(&outcome.result)) {
            anyPastLimits = anyPastLimits ||
                            std::any_of(data->batteries.begin(), data->batteries.end(),
                                        [&](const BatteryInfo& b) { return pastLimits(b, options.limits); });
        }
        if (const auto* failure = std::get_if<ReadFailure>(&outcome.result)) {
            allRead = false;
            // Also on standard error, so that a failure shows when the output goes to a file or a script.
            const QString error = readFailureText(*failure, readWords);
            writeMessage(err, outcome.source == kThisMachineSource
                                  ? error
                                  : outcome.source + QStringLiteral(": ") + error);
        }
        writer->write(outcome);
    };
    if (options.reports.isEmpty() && options.history) {
        writeOutcome(readOutcome(kThisMachineSource, [] {
            BatteryReportData data;
            data.history = readHistoryLog(defaultHistoryLogPath());
            return data;
        }));
    } else if (options.reports.isEmpty()) {
        const std::shared_ptr<BatteryReportService> service =
            options.sysfsRoot ? std::make_shared<SysfsReportService>(*options.sysfsRoot)
                              : makePlatformReportService();
        writeOutcome(readOutcome(kThisMachineSource, [&] {
            BatteryReportData data = vantrel::waitFor(service->load());
            recordBestEffort(options, data);
            return data;
        }));
    }
    const auto repeated = [&](const QString& source, const QString& earlier) {
        writeMessage(err, fillPlaceholders(readWords.sameReport.view(), {source, earlier}));
    };
    readReportsInOrder({options.reports, options.recursive, options.jobs, repeated},
                       [&](const ReportOutcome& outcome) {
                           if (!out) {
                               return false; // nothing more can be written; the failure is told below
                           }
                           writeOutcome(outcome);
                           return true;
                       });
    writer->end();
    // The worst finding: a report that could not be read hides what it held, so it outranks a limit passed.
    return finish(out, err, !allRead ? 1 : anyPastLimits ? 3 : 0, strings);
}

} // namespace ampora::cli
