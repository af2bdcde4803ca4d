#include "cli/cli.h"

#include "app/wait_for.h"
#include "cli/system_report_page.h"
#include "cli/table_texts.h"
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
#include "reports/terminal_text.h"

#include <QFile>
#include <algorithm>
#include <ostream>

namespace ampora::cli {

using namespace formats;
using namespace reports;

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
int finish(std::ostream& out, std::ostream& err, int code, const CliStrings& words)
{
    out.flush();
    if (out) {
        return code;
    }
    writeMessage(err, words.cannotWriteOutput.toString());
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
        return {source, failureText(std::current_exception())};
    }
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
[[nodiscard]] QString notValue(const CliStrings& w, const std::optional<QString>& value)
{
    return value ? fillPlaceholders(w.notValue.view(), {*value}) : QString();
}

[[nodiscard]] QString said(const vantrel::UiText& text, const QString& first, const QString& second = {})
{
    return fillPlaceholders(text.view(), {first, second});
}

// `text` broken into lines of at most kHelpWidth columns, each indented by `indent` (the first by
// `firstIndent`) and ended by a newline. Lines break at spaces, and between two wide characters, as
// Chinese and Japanese allow; a word longer than the line stays whole.
[[nodiscard]] QString wrapped(QStringView text, qsizetype firstIndent, qsizetype indent)
{
    constexpr qsizetype kHelpWidth = 100;
    static constexpr QStringView kClosing = u"、。，．・：；！？）」』】〕〉》ー…)]}.,:;!?";
    static constexpr QStringView kOpening = u"（「『【〔〈《([{";
    // Where the piece starting at `at` ends: a word, or one wide character, with the closing punctuation
    // after it, so that a line never starts with that.
    const auto pieceEnd = [](QStringView paragraph, qsizetype at) {
        qsizetype end = at;
        if (displayWidth(paragraph.sliced(at, 1)) == 2) {
            ++end;
        } else {
            while (end < paragraph.size() && paragraph[end] != u' ' &&
                   displayWidth(paragraph.sliced(end, 1)) < 2) {
                ++end;
            }
        }
        while (end < paragraph.size() && kClosing.contains(paragraph[end])) {
            ++end;
        }
        return end;
    };
    QString out;
    for (const QStringView paragraph : text.split(u'\n')) {
        qsizetype lineStart = out.isEmpty() ? firstIndent : indent;
        QString line(lineStart, u' ');
        qsizetype width = lineStart;
        qsizetype from = 0;
        while (from < paragraph.size()) {
            // Nor does a line end with an opening bracket; the spaces after a piece go with it.
            qsizetype to = pieceEnd(paragraph, from);
            while (to < paragraph.size() && kOpening.contains(paragraph[to - 1])) {
                to = pieceEnd(paragraph, to);
            }
            while (to < paragraph.size() && paragraph[to] == u' ') {
                ++to;
            }
            const QStringView piece = paragraph.sliced(from, to - from);
            const qsizetype pieceWidth = displayWidth(piece.trimmed());
            if (width > lineStart && width + pieceWidth > kHelpWidth) {
                while (line.endsWith(u' ')) {
                    line.chop(1);
                }
                out += line + u'\n';
                lineStart = indent;
                line = QString(indent, u' ');
                width = indent;
            }
            line += piece;
            width += displayWidth(piece);
            from = to;
        }
        while (line.endsWith(u' ')) {
            line.chop(1);
        }
        out += line + u'\n';
    }
    return out;
}

} // namespace

QString usageText(const CliStrings& w)
{
    // The command's forms are its syntax, the same in every language.
    static constexpr std::array kForms{
        u"ampora [--json | --csv] [--summary] [--warn-below PERCENT] [--max-cycles N]",
        u"       [--sysfs-root DIR] [--recursive] [--jobs N] [--help] [--version]",
        u"       [REPORT.xml | FOLDER ...]",
        u"ampora --history [--json | --csv] [--recursive] [--jobs N] [REPORT.xml | FOLDER ...]",
        u"ampora --html FILE [--sysfs-root DIR]",
        u"ampora --record [--sysfs-root DIR]",
    };
    const QString label = w.usage.toString() + u' ';
    const QString indent(displayWidth(label), u' ');
    QString text;
    for (std::size_t i = 0; i < kForms.size(); ++i) {
        text += (i == 0 ? label : indent) + QStringView(kForms[i]) + u'\n';
    }
    text += u'\n' + wrapped(w.about.view(), 0, 0) + u'\n';
    const std::array<std::pair<QStringView, const vantrel::UiText*>, 15> options{{
        {u"REPORT.xml", &w.helpReport},
        {u"FOLDER", &w.helpFolder},
        {u"--recursive", &w.helpRecursive},
        {u"--jobs N", &w.helpJobs},
        {u"--json", &w.helpJson},
        {u"--csv", &w.helpCsv},
        {u"--summary", &w.helpSummary},
        {u"--warn-below PERCENT", &w.helpWarnBelow},
        {u"--max-cycles N", &w.helpMaxCycles},
        {u"--sysfs-root DIR", &w.helpSysfsRoot},
        {u"--history", &w.helpHistory},
        {u"--html FILE", &w.helpHtml},
        {u"--record", &w.helpRecord},
        {u"--help", &w.helpHelp},
        {u"--version", &w.helpVersion},
    }};
    constexpr qsizetype kColumn = 21;
    for (const auto& [name, help] : options) {
        const QString head = QStringLiteral("  ") + name;
        const QString body = wrapped(help->view(), kColumn, kColumn);
        if (head.size() < kColumn - 1) {
            text += head + QString(kColumn - head.size(), u' ') + body.mid(kColumn);
        } else {
            text += head + u'\n' + body;
        }
    }
    text += u'\n' + wrapped(w.exitStatus.view(), 0, 0);
    const std::array<std::pair<char16_t, const vantrel::UiText*>, 4> codes{
        {{u'0', &w.exitClean}, {u'3', &w.exitPastLimit}, {u'1', &w.exitUnreadable}, {u'2', &w.exitUsage}}};
    for (const auto& [code, meaning] : codes) {
        text +=
            QStringLiteral("  ") + QChar(code) + QStringLiteral("  ") + wrapped(meaning->view(), 5, 5).mid(5);
    }
    text += wrapped(w.unknownNotPast.view(), 0, 0) + w.example.toString() +
            QStringLiteral(
                " ampora --summary --warn-below 70 --max-cycles 800 fleet/*.xml || alert \"status $?\"\n");
    return text;
}

std::variant<CliOptions, UsageError> parseCliArguments(const QStringList& arguments, const CliStrings& w)
{
    CliOptions options;
    bool formatGiven = false;
    bool onlyFiles = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a.isEmpty()) {
            return UsageError{w.emptyArgument.toString()};
        }
        if (onlyFiles || !a.startsWith(u'-') || a == u'-') {
            if (a == u'-' && options.reports.contains(a)) {
                return UsageError{w.standardInputOnce.toString()};
            }
            options.reports << a;
        } else if (a == QStringLiteral("--")) {
            onlyFiles = true;
        } else if (a == QStringLiteral("--json") || a == QStringLiteral("--csv")) {
            if (formatGiven) {
                return UsageError{w.oneFormat.toString()};
            }
            formatGiven = true;
            options.format = a == QStringLiteral("--json") ? OutputFormat::json : OutputFormat::csv;
        } else if (a == QStringLiteral("--sysfs-root") || a.startsWith(QStringLiteral("--sysfs-root="))) {
            if (options.sysfsRoot) {
                return UsageError{said(w.givenTwice, QStringLiteral("--sysfs-root"))};
            }
            if (a == QStringLiteral("--sysfs-root") && i + 1 >= arguments.size()) {
                return UsageError{said(w.needsFolder, QStringLiteral("--sysfs-root"))};
            }
            options.sysfsRoot = a == QStringLiteral("--sysfs-root") ? arguments[++i] : a.mid(13);
        } else if (a == QStringLiteral("--html") || a.startsWith(QStringLiteral("--html="))) {
            if (options.htmlFile) {
                return UsageError{said(w.givenTwice, QStringLiteral("--html"))};
            }
            if (a == QStringLiteral("--html") && i + 1 >= arguments.size()) {
                return UsageError{said(w.needsFile, QStringLiteral("--html"))};
            }
            options.htmlFile = a == QStringLiteral("--html") ? arguments[++i] : a.mid(7);
        } else if (a == QStringLiteral("--warn-below") || a.startsWith(QStringLiteral("--warn-below="))) {
            if (options.limits.warnBelowPercent) {
                return UsageError{said(w.givenTwice, QStringLiteral("--warn-below"))};
            }
            const std::optional<QString> value = optionValue(arguments, i);
            options.limits.warnBelowPercent = value ? warnBelowFrom(*value) : std::nullopt;
            if (!options.limits.warnBelowPercent) {
                return UsageError{w.warnBelowValue.toString() + notValue(w, value)};
            }
        } else if (a == QStringLiteral("--max-cycles") || a.startsWith(QStringLiteral("--max-cycles="))) {
            if (options.limits.maxCycles) {
                return UsageError{said(w.givenTwice, QStringLiteral("--max-cycles"))};
            }
            const std::optional<QString> value = optionValue(arguments, i);
            options.limits.maxCycles = value ? maxCyclesFrom(*value) : std::nullopt;
            if (!options.limits.maxCycles) {
                return UsageError{w.maxCyclesValue.toString() + notValue(w, value)};
            }
        } else if (a == QStringLiteral("--summary")) {
            options.summary = true;
        } else if (a == QStringLiteral("--recursive")) {
            options.recursive = true;
        } else if (a == QStringLiteral("--jobs") || a.startsWith(QStringLiteral("--jobs="))) {
            if (a == QStringLiteral("--jobs") && i + 1 >= arguments.size()) {
                return UsageError{w.jobsNeedsNumber.toString()};
            }
            const QString count = a == QStringLiteral("--jobs") ? arguments[++i] : a.mid(7);
            bool number = false;
            options.jobs = count.toInt(&number);
            if (!number || options.jobs < 1 || options.jobs > kMaxJobs) {
                return UsageError{said(w.jobsRange, QString::number(kMaxJobs))};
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
            return UsageError{said(w.unknownOption, a)};
        }
    }
    if (options.sysfsRoot && options.sysfsRoot->isEmpty()) {
        return UsageError{said(w.needsFolder, QStringLiteral("--sysfs-root"))};
    }
    const bool limited = options.limits.warnBelowPercent || options.limits.maxCycles;
    if (options.sysfsRoot && !options.reports.isEmpty()) {
        return UsageError{w.sysfsRootNoFiles.toString()};
    }
    const bool walking = options.recursive || options.jobs > 0;
    if (options.history) {
        if (options.record) {
            return UsageError{said(w.notTogether, QStringLiteral("--history"), QStringLiteral("--record"))};
        }
        if (limited) {
            return UsageError{w.limitsNotWithHistory.toString()};
        }
        if (options.summary) {
            return UsageError{said(w.notTogether, QStringLiteral("--summary"), QStringLiteral("--history"))};
        }
        if (options.htmlFile) {
            return UsageError{said(w.notTogether, QStringLiteral("--history"), QStringLiteral("--html"))};
        }
        if (options.sysfsRoot) {
            return UsageError{w.historyNotSysfsRoot.toString()};
        }
    }
    if (options.htmlFile) {
        if (options.htmlFile->isEmpty()) {
            return UsageError{said(w.needsFile, QStringLiteral("--html"))};
        }
        if (formatGiven) {
            return UsageError{w.htmlNotFormat.toString()};
        }
        if (options.summary || limited) {
            return UsageError{w.htmlNotSummary.toString()};
        }
        if (!options.reports.isEmpty()) {
            return UsageError{w.htmlNoFiles.toString()};
        }
        if (walking) {
            return UsageError{w.htmlNotWalking.toString()};
        }
    }
    if (options.record) {
        if (formatGiven || options.htmlFile || options.summary || limited) {
            return UsageError{w.recordOnly.toString()};
        }
        if (!options.reports.isEmpty()) {
            return UsageError{w.recordNoFiles.toString()};
        }
        if (walking) {
            return UsageError{w.recordNotWalking.toString()};
        }
    }
    return options;
}

int runCli(const QStringList& arguments, std::ostream& out, std::ostream& err,
           std::optional<qsizetype> tableWidth)
{
    // Messages and help speak the interface language, whatever the output's format.
    const vantrel::VantrelLocale language = interfaceLocale();
    const CliStrings& words = cliStringsFor(language);
    const auto parsed = parseCliArguments(arguments, words);
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        writeMessage(err, usage->message);
        err << '\n' << usageText(words).toStdString();
        return 2;
    }
    const auto& options = std::get<CliOptions>(parsed);
    if (options.help) {
        out << usageText(words).toStdString();
        return finish(out, err, 0, words);
    }
    if (options.version) {
        out << amporaAppSpec().version.toStdString() << '\n';
        return finish(out, err, 0, words);
    }

    if (options.htmlFile) {
        return finish(out, err, writeHtmlPage(options, out, err), words);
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
    // Why a report could not be read is a value of --json and --csv too, which stay English for scripts.
    const CliStrings& readWords = table ? words : cliStringsEn;
    const auto repeated = [&](const QString& source, const QString& earlier) {
        writeMessage(err, fillPlaceholders(readWords.sameReport.view(), {source, earlier}));
    };
    readReportsInOrder({options.reports, options.recursive, options.jobs, &readWords, repeated},
                       [&](const ReportOutcome& outcome) {
                           if (!out) {
                               return false; // nothing more can be written; the failure is told below
                           }
                           emit(outcome);
                           return true;
                       });
    writer->end();
    // The worst finding: a report that could not be read hides what it held, so it outranks a limit passed.
    return finish(out, err, !allRead ? 1 : anyPastLimits ? 3 : 0, words);
}

} // namespace ampora::cli
