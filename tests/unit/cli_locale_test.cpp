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

[[nodiscard]] std::string utf8(const char16_t* s)
{
    return QString::fromUtf16(s).toStdString();
}

[[nodiscard]] QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

TEST(CommandLocale, TakesTheVariableThenTheStoredChoiceThenTheSystemAndNeverTheInstaller)
{
    QTemporaryDir dir;
    const QString withChoice = dir.filePath(QStringLiteral("with"));
    QDir().mkpath(withChoice);
    testing_support::writeFile(withChoice + QStringLiteral("/settings.json"), R"({"locale": "cs"})");
    const QString missing = dir.filePath(QStringLiteral("missing"));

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
        sources.installer = QStringLiteral("ja");
        sources.system = QStringLiteral("tr_TR");
        EXPECT_EQ(ampora::cli::commandLocale(sources, c.folder), c.out);
        EXPECT_EQ(sources.installerReads, 0);
    }
    EXPECT_FALSE(QFileInfo::exists(missing)); // reading never creates the folder
}

TEST(CommandTable, SpeaksTheLanguageInLabelsGradesAndTheNoBatteryLine)
{
    std::ostringstream out;
    auto writer = ampora::cli::makeReportWriter(ampora::cli::OutputFormat::table, out,
                                                ampora::cli::tableTextsFor(VantrelLocale::pl));
    writer->begin();
    writer->write({ampora::cli::kThisMachineSource, ampora::BatteryReportData{}});
    ampora::BatteryInfo worn;
    worn.designCapacity = 50000;
    worn.fullChargeCapacity = 20000;
    writer->write({QStringLiteral("a.xml"), ampora::BatteryReportData{{worn}, std::nullopt}});
    writer->end();
    const std::string text = out.str();
    for (const char16_t* expected :
         {u"Źródło", u"Urządzenie", u"Producent", u"Chemia", u"Pojemność projektowa", u"Cykle ładowania",
          u"Kondycja", u"Zużycie", u"Ocena", u"ten komputer", u"Nie znaleziono baterii na tym komputerze",
          u"Do wymiany"}) {
        EXPECT_NE(text.find(utf8(expected)), std::string::npos) << utf8(expected);
    }
}

// The command as a user runs it, with the choice stored by the window in the data folder.
class CommandRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(dir_.filePath(QStringLiteral("ampora")));
        testing_support::writeFile(settingsFile(), settings_);
    }

    [[nodiscard]] QString settingsFile() const
    {
        return dir_.filePath(QStringLiteral("ampora/settings.json"));
    }

    [[nodiscard]] std::string run(const QStringList& extra)
    {
        std::ostringstream out;
        std::ostringstream err;
        const int status = ampora::cli::runCli(
            extra + QStringList{testing_support::dataPath("one_battery_report.xml")}, out, err);
        EXPECT_EQ(status, 0) << err.str();
        return out.str();
    }

    QTemporaryDir dir_;
    const QByteArray settings_ = R"({"themeMode": "dark", "locale": "de"})";
    const ScopedEnv dataDir_{"VANTREL_DATA_DIR", dir_.path().toUtf8()};
    const ScopedEnv noLocale_{"VANTREL_LOCALE", std::nullopt};
};

TEST_F(CommandRun, TheTableUsesTheStoredLanguageAndLeavesTheSettingsAlone)
{
    const std::string table = run({});
    EXPECT_NE(table.find("Quelle"), std::string::npos);
    EXPECT_NE(table.find(utf8(u"Kapazität bei voller Ladung")), std::string::npos);
    EXPECT_NE(table.find("Gut"), std::string::npos);
    EXPECT_EQ(fileBytes(settingsFile()), settings_);

    const ScopedEnv japanese("VANTREL_LOCALE", "ja");
    EXPECT_NE(run({}).find(utf8(u"満充電容量")), std::string::npos);
    EXPECT_EQ(fileBytes(settingsFile()), settings_);
}

TEST_F(CommandRun, ScriptFormatsKeepTheirEnglishKeys)
{
    const std::string json = run({QStringLiteral("--json")});
    EXPECT_NE(json.find(R"("fullChargeCapacity":45600)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("grade":"good")"), std::string::npos) << json;
    const std::string csv = run({QStringLiteral("--csv")});
    EXPECT_EQ(csv.rfind("source,productName,manufacturer,chemistry,designCapacity", 0), 0u) << csv;
    EXPECT_NE(csv.find(",good,"), std::string::npos) << csv;
}

} // namespace
