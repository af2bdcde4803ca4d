// Folders of reports: which files a walk reads and in what order, what it says of the entries it cannot
// read, repeated reports, and many reports through the reading threads.
#include "cli/cli.h"
#include "cli_run.h"
#include "reports/named_report.h"
#include "reports/report_guids.h"
#include "reports/report_inputs.h"
#include "reports/terminal_text.h"
#include "scoped_env.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace ampora::cli;
using namespace ampora::reports;
using testing_support::dataPath;
using testing_support::writeFile;

namespace {

using Result = testing_support::CliResult;
using testing_support::linesOf;

[[nodiscard]] Result runWith(const QStringList& arguments, std::optional<qsizetype> tableWidth = std::nullopt)
{
    return testing_support::runAmpora(arguments, tableWidth);
}

// Each report's source and its error ("" when it was read), in the order of the output.
std::vector<std::pair<std::string, std::string>> reportsOf(const std::string& json)
{
    std::vector<std::pair<std::string, std::string>> out;
    const auto parsed = nlohmann::json::parse(json);
    for (const auto& report : parsed.at("reports")) {
        // A report that was read has no error key. value() then gives the empty string, where at()
        // would throw.
        out.emplace_back(report.at("source"), report.value("error", std::string()));
    }
    return out;
}

// A null GUID leaves the element out, which is not the same as an empty one. The capacities are
// the same each time, so the tests tell reports apart by product name.
QByteArray reportWithGuid(const char* guid, const char* product = "Contoso Book")
{
    QByteArray xml = "<BatteryReport><SystemProductName>" + QByteArray(product) + "</SystemProductName>";
    if (guid != nullptr) {
        xml += "<ReportGuid>" + QByteArray(guid) + "</ReportGuid>";
    }
    return xml + "<Battery><Id>1</Id><DesignCapacity>50000</DesignCapacity>"
                 "<FullChargeCapacity>40000</FullChargeCapacity></Battery></BatteryReport>";
}

// A fleet folder with one of everything a walk meets.
class CliFolderWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QByteArray report = testing_support::readData("report_no_battery.xml");
        // All three spellings of the extension are read. The capital Z and the small s of the
        // folders show where they sort among the files.
        for (const char* name : {"b.xml", "A.XML", "c.Xml", "sub/m.xml", "sub/deeper/z.xml", "Z-sub/y.xml"}) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path(name)).path()));
            writeFile(path(name), report);
        }
        // Neither of these is read or mentioned: one has another extension, and the other is
        // called xml without a dot.
        writeFile(path("notes.txt"), "not a report");
        writeFile(path("xml"), "not a report either");
        // A folder whose name ends in .xml is not taken for a report, and being empty it adds
        // nothing.
        ASSERT_TRUE(QDir().mkpath(path("folder.xml")));
        // A relative target counts from the folder of the link, so this one leads to fleet/b.xml.
        ASSERT_TRUE(QFile::link(QStringLiteral("b.xml"), path("link.xml")));
        // Links to reports outside the named folder are not read; one back into it from below is.
        writeFile(dir_.filePath(QStringLiteral("elsewhere.xml")), report);
        // elsewhere.xml lies beside fleet, one level above the folder the tests name.
        ASSERT_TRUE(QFile::link(QStringLiteral("../elsewhere.xml"), path("outside.xml")));
        // Leads from sub back to fleet/b.xml. That is inside when fleet is walked, but outside
        // when sub is the folder named.
        ASSERT_TRUE(QFile::link(QStringLiteral("../b.xml"), path("sub/up.xml")));
        // This link to a folder is neither followed nor reported, although its name ends in .xml.
        ASSERT_TRUE(QFile::link(QStringLiteral("sub"), path("link-to-folder.xml")));
        // The .xml link is reported as leading nowhere, while dangling.txt is passed over because
        // of its name.
        ASSERT_TRUE(QFile::link(QStringLiteral("nowhere.xml"), path("dangling.xml")));
        ASSERT_TRUE(QFile::link(QStringLiteral("nowhere"), path("dangling.txt")));
        // The link is its own target, so following it never arrives at a file.
        ASSERT_TRUE(QFile::link(QStringLiteral("loop.xml"), path("loop.xml")));
        // Opening a FIFO for reading normally waits for a writer, and none comes here, so a walk
        // that simply opened it would hang. fifo.txt is passed over because of its name.
        ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.xml")).constData(), 0600), 0);
        ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.txt")).constData(), 0600), 0);
    }

    // The walked folder lies one level below the temporary one, which leaves a place for a file
    // outside it.
    [[nodiscard]] QString root() const { return dir_.filePath(QStringLiteral("fleet")); }
    [[nodiscard]] QString path(const char* name) const { return root() + u'/' + QString::fromUtf8(name); }

    QTemporaryDir dir_;
};

TEST_F(CliFolderWalk, ReadsTheXmlFilesInTheOrderOfTheirNamesAndSaysWhatItCannotRead)
{
    const std::string r = root().toStdString() + '/';
    const std::string dangling = "cannot read: a link to nothing";
    const std::string fifo = "cannot read: not a regular file (a FIFO, device or socket)";
    const std::string outside = "cannot read: a link that leads out of the folder";
    const std::string loop = "cannot read: a link that loops";
    // Names sort by character code, capitals first: A.XML, then Z-sub, then b.xml. With
    // --recursive the reports of a folder stand where the folder's name sorts, so sub/deeper/z.xml
    // comes before sub/m.xml.
    const struct {
        const char* story;
        QStringList options;
        std::vector<std::pair<std::string, std::string>> reports;
    } cases[] = {
        {"one level",
         {},
         {{r + "A.XML", ""},
          {r + "b.xml", ""},
          {r + "c.Xml", ""},
          {r + "dangling.xml", dangling},
          {r + "fifo.xml", fifo},
          {r + "link.xml", ""},
          {r + "loop.xml", loop},
          {r + "outside.xml", outside}}},
        {"recursive: sub-folders in their place, depth first",
         {QStringLiteral("--recursive")},
         {{r + "A.XML", ""},
          {r + "Z-sub/y.xml", ""},
          {r + "b.xml", ""},
          {r + "c.Xml", ""},
          {r + "dangling.xml", dangling},
          {r + "fifo.xml", fifo},
          {r + "link.xml", ""},
          {r + "loop.xml", loop},
          {r + "outside.xml", outside},
          {r + "sub/deeper/z.xml", ""},
          {r + "sub/m.xml", ""},
          {r + "sub/up.xml", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // One thread and three must give the same rows and the same messages in the same order.
        for (const char* jobs : {"1", "3"}) {
            SCOPED_TRACE(jobs);
            const Result result = runWith(QStringList{QStringLiteral("--json"), QStringLiteral("--jobs"),
                                                      QString::fromLatin1(jobs), root()} +
                                          c.options);
            // Four entries cannot be read, so the status is 1 although all the other reports are
            // read.
            EXPECT_EQ(result.code, 1);
            EXPECT_EQ(reportsOf(result.out), c.reports);
            // The messages are the same in both cases, because everything that --recursive adds
            // can be read.
            EXPECT_EQ(result.err, "ampora: " + r + "dangling.xml: " + dangling + "\nampora: " + r +
                                      "fifo.xml: " + fifo + "\nampora: " + r + "loop.xml: " + loop +
                                      "\nampora: " + r + "outside.xml: " + outside + "\n");
        }
    }
}

// The window's bar counts a folder before reading it: the same entries in the same order, no file opened.
TEST_F(CliFolderWalk, AWalkThatOnlyCountsListsWhatTheReadingWalkFindsWithoutOpeningIt)
{
    // Walks the folder and its subfolders until next() gives nothing, and notes for each entry
    // whether it came with a device.
    const auto walk = [&](ReportInputs::Opening opening) {
        ReportInputs inputs({root()}, true, opening);
        std::vector<std::pair<QString, bool>> found; // each source, and whether it came opened
        while (std::optional<ReportInput> input = inputs.next()) {
            found.emplace_back(input->source, input->device != nullptr);
        }
        return found;
    };
    const auto read = walk(ReportInputs::Opening::open);
    const auto counted = walk(ReportInputs::Opening::listOnly);
    // The test has to stop on different lengths, since the loop uses one index for both lists.
    ASSERT_EQ(counted.size(), read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(counted[i].first, read[i].first);
        EXPECT_FALSE(counted[i].second) << counted[i].first.toStdString();
    }
    // If the reading walk opened nothing either, the loop above would prove nothing. One opened
    // entry is enough, because some, such as the dangling link, have nothing to open.
    EXPECT_TRUE(std::any_of(read.begin(), read.end(), [](const auto& entry) { return entry.second; }));
}

// The table and its messages say why in the interface language; --json keeps English reasons for scripts.
TEST_F(CliFolderWalk, ReasonsSpeakTheInterfaceLanguageButJsonStaysEnglish)
{
    // Stays in force for both runs, so the English reasons in the second come from the format and
    // not from the language setting.
    const testing_support::ScopedEnv russian("VANTREL_LOCALE", "ru");
    const std::string r = root().toStdString() + '/';
    const Result table = runWith({root()});
    EXPECT_EQ(table.code, 1);
    // Each reason is sought together with its file name, so one given to the wrong entry is not
    // accepted.
    for (const char* reason : {"dangling.xml: не удаётся прочитать: ссылка в никуда",
                               "fifo.xml: не удаётся прочитать: не обычный файл (FIFO, устройство или сокет)",
                               "loop.xml: не удаётся прочитать: циклическая ссылка",
                               "outside.xml: не удаётся прочитать: ссылка, ведущая за пределы папки"}) {
        EXPECT_NE(table.err.find("ampora: " + r + reason), std::string::npos) << reason << '\n' << table.err;
    }
    const Result json = runWith({QStringLiteral("--json"), root()});
    EXPECT_THAT(reportsOf(json.out),
                ::testing::Contains(std::pair{
                    r + "outside.xml", std::string("cannot read: a link that leads out of the folder")}));
}

TEST_F(CliFolderWalk, FilesAndFoldersNamedTogetherKeepTheirOrderAndATrailingSlashIsNotDoubled)
{
    // The arguments keep the order in which they are given; only the files within a folder are
    // sorted. sub/m.xml is named and also found in sub, so it comes out twice.
    const Result result = runWith({QStringLiteral("--json"), path("sub/m.xml"), path("Z-sub") + u'/',
                                   path("missing.xml"), path("sub")});
    EXPECT_EQ(result.code, 1);
    const std::string r = root().toStdString() + '/';
    EXPECT_EQ(reportsOf(result.out),
              (std::vector<std::pair<std::string, std::string>>{
                  {r + "sub/m.xml", ""},
                  {r + "Z-sub/y.xml", ""},
                  {r + "missing.xml", "cannot read: No such file or directory"},
                  {r + "sub/m.xml", ""},
                  // Inside the first walk, but out of the folder named this time.
                  {r + "sub/up.xml", "cannot read: a link that leads out of the folder"}}));
}

TEST(CliFolderNames, HostileNamesAreShownEscapedAndStillRead)
{
    QTemporaryDir dir;
    // A 0xff byte is never valid in UTF-8, the escape sequence clears a terminal's screen, and the
    // last three bytes are U+202E, which reverses the text after it. The name stays a byte string
    // down to the system calls, so the invalid byte reaches the disk as it is.
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/bad\xff\x1b[2J\xe2\x80\xae.xml";
    {
        // O_EXCL makes the call fail rather than reuse a file of that name.
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray report = reportWithGuid(nullptr);
        ASSERT_EQ(::write(fd, report.constData(), static_cast<std::size_t>(report.size())), report.size());
        ::close(fd);
    }
    const Result table = runWith({dir.path()});
    // An odd name is no error: the report is read and the status is 0.
    EXPECT_EQ(table.code, 0) << table.err;
    EXPECT_NE(table.out.find("/bad\\xff\\x1b[2J\\u202e.xml"), std::string::npos) << table.out;
    EXPECT_EQ(table.out.find('\x1b'), std::string::npos);
    ::unlink(bytes.constData()); // QTemporaryDir cannot name it
}

TEST(CliFolderNames, AFolderThatCannotBeReadIsNamedAndTheWalkGoesOn)
{
    // A user namespace of its own makes the command nobody, for whom a folder without permissions is
    // closed, even when the test runs as root.
    QTemporaryDir dir;
    // Others may read and enter the folder, so the command can walk it under the identity it has
    // in its namespace.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    for (const char* name : {"a/1.xml", "b-locked/2.xml", "c/3.xml"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(dir.filePath(QString::fromUtf8(name))).path()));
        writeFile(dir.filePath(QString::fromUtf8(name)), reportWithGuid(nullptr));
        QFile::setPermissions(dir.filePath(QString::fromUtf8(name)), QFile::ReadOwner | QFile::ReadOther);
        QFile::setPermissions(QFileInfo(dir.filePath(QString::fromUtf8(name))).path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                  QFile::ExeOther);
    }
    // This comes after the files are written, since an ordinary user could create nothing in the
    // folder once its permissions are gone.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("b-locked")), QFile::Permissions()));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the command away from the state folder of the user who runs the test.
    environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("unshare"),
                  {QStringLiteral("--user"), QStringLiteral(AMPORA_EXE), QStringLiteral("--json"),
                   QStringLiteral("--recursive"), dir.path()});
    ASSERT_TRUE(process.waitForFinished(60'000));
    // The permissions are given back before the checks below, which may leave the test early;
    // otherwise QTemporaryDir could not empty the folder.
    QFile::setPermissions(dir.filePath(QStringLiteral("b-locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const std::string err = process.readAllStandardError().toStdString();
    // unshare starts its own messages with its name. Some systems forbid new user namespaces, and
    // there the case cannot be set up, so the test is skipped.
    if (err.starts_with("unshare:")) {
        GTEST_SKIP() << err;
    }
    EXPECT_EQ(process.exitCode(), 1) << err;
    const std::string d = dir.path().toStdString() + '/';
    // The locked folder gets one row, in the place where its name sorts, and 2.xml inside it is
    // not listed.
    EXPECT_EQ(reportsOf(process.readAllStandardOutput().toStdString()),
              (std::vector<std::pair<std::string, std::string>>{
                  {d + "a/1.xml", ""},
                  {d + "b-locked", "cannot read folder: Permission denied"},
                  {d + "c/3.xml", ""}}));
    EXPECT_EQ(err, "ampora: " + d + "b-locked: cannot read folder: Permission denied\n");
}

TEST(CliRepeatedReports, TheSameGuidIsReadOnceWhateverItsCaseAndBraces)
{
    const char* guid = "9f1c2a3b-0d4e-4f50-8a6b-7c8d9e0f1a2b";
    // GUIDs are compared without regard to case, braces and surrounding spaces. One with nothing
    // left after that, such as {} or a blank, counts as no GUID and does not mark a repeat.
    const struct {
        const char* story;
        const char* first;
        const char* second;
        bool repeated;
    } cases[] = {
        {"the same", guid, guid, true},
        {"braces and capitals", guid, " {9F1C2A3B-0D4E-4F50-8A6B-7C8D9E0F1A2B} ", true},
        {"another GUID", guid, "9f1c2a3b-0d4e-4f50-8a6b-7c8d9e0f1a2c", false},
        {"no GUID at all", nullptr, nullptr, false},
        {"an empty GUID", "{}", " ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("1.xml"));
        const QString second = dir.filePath(QStringLiteral("2.xml"));
        writeFile(first, reportWithGuid(c.first, "First"));
        writeFile(second, reportWithGuid(c.second, "Second"));
        // The first file is given again at the end, so even two different GUIDs leave one repeat
        // to report.
        const Result result = runWith({QStringLiteral("--json"), first, second, first});
        EXPECT_EQ(result.code, 0);
        std::vector<std::string> products;
        const auto parsed = nlohmann::json::parse(result.out);
        for (const auto& report : parsed.at("reports")) {
            products.push_back(report.at("productName"));
        }
        const std::string said = "ampora: " + second.toStdString() + ": the same report as " +
                                 first.toStdString() + " (same ReportGuid); left out\n";
        // Here the file is its own earlier report, so the message names the same path twice.
        const std::string again = "ampora: " + first.toStdString() + ": the same report as " +
                                  first.toStdString() + " (same ReportGuid); left out\n";
        // An equal GUID leaves one report and two messages. Different GUIDs leave two reports and
        // one message, for the file given again. Without a GUID all three are kept and nothing is
        // said, even though one file was read twice.
        if (c.repeated) {
            EXPECT_EQ(products, std::vector<std::string>{"First"});
            EXPECT_EQ(result.err, said + again);
        } else if (c.first != nullptr && c.first != std::string_view("{}")) {
            EXPECT_EQ(products, (std::vector<std::string>{"First", "Second"}));
            EXPECT_EQ(result.err, again);
        } else {
            EXPECT_EQ(products, (std::vector<std::string>{"First", "Second", "First"}));
            EXPECT_EQ(result.err, "");
        }
    }
}

TEST(CliRepeatedReports, TheEarlierReportIsNamedInBoundedSpaceWhateverItsPath)
{
    QTemporaryDir dir;
    QString deep = dir.path();
    // Fifteen levels of 201 characters make a path of more than 3000, which has to be shortened in
    // the message. Each single name stays below the usual limit of 255 bytes.
    for (int level = 0; level < 15; ++level) {
        deep += u'/' + QString(200, QLatin1Char('a' + level));
    }
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString first = deep + QStringLiteral("/first.xml");
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    writeFile(first, reportWithGuid("9f1c2a3b-0d4e-4f50-8a6b-7c8d9e0f1a2b"));
    writeFile(second, reportWithGuid("9f1c2a3b-0d4e-4f50-8a6b-7c8d9e0f1a2b"));

    // The order decides who is named: first.xml is read first, so the message about second.xml
    // refers to it.
    const Result result = runWith({QStringLiteral("--json"), first, second});
    const std::string prefix = "ampora: " + second.toStdString() + ": the same report as ";
    const std::string suffix = " (same ReportGuid); left out\n";
    // The test has to stop here if either part is absent, because the lengths subtracted below
    // would then be wrong.
    ASSERT_TRUE(result.err.starts_with(prefix) && result.err.ends_with(suffix)) << result.err;
    const QString named = QString::fromStdString(
        result.err.substr(prefix.size(), result.err.size() - prefix.size() - suffix.size()));
    EXPECT_LE(named.size(), ReportGuids::kRememberedSourceWidth);
    // The cut is made in the middle: the start of the path and the file name remain, with an
    // ellipsis between them.
    EXPECT_TRUE(named.startsWith(dir.path().left(8))) << named.toStdString();
    EXPECT_TRUE(named.endsWith(QStringLiteral("/first.xml"))) << named.toStdString();
    EXPECT_TRUE(named.contains(u'…')) << named.toStdString();
}

TEST(CliNamedInputs, ANamedFifoGetsItsRowWhileAPipeHandedOverIsReadAndBoundedInTime)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.xml"));
    // Nothing opens this FIFO for writing, so a run that waited for its data would not end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString report = dir.filePath(QStringLiteral("report.xml"));
    writeFile(report, reportWithGuid(nullptr, "File"));
    // The pipe a shell makes for `<(cat report.xml)`, named as the shell names it.
    int written[2];
    ASSERT_EQ(::pipe(written), 0);
    const QByteArray piped = reportWithGuid(nullptr, "Piped");
    // The report is a few hundred bytes and fits in the pipe's buffer, so this write returns
    // although nobody reads yet. Closing the write end afterwards lets the reader meet the end of
    // the data.
    ASSERT_EQ(::write(written[1], piped.constData(), static_cast<std::size_t>(piped.size())), piped.size());
    ::close(written[1]);
    // A path under /dev/fd names an open descriptor by its number, so the read end has to stay
    // open until the run is over.
    const QString substitution = QStringLiteral("/dev/fd/%1").arg(written[0]);

    // Whatever the number of threads, the FIFO gets its reason and the report after it is still
    // read.
    for (const char* jobs : {"1", "2"}) {
        SCOPED_TRACE(jobs);
        const QStringList arguments{QStringLiteral("--json"), QStringLiteral("--jobs"),
                                    QString::fromLatin1(jobs), fifo, report};
        const Result result = runWith(arguments);
        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(reportsOf(result.out),
                  (std::vector<std::pair<std::string, std::string>>{
                      {fifo.toStdString(), "cannot read: not a regular file (a FIFO, device or socket)"},
                      {report.toStdString(), ""}}));
    }
    // This run stands outside the loop because the data in a pipe can be read only once.
    const Result piping = runWith({QStringLiteral("--json"), substitution});
    ::close(written[0]);
    EXPECT_EQ(piping.code, 0) << piping.err;
    EXPECT_EQ(nlohmann::json::parse(piping.out).at("reports").at(0).at("productName"), "Piped");

    // A writer that never finishes: the read gives up at its limit with the reason.
    int endless[2];
    ASSERT_EQ(::pipe(endless), 0);
    // Eight bytes arrive and the write end stays open, so the reader gets neither more data nor an
    // end.
    ASSERT_EQ(::write(endless[1], "<Battery", 8), 8);
    // The function is called directly, which lets the test set a limit of 200 ms.
    auto opened =
        openNamedReport(QStringLiteral("/dev/fd/%1").arg(endless[0]), std::chrono::milliseconds(200));
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<QIODevice>>(opened));
    QIODevice& stream = *std::get<std::unique_ptr<QIODevice>>(opened);
    std::array<char, 64> buffer{};
    // The first read returns the eight bytes that are there. The second waits in vain and must
    // give -1, an error, because 0 could pass for the end of a complete report.
    EXPECT_EQ(stream.read(buffer.data(), buffer.size()), 8);
    EXPECT_EQ(stream.read(buffer.data(), buffer.size()), -1);
    EXPECT_THAT(stream.errorString().toStdString(), testing::HasSubstr("did not end within"));
    ::close(endless[0]);
    ::close(endless[1]);
}

TEST(CliRepeatedReports, AnHtmlReportSavedAsXmlSaysSo)
{
    const QString html = dataPath("report_html_saved.xml");
    // The name ends in .xml but the content is HTML. The reason appears both in the report's row
    // and on the error stream, and the status is 1.
    const Result result = runWith({QStringLiteral("--json"), html});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(reportsOf(result.out),
              (std::vector<std::pair<std::string, std::string>>{
                  {html.toStdString(), "this is the HTML report; save it with /xml"}}));
    EXPECT_EQ(result.err, "ampora: " + html.toStdString() + ": this is the HTML report; save it with /xml\n");
}

// Many reports through the reading threads come out in the order of their names, the broken ones in their
// place, and the same whatever the number of threads.
TEST(CliReadQueue, ManyReportsComeOutInOrderWithTheBrokenOnesInPlace)
{
    QTemporaryDir dir;
    constexpr int kReports = 200;
    std::vector<std::pair<std::string, std::string>> expected;
    for (int i = 0; i < kReports; ++i) {
        const QString name = dir.filePath(QStringLiteral("r%1.xml").arg(i, 3, 10, QLatin1Char('0')));
        const bool broken = i % 37 == 5; // 5, 42, 79, 116, 153, 190
        // 199 % 37 is 14, so the last file is not one of the broken ones and can stand for the
        // empty case.
        const bool empty = i == kReports - 1;
        // The broken text ends after 24 characters with two tags still open. The good reports use
        // their number as GUID, so none is left out as a repeat. The temporary byte arrays behind
        // constData() live until writeFile() has returned.
        writeFile(name, broken  ? QByteArray("<BatteryReport><Battery>")
                        : empty ? QByteArray()
                                : reportWithGuid(QByteArray::number(i).constData(),
                                                 QByteArray::number(i).constData()));
        expected.emplace_back(name.toStdString(),
                              broken  ? "unreadable report: line 1, column 25: Premature end of data in tag "
                                        "Battery line 1"
                              : empty ? "empty file"
                                      : "");
    }
    std::string first;
    // The run with one thread comes first and sets the output that the runs with 2, 4 and 16 must
    // match byte for byte.
    for (const char* jobs : {"1", "2", "4", "16"}) {
        SCOPED_TRACE(jobs);
        const Result result = runWith(
            {QStringLiteral("--json"), QStringLiteral("--jobs"), QString::fromLatin1(jobs), dir.path()});
        EXPECT_EQ(result.code, 1);
        const auto reports = reportsOf(result.out);
        ASSERT_EQ(reports.size(), expected.size());
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].first, expected[i].first);
            // Twenty characters reach one letter past the words "unreadable report: ", so the
            // wording of the XML parser is not fixed here. "empty file" is shorter and is compared
            // whole.
            EXPECT_EQ(reports[i].second.substr(0, 20), expected[i].second.substr(0, 20)) << reports[i].second;
        }
        if (first.empty()) {
            first = result.out;
        }
        EXPECT_EQ(result.out, first);
    }
}

TEST(CliReadQueue, StandardInputIsReadInItsPlace)
{
    QTemporaryDir dir;
    for (int i = 0; i < 40; ++i) {
        writeFile(dir.filePath(QStringLiteral("r%1.xml").arg(i, 2, 10, QLatin1Char('0'))),
                  reportWithGuid(nullptr, "Folder"));
    }
    // A process of its own gives the program a standard input that the test can fill and close.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.path());
    process.setProcessEnvironment(environment);
    // The folder is named before and after the dash. Its reports have no GUID, so the second pass
    // is not left out as repeats.
    process.start(QStringLiteral(AMPORA_EXE),
                  {QStringLiteral("--json"), QStringLiteral("--jobs"), QStringLiteral("4"), dir.path(),
                   QStringLiteral("-"), dir.path()});
    ASSERT_TRUE(process.waitForStarted());
    process.write(reportWithGuid(nullptr, "Standard input"));
    // Marks the end of standard input; without it the program would go on waiting for more of the
    // report.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const auto reports = nlohmann::json::parse(process.readAllStandardOutput().toStdString()).at("reports");
    // 40 files, standard input and the 40 files again make 81. Index 40 is therefore the dash, and
    // 41 begins the second pass.
    ASSERT_EQ(reports.size(), 81u);
    EXPECT_EQ(reports[40].at("source"), "-");
    EXPECT_EQ(reports[40].at("productName"), "Standard input");
    EXPECT_EQ(reports[41].at("productName"), "Folder");
}

TEST(CliReadQueue, ASystemOutOfThreadsReadsWithFewerInsteadOfAborting)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than this test leaves";
#else
    QTemporaryDir dir;
    for (int i = 0; i < 20; ++i) {
        writeFile(dir.filePath(QStringLiteral("r%1.xml").arg(i, 2, 10, QLatin1Char('0'))),
                  reportWithGuid(nullptr, "Folder"));
    }
    // A thread's stack is as large as the stack limit: at 4 GB, within 2 GB of address space, none starts.
    QProcess process;
    // bash sets the limits, and exec then puts the program in its place, so the exit status is the
    // program's own. The first argument after the script becomes $0, here the program, and the
    // others become $@.
    process.start(QStringLiteral("bash"),
                  {QStringLiteral("-c"),
                   QStringLiteral("ulimit -s 4000000 && ulimit -v 2000000 && exec \"$0\" \"$@\""),
                   QStringLiteral(AMPORA_EXE), QStringLiteral("--json"), QStringLiteral("--jobs"),
                   QStringLiteral("8"), dir.path()});
    ASSERT_TRUE(process.waitForFinished(60'000));
    // An abort, as after an uncaught exception, ends the process by a signal, which Qt reports as
    // CrashExit.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const auto reports = nlohmann::json::parse(process.readAllStandardOutput().toStdString()).at("reports");
    // Eight threads were asked for and cannot be had, yet none of the 20 reports is lost.
    EXPECT_EQ(reports.size(), 20u);
#endif
}

TEST(CliReadQueue, JobsMustBeACount)
{
    // 0 and 257 lie just outside the range at either end. The value is joined with an equals sign
    // so that -1 and the empty text reach the option as its value.
    for (const char* jobs : {"0", "-1", "two", "257", ""}) {
        SCOPED_TRACE(jobs);
        const Result result = runWith({QStringLiteral("--jobs=") + QString::fromLatin1(jobs)});
        EXPECT_EQ(result.code, 2);
        EXPECT_TRUE(result.err.starts_with("ampora: --jobs needs a number from 1 to 256")) << result.err;
    }
    // The option without a value ends in the same status for wrong usage.
    EXPECT_EQ(runWith({QStringLiteral("--jobs")}).code, 2);
}

} // namespace
