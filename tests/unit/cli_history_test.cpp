/*
 * Checks how the capacity history of batteries is written as a table, JSON and CSV, and how the
 * command line answers --history. The CliHistoryOutput tests build histories in memory, wrap them
 * as report outcomes and pass them through written(), which takes one writer from begin() to end()
 * and returns its text. The generated health falls on a straight line, so the expected dates,
 * rates and cycle counts can be worked out by hand. The CliHistory tests call runCli() instead,
 * with an empty state folder where the log would be read.
 */
#include "cli/cli.h"
#include "formats/report_writer.h"
#include "l10n/history_strings.h"
#include "reports/terminal_text.h"
#include "scoped_env.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace ampora;
using namespace ampora::cli;
using namespace ampora::formats;
using namespace ampora::reports;

namespace {

// The expected dates count from here: day 180 is 2024-06-29, as 2024 is a leap year. The hour
// matters too, since a projection that ends near midnight can fall on either day.
const QDateTime kStart(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC);

// Health falling from `start` by `perMonth` points a month, one reading every `step` days, without noise;
// cycles grow by one every two days when counted.
[[nodiscard]] BatteryHistory falling(std::optional<QString> key, double start, double perMonth, int days,
                                     int step, bool cycles)
{
    BatteryHistory history;
    history.battery = std::move(key);
    // The last day is included, so 180 days in steps of 6 give 31 readings.
    for (int day = 0; day <= days; day += step) {
        CapacitySample s;
        s.time = kStart.addDays(day);
        s.designCapacity = 50000;
        // 500 mWh is one point of the design capacity, and 30.44 days are an average month. From
        // 98 at -0.5 a month, day 180 gives 95.04 points, rounded to 47522 mWh.
        s.fullChargeCapacity = std::llround(500 * (start + perMonth * day / 30.44));
        if (cycles) {
            // Day 0 gives a counted 0, which is not the same as a missing count.
            s.cycleCount = day / 2;
        }
        history.samples.push_back(s);
    }
    return history;
}

// 95.0 % and 94.8 % a week apart, too little for a fit. The second reading has no cycle count,
// which must come out as null in JSON and as an empty field in CSV.
[[nodiscard]] BatteryHistory twoReadings()
{
    BatteryHistory history;
    history.samples = {
        CapacitySample{kStart, 50000, 47500, 12, CapacityUnit::mWh},
        CapacitySample{kStart.addDays(7), 50000, 47400, std::nullopt, CapacityUnit::mWh},
    };
    return history;
}

// The text is taken only after end(), when the writer has finished. Leaving out the width gives
// the writer no limit for its lines.
[[nodiscard]] std::string written(OutputFormat format, const std::vector<ReportOutcome>& reports,
                                  vantrel::VantrelLocale locale = vantrel::VantrelLocale::en,
                                  std::optional<qsizetype> width = std::nullopt)
{
    std::ostringstream out;
    auto writer = makeHistoryWriter(format, out, TableTexts{}, HistoryPhrases(locale), width);
    writer->begin();
    for (const ReportOutcome& r : reports) {
        writer->write(r);
    }
    writer->end();
    return out.str();
}

[[nodiscard]] qsizetype displayWidthOf(const std::string& line)
{
    return displayWidth(QString::fromStdString(line));
}

// Only the history is filled in. The report's list of batteries stays empty, and the JSON test
// relies on that.
[[nodiscard]] ReportOutcome withHistory(QString source, std::vector<BatteryHistory> histories)
{
    BatteryReportData data;
    data.history = std::move(histories);
    return ReportOutcome{std::move(source), std::move(data)};
}

// Fails on any byte a terminal acts on, line ends apart, and on the bidi override.
void expectNothingATerminalRuns(const std::string& text)
{
    // The unsigned type matters: as signed characters, the bytes of UTF-8 text from 0x80 up would
    // be negative and fail the comparison with 0x20.
    for (const unsigned char byte : text) {
        EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7f)) << "raw byte " << int(byte);
    }
    // These bytes are U+202E in UTF-8. Each of them passes the loop above, so the character needs
    // a search of its own.
    EXPECT_EQ(text.find("\xe2\x80\xae"), std::string::npos);
}

// One of each outcome, in an order the tests index by position: a history with a fit, one too
// short for it, a report without history and a failed read.
[[nodiscard]] std::vector<ReportOutcome> fleet()
{
    BatteryHistory report = twoReadings();
    report.coversSeveralBatteries = true;
    return {
        withHistory(kThisMachineSource, {falling(QStringLiteral("SN1 Model 50000"), 98, -0.5, 180, 6, true)}),
        withHistory(QStringLiteral("fleet/a.xml"), {report}), withHistory(QStringLiteral("fleet/b.xml"), {}),
        ReportOutcome{QStringLiteral("fleet/c.xml"),
                      ReadFailure::text(QStringLiteral("cannot read: no such file"))}};
}

TEST(CliHistoryOutput, AReadingFromAClockSetAheadIsLeftOutAndSaidSo)
{
    BatteryHistory history = falling(QStringLiteral("SN1 Model 50000"), 98, -0.5, 180, 6, true);
    // With asOf at the last regular reading, the one from 2090 lies after it.
    history.asOf = history.samples.back().time;
    CapacitySample far = history.samples.front();
    far.time = QDateTime(QDate(2090, 1, 1), QTime(0, 0), Qt::UTC);
    // 30000 mWh is 60 %. If this reading were used, the dates shown would run to 2090 and the
    // projection would not stay at January 2027.
    far.fullChargeCapacity = 30000;
    history.samples.push_back(far);
    const std::string table = written(OutputFormat::table, {withHistory(kThisMachineSource, {history})});
    EXPECT_NE(table.find("(2024-01-01 – 2024-06-29)"), std::string::npos) << table;
    EXPECT_NE(table.find("  1 reading dated in the future is left out.\n"), std::string::npos) << table;
    EXPECT_NE(table.find("80% around January 2027"), std::string::npos) << table;
    const auto json =
        nlohmann::json::parse(written(OutputFormat::json, {withHistory(kThisMachineSource, {history})}));
    EXPECT_EQ(json.at("reports").at(0).at("history").at(0).at("futureReadings"), 1) << json.dump();
}

TEST(CliHistoryOutput, TableShowsTrendRatesAndProjectionsPerBattery)
{
    // From 98 to 80 at half a point a month takes 36 months, about 1096 days: that is 2027-01-01
    // and 548 cycles. A hundred cycles take 200 days and so cost about 3.28 points. fleet/a.xml
    // has 2 readings over 7 days and is told that 3 readings and 83 days are lacking, so a fit
    // takes 5 readings and 90 days.
    EXPECT_EQ(written(OutputFormat::table, fleet()),
              "this PC · SN1 Model 50000\n"
              "  Trend    ▇▆▆▆▆▆▅▅▅▅▅▅▄▄▄▄▄▄▃▃▃▃▃▂  98.0% → 95.0%  (2024-01-01 – 2024-06-29)\n"
              "  Rate     Health −0.50% per month · −3.28% per 100 cycles\n"
              "  Outlook  80% around January 2027, near cycle 548\n"
              "           70% around September 2028, near cycle 852\n"
              "\n"
              "fleet/a.xml · report history\n"
              "  This report's history sums all of the computer's batteries; it does not tell them apart.\n"
              "  Trend    ▅▄  95.0% → 94.8%  (2024-01-01 – 2024-01-08)\n"
              "  Outlook  Not enough history for an outlook yet: another 3 readings and 83 days needed.\n"
              "\n"
              "fleet/b.xml · No history in this report\n"
              "\n"
              "fleet/c.xml: cannot read: no such file\n");
}

TEST(CliHistoryOutput, TableSpeaksTheInterfaceLanguageWithTheUncertaintyInMonths)
{
    // Readings a point above and below the line in turn: the fit is as steep, its band some months wide.
    BatteryHistory wobbly = falling(std::nullopt, 90, -0.5, 360, 10, false);
    // 500 mWh is one point. The first and the last of the 37 readings are both raised, so the
    // pattern is symmetric and leaves the slope alone. Ten points at half a point a month take 20
    // months, to September 2025.
    for (std::size_t i = 0; i < wobbly.samples.size(); ++i) {
        *wobbly.samples[i].fullChargeCapacity += i % 2 == 0 ? 500 : -500;
    }
    struct Case {
        vantrel::VantrelLocale locale;
        const char* projection;
    };
    // The German and Russian texts have a no-break space before the percent sign; a plain space in
    // the output would not match.
    const Case cases[] = {
        {vantrel::VantrelLocale::en, "80% around September 2025 (±3 months)"},
        {vantrel::VantrelLocale::de, "80\u00A0% etwa im September 2025 (±3 Monate)"},
        {vantrel::VantrelLocale::ja, "80% への到達は 2025年9月ごろ（±3 か月）"},
        {vantrel::VantrelLocale::ru, "80\u00A0% — около сентября 2025 г. (±3 мес.)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(vantrel::localeCode(c.locale).toStdString());
        const QString table = QString::fromStdString(
            written(OutputFormat::table, {withHistory(QStringLiteral("r.xml"), {wobbly})}, c.locale));
        EXPECT_TRUE(table.contains(QString::fromUtf8(c.projection))) << table.toStdString();
        EXPECT_TRUE(table.contains(u'±')) << table.toStdString();
    }
    // This history counts cycles, which adds the clause with the cycle number. The rates need the
    // decimal comma and the true minus sign, U+2212.
    const std::string de =
        written(OutputFormat::table,
                {withHistory(QStringLiteral("r.xml"), {falling(std::nullopt, 98, -0.5, 180, 6, true)})},
                vantrel::VantrelLocale::de);
    EXPECT_NE(de.find("80\u00A0% etwa im Januar 2027, nach rund 548 Ladezyklen"), std::string::npos) << de;
    EXPECT_NE(de.find("\u22120,50\u00A0% pro Monat · \u22123,28\u00A0% pro 100 Ladezyklen"),
              std::string::npos)
        << de;
}

TEST(CliHistoryOutput, HostileKeysReachTheTerminalEscapedAndLinesFitItsWidth)
{
    // Sent raw, the escape sequence would colour the terminal and U+202E would reverse the text
    // after it. The 200 letters make the heading far longer than the 40 columns tried below.
    const QString key = QStringLiteral("SN\x1b[31m1 \u202Eevil") + QString(200, u'x');
    const std::vector<ReportOutcome> reports{
        withHistory(kThisMachineSource, {falling(key, 98, -0.5, 180, 6, true)}),
        ReportOutcome{QStringLiteral("bad\x07.xml"),
                      ReadFailure::text(QStringLiteral("cannot read: \x1b]0;title\x07"))}};
    const std::string wide = written(OutputFormat::table, reports);
    expectNothingATerminalRuns(wide);
    EXPECT_NE(wide.find("SN\\x1b[31m1 \\u202eevil"), std::string::npos) << wide;

    const std::string narrow = written(OutputFormat::table, reports, vantrel::VantrelLocale::en, 40);
    expectNothingATerminalRuns(narrow);
    std::istringstream lines(narrow);
    for (std::string line; std::getline(lines, line);) {
        // The limit counts columns, not bytes: one block of the trend line takes a single column
        // but three bytes.
        EXPECT_LE(displayWidthOf(line), 40) << line;
    }

    const std::string json = written(OutputFormat::json, reports);
    expectNothingATerminalRuns(json);
    // Parsing must give back the very key. JSON may escape the characters, but not replace them
    // with the visible spelling the table uses.
    EXPECT_EQ(nlohmann::json::parse(json)["reports"][0]["history"][0]["battery"].get<std::string>(),
              key.toStdString());
}

TEST(CliHistoryOutput, JsonGivesEveryReadingAndTheFitOfEachBattery)
{
    // The order of keys is checked on the raw text, because nlohmann::json sorts the keys of an
    // object when it parses.
    const std::string text = written(OutputFormat::json, fleet());
    // Keys in the documented order.
    EXPECT_NE(text.find(R"({"time":"2024-01-01T09:00:00Z","designCapacity":50000,"fullChargeCapacity":49000,)"
                        R"("capacityUnit":"mWh","cycleCount":0,"healthPercent":98.0})"),
              std::string::npos);
    // The readings have no noise, so the band around the fit stays within one day and the three
    // dates agree.
    EXPECT_NE(
        text.find(
            R"("reach80":{"date":"2027-01-01","earliest":"2027-01-01","latest":"2027-01-01","cycles":548})"),
        std::string::npos);
    EXPECT_NE(text.find(R"({"battery":null,"coversSeveralBatteries":true,"samples":[)"), std::string::npos);
    const auto doc = nlohmann::json::parse(text);
    const auto& reports = doc.at("reports");
    ASSERT_EQ(reports.size(), 4U);

    const auto& machine = reports[0];
    EXPECT_EQ(machine.at("source"), "this machine");
    EXPECT_TRUE(machine.at("batteries").empty());
    const auto& fitted = machine.at("history").at(0);
    EXPECT_EQ(fitted.at("battery"), "SN1 Model 50000");
    EXPECT_EQ(fitted.at("samples").size(), 31U);
    // A history with a fit has no reason, and one without a fit says why: fleet/a.xml below has a
    // null fit and tooFewSamples.
    EXPECT_TRUE(fitted.at("reason").is_null());
    const auto& fit = fitted.at("fit");
    EXPECT_NEAR(fit.at("percentPerMonth").get<double>(), -0.5, 0.005);
    EXPECT_NEAR(fit.at("percentPer100Cycles").get<double>(), -3.28, 0.01);
    EXPECT_EQ(fit.at("reach70").at("date"), "2028-09-01");

    const auto& report = reports[1].at("history").at(0);
    EXPECT_TRUE(report.at("battery").is_null());
    EXPECT_EQ(report.at("coversSeveralBatteries"), true);
    EXPECT_TRUE(report.at("fit").is_null());
    EXPECT_EQ(report.at("reason"), "tooFewSamples");
    EXPECT_TRUE(report.at("samples")[1].at("cycleCount").is_null());

    // A report without history keeps an empty list, while a failed read has no history key at all.
    EXPECT_TRUE(reports[2].at("history").empty());
    EXPECT_EQ(reports[3].at("error"), "cannot read: no such file");
    EXPECT_FALSE(reports[3].contains("history"));
}

TEST(CliHistoryOutput, CsvHasOneRowPerReadingWithItsBatterysFit)
{
    const std::string csv = written(OutputFormat::csv, fleet());
    std::vector<std::string> rows;
    std::istringstream in(csv);
    for (std::string row; std::getline(in, row);) {
        // Rows end in CR LF. getline() takes the LF, and the CR must go before the fields are
        // compared.
        ASSERT_TRUE(row.ends_with('\r'));
        row.pop_back();
        // Twenty commas make 21 columns. Counting them raw works because no field from fleet()
        // contains a comma.
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), 20) << row;
        rows.push_back(row);
    }
    // The header, 31 and 2 readings, then one row each for the report without history and the
    // failed read. So rows[32] is the first reading of fleet/a.xml.
    ASSERT_EQ(rows.size(), 1U + 31 + 2 + 1 + 1);
    EXPECT_EQ(rows[0],
              "source,battery,coversSeveralBatteries,time,designCapacity,fullChargeCapacity,capacityUnit,"
              "cycleCount,healthPercent,percentPerMonth,percentPer100Cycles,reach80,reach80Earliest,"
              "reach80Latest,reach80Cycles,reach70,reach70Earliest,reach70Latest,reach70Cycles,reason,"
              "error");
    // Only the first digits of the rate are compared, since capacities rounded to whole mWh leave
    // the slope slightly off -0.5.
    EXPECT_TRUE(rows[1].starts_with(
        "this machine,SN1 Model 50000,false,2024-01-01T09:00:00Z,50000,49000,mWh,0,98,-0.49"))
        << rows[1];
    // The 28 points down to 70 are used up some 20 minutes past midnight on 2028-09-01, so even a
    // tiny band puts the earliest date on 31 August.
    EXPECT_TRUE(
        rows[1].ends_with(",2027-01-01,2027-01-01,2027-01-01,548,2028-09-01,2028-08-31,2028-09-01,852,,"))
        << rows[1];
    EXPECT_EQ(rows[32],
              "fleet/a.xml,,true,2024-01-01T09:00:00Z,50000,47500,mWh,12,95,,,,,,,,,,,tooFewSamples,");
    EXPECT_EQ(rows[33],
              "fleet/a.xml,,true,2024-01-08T09:00:00Z,50000,47400,mWh,,94.8,,,,,,,,,,,tooFewSamples,");
    EXPECT_EQ(rows[34], "fleet/b.xml,,,,,,,,,,,,,,,,,,,,");
    EXPECT_EQ(rows[35], "fleet/c.xml,,,,,,,,,,,,,,,,,,,,cannot read: no such file");

    // A key that starts like a formula stays text.
    const std::string formula = written(
        OutputFormat::csv, {withHistory(QStringLiteral("x"),
                                        {falling(QStringLiteral("=HYPERLINK(1)"), 98, -0.5, 10, 5, false)})});
    // The apostrophe in front keeps a spreadsheet from evaluating the field.
    EXPECT_NE(formula.find("\r\nx,'=HYPERLINK(1),false,"), std::string::npos) << formula;
}

TEST(CliHistory, ReadsThisMachinesLogOrSaysHowItGrows)
{
    const QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    // Both variables point to the empty folder, so that no log of the machine running the test is
    // read.
    const testing_support::ScopedEnv xdg("XDG_STATE_HOME", state.path().toUtf8());
    const testing_support::ScopedEnv home("HOME", state.path().toUtf8());
    const testing_support::ScopedEnv locale("VANTREL_LOCALE", QByteArray("en"));
    std::ostringstream out;
    std::ostringstream err;
    // Having no log yet is not a failure: the status is 0 and the output gives the command that
    // starts recording.
    EXPECT_EQ(runCli({QStringLiteral("--history")}, out, err), 0) << err.str();
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "this PC · No history yet");
    EXPECT_NE(out.str().find("systemctl --user enable --now ampora-record.timer"), std::string::npos);

    std::ostringstream json;
    // JSON keeps its shape without a log: one report for this machine, with an empty history.
    EXPECT_EQ(runCli({QStringLiteral("--history"), QStringLiteral("--json")}, json, err), 0) << err.str();
    EXPECT_EQ(json.str(),
              R"({"reports":[{"source":"this machine","productName":null,"computerName":null,)"
              R"("systemManufacturer":null,"scanTime":null,"reportGuid":null,"batteries":[],"history":[]}]})"
              "\n");
}

TEST(CliHistory, RefusesWhatDoesNotGoWithIt)
{
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--history"), QStringLiteral("--html"), QStringLiteral("p.html")},
          QStringList{QStringLiteral("--history"), QStringLiteral("--sysfs-root"), QStringLiteral("/sys")}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        std::ostringstream out;
        std::ostringstream err;
        // Status 2 stands for wrong usage. Standard output stays empty, so a script that reads it
        // gets no partial result.
        EXPECT_EQ(runCli(arguments, out, err), 2);
        EXPECT_TRUE(out.str().empty());
        EXPECT_NE(err.str().find("--history"), std::string::npos);
    }
}

} // namespace
