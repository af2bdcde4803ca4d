/*
 * Starts the built executable as a child process and checks its exit code and both output streams.
 * One helper does the launching, feeds standard input and can send standard output to a file. The
 * tests expect 1 for a failed write or empty input, 2 for a usage error and 0 for a readable
 * report.
 */
#include "cli/cli.h"
#include "cli/cli_options.h"
#include "cli/usage_text.h"
#include "test_support.h"

#include <QFileInfo>
#include <QProcess>
#include <nlohmann/json.hpp>

using testing_support::dataPath;

namespace {

// out stays empty when standard output was sent to a file.
struct Finished {
    int code;
    QByteArray out;
    QByteArray err;
};

// Starts the built command as a user would, in English, with `input` on its standard input.
Finished runAmpora(const QStringList& arguments, const QByteArray& input = {}, const QString& outputFile = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTREL_LOCALE"), QStringLiteral("en"));
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) {
        // The redirection only takes effect if it is set before start.
        process.setStandardOutputFile(outputFile);
    }
    process.start(QStringLiteral(AMPORA_EXE), arguments);
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    // Signals end of input once the written bytes are delivered. Without it a child reading "-"
    // would keep waiting until the timeout.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60'000));
    // The exit code means something only if the child did not crash.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(CliProcess, AFailedWriteEndsWithOneAndSaysSo)
{
    // On Linux this device fails every write as if the disk were full; systems without it skip the
    // test.
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full";
    }
    const QString report = dataPath("report_two_batteries.xml");
    // Covers the table, the other formats, help and version, since each must notice that its
    // output was lost.
    const QStringList cases[] = {
        {report},
        {QStringLiteral("--json"), report},
        {QStringLiteral("--csv"), report},
        {QStringLiteral("--html"), QStringLiteral("-"), QStringLiteral("--sysfs-root"),
         QStringLiteral(SAMPLES_DIR "/worn-laptop")},
        {QStringLiteral("--help")},
        {QStringLiteral("--version")},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const Finished r = runAmpora(arguments, {}, QStringLiteral("/dev/full"));
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "ampora: cannot write to standard output\n");
    }
}

TEST(CliProcess, ReadsAReportFromStandardInput)
{
    for (const char* fixture : {"report_two_batteries.xml", "report_utf16le.xml"}) {
        SCOPED_TRACE(fixture);
        const Finished r =
            runAmpora({QStringLiteral("--json"), QStringLiteral("-")}, testing_support::readData(fixture));
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        const auto report = nlohmann::json::parse(r.out.toStdString()).at("reports")[0];
        EXPECT_EQ(report.at("source"), "-");
        EXPECT_FALSE(report.at("batteries").empty());
    }
    // With no input the channel closes at once, so the child reads zero bytes. That counts as a
    // bad report, ending with 1 and not 2.
    const Finished empty = runAmpora({QStringLiteral("-")});
    EXPECT_EQ(empty.code, 1);
    EXPECT_EQ(empty.err, "ampora: -: empty file\n");
}

TEST(CliProcess, AnEmptyArgumentIsAUsageErrorWithNothingElseOnStandardError)
{
    for (const QStringList& arguments :
         {QStringList{QString()}, QStringList{QStringLiteral("--json"), QString()}}) {
        const Finished r = runAmpora(arguments);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.isEmpty());
        // Compares the whole stream: the message, a blank line, then the usage text, with standard
        // output left empty.
        EXPECT_EQ(QString::fromUtf8(r.err),
                  QStringLiteral("ampora: an empty argument names no report file\n\n") +
                      ampora::cli::usageText());
    }
}

} // namespace
