/*
 * Checks how the command picks its language and which texts follow from that choice. The tests
 * work at three depths: commandLocale fed with fake sources, the table writer and its texts called
 * directly, and whole runCli calls that take settings from a temporary data folder. The writer is
 * driven as begin, one write per report, then end, and the collected string is searched. The run
 * tests share a fixture that stores German as the chosen language.
 */
#include "cli/cli.h"
#include "cli/table_texts.h"
#include "locale_fakes.h"
#include "scoped_env.h"
#include "test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <sstream>

using testing_support::FakeLocaleSources;
using testing_support::ScopedEnv;
using vantrel::VantrelLocale;

namespace {

// Expected words are written as UTF-16 literals, while the streams collect bytes; toStdString
// yields UTF-8, so both sides can be compared byte by byte.
[[nodiscard]] std::string utf8(const char16_t* s)
{
    return QString::fromUtf16(s).toStdString();
}

// Opens without the Text flag, so line endings are not translated and comparisons are exact. A
// failed open is reported, but the function goes on and returns an empty array.
[[nodiscard]] QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

TEST(CliLocale, TakesTheVariableThenTheStoredChoiceThenTheSystemAndNeverTheInstaller)
{
    QTemporaryDir dir;
    const QString withChoice = dir.filePath(QStringLiteral("with"));
    QDir().mkpath(withChoice);
    testing_support::writeFile(withChoice + QStringLiteral("/settings.json"), R"({"locale": "cs"})");
    const QString missing = dir.filePath(QStringLiteral("missing"));

    // Each row takes away one source. "ko" beats the stored "cs"; "xx" is no known language, so
    // the stored "cs" wins; with no variable "cs" wins again; with no folder either, the system's
    // "tr_TR" gives tr.
    const struct {
        std::optional<QString> environment;
        QString folder;
        VantrelLocale out;
    } cases[] = {
        {QStringLiteral("ko"), withChoice, VantrelLocale::ko},
        {QStringLiteral("xx"), withChoice, VantrelLocale::cs},
        {std::nullopt, withChoice, VantrelLocale::cs},
        {std::nullopt, missing, VantrelLocale::tr},
    };
    for (const auto& c : cases) {
        FakeLocaleSources sources;
        sources.environment = c.environment;
        // No row expects Japanese, so an installer value that slipped through would show up as a
        // wrong result.
        sources.installer = QStringLiteral("ja");
        sources.system = QStringLiteral("tr_TR");
        EXPECT_EQ(ampora::cli::commandLocale(sources, c.folder), c.out);
        // The count also catches an installer value that is read and then dropped, which the
        // result alone would not reveal.
        EXPECT_EQ(sources.installerReads, 0);
    }
    EXPECT_FALSE(QFileInfo::exists(missing)); // reading never creates the folder
}

TEST(CliTable, SpeaksTheLanguageInLabelsGradesAndTheNoBatteryLine)
{
    std::ostringstream out;
    auto writer = ampora::formats::makeReportWriter(ampora::formats::OutputFormat::table, out,
                                                    ampora::cli::tableTextsFor(VantrelLocale::pl));
    writer->begin();
    // Empty report data under the machine's own source is what brings out the line about no
    // battery on this computer.
    writer->write({ampora::reports::kThisMachineSource, ampora::BatteryReportData{}});
    ampora::BatteryInfo worn;
    // 20000 of 50000 leaves 40 percent of the design capacity, low enough for the grade "Do
    // wymiany" expected below.
    worn.designCapacity = 50000;
    worn.fullChargeCapacity = 20000;
    writer->write({QStringLiteral("a.xml"), ampora::BatteryReportData{{worn}, std::nullopt, {}}});
    writer->end();
    const std::string text = out.str();
    for (const char16_t* expected :
         {u"Źródło", u"Urządzenie", u"Producent", u"Chemia", u"Pojemność projektowa", u"Cykle ładowania",
          u"Kondycja", u"Zużycie", u"Ocena", u"ten komputer", u"Nie znaleziono baterii na tym komputerze",
          u"Do wymiany"}) {
        EXPECT_NE(text.find(utf8(expected)), std::string::npos) << utf8(expected);
    }
}

// The machine the command runs on is "this PC" in the window's words; a report file is only a report.
TEST(CliTable, TellsAReportWithoutBatteryFromThisPcWithoutOne)
{
    const struct {
        VantrelLocale locale;
        const char16_t* thisPc;
        const char16_t* noBatteryHere;
        const char16_t* noBatteryInReport;
    } cases[] = {
        {VantrelLocale::en, u"this PC", u"No battery found on this PC", u"No battery in this report"},
        {VantrelLocale::id, u"PC ini", u"Baterai tidak ditemukan di PC ini",
         u"Tidak ada baterai dalam laporan ini"},
        {VantrelLocale::zh, u"此电脑", u"此电脑上未找到电池", u"此报告中没有电池"},
        {VantrelLocale::de, u"dieser PC", u"Kein Akku auf diesem PC gefunden",
         u"Kein Akku in diesem Bericht"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(vantrel::localeCode(c.locale).toStdString());
        std::ostringstream out;
        auto writer = ampora::formats::makeReportWriter(ampora::formats::OutputFormat::table, out,
                                                        ampora::cli::tableTextsFor(c.locale));
        writer->begin();
        writer->write({ampora::reports::kThisMachineSource, ampora::BatteryReportData{}});
        writer->write({QStringLiteral("desk.xml"), ampora::BatteryReportData{}});
        writer->end();
        // Rows come out in the order of the write calls after one header line, so the second line
        // is the machine and the third is the file. The header is read only to step past it.
        std::istringstream lines(out.str());
        std::string header, machine, file;
        std::getline(lines, header);
        std::getline(lines, machine);
        std::getline(lines, file);
        // rfind with position 0 can match only at the start, so the row must begin with the source
        // name.
        EXPECT_EQ(machine.rfind(utf8(c.thisPc), 0), 0u) << machine;
        EXPECT_NE(machine.find(utf8(c.noBatteryHere)), std::string::npos) << machine;
        // Each row is also searched for the other row's sentence, so a writer that used one
        // wording for both would fail.
        EXPECT_EQ(machine.find(utf8(c.noBatteryInReport)), std::string::npos) << machine;
        EXPECT_EQ(file.rfind("desk.xml", 0), 0u) << file;
        EXPECT_NE(file.find(utf8(c.noBatteryInReport)), std::string::npos) << file;
        EXPECT_EQ(file.find(utf8(c.noBatteryHere)), std::string::npos) << file;
    }
}

TEST(CliTable, NamesTheGradeAndTheDeviceAsTheirReadersDo)
{
    const struct {
        VantrelLocale locale;
        const char16_t* device;
        const char16_t* grade;
    } cases[] = {
        {VantrelLocale::en, u"Device", u"Grade"},
        {VantrelLocale::tr, u"Cihaz", u"Değerlendirme"},
        {VantrelLocale::id, u"Perangkat", u"Penilaian"},
        {VantrelLocale::es, u"Dispositivo", u"Valoración"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(vantrel::localeCode(c.locale).toStdString());
        const ampora::formats::TableTexts texts = ampora::cli::tableTextsFor(c.locale);
        // Compares whole strings in the texts themselves, so a heading that merely contains the
        // expected word does not pass. The product field carries the device heading.
        EXPECT_EQ(texts.product, QString::fromUtf16(c.device));
        EXPECT_EQ(texts.grade, QString::fromUtf16(c.grade));
    }
}

// The command as a user runs it, with the choice stored by the window in the data folder.
class CliLocaleRun : public ::testing::Test {
protected:
    // Runs after the members are built, so the folder already exists. The subfolder has to be made
    // before the settings file can be written into it.
    void SetUp() override
    {
        QDir().mkpath(dir_.filePath(QStringLiteral("ampora")));
        testing_support::writeFile(settingsFile(), settings_);
    }

    [[nodiscard]] QString settingsFile() const
    {
        return dir_.filePath(QStringLiteral("ampora/settings.json"));
    }

    // Puts the report path after the extra arguments. A nonzero status fails the test with the
    // error text, yet the output is still returned for the caller's checks.
    [[nodiscard]] std::string run(const QStringList& extra)
    {
        std::ostringstream out;
        std::ostringstream err;
        const int status = ampora::cli::runCli(
            extra + QStringList{testing_support::dataPath("one_battery_report.xml")}, out, err);
        EXPECT_EQ(status, 0) << err.str();
        return out.str();
    }

    // Must stay above dataDir_, whose initializer calls dir_.path(). Members are destroyed in
    // reverse, so the folder outlives the variable that names it.
    QTemporaryDir dir_;
    const QByteArray settings_ = R"({"themeMode": "dark", "locale": "de"})";
    const ScopedEnv dataDir_{"VANTREL_DATA_DIR", dir_.path().toUtf8()};
    // A VANTREL_LOCALE inherited from the developer's shell would outrank the stored "de" and
    // change the expected texts.
    const ScopedEnv noLocale_{"VANTREL_LOCALE", std::nullopt};
};

TEST_F(CliLocaleRun, TheTableUsesTheStoredLanguageAndLeavesTheSettingsAlone)
{
    const std::string table = run({});
    EXPECT_NE(table.find("Quelle"), std::string::npos);
    EXPECT_NE(table.find(utf8(u"Kapazität bei voller Ladung")), std::string::npos);
    EXPECT_NE(table.find("Gut"), std::string::npos);
    EXPECT_EQ(fileBytes(settingsFile()), settings_);

    // Set only after the first run, so the same stored "de" is tested without and then with an
    // overriding variable. The file must still hold its original bytes afterwards.
    const ScopedEnv japanese("VANTREL_LOCALE", "ja");
    EXPECT_NE(run({}).find(utf8(u"満充電容量")), std::string::npos);
    EXPECT_EQ(fileBytes(settingsFile()), settings_);
}

TEST_F(CliLocaleRun, ScriptFormatsKeepTheirEnglishKeys)
{
    // The stored language is still German, where the table says "Gut", yet the value here stays
    // "good".
    const std::string json = run({QStringLiteral("--json")});
    EXPECT_NE(json.find(R"("fullChargeCapacity":45600)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("grade":"good")"), std::string::npos) << json;
    const std::string csv = run({QStringLiteral("--csv")});
    EXPECT_EQ(csv.rfind("source,productName,manufacturer,chemistry,designCapacity", 0), 0u) << csv;
    // The commas on both sides make "good" a complete field rather than part of another word.
    EXPECT_NE(csv.find(",good,"), std::string::npos) << csv;
}

} // namespace
