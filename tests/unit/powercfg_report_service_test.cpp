/*
 * Checks the service that has powercfg write a battery report and then reads, returns or opens it.
 * Small shell scripts take the place of both programs: they log their arguments, and the tool's
 * script can copy a prepared file to the output path and exit with any code. A test sets up the
 * tool first, runs one of the service's operations to its end, and then looks at the result, the
 * error or the log. What decides the outcome is mostly the file found afterwards; the exit code
 * shows up in the error text.
 */
#include "logic/report/powercfg_report_service.h"
#include "test_support.h"

#include <QDir>
#include <QTemporaryDir>

using namespace ampora;
using testing_support::run;

namespace {

// Drives the real service against a stand-in for powercfg (and explorer.exe) that records its
// arguments, copies a chosen file to the path it is given and exits with a chosen code.
class PowercfgReportServiceRun : public ::testing::Test {
protected:
    PowercfgReportServiceRun()
    {
        // The spaces would split a badly passed path into several arguments, which the logged
        // count then shows.
        temp_ = dir_.filePath(QStringLiteral("temp folder with spaces"));
        QDir().mkpath(temp_);
        // Until a test says otherwise, the tool ends with 0 and writes nothing.
        setTool(QString(), 0);
    }

    // Replaces both scripts but leaves their logs, which keep growing for the length of a test.
    void setTool(const QString& copyFrom, int exitCode)
    {
        writeScript(tool(), copyFrom, exitCode);
        writeScript(explorer(), QString(), 0);
    }

    [[nodiscard]] PowercfgReportService service() const
    {
        // Each call makes a new service on the same folder, so a report left by one run is there
        // for the next to find.
        return PowercfgReportService({.powercfg = tool(), .explorer = explorer(), .tempFolder = temp_});
    }

    // One entry for each run: the arguments joined by spaces, a bar, and their number. A missing
    // log means that the script has not run and gives an empty list.
    [[nodiscard]] QStringList calls(const QString& script) const
    {
        QFile f(script + QStringLiteral(".log"));
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    [[nodiscard]] QString tool() const { return dir_.filePath(QStringLiteral("powercfg")); }
    [[nodiscard]] QString explorer() const { return dir_.filePath(QStringLiteral("explorer")); }

    static void writeScript(const QString& path, const QString& copyFrom, int exitCode)
    {
        // The output path is the tool's last argument, which the script's loop leaves in `$last`;
        // an empty `copyFrom` drops the copy, so no file appears.
        const QString copy = copyFrom.isEmpty()
                                 ? QString()
                                 : QStringLiteral("cp '") + copyFrom + QStringLiteral("' \"$last\"\n");
        testing_support::writeFile(path, (QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do last=\"$a\"; done\n"
                                                         "echo \"$*|$#\" >> '") +
                                          path + QStringLiteral(".log'\n") + copy + QStringLiteral("exit ") +
                                          QString::number(exitCode) + u'\n')
                                             .toUtf8());
        // Without the execute bit the script could not be started as a program.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir dir_;
    QString temp_;
};

TEST_F(PowercfgReportServiceRun, ReadsTheReportTheToolWroteWhateverItsExitCode)
{
    // A code of 3 beside a readable report still counts as success.
    setTool(testing_support::dataPath("report_two_batteries.xml"), 3);
    const BatteryReportData data = run(service().load());
    EXPECT_EQ(data.batteries.size(), 2u);
    const QString xml = QDir(temp_).filePath(QStringLiteral("vantrel_battery_report.xml"));
    // The folder with spaces arrives as one argument: four arguments in all.
    EXPECT_EQ(calls(tool()),
              QStringList{QStringLiteral("/batteryreport /xml /output ") + xml + QStringLiteral("|4")});
    EXPECT_TRUE(QFile::exists(xml)); // left in place after the load
}

// This machine's own report is read as it always was, whatever its root: only a file a user hands over must
// be a BatteryReport.
TEST_F(PowercfgReportServiceRun, ItsOwnReportIsReadWhateverItsRoot)
{
    // This is the source that the script copies, kept outside the temp folder; the service reads
    // the copy.
    const QString written = dir_.filePath(QStringLiteral("written.xml"));
    testing_support::writeFile(written, "<Report><Battery><Id>1</Id><DesignCapacity>50000</DesignCapacity>"
                                        "</Battery></Report>");
    setTool(written, 0);
    EXPECT_EQ(run(service().load()).batteries.size(), 1u);
}

TEST_F(PowercfgReportServiceRun, FailuresCarryTheirDefinedTexts)
{
    setTool(QString(), 1);
    // Written out instead of EXPECT_THROW because the text is checked too; ADD_FAILURE catches a
    // load that returns normally.
    try {
        (void)run(service().load());
        ADD_FAILURE();
    } catch (const BatteryReportException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("powercfg exited with 1 and produced no report"));
    }

    setTool(testing_support::dataPath("report_truncated.xml"), 0);
    try {
        (void)run(service().load());
        ADD_FAILURE();
    } catch (const BatteryReportException& e) {
        // Only the start is compared, as the rest depends on where the parser gave up.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("unreadable report: "))) << e.what();
    }

    // A readable report without batteries is a result and not a failure.
    setTool(testing_support::dataPath("report_no_battery.xml"), 0);
    EXPECT_FALSE(run(service().load()).hasBatteries());
}

TEST_F(PowercfgReportServiceRun, EachLoadDeletesThePreviousReportFirst)
{
    setTool(testing_support::dataPath("report_two_batteries.xml"), 0);
    (void)run(service().load());
    // The first load left a whole report at the same path. This tool writes none and still exits
    // with 0, so the second load can only throw if the old file is gone.
    setTool(QString(), 0);
    EXPECT_THROW((void)run(service().load()), BatteryReportException);
}

// Through `exec` the sleep takes over the shell's own process, so stopping the tool also ends the
// sleep and leaves no child behind.
TEST_F(PowercfgReportServiceRun, AToolThatNeverEndsIsStoppedAtTheLimit)
{
    // It has even written a report: a stopped tool's file is not trusted as a whole one.
    testing_support::writeFile(tool(),
                               QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do last=\"$a\"; done\ncp '%1' "
                                              "\"$last\"\nexec sleep 600\n")
                                   .arg(testing_support::dataPath("report_two_batteries.xml"))
                                   .toUtf8());
    // The one second set here is the number that the message below repeats.
    const PowercfgReportService hanging({.powercfg = tool(),
                                         .explorer = explorer(),
                                         .tempFolder = temp_,
                                         .toolLimit = std::chrono::seconds(1)});
    try {
        (void)run(hanging.load());
        ADD_FAILURE();
    } catch (const BatteryReportException& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("powercfg was stopped after running for 1 s without finishing"));
    }
    // The same limit holds when the page is asked for.
    EXPECT_THROW((void)run(hanging.fullReportPage()), BatteryReportException);
}

TEST_F(PowercfgReportServiceRun, AMissingToolIsAPlatformError)
{
    const PowercfgReportService missing(
        {.powercfg = dir_.filePath(QStringLiteral("nowhere")), .explorer = explorer(), .tempFolder = temp_});
    // A program that cannot be started is a PlatformError; one that ran but left no report is a
    // BatteryReportException.
    EXPECT_THROW((void)run(missing.load()), PlatformError);
    EXPECT_THROW(run(missing.openFullReport()), PlatformError);
}

TEST_F(PowercfgReportServiceRun, OpensTheHtmlReportOnlyWhenTheToolWroteOne)
{
    const QString html = QDir(temp_).filePath(QStringLiteral("vantrel_battery_report.html"));
    setTool(QString(), 5);
    // Unlike `load`, this returns normally when no report appears, even with a code of 5; it just
    // opens nothing.
    run(service().openFullReport());
    EXPECT_EQ(calls(tool()),
              QStringList{QStringLiteral("/batteryreport /output ") + html + QStringLiteral("|3")});
    EXPECT_TRUE(calls(explorer()).isEmpty());

    setTool(testing_support::dataPath("report_html_saved.xml"), 0);
    run(service().openFullReport());
    // The path arrives as one argument in spite of its spaces, hence the count of 1.
    EXPECT_EQ(calls(explorer()), QStringList{html + QStringLiteral("|1")});
}

} // namespace

namespace {

// What `ampora --html FILE` writes on Windows: powercfg's own page, made afresh and read back only when it is
// a plain file of bounded size.
TEST_F(PowercfgReportServiceRun, TheFullReportPageIsPowercfgsOwnFreshPlainFile)
{
    const QString html = QDir(temp_).filePath(QStringLiteral("vantrel_battery_report.html"));
    const QString page = testing_support::dataPath("report_html_saved.xml");
    setTool(page, 0);
    QFile expected(page);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(run(service().fullReportPage()), expected.readAll());
    EXPECT_EQ(calls(tool()),
              QStringList{QStringLiteral("/batteryreport /output ") + html + QStringLiteral("|3")});

    const struct {
        const char* story;
        const char* toolDoes; // shell lines run with the output path in "$last"
        const char* message;
    } refused[] = {
        {"no page: the one left from before is not handed on", "",
         "powercfg exited with 4 and produced no report"},
        {"a link to another file", "ln -s /etc/hostname \"$last\"",
         "powercfg exited with 4 and produced no report"},
        {"a pipe", "mkfifo \"$last\"", "powercfg exited with 4 and produced no report"},
        {"a page over the bound", "truncate -s 65M \"$last\"", "powercfg's report is larger than 64 MiB"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.story);
        // An old page lies in the way each time. It must be removed before the tool runs:
        // otherwise the first case would return it, and `ln` and `mkfifo` would fail on the
        // existing path and leave it to be read.
        testing_support::writeFile(html, "<html>an old page</html>");
        // The pipe has no writer, so opening it for reading would block; its kind has to be
        // checked before that. The 65 MiB file is just above the bound of 64.
        testing_support::writeFile(tool(),
                                   (QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do last=\"$a\"; done\n") +
                                    QString::fromUtf8(c.toolDoes) + QStringLiteral("\nexit 4\n"))
                                       .toUtf8());
        QFile::setPermissions(tool(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        try {
            (void)run(service().fullReportPage());
            ADD_FAILURE() << "the page was accepted";
        } catch (const BatteryReportException& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        // Takes away the link, pipe or large file; the next round's write would otherwise follow
        // the link or block on the pipe.
        QFile::remove(html);
    }
}

} // namespace
