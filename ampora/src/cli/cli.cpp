#include "cli/cli.h"

#include "app/wait_for.h"
#include "cli/table_texts.h"
#include "di/ampora_providers.h"
#include "l10n/battery_page_texts.h"
#include "logic/report/battery_report_page.h"
#include "logic/report/report_file.h"
#include "logic/report/report_page_store.h"
#include "logic/report/sysfs_report_service.h"

#include <ostream>

namespace ampora::cli {
namespace {

// The detailed page of this machine's batteries, written to a file or to standard output.
int writeHtmlPage(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    BatteryPageData data;
    try {
        data = readSysfsBatteryPage(options.sysfsRoot.value_or(SysfsReportService::defaultRoot()));
    } catch (const PlatformError& e) {
        err << "ampora: " << e.what() << '\n';
        return 1;
    }
    data.generatedAt = QDateTime::currentDateTime();
    const QByteArray page = buildBatteryReportPage(data, batteryPageTextsFor(interfaceLocale())).toUtf8();
    if (*options.htmlFile == u'-') {
        out.write(page.constData(), page.size());
        out.flush();
        return 0;
    }
    try {
        writeFileAtomically(*options.htmlFile, page);
    } catch (const PlatformError& e) {
        err << "ampora: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

template <typename Read> ReportOutcome readOutcome(const QString& source, Read read)
{
    try {
        return {source, read()};
    } catch (...) {
        return {source, failureText(std::current_exception())};
    }
}

} // namespace

QString usageText()
{
    return QStringLiteral(
        "Usage: ampora [--json | --csv] [--sysfs-root DIR] [--help] [--version] [REPORT.xml ...]\n"
        "       ampora --html FILE [--sysfs-root DIR]\n"
        "\n"
        "Shows the health of every battery: design and full-charge capacity, cycles, health, wear and "
        "grade.\n"
        "Without files it reads this machine; with files it reads each as a powercfg XML battery report.\n"
        "\n"
        "  --json             one JSON document with every report\n"
        "  --csv              one CSV row per battery\n"
        "  --sysfs-root DIR   read this machine's batteries from DIR instead of /sys\n"
        "  --html FILE        write a detailed HTML page about this machine's batteries to FILE (- for\n"
        "                     standard output): health, wear and every value the kernel reports\n"
        "  --help             show this text\n"
        "  --version          show the version\n"
        "\n"
        "Exit status: 0 when every report was read, 1 when any could not be, 2 for a usage error.\n");
}

std::variant<CliOptions, UsageError> parseCliArguments(const QStringList& arguments)
{
    CliOptions options;
    bool formatGiven = false;
    bool onlyFiles = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (onlyFiles || !a.startsWith(u'-') || a == u'-') {
            options.reports << a;
        } else if (a == QStringLiteral("--")) {
            onlyFiles = true;
        } else if (a == QStringLiteral("--json") || a == QStringLiteral("--csv")) {
            if (formatGiven) {
                return UsageError{QStringLiteral("choose one of --json and --csv")};
            }
            formatGiven = true;
            options.format = a == QStringLiteral("--json") ? OutputFormat::json : OutputFormat::csv;
        } else if (a == QStringLiteral("--sysfs-root")) {
            if (i + 1 >= arguments.size()) {
                return UsageError{QStringLiteral("--sysfs-root needs a folder")};
            }
            options.sysfsRoot = arguments[++i];
        } else if (a.startsWith(QStringLiteral("--sysfs-root="))) {
            options.sysfsRoot = a.mid(13);
        } else if (a == QStringLiteral("--html")) {
            if (i + 1 >= arguments.size()) {
                return UsageError{QStringLiteral("--html needs a file")};
            }
            options.htmlFile = arguments[++i];
        } else if (a.startsWith(QStringLiteral("--html="))) {
            options.htmlFile = a.mid(7);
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
    if (options.htmlFile) {
        if (options.htmlFile->isEmpty()) {
            return UsageError{QStringLiteral("--html needs a file")};
        }
        if (formatGiven) {
            return UsageError{QStringLiteral("--html writes a page; it does not go with --json or --csv")};
        }
        if (!options.reports.isEmpty()) {
            return UsageError{QStringLiteral("--html describes this machine; it takes no report files")};
        }
    }
    return options;
}

int runCli(const QStringList& arguments, std::ostream& out, std::ostream& err)
{
    const auto parsed = parseCliArguments(arguments);
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        err << "ampora: " << usage->message.toStdString() << "\n\n" << usageText().toStdString();
        return 2;
    }
    const auto& options = std::get<CliOptions>(parsed);
    if (options.help) {
        out << usageText().toStdString();
        return 0;
    }
    if (options.version) {
        out << amporaAppSpec().version.toStdString() << '\n';
        return 0;
    }

    if (options.htmlFile) {
        return writeHtmlPage(options, out, err);
    }

    // The table speaks the interface language; the keys of --json and --csv stay English for scripts.
    auto writer = makeReportWriter(options.format, out,
                                   options.format == OutputFormat::table ? tableTextsFor(interfaceLocale())
                                                                         : TableTexts{});
    writer->begin();
    bool allRead = true;
    const auto emit = [&](const ReportOutcome& outcome) {
        allRead = allRead && std::holds_alternative<BatteryReportData>(outcome.result);
        writer->write(outcome);
    };
    if (options.reports.isEmpty()) {
        const std::shared_ptr<BatteryReportService> service =
            options.sysfsRoot ? std::make_shared<SysfsReportService>(*options.sysfsRoot)
                              : makePlatformReportService();
        emit(readOutcome(kThisMachineSource, [&] { return vantrel::waitFor(service->load()); }));
    }
    for (const QString& path : options.reports) {
        emit(readOutcome(path, [&] { return readBatteryReportFile(path); }));
    }
    writer->end();
    out.flush();
    return allRead ? 0 : 1;
}

} // namespace ampora::cli
