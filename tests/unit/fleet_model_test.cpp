// The list of many saved reports: read as the command reads a folder, sorted, filtered, searched, summed
// up and exported through the command's writers; a long reading can be stopped. The command's side of the
// same folder is in cli_fleet_test.cpp.
#include "app/app_providers.h"
#include "app/locale/vantrel_locale_controller.h"
#include "app/provider_container.h"
#include "fleet/fleet_columns.h"
#include "fleet/fleet_reading.h"
#include "fleet/fleet_rows.h"
#include "l10n/fill_placeholders.h"
#include "l10n/fleet_strings.h"
#include "logic/ampora_app_spec.h"
#include "logic/parser/html_sniff.h"
#include "reports/read_reasons.h"
#include "scoped_env.h"
#include "services/settings/memory_settings_service.h"
#include "test_support.h"
#include "ui/fleet/fleet_model.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

using namespace ampora;

namespace {

const BatteryLimits kLimits{.warnBelowPercent = 80, .maxCycles = 1000};

// Reads `paths` as the window does and waits for the end.
[[nodiscard]] FleetRows readFleet(const QStringList& paths, QStringList* repeats = nullptr,
                                  int* repeatCount = nullptr)
{
    FleetReading reading;
    FleetRows rows;
    QObject::connect(&reading, &FleetReading::outcomes,
                     [&](const std::vector<reports::ReportOutcome>& batch) {
                         for (const reports::ReportOutcome& outcome : batch) {
                             rows.add(outcome);
                         }
                     });
    QSignalSpy finished(&reading, &FleetReading::finished);
    reading.start(paths, cliStringsEn);
    EXPECT_TRUE(finished.wait(10'000));
    EXPECT_FALSE(finished.value(0).value(0).toBool()) << "the reading says it was cancelled";
    EXPECT_EQ(reading.filesRead(), reading.filesToRead());
    if (repeats) {
        *repeats = reading.repeats();
    }
    if (repeatCount) {
        *repeatCount = reading.repeatCount();
    }
    return rows;
}

[[nodiscard]] QStringList computers(const FleetRows& rows, const std::vector<int>& view)
{
    QStringList out;
    for (const int i : view) {
        const FleetRow& row = rows.rows()[std::size_t(i)];
        out << (!row.error ? FleetRows::computerOf(row) : QFileInfo(row.report->source).fileName());
    }
    return out;
}

const QString kFolder = testing_support::dataPath("fleet_view");

// `count` copies of the fixture desk-b.xml in `dir`, each with a GUID of its own unless `sameGuid`.
void writeCopies(const QTemporaryDir& dir, int count, bool sameGuid = false)
{
    const QByteArray report = testing_support::readData("fleet_view/desk-b.xml");
    for (int i = 0; i < count; ++i) {
        QByteArray copy = report;
        if (!sameGuid) {
            copy.replace("000000000002", QByteArray::number(100000 + i).rightJustified(12, '0'));
        }
        testing_support::writeFile(dir.filePath(QStringLiteral("r-%1.xml").arg(i, 5, 10, QChar(u'0'))), copy);
    }
}

} // namespace

TEST(FleetReading, AFolderIsReadAsTheCommandReadsItWithItsRepeatsAndItsUnreadableReports)
{
    QStringList repeats;
    const FleetRows rows = readFleet({kFolder}, &repeats);
    // The HTML report and the torn one keep their rows with the command's reasons; the copy of desk-a is
    // left out, as --recursive leaves it.
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_EQ(repeats.size(), 1);
    EXPECT_TRUE(repeats[0].contains(QStringLiteral("desk-a.xml")));
    const std::vector<int> all = rows.view(FleetColumn::health, true, {}, kLimits);
    // Worst health first; what has no health last, in the order of reading.
    EXPECT_EQ(computers(rows, all),
              (QStringList{QStringLiteral("DESK-B"), QStringLiteral("=LAB-C"), QStringLiteral("DESK-A"),
                           QStringLiteral("saved-as-html.xml"), QStringLiteral("torn.xml")}));
    EXPECT_EQ(rows.rows()[std::size_t(all[3])].error, ReadFailure::of(ReadFailure::Kind::htmlReport));

    const formats::FleetSummary summary = rows.summary(kLimits);
    EXPECT_EQ(summary.reportsRead, 3);
    EXPECT_EQ(summary.reportsUnreadable, 2);
    ASSERT_EQ(summary.groups.size(), 1u);
    const formats::SummaryGroup& fleet = summary.groups.front();
    EXPECT_EQ(fleet.batteries, 3);
    EXPECT_EQ(fleet.median(), 65.0);
    EXPECT_EQ(fleet.belowThreshold, 2);
    EXPECT_EQ(fleet.overMaxCycles, 1);

    // The command's summary of the same folder gives this group, counted alike.
    EXPECT_EQ(fleet.lowest, 60.0);
    EXPECT_EQ(fleet.worstMachine, QStringLiteral("DESK-B"));
}

TEST(FleetReading, EveryColumnSortsAndTheFiltersAndTheSearchKeepWhatTheySay)
{
    const FleetRows rows = readFleet({kFolder});
    struct Case {
        const char* name;
        FleetColumn column;
        bool ascending;
        FleetFilter filter;
        std::vector<const char*> expected;
    };
    const char* const html = "saved-as-html.xml";
    const char* const torn = "torn.xml";
    const Case cases[] = {
        {"computer, A to Z", FleetColumn::computer, true, {}, {"=LAB-C", "DESK-A", "DESK-B", html, torn}},
        {"cycles, most first", FleetColumn::cycles, false, {}, {"DESK-B", "=LAB-C", "DESK-A", html, torn}},
        {"design capacity",
         FleetColumn::designCapacity,
         false,
         {},
         {"=LAB-C", "DESK-A", "DESK-B", html, torn}},
        {"scan time", FleetColumn::scanTime, true, {}, {"DESK-A", "DESK-B", "=LAB-C", html, torn}},
        // Past a limit first, then the rest of the notes; the reasons of the unreadable after the figures.
        {"notes, most first", FleetColumn::notes, false, {}, {"DESK-B", "=LAB-C", html, torn, "DESK-A"}},
        {"below the threshold", FleetColumn::health, true, {.belowThreshold = true}, {"DESK-B", "=LAB-C"}},
        {"over the cycle limit", FleetColumn::health, true, {.overCycleLimit = true}, {"DESK-B"}},
        {"unreadable", FleetColumn::health, true, {.unreadable = true}, {html, torn}},
        {"either of two kinds",
         FleetColumn::health,
         true,
         {.overCycleLimit = true, .unreadable = true},
         {"DESK-B", html, torn}},
        {"a computer, in any case", FleetColumn::health, true, {.search = QStringLiteral("lab")}, {"=LAB-C"}},
        {"a model", FleetColumn::health, true, {.search = QStringLiteral(" cb14-50 ")}, {"DESK-B", "DESK-A"}},
        {"nothing matches", FleetColumn::health, true, {.search = QStringLiteral("nowhere")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList expected;
        for (const char* name : c.expected) {
            expected << QString::fromUtf8(name);
        }
        EXPECT_EQ(computers(rows, rows.view(c.column, c.ascending, c.filter, kLimits)), expected);
    }
}

TEST(FleetReading, TheRowsInViewExportAsTheCommandWritesThem)
{
    const FleetRows rows = readFleet({kFolder});
    const std::vector<int> below = rows.view(FleetColumn::health, true, {.belowThreshold = true}, kLimits);
    std::ostringstream csv;
    rows.write(below, formats::OutputFormat::csv, kLimits, csv);
    const QStringList lines = QString::fromStdString(csv.str()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << csv.str();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("source,productName,")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("DESK-B")));
    // The formula guard of --csv: a cell a spreadsheet would run starts with a quote.
    EXPECT_TRUE(lines[2].contains(QStringLiteral(",'=LAB-C,"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("belowThreshold")));

    std::ostringstream json;
    rows.write(below, formats::OutputFormat::json, kLimits, json);
    EXPECT_EQ(QString::fromStdString(json.str()).count(QStringLiteral("\"source\"")), 2);

    std::ostringstream summary;
    rows.writeSummary(rows.view(FleetColumn::health, true, {}, kLimits), formats::OutputFormat::csv, kLimits,
                      summary);
    EXPECT_TRUE(QString::fromStdString(summary.str()).contains(QStringLiteral("Contoso Book 14")))
        << summary.str();
}

// A report whose battery gives no cycle count reads "—" like any figure not reported (it read "0"), sorts
// after every count whichever the direction, and exports as the command writes it.
TEST(FleetReading, CyclesNotReportedReadAsNoneAndSortLast)
{
    QTemporaryDir dir;
    for (const char* name : {"desk-a.xml", "desk-b.xml"}) {
        testing_support::writeFile(dir.filePath(QString::fromUtf8(name)),
                                   testing_support::readData((std::string("fleet_view/") + name).c_str()));
    }
    const QByteArray uncounted = testing_support::readData("fleet_view/desk-b.xml")
                                     .replace("000000000002", "000000000009")
                                     .replace("DESK-B", "DESK-C")
                                     .replace("<CycleCount>1200</CycleCount>", "");
    testing_support::writeFile(dir.filePath(QStringLiteral("desk-c.xml")), uncounted);
    const FleetRows rows = readFleet({dir.path()});
    ASSERT_EQ(rows.size(), 3u);

    const NumberFormat numbers(vantrel::VantrelLocale::en);
    const FleetRow& desk = rows.rows()[2];
    ASSERT_EQ(FleetRows::computerOf(desk), QStringLiteral("DESK-C"));
    EXPECT_EQ(fleetColumn(FleetColumn::cycles).text(desk, {vantrel::VantrelLocale::en, numbers, kLimits}),
              QStringLiteral("\u2014"));
    EXPECT_EQ(computers(rows, rows.view(FleetColumn::cycles, true, {}, kLimits)),
              (QStringList{QStringLiteral("DESK-A"), QStringLiteral("DESK-B"), QStringLiteral("DESK-C")}));
    EXPECT_EQ(computers(rows, rows.view(FleetColumn::cycles, false, {}, kLimits)),
              (QStringList{QStringLiteral("DESK-B"), QStringLiteral("DESK-A"), QStringLiteral("DESK-C")}));

    const std::vector<int> only{2};
    std::ostringstream csv;
    rows.write(only, formats::OutputFormat::csv, kLimits, csv);
    const QStringList lines = QString::fromStdString(csv.str()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << csv.str();
    EXPECT_TRUE(lines[1].contains(QStringLiteral(",50000,30000,mWh,,60,"))) << lines[1].toStdString();
    std::ostringstream json;
    rows.write(only, formats::OutputFormat::json, kLimits, json);
    EXPECT_TRUE(json.str().find(R"("capacityUnit":"mWh","cycleCount":null,)") != std::string::npos)
        << json.str();
}

// The list writes its percentages and dates as the interface language does, years in four digits, and its
// capacities in the card's one form.
TEST(FleetReading, CellsWriteFiguresAndDatesAsTheLanguageDoes)
{
    const FleetRows rows = readFleet({testing_support::dataPath("fleet_view/desk-a.xml")});
    ASSERT_GE(rows.size(), 1u);
    const FleetRow& row = rows.rows()[0];
    const struct {
        vantrel::VantrelLocale locale;
        const char16_t* health;
        const char16_t* wear;
        const char16_t* scanned; // the date part of it
    } cases[] = {
        {vantrel::VantrelLocale::de, u"90\u00a0%", u"10\u00a0%", u"01.12.2026"},
        {vantrel::VantrelLocale::tr, u"%90", u"%10", u"1.12.2026"},
        {vantrel::VantrelLocale::en, u"90%", u"10%", u"12/1/2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(vantrel::localeCode(c.locale).toStdString());
        const NumberFormat numbers(c.locale);
        const FleetCellWords words{c.locale, numbers, kLimits};
        EXPECT_EQ(fleetColumn(FleetColumn::health).text(row, words), QString::fromUtf16(c.health));
        EXPECT_EQ(fleetColumn(FleetColumn::wear).text(row, words), QString::fromUtf16(c.wear));
        const QString scanned = fleetColumn(FleetColumn::scanTime).text(row, words);
        EXPECT_TRUE(scanned.startsWith(QString::fromUtf16(c.scanned))) << scanned.toStdString();
        EXPECT_EQ(fleetColumn(FleetColumn::designCapacity).text(row, words),
                  QStringLiteral("50\u202f000 mWh"));
    }
}

// A note that quotes a report's text shows its controls, as the row's other texts from outside do.
TEST(FleetReading, ANoteThatQuotesAReportShowsItsControls)
{
    const FleetRows rows = readFleet({testing_support::dataPath("report_figures_not_plain.xml")});
    ASSERT_EQ(rows.size(), 2u);
    const NumberFormat numbers(vantrel::VantrelLocale::en);
    const QString notes =
        fleetColumn(FleetColumn::notes).text(rows.rows()[1], {vantrel::VantrelLocale::en, numbers, kLimits});
    EXPECT_TRUE(notes.contains(QStringLiteral("from \"\\u202e57\\u0085000\""))) << notes.toStdString();
    EXPECT_FALSE(notes.contains(QChar(0x202E))) << notes.toStdString();
}

// A fleet of repeats is counted whole, while only the first of their lines are kept.
TEST(FleetReading, RepeatsAreCountedAsTheyComeAndTheirLinesBounded)
{
    QTemporaryDir dir;
    writeCopies(dir, 1500, true);
    QStringList lines;
    int count = 0;
    const FleetRows rows = readFleet({dir.path()}, &lines, &count);
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(count, 1499);
    EXPECT_EQ(lines.size(), 1000);
    EXPECT_TRUE(lines.front().contains(QStringLiteral("r-00001.xml"))) << lines.front().toStdString();
}

TEST(FleetReading, AReadingStopsWhenCancelledKeepingWhatItRead)
{
    QTemporaryDir dir;
    writeCopies(dir, 3000);
    FleetReading reading;
    std::size_t handed = 0;
    QObject::connect(&reading, &FleetReading::outcomes,
                     [&](const std::vector<reports::ReportOutcome>& batch) { handed += batch.size(); });
    QSignalSpy finished(&reading, &FleetReading::finished);
    reading.start({dir.path()}, cliStringsEn);
    QSignalSpy progress(&reading, &FleetReading::progressChanged);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reading.filesRead() > 0; }, 10'000));
    reading.cancel();
    ASSERT_TRUE(finished.count() == 1 || finished.wait(10'000));
    EXPECT_TRUE(finished.value(0).value(0).toBool());
    EXPECT_FALSE(reading.running());
    EXPECT_LT(handed, 3000u);
    EXPECT_GT(handed, 0u);
}

// A second folder opened while the first is read replaces it: nothing of the first joins the second's list.
TEST(FleetReading, ANewReadingReplacesTheOneRunning)
{
    QTemporaryDir dir;
    writeCopies(dir, 2000);
    FleetReading reading;
    std::vector<QString> sources;
    QObject::connect(&reading, &FleetReading::outcomes,
                     [&](const std::vector<reports::ReportOutcome>& batch) {
                         for (const reports::ReportOutcome& outcome : batch) {
                             sources.push_back(outcome.source);
                         }
                     });
    QSignalSpy finished(&reading, &FleetReading::finished);
    reading.start({dir.path()}, cliStringsEn);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sources.empty(); }, 10'000));
    sources.clear();
    reading.start({kFolder}, cliStringsEn);
    ASSERT_TRUE(finished.wait(10'000));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(sources.size(), 5u);
    for (const QString& source : sources) {
        EXPECT_TRUE(source.startsWith(kFolder)) << source.toStdString();
    }
}

namespace {

// What a reading of `paths` handed over, and how it ended.
struct Handed {
    std::vector<reports::ReportOutcome> outcomes;
    bool bounded = false;
    int read = 0;
    int total = 0;
};

[[nodiscard]] Handed readOutcomes(const QStringList& paths, std::size_t maxRows)
{
    FleetReading reading;
    Handed handed;
    QObject::connect(&reading, &FleetReading::outcomes,
                     [&](const std::vector<reports::ReportOutcome>& batch) {
                         handed.outcomes.insert(handed.outcomes.end(), batch.begin(), batch.end());
                     });
    QSignalSpy finished(&reading, &FleetReading::finished);
    reading.start(paths, cliStringsEn, maxRows);
    EXPECT_TRUE(finished.wait(10'000));
    EXPECT_FALSE(finished.value(0).value(0).toBool()) << "a bound is not a cancel";
    handed.bounded = reading.bounded();
    handed.read = reading.filesRead();
    handed.total = reading.filesToRead();
    return handed;
}

[[nodiscard]] QString serials(const FleetRows& rows)
{
    QStringList out;
    for (const FleetRow& row : rows.rows()) {
        out << row.battery.value_or(BatteryInfo{}).serialNumber.value_or(QStringLiteral("?"));
    }
    return out.join(u' ');
}

} // namespace

// Three reports of three, three and two batteries, under bounds of rows: the list keeps the first rows in the
// order of reading and cuts the report that crosses the bound there; the reading reads no report after it,
// and says so, its bar short of the end. The rows keep the bound by themselves too, whatever hands them over.
TEST(FleetReading, AReadingStopsAtTheBoundOfRowsCuttingTheReportThatCrossesIt)
{
    const QStringList folder{testing_support::dataPath("fleet_bound")};
    const Handed whole = readOutcomes(folder, FleetRows::kMaxRows);
    ASSERT_EQ(whole.outcomes.size(), 3u);
    struct Case {
        std::size_t bound;
        const char* rows;
        bool cut;
        int reportsRead; // those that keep rows
        int handedOver;
    };
    const Case cases[] = {
        {9, "A1 A2 A3 B1 B2 B3 C1 C2", false, 3, 3},
        // Full with the last battery of the last report: nothing is left out.
        {8, "A1 A2 A3 B1 B2 B3 C1 C2", false, 3, 3},
        {5, "A1 A2 A3 B1 B2", true, 2, 2},
        // Full at the end of a report: the next one is read, left out whole, and the one after is not read.
        {3, "A1 A2 A3", true, 1, 2},
        {1, "A1", true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        const Handed handed = readOutcomes(folder, c.bound);
        FleetRows rows(c.bound);
        for (const reports::ReportOutcome& outcome : handed.outcomes) {
            rows.add(outcome);
        }
        EXPECT_EQ(serials(rows), QString::fromUtf8(c.rows));
        EXPECT_EQ(rows.cut(), c.cut);
        EXPECT_EQ(handed.bounded, c.cut);
        EXPECT_EQ(int(handed.outcomes.size()), c.handedOver);
        EXPECT_EQ(handed.read, c.handedOver);
        EXPECT_EQ(handed.read == handed.total, !c.cut) << handed.read << " of " << handed.total;
        EXPECT_EQ(rows.summary(kLimits).reportsRead, c.reportsRead);

        FleetRows alone(c.bound);
        for (const reports::ReportOutcome& outcome : whole.outcomes) {
            alone.add(outcome);
        }
        EXPECT_EQ(serials(alone), QString::fromUtf8(c.rows));
        EXPECT_EQ(alone.cut(), c.cut);
        alone.clear();
        EXPECT_FALSE(alone.cut());
    }
}

namespace {

// The window's list without the window, in the language VANTREL_LOCALE names.
class FleetList {
public:
    FleetList()
        : container_({
              {vantrel::appSpecProvider, std::make_shared<vantrel::AppSpec>(amporaAppSpec())},
              {vantrel::settingsServiceProvider,
               std::shared_ptr<vantrel::SettingsService>(std::make_shared<vantrel::MemorySettingsService>())},
          })
    {}

    [[nodiscard]] FleetModel& start(const QString& folder)
    {
        FleetModel& fleet = container_.read(fleetModelProvider);
        fleet.open({QUrl::fromLocalFile(folder)});
        return fleet;
    }

    [[nodiscard]] FleetModel& read(const QString& folder)
    {
        FleetModel& fleet = start(folder);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fleet.reading(); }, 10'000));
        return fleet;
    }

    // The interface language chosen from the menu, as the window sets it.
    void setLocale(vantrel::VantrelLocale locale)
    {
        static_cast<void>(container_.read(vantrel::vantrelLocaleProvider).set(locale));
    }

    // What the list says when `row` does not open.
    [[nodiscard]] static QString openFailure(FleetModel& fleet, int row)
    {
        QSignalSpy failed(fleet.opened(), &OpenedReport::failed);
        fleet.openRow(row);
        EXPECT_TRUE(failed.wait(10'000));
        EXPECT_FALSE(fleet.opened()->shown());
        return failed.value(0).value(0).toString();
    }

private:
    vantrel::ProviderContainer container_;
};

} // namespace

// A report torn since the list read it says why when its row is opened, as the command would say it.
TEST(FleetModel, ARowWhoseReportCannotBeReadAnyMoreSaysWhy)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("desk-b.xml"));
    testing_support::writeFile(report, testing_support::readData("fleet_view/desk-b.xml"));
    FleetList list;
    FleetModel& fleet = list.read(dir.path());
    ASSERT_EQ(fleet.count(), 1);
    testing_support::writeFile(report, "<BatteryReport><Battery>");
    const QString failure = FleetList::openFailure(fleet, 0);
    EXPECT_TRUE(
        failure.startsWith(fillPlaceholders(fleetStringsFor(vantrel::VantrelLocale::en).openFailed.view(),
                                            {QStringLiteral("unreadable report: line 1, ")})))
        << failure.toStdString();
}

// The list says of a file that is not a battery report what the command says, in the interface language;
// a report that has become such a file since the list read it says so when its row is opened.
TEST(FleetModel, AFileThatIsNotAReportSaysSoInTheInterfaceLanguage)
{
    const testing_support::ScopedEnv german("VANTREL_LOCALE", "de");
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("desk-b.xml"));
    testing_support::writeFile(report, testing_support::readData("fleet_view/desk-b.xml"));
    const QByteArray pom = "<project><modelVersion>4.0.0</modelVersion></project>";
    testing_support::writeFile(dir.filePath(QStringLiteral("pom.xml")), pom);
    const QString notAReport = reports::readFailureText(ReadFailure::of(ReadFailure::Kind::notAReport),
                                                        cliStringsFor(vantrel::VantrelLocale::de));
    ASSERT_NE(notAReport,
              reports::readFailureText(ReadFailure::of(ReadFailure::Kind::notAReport), cliStringsEn))
        << "the reason is not German";
    FleetList list;
    FleetModel& fleet = list.read(dir.path());
    ASSERT_EQ(fleet.count(), 2);
    // Worst health first, the unreadable last.
    EXPECT_EQ(fleet.data(fleet.index(1, 0), FleetModel::WhyRole).toString(), notAReport);
    EXPECT_TRUE(fleet.summaryText().contains(QStringLiteral("1 nicht lesbar")))
        << fleet.summaryText().toStdString();

    testing_support::writeFile(report, pom);
    EXPECT_EQ(FleetList::openFailure(fleet, 0),
              fillPlaceholders(fleetStringsFor(vantrel::VantrelLocale::de).openFailed.view(), {notAReport}));
}

// A reason is worded where it is shown, so an unreadable row speaks the language chosen after it was read,
// as the rest of the row does.
TEST(FleetModel, AnUnreadableRowsReasonFollowsTheInterfaceLanguage)
{
    const testing_support::ScopedEnv german("VANTREL_LOCALE", "de");
    QTemporaryDir dir;
    testing_support::writeFile(dir.filePath(QStringLiteral("pom.xml")),
                               "<project><modelVersion>4.0.0</modelVersion></project>");
    testing_support::writeFile(dir.filePath(QStringLiteral("saved.xml")),
                               "<!DOCTYPE html><html><body>Battery report</body></html>");
    FleetList list;
    FleetModel& fleet = list.read(dir.path());
    ASSERT_EQ(fleet.count(), 2);
    const auto reasons = [&] {
        QStringList out;
        for (int row = 0; row < fleet.count(); ++row) {
            out << fleet.data(fleet.index(row, 0), FleetModel::WhyRole).toString();
        }
        out.sort();
        return out;
    };
    EXPECT_EQ(reasons(), (QStringList{QStringLiteral("das ist der HTML-Bericht; mit /xml speichern"),
                                      QStringLiteral("kein Batteriebericht")}));

    QSignalSpy changed(&fleet, &QAbstractItemModel::dataChanged);
    list.setLocale(vantrel::VantrelLocale::en);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reasons(), (QStringList{QStringLiteral("not a battery report"),
                                      QStringLiteral("this is the HTML report; save it with /xml")}));
}

// The bar counts files, as its total does: copies of one report are gone through though they add no row,
// and the repeats are told while it reads.
TEST(FleetModel, TheBarCountsTheFilesGoneThroughWithTheRepeatsAsTheyCome)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    QTemporaryDir dir;
    writeCopies(dir, 3000, true);
    FleetList list;
    FleetModel& fleet = list.start(dir.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fleet.progressText().contains(u"repeated"); }, 10'000))
        << fleet.progressText().toStdString();
    fleet.cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fleet.reading(); }, 10'000));
    const int files = fleet.readCount();
    EXPECT_GT(files, 1);
    EXPECT_LT(files, 3000);
    EXPECT_EQ(fleet.progressText(),
              QStringLiteral("Stopped after %1 of 3000 files · %2 repeated reports left out")
                  .arg(files)
                  .arg(files - 1));
}

// HTML reports in the folders are passed over as the command passes them over, but the summary counts them
// with the way to a readable one; other files stay unmentioned.
TEST(FleetModel, HtmlReportsInAFolderAreCountedInTheSummaryWithTheirReason)
{
    const testing_support::ScopedEnv english("VANTREL_LOCALE", "en");
    QTemporaryDir dir;
    const QByteArray report = testing_support::readData("fleet_view/desk-b.xml");
    testing_support::writeFile(dir.filePath(QStringLiteral("desk-b.xml")), report);
    const QByteArray page = "<!DOCTYPE html><html><body>Battery report</body></html>";
    testing_support::writeFile(dir.filePath(QStringLiteral("battery-report.html")), page);
    testing_support::writeFile(dir.filePath(QStringLiteral("OLD.HTM")), page);
    testing_support::writeFile(dir.filePath(QStringLiteral("notes.txt")), "not a report");
    testing_support::writeFile(dir.filePath(QStringLiteral("a.xhtml")), page);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("lab")));
    testing_support::writeFile(dir.filePath(QStringLiteral("lab/lab.html")), page);
    FleetList list;
    FleetModel& fleet = list.read(dir.path());
    EXPECT_EQ(fleet.count(), 1);
    const QString passedOver = fillPlaceholders(
        fleetStringsFor(vantrel::VantrelLocale::en).htmlPassedOver.form(3), {QStringLiteral("3")});
    EXPECT_TRUE(fleet.summaryText().endsWith(QStringLiteral(u" · ") + passedOver))
        << fleet.summaryText().toStdString();
}

// The list's threshold fields take what the command takes, and a comma for the point; what either refuses
// leaves the kept value as it was.
TEST(FleetModel, TheThresholdFieldsFollowTheCommandsRule)
{
    FleetList list;
    FleetModel& fleet = list.read(testing_support::dataPath("fleet_names"));
    const struct {
        const char* text;
        std::optional<double> percent;
    } levels[] = {
        {"72,5", 72.5}, {"72.5", 72.5}, {"0", 0.0},  {" 100 ", 100.0}, {"100.5", {}}, {"-1", {}},
        {"+80", {}},    {".5", {}},     {"80.", {}}, {"8e1", {}},      {"", {}},      {"7,2,5", {}},
    };
    for (const auto& c : levels) {
        SCOPED_TRACE(c.text);
        fleet.setWarnBelow(50);
        EXPECT_EQ(fleet.setWarnBelowText(QString::fromUtf8(c.text)), c.percent.has_value());
        EXPECT_EQ(fleet.warnBelow(), c.percent.value_or(50));
        EXPECT_EQ(warnBelowFrom(QString::fromUtf8(c.text).trimmed()).has_value(),
                  c.percent.has_value() && !QByteArray(c.text).contains(','))
            << "the command and the field part ways";
    }
    const struct {
        const char* text;
        std::optional<std::int64_t> cycles;
    } counts[] = {
        {"0", 0}, {"9223372036854775807", INT64_MAX}, {"9223372036854775808", {}}, {"-5", {}}, {"1e3", {}},
        {"", {}}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.text);
        fleet.setMaxCycles(500);
        EXPECT_EQ(fleet.setMaxCyclesText(QString::fromUtf8(c.text)), c.cycles.has_value());
        EXPECT_EQ(fleet.maxCycles(), c.cycles.value_or(500));
    }
}
