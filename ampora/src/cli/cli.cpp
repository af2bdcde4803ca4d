#include "cli/cli.h"

#include "app/wait_for.h"
#include "cli/ordered_reader.h"
#include "cli/standard_streams.h"
#include "cli/summary_writer.h"
#include "cli/system_report_page.h"
#include "cli/table_texts.h"
#include "cli/terminal_text.h"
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

#include <QFile>
#include <algorithm>
#include <ostream>

namespace ampora::cli {
namespace {

// More threads than this only wait on one another.
constexpr int kMaxJobs = 256;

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
int finish(std::ostream& out, std::ostream& err, int code)
{
    out.flush();
    if (out) {
        return code;
    }
    writeMessage(err, QStringLiteral("cannot write to standard output"));
    return 1;
}

// A plain reading of this machine adds to the log too, but never fails for it; a stand-in tree named by
// --sysfs-root or AMPORA_SYSFS_ROOT is not this machine and is not recorded.
void recordBestEffort(const CliOptions& options, const BatteryReportData& data)
{
    if (options.sysfsRoot) {
        return;
    }
    try {
        const QString path = thisMachineLogPath();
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
        return {source, failureText(std::current_exception())};
    }
}

[[nodiscard]] bool asciiDigits(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A percentage from 0 to 100 as people type it: digits, maybe '.' and more digits; no sign, no exponent, no
// locale's comma.
[[nodiscard]] std::optional<double> parsePercent(const QString& text)
{
    const qsizetype dot = text.indexOf(u'.');
    const bool valid =
        dot < 0 ? asciiDigits(text)
                : asciiDigits(QStringView(text).left(dot)) && asciiDigits(QStringView(text).mid(dot + 1));
    const double value = valid ? text.toDouble() : -1.0;
    return value >= 0.0 && value <= 100.0 ? std::optional<double>(value) : std::nullopt;
}

// A whole number of cycles, as large as a 64-bit count holds.
[[nodiscard]] std::optional<std::int64_t> parseCount(const QString& text)
{
    bool ok = false;
    const qlonglong value = asciiDigits(text) ? text.toLongLong(&ok) : 0;
    return ok ? std::optional<std::int64_t>(value) : std::nullopt;
}

// The value of an option given as "--name VALUE" or "--name=VALUE"; nothing when the line ends first.
[[nodiscard]] std::optional<QString> optionValue(const QStringList& arguments, qsizetype& i)
{
    const qsizetype equals = arguments[i].indexOf(u'=');
    if (equals >= 0) {
        return arguments[i].mid(equals + 1);
    }
    if (i + 1 >= arguments.size()) {
        return std::nullopt;
    }
    return arguments[++i];
}

// What a bad value was, for the message; none when it was missing.
[[nodiscard]] QString notValue(const std::optional<QString>& value)
{
    return value ? QStringLiteral(", not \"") + *value + u'"' : QString();
}

} // namespace

QString usageText()
{
    return QStringLiteral(
        "Usage: ampora [--json | --csv] [--summary] [--warn-below PERCENT] [--max-cycles N]\n"
        "              [--sysfs-root DIR] [--recursive] [--jobs N] [--help] [--version]\n"
        "              [REPORT.xml | FOLDER ...]\n"
        "       ampora --history [--json | --csv] [--recursive] [--jobs N] [REPORT.xml | FOLDER ...]\n"
        "       ampora --html FILE [--sysfs-root DIR]\n"
        "       ampora --record [--sysfs-root DIR]\n"
        "\n"
        "Shows the health of every battery: design and full-charge capacity, cycles, health, wear and "
        "grade.\n"
        "Without files it reads this machine; with files it reads each as a powercfg XML battery report.\n"
        "\n"
        "  REPORT.xml         a report file; - reads one from standard input\n"
        "  FOLDER             every .xml file in the folder (in any case), in the order of their names;\n"
        "                     a link to a file inside FOLDER is read like the file, one leading out of\n"
        "                     FOLDER is not, nor is a link to a folder; other files are passed over; a\n"
        "                     report whose ReportGuid came before is left out, with a line on standard\n"
        "                     error\n"
        "  --recursive        FOLDER also reads the folders below it, at any depth, each in its place in\n"
        "                     the order of names\n"
        "  --jobs N           read with N threads (default: one per core); the output keeps the order\n"
        "  --json             one JSON document with every report\n"
        "  --csv              one CSV row per battery\n"
        "  --summary          one row per product (this machine's batteries: per battery model) instead of\n"
        "                     one per battery: how many batteries, their median and lowest health, how\n"
        "                     many are past --warn-below and --max-cycles, and the machine with the\n"
        "                     lowest health\n"
        "  --warn-below PERCENT\n"
        "                     mark batteries whose health is below PERCENT (0 to 100, such as 80 or 72.5)\n"
        "  --max-cycles N     mark batteries that have counted more than N charge cycles\n"
        "  --sysfs-root DIR   read this machine's batteries from DIR instead of /sys\n"
        "  --history          each battery's capacity history: its trend, wear rate per month and per 100\n"
        "                     cycles, and when it may reach 80 % and 70 %; from the reports' own history,\n"
        "                     or without files from the readings Ampora keeps of this machine (--json then\n"
        "                     gives one report, source \"this machine\", with no batteries and its history;\n"
        "                     --csv gives one row per reading with its battery's fit)\n"
        "  --html FILE        write a detailed HTML page about this machine's batteries to FILE (- for\n"
        "                     standard output): health, wear and every value the kernel reports\n"
        "  --record           only add this machine's batteries to the capacity history log, quietly\n"
        "                     (for a daily timer); the table, --json and --csv add them too\n"
        "  --help             show this text\n"
        "  --version          show the version\n"
        "\n"
        "Exit status: the worst finding, for a monitoring agent to alert on:\n"
        "  0  every report was read and no battery is past --warn-below or --max-cycles\n"
        "  3  some battery is past --warn-below or --max-cycles\n"
        "  1  some report could not be read, or the output could not be written (wins over 3)\n"
        "  2  a usage error\n"
        "A battery whose health or cycle count is unknown is not past that limit.\n"
        "Example: ampora --summary --warn-below 70 --max-cycles 800 fleet/*.xml || alert \"status $?\"\n");
}

std::variant<CliOptions, UsageError> parseCliArguments(const QStringList& arguments)
{
    CliOptions options;
    bool formatGiven = false;
    bool onlyFiles = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a.isEmpty()) {
            return UsageError{QStringLiteral("an empty argument names no report file")};
        }
        if (onlyFiles || !a.startsWith(u'-') || a == u'-') {
            if (a == u'-' && options.reports.contains(a)) {
                return UsageError{QStringLiteral("standard input (-) can be read only once")};
            }
            options.reports << a;
        } else if (a == QStringLiteral("--")) {
            onlyFiles = true;
        } else if (a == QStringLiteral("--json") || a == QStringLiteral("--csv")) {
            if (formatGiven) {
                return UsageError{QStringLiteral("choose one of --json and --csv")};
            }
            formatGiven = true;
            options.format = a == QStringLiteral("--json") ? OutputFormat::json : OutputFormat::csv;
        } else if (a == QStringLiteral("--sysfs-root") || a.startsWith(QStringLiteral("--sysfs-root="))) {
            if (options.sysfsRoot) {
                return UsageError{QStringLiteral("--sysfs-root is given twice")};
            }
            if (a == QStringLiteral("--sysfs-root") && i + 1 >= arguments.size()) {
                return UsageError{QStringLiteral("--sysfs-root needs a folder")};
            }
            options.sysfsRoot = a == QStringLiteral("--sysfs-root") ? arguments[++i] : a.mid(13);
        } else if (a == QStringLiteral("--html") || a.startsWith(QStringLiteral("--html="))) {
            if (options.htmlFile) {
                return UsageError{QStringLiteral("--html is given twice")};
            }
            if (a == QStringLiteral("--html") && i + 1 >= arguments.size()) {
                return UsageError{QStringLiteral("--html needs a file")};
            }
            options.htmlFile = a == QStringLiteral("--html") ? arguments[++i] : a.mid(7);
        } else if (a == QStringLiteral("--warn-below") || a.startsWith(QStringLiteral("--warn-below="))) {
            if (options.limits.warnBelowPercent) {
                return UsageError{QStringLiteral("--warn-below is given twice")};
            }
            const std::optional<QString> value = optionValue(arguments, i);
            options.limits.warnBelowPercent = value ? parsePercent(*value) : std::nullopt;
            if (!options.limits.warnBelowPercent) {
                return UsageError{
                    QStringLiteral("--warn-below needs a percentage from 0 to 100, such as 80 or 72.5") +
                    notValue(value)};
            }
        } else if (a == QStringLiteral("--max-cycles") || a.startsWith(QStringLiteral("--max-cycles="))) {
            if (options.limits.maxCycles) {
                return UsageError{QStringLiteral("--max-cycles is given twice")};
            }
            const std::optional<QString> value = optionValue(arguments, i);
            options.limits.maxCycles = value ? parseCount(*value) : std::nullopt;
            if (!options.limits.maxCycles) {
                return UsageError{QStringLiteral("--max-cycles needs a whole number of cycles, such as 500") +
                                  notValue(value)};
            }
        } else if (a == QStringLiteral("--summary")) {
            options.summary = true;
        } else if (a == QStringLiteral("--recursive")) {
            options.recursive = true;
        } else if (a == QStringLiteral("--jobs") || a.startsWith(QStringLiteral("--jobs="))) {
            if (a == QStringLiteral("--jobs") && i + 1 >= arguments.size()) {
                return UsageError{QStringLiteral("--jobs needs a number")};
            }
            const QString count = a == QStringLiteral("--jobs") ? arguments[++i] : a.mid(7);
            bool number = false;
            options.jobs = count.toInt(&number);
            if (!number || options.jobs < 1 || options.jobs > kMaxJobs) {
                return UsageError{QStringLiteral("--jobs needs a number from 1 to %1").arg(kMaxJobs)};
            }
        } else if (a == QStringLiteral("--history")) {
            options.history = true;
        } else if (a == QStringLiteral("--record")) {
            options.record = true;
        } else if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            options.help = true;
        } else if (a == QStringLiteral("--version")) {
            options.version = true;
        } else {
            return UsageError{QStringLiteral("unknown option ") + a};
        }
    }
    if (options.sysfsRoot && options.sysfsRoot->isEmpty()) {
        return UsageError{QStringLiteral("--sysfs-root needs a folder")};
    }
    const bool limited = options.limits.warnBelowPercent || options.limits.maxCycles;
    if (options.sysfsRoot && !options.reports.isEmpty()) {
        return UsageError{QStringLiteral(
            "--sysfs-root reads this machine's batteries from a folder; it takes no report files")};
    }
    const bool walking = options.recursive || options.jobs > 0;
    if (options.history) {
        if (options.record) {
            return UsageError{QStringLiteral("--history and --record do not go together")};
        }
        if (limited) {
            return UsageError{QStringLiteral(
                "--warn-below and --max-cycles judge batteries as they are; they do not go with --history")};
        }
        if (options.summary) {
            return UsageError{QStringLiteral("--summary and --history do not go together")};
        }
        if (options.htmlFile) {
            return UsageError{QStringLiteral("--history and --html do not go together")};
        }
        if (options.sysfsRoot) {
            return UsageError{
                QStringLiteral("--history reads reports or Ampora's own log, not --sysfs-root")};
        }
    }
    if (options.htmlFile) {
        if (options.htmlFile->isEmpty()) {
            return UsageError{QStringLiteral("--html needs a file")};
        }
        if (formatGiven) {
            return UsageError{QStringLiteral("--html writes a page; it does not go with --json or --csv")};
        }
        if (options.summary || limited) {
            return UsageError{QStringLiteral(
                "--html writes a page; it does not go with --summary, --warn-below or --max-cycles")};
        }
        if (!options.reports.isEmpty()) {
            return UsageError{QStringLiteral("--html describes this machine; it takes no report files")};
        }
        if (walking) {
            return UsageError{
                QStringLiteral("--html describes this machine; it does not go with --recursive or --jobs")};
        }
    }
    if (options.record) {
        if (formatGiven || options.htmlFile || options.summary || limited) {
            return UsageError{
                QStringLiteral("--record only records; it writes no table, summary, page, JSON or CSV")};
        }
        if (!options.reports.isEmpty()) {
            return UsageError{QStringLiteral("--record records this machine; it takes no report files")};
        }
        if (walking) {
            return UsageError{
                QStringLiteral("--record records this machine; it does not go with --recursive or --jobs")};
        }
    }
    return options;
}

int runCli(const QStringList& arguments, std::ostream& out, std::ostream& err,
           std::optional<qsizetype> tableWidth)
{
    const auto parsed = parseCliArguments(arguments);
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        writeMessage(err, usage->message);
        err << '\n' << usageText().toStdString();
        return 2;
    }
    const auto& options = std::get<CliOptions>(parsed);
    if (options.help) {
        out << usageText().toStdString();
        return finish(out, err, 0);
    }
    if (options.version) {
        out << amporaAppSpec().version.toStdString() << '\n';
        return finish(out, err, 0);
    }

    if (options.htmlFile) {
        return finish(out, err, writeHtmlPage(options, out, err));
    }
    if (options.record) {
        return recordThisMachine(options, err);
    }

    // The table speaks the interface language; the keys of --json and --csv stay English for scripts.
    const bool table = options.format == OutputFormat::table;
    const vantrel::VantrelLocale locale = table ? interfaceLocale() : vantrel::VantrelLocale::en;
    const TableTexts texts = table ? tableTextsFor(locale) : TableTexts{};
    const std::optional<qsizetype> width = table ? tableWidth : std::nullopt;
    auto writer =
        options.history
            ? makeHistoryWriter(options.format, out, texts,
                                HistoryPhrases(historyStringsFor(locale), vantrel::localeCode(locale)), width)
        : options.summary
            ? makeSummaryWriter(options.format, out, options.limits, summaryStringsFor(locale), texts, width)
            : makeReportWriter(options.format, out, texts, width, options.limits);
    writer->begin();
    bool allRead = true;
    bool anyPastLimits = false;
    const auto emit = [&](const ReportOutcome& outcome) {
        if (const auto* data = std::get_if<BatteryReportData>(&outcome.result)) {
            anyPastLimits = anyPastLimits ||
                            std::any_of(data->batteries.begin(), data->batteries.end(),
                                        [&](const BatteryInfo& b) { return pastLimits(b, options.limits); });
        }
        if (const auto* error = std::get_if<QString>(&outcome.result)) {
            allRead = false;
            // Also on standard error, so that a failure shows when the output goes to a file or a script.
            writeMessage(err, outcome.source == kThisMachineSource
                                  ? *error
                                  : outcome.source + QStringLiteral(": ") + *error);
        }
        writer->write(outcome);
    };
    if (options.reports.isEmpty() && options.history) {
        emit(readOutcome(kThisMachineSource, [] {
            BatteryReportData data;
            data.history = readHistoryLog(defaultHistoryLogPath());
            return data;
        }));
    } else if (options.reports.isEmpty()) {
        const std::shared_ptr<BatteryReportService> service =
            options.sysfsRoot ? std::make_shared<SysfsReportService>(*options.sysfsRoot)
                              : makePlatformReportService();
        emit(readOutcome(kThisMachineSource, [&] {
            BatteryReportData data = vantrel::waitFor(service->load());
            recordBestEffort(options, data);
            return data;
        }));
    }
    readReportsInOrder({options.reports, options.recursive, options.jobs}, err,
                       [&](const ReportOutcome& outcome) {
                           if (!out) {
                               return false; // nothing more can be written; the failure is told below
                           }
                           emit(outcome);
                           return true;
                       });
    writer->end();
    // The worst finding: a report that could not be read hides what it held, so it outranks a limit passed.
    return finish(out, err, !allRead ? 1 : anyPastLimits ? 3 : 0);
}

} // namespace ampora::cli
