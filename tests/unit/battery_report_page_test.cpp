/*
 * Checks the HTML battery report from single kernel attributes up to the finished page and its
 * style sheet. describeAttribute turns a raw sysfs text into label, value and note,
 * orderedAttributes sorts and filters the list, and buildBatteryReportPage combines both with the
 * card's figures in the chosen language. The page tests build a BatteryDetails, render it and
 * search the HTML for exact fragments, so a change in markup or wording shows up here. The last
 * test compares the palette in pageStyle with the colour scheme the window uses.
 */
#include "logic/sysfs/power_supply_attributes.h"
#include "page/battery_page_texts.h"
#include "page/battery_report_page.h"
#include "page/page_style.h"
#include "palette/ampora_palette.h"
#include "test_support.h"
#include "ui/theme/vantrel_theme.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <gmock/gmock.h>

using namespace ampora;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const QChar kThin(0x202F); // formatMwh's group separator

// The gmock matchers here work on std::string, so Qt text is turned into UTF-8 first.
[[nodiscard]] std::string utf8(const QString& s)
{
    return s.toStdString();
}

// What the page shows as the large health figure of its first battery.
[[nodiscard]] QString shownHealth(const QString& page)
{
    // Takes the text between the health span and the next tag, so the nested unit is left out: 93
    // followed by the unit's span gives "93". Without such a span the result is empty, which
    // matches none of the expected figures. In German the no-break space before the sign would be
    // part of the result.
    const QString start = QStringLiteral("<span class=\"health\">");
    const auto from = page.indexOf(start);
    if (from < 0) {
        return {};
    }
    const auto begin = from + start.size();
    return page.mid(begin, page.indexOf(u'<', begin) - begin);
}

// Leaves out maker, chemistry, cycles and attributes, so each test adds just the ones it is about.
[[nodiscard]] BatteryDetails battery(std::optional<std::int64_t> design, std::optional<std::int64_t> full)
{
    BatteryDetails b;
    b.supplyName = QStringLiteral("BAT0");
    b.info.designCapacity = design;
    b.info.fullChargeCapacity = full;
    return b;
}

TEST(DescribeAttribute, ConvertsEveryUnitAndMarksOddValues)
{
    const QString unexpected = QStringLiteral("unexpected value");
    // A raw value of nullopt stands for an attribute that exists but could not be read. An empty
    // note means nothing odd was found.
    struct Case {
        const char* name;
        std::optional<const char*> raw;
        bool energyBased;
        QString value;
        QString note;
    };
    // The kernel writes millionths, so 53190000 becomes 53190 mWh; temperatures are tenths of a
    // degree and times are seconds. The largest integer ends in 775, not 776, because the division
    // cuts off rather than rounds. A current of -1 rounds to zero and loses its sign. The name
    // alone does not settle the unit of alarm: energyBased chooses between mWh and mAh. In
    // charge_behaviour the brackets mark the active choice, and the others are listed after it.
    const Case cases[] = {
        {"energy_full", "53190000", true, QStringLiteral("53") + kThin + QStringLiteral("190 mWh"), {}},
        {"energy_full",
         "9223372036854775807",
         true,
         QStringLiteral("9 223 372 036 854 775").replace(u' ', kThin) + QStringLiteral(" mWh"),
         {}},
        {"charge_now", "1690000", false, QStringLiteral("1") + kThin + QStringLiteral("690 mAh"), {}},
        {"alarm", "2850000", true, QStringLiteral("2") + kThin + QStringLiteral("850 mWh"), {}},
        {"alarm", "2850000", false, QStringLiteral("2") + kThin + QStringLiteral("850 mAh"), {}},
        {"voltage_now", "11214000", false, QStringLiteral("11.21 V"), {}},
        {"power_now", "8312000", true, QStringLiteral("8.31 W"), {}},
        {"current_now", "-1287000", false, QStringLiteral("\u22121.29 A"), {}},
        {"current_now", "-1", false, QStringLiteral("0.00 A"), {}},
        {"temp", "312", false, QStringLiteral("31.2 °C"), {}},
        {"temp", "-55", false, QStringLiteral("\u22125.5 °C"), {}},
        {"capacity", "81", true, QStringLiteral("81%"), {}},
        {"charge_control_end_threshold", "80", true, QStringLiteral("80%"), {}},
        {"time_to_empty_now", "4680", true, QStringLiteral("1 h 18 min"), {}},
        {"time_to_empty_now", "600", true, QStringLiteral("10 min"), {}},
        {"time_to_full_now", "45", true, QStringLiteral("45 s"), {}},
        {"time_to_full_now", "-5", true, QStringLiteral("\u22125"), unexpected},
        {"cycle_count", "612", true, QStringLiteral("612"), {}},
        {"cycle_count", "0", true, QStringLiteral("—"), QStringLiteral("not counted by this battery")},
        {"cycle_count", "-3", true, QStringLiteral("\u22123"), unexpected},
        {"present", "1", true, QStringLiteral("yes"), {}},
        {"present", "2", true, QStringLiteral("2"), unexpected},
        {"status", "Discharging", true, QStringLiteral("Discharging"), {}},
        {"charge_behaviour",
         "[auto] inhibit-charge force-discharge",
         true,
         QStringLiteral("auto (also possible: inhibit-charge, force-discharge)"),
         {}},
        {"charge_behaviour", "auto", true, QStringLiteral("auto"), {}},
        // Odd readings: shown as the kernel wrote them and marked, never turned into a number.
        {"energy_full", "-5000", true, QStringLiteral("-5 mWh"), unexpected},
        {"energy_full", "garbage", true, QStringLiteral("garbage"), unexpected},
        {"energy_full", "99999999999999999999", true, QStringLiteral("99999999999999999999"), unexpected},
        {"energy_full", "4.2e6", true, QStringLiteral("4.2e6"), unexpected},
        {"energy_full", std::nullopt, true, QStringLiteral("—"), QStringLiteral("could not be read")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.raw.value_or("(unreadable)"));
        // Keeps the unreadable case as nullopt; an empty string would be a different input.
        const SysfsAttribute attribute{QString::fromUtf8(c.name),
                                       c.raw ? std::optional(QString::fromUtf8(*c.raw)) : std::nullopt};
        const AttributeLine line = describeAttribute(attribute, c.energyBased);
        // Value and note are checked apart, so a value that is shown correctly but not marked as
        // odd still fails.
        EXPECT_EQ(line.value, c.value);
        EXPECT_EQ(line.note, c.note);
    }
}

TEST(DescribeAttribute, LabelsKnownAttributesInWordsAndDriverOnesByName)
{
    EXPECT_EQ(describeAttribute({QStringLiteral("energy_full_design"), QStringLiteral("1")}, true).label,
              QStringLiteral("Energy when full, as designed"));
    EXPECT_EQ(
        describeAttribute({QStringLiteral("charge_control_start_threshold"), QStringLiteral("75")}, true)
            .label,
        QStringLiteral("Starts charging below"));
    // An unknown name becomes its own label, with underscores turned into spaces and a capital
    // first letter, and the value is shown as it came.
    const AttributeLine own =
        describeAttribute({QStringLiteral("vendor_wear_level"), QStringLiteral("42")}, true);
    EXPECT_EQ(own.label, QStringLiteral("Vendor wear level"));
    EXPECT_EQ(own.value, QStringLiteral("42"));
}

// A driver's own attribute is labelled by its name, the same in every language; ours differ.
TEST(DescribeAttribute, EveryAttributeTheKernelDocumentsHasALabelOfOurs)
{
    // The call without a locale gives the English label. A documented attribute that has no label
    // of its own would get one made from its name, equal in both languages, and fail here, so
    // adding to the documented list means adding labels too.
    for (const PowerSupplyAttribute& documented : documentedAttributes()) {
        const SysfsAttribute attribute{documented.name.toString(), QStringLiteral("1")};
        EXPECT_NE(describeAttribute(attribute, true).label,
                  describeAttribute(attribute, true, vantrel::VantrelLocale::ja).label)
            << attribute.name.toStdString();
    }
}

TEST(OrderedAttributes, PutsDocumentedOnesInReadingOrderThenTheDriversOwnAndDropsUevent)
{
    std::vector<SysfsAttribute> attributes;
    // Deliberately out of order, with the two vendor names reversed, so neither the order of
    // arrival nor plain sorting gives the expected line.
    for (const char* name :
         {"zz_vendor", "uevent", "type", "voltage_now", "energy_full", "status", "aa_vendor"}) {
        attributes.push_back({QString::fromUtf8(name), QStringLiteral("1")});
    }
    QStringList order;
    for (const SysfsAttribute& a : orderedAttributes(attributes)) {
        order << a.name;
    }
    // The documented names follow the reading order, which is not alphabetical: voltage_now comes
    // before type. Only the driver's own names after them are sorted by name.
    EXPECT_EQ(order.join(u' '), QStringLiteral("status energy_full voltage_now type aa_vendor zz_vendor"));
}

TEST(BatteryReportPage, ShowsTheCardFiguresThenEveryAttributeWithProductAndTime)
{
    // 53190 of 57000 is 93.32%: the large figure rounds to 93, the bar keeps one decimal at 93.3,
    // and the wear of 6.68 is shown as 6.7.
    BatteryDetails b = battery(57000, 53190);
    b.info.manufacturer = QStringLiteral("SMP");
    b.info.chemistry = QStringLiteral("Li-poly");
    b.info.cycleCount = 87;
    // energy_full is placed before status, so the order checked further down has to come from the
    // page and not from this list.
    b.attributes = {{QStringLiteral("energy_full"), QStringLiteral("53190000")},
                    {QStringLiteral("status"), QStringLiteral("Discharging")},
                    {QStringLiteral("uevent"), QStringLiteral("POWER_SUPPLY_NAME=BAT0")}};
    // The offset of 7200 seconds is UTC+02:00. A fixed offset keeps the expected time the same on
    // every machine.
    const BatteryPageData data{
        QStringLiteral("Lumentra 14"), QDateTime(QDate(2024, 5, 1), QTime(14, 3, 9), QTimeZone(7200)), {b}};

    // Default texts are the English ones, which the lang attribute below confirms.
    const QString page = buildBatteryReportPage(data, BatteryPageTexts{});

    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
    EXPECT_THAT(utf8(page), HasSubstr("<html lang=\"en\">"));
    EXPECT_THAT(utf8(page), HasSubstr("<h1>Lumentra 14</h1>"));
    // The machine-readable time keeps the seconds, while the visible one stops at minutes and
    // names its offset.
    EXPECT_THAT(utf8(page),
                HasSubstr("datetime=\"2024-05-01T14:03:09+02:00\">2024-05-01 14:03 (UTC+02:00)</time>"));
    EXPECT_EQ(shownHealth(page), QStringLiteral("93"));
    EXPECT_THAT(utf8(page), HasSubstr("Wear 6.7%"));
    EXPECT_THAT(utf8(page), HasSubstr("class=\"battery grade-excellent\""));
    EXPECT_THAT(utf8(page), HasSubstr("<span class=\"badge\">Excellent</span>"));
    EXPECT_THAT(utf8(page), HasSubstr("Battery · SMP<span class=\"supply\">BAT0</span>"));
    EXPECT_THAT(utf8(page), HasSubstr(utf8(QStringLiteral("<tr><th>Design capacity</th><td>57") + kThin +
                                           QStringLiteral("000 mWh</td></tr>"))));
    EXPECT_THAT(utf8(page), HasSubstr("<tr><th>Charge cycles</th><td>87</td></tr>"));
    EXPECT_THAT(utf8(page), HasSubstr("<tr><th>Chemistry</th><td>Li-poly</td></tr>"));
    EXPECT_THAT(utf8(page), HasSubstr("width:93.3%"));
    EXPECT_THAT(utf8(page), HasSubstr("still reaches this share"));

    // The card's figures come first, then the attributes in reading order, without the uevent summary.
    const auto health = page.indexOf(QStringLiteral("class=\"health\""));
    const auto status = page.indexOf(QStringLiteral("<span class=\"name\">status</span>"));
    const auto energy = page.indexOf(QStringLiteral("<span class=\"name\">energy_full</span>"));
    // indexOf gives -1 for a missing fragment, so a status row that is absent fails here instead
    // of passing as first.
    EXPECT_LT(health, status);
    EXPECT_LT(status, energy);
    // The readable label and the kernel's own name share one header cell, so a reader can find the
    // attribute in sysfs.
    EXPECT_THAT(utf8(page),
                HasSubstr("<th>Status<span class=\"name\">status</span></th><td>Discharging</td>"));
    EXPECT_THAT(utf8(page), Not(HasSubstr("uevent")));

    // Readable in both schemes and on paper.
    EXPECT_THAT(utf8(page), HasSubstr("prefers-color-scheme: dark"));
    EXPECT_THAT(utf8(page), HasSubstr("@media print"));
}

TEST(BatteryReportPage, ShowsHealthAsTheCardDoesAndNeverInventsIt)
{
    struct Case {
        const char* what;
        std::optional<std::int64_t> design;
        std::optional<std::int64_t> full;
        const char* health;
        const char* wear;
        const char* gradeClass;
    };
    // The grade follows the exact health, not the rounded figure: 84600 of 100000 is 84.6%, shown
    // as 85 but still good, because excellent starts at 85.0. A missing or zero design shows a
    // dash for both health and wear, whereas a full charge of 0 is a known value and shows 0 and
    // 100%.
    const Case cases[] = {
        {"worn", 48840, 29304, "60", "Wear 40%", "grade-worn"},
        {"just good", 100000, 84600, "85", "Wear 15.4%", "grade-good"},
        {"replace", 72000, 31680, "44", "Wear 56%", "grade-replace"},
        {"full above design", 50000, 52000, "100", "Wear 0%", "grade-excellent"},
        {"nothing left", 50000, 0, "0", "Wear 100%", "grade-replace"},
        {"no design", std::nullopt, 43000, "—", "Wear —", "grade-unknown"},
        {"design zero", 0, 43000, "—", "Wear —", "grade-unknown"},
        {"no full charge", 50000, std::nullopt, "—", "Wear —", "grade-unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The product name and the time are left empty, so the page has to cope without either.
        const QString page =
            buildBatteryReportPage({std::nullopt, QDateTime(), {battery(c.design, c.full)}}, {});
        EXPECT_EQ(shownHealth(page), QString::fromUtf8(c.health));
        EXPECT_THAT(utf8(page), HasSubstr(c.wear));
        EXPECT_THAT(utf8(page), HasSubstr(c.gradeClass));
        // The explanation only makes sense next to a percentage.
        EXPECT_EQ(page.contains(QStringLiteral("still reaches")), std::string(c.health) != "—");
    }
    // The big figure keeps the space its language puts before the sign, as the wear beside it does.
    const QString german = buildBatteryReportPage({std::nullopt, QDateTime(), {battery(48840, 29304)}},
                                                  batteryPageTextsFor(vantrel::VantrelLocale::de));
    // The number and the sign are in separate elements, so the no-break space has to stand before
    // the unit's span to keep them on one line.
    EXPECT_TRUE(german.contains(QStringLiteral("60\u00a0<span class=\"unit\">%</span>"))) << utf8(german);
    EXPECT_TRUE(german.contains(QStringLiteral("40\u00a0%")));
}

TEST(BatteryReportPage, EscapesEverythingTheKernelWrites)
{
    // Holds all five characters that matter in HTML text and attributes: both angle brackets, the
    // ampersand and both kinds of quote.
    const QString markup = QStringLiteral("<script>alert(\"x\")</script> & 'co'");
    BatteryDetails b = battery(50000, 40000);
    b.supplyName = markup;
    b.info.manufacturer = markup;
    b.info.chemistry = markup;
    b.attributes = {{QStringLiteral("model_name"), markup},
                    {QStringLiteral("<b>_attr"), markup},
                    {QStringLiteral("serial_number"), QStringLiteral("12\u000134")}};
    const QString page = buildBatteryReportPage({markup, QDateTime(), {b}}, {});

    // Leaves out the closing bracket, so a script tag with attributes would be found too. It also
    // means the page has no script of its own.
    EXPECT_THAT(utf8(page), Not(HasSubstr("<script")));
    EXPECT_THAT(utf8(page), Not(HasSubstr("<b>")));
    EXPECT_THAT(utf8(page), Not(HasSubstr("'co'")));
    EXPECT_THAT(utf8(page),
                HasSubstr("<h1>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &#39;co&#39;</h1>"));
    EXPECT_THAT(utf8(page), HasSubstr("<span class=\"name\">&lt;b&gt;_attr</span>"));
    // A control character has no place in a page.
    EXPECT_THAT(utf8(page), HasSubstr(utf8(QStringLiteral("<td>12\uFFFD34</td>"))));
}

// What no page may hold, a C1 control, a noncharacter or half a surrogate pair (which turns into '?' or a
// broken byte sequence when written), is replaced; a whole pair, the emoji, is kept; direction controls are
// shown as escapes.
TEST(BatteryReportPage, ReplacesWhatNoPageMayHold)
{
    const struct {
        const char* name;
        QString value;
        QString shown;
    } cases[] = {
        {"next line (C1)", QStringLiteral("a") + QChar(0x85) + u'b', QStringLiteral("a\uFFFDb")},
        {"noncharacter", QStringLiteral("a") + QChar(0xFFFE) + u'b', QStringLiteral("a\uFFFDb")},
        {"lone high surrogate", QStringLiteral("a") + QChar(0xD800) + u'b', QStringLiteral("a\uFFFDb")},
        {"lone low surrogate at the end", QStringLiteral("a") + QChar(0xDC00), QStringLiteral("a\uFFFD")},
        {"plane-16 noncharacter", QStringLiteral("a") + QChar(0xDBFF) + QChar(0xDFFF),
         QStringLiteral("a\uFFFD")},
        {"emoji", QStringLiteral("a\U0001F50B"), QStringLiteral("a\U0001F50B")},
        // Direction controls are shown, not obeyed: an override would turn the page's words around.
        {"right-to-left override", QStringLiteral("a\u202Eb"), QStringLiteral("a\\u202eb")},
        {"isolate", QStringLiteral("a\u2067b\u2069"), QStringLiteral("a\\u2067b\\u2069")},
        {"line separator", QStringLiteral("a\u2028b"), QStringLiteral("a\\u2028b")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same value travels three ways: as the product name, as an attribute and as the text
        // a figure was read from. Each has to be cleaned, so all three are checked in the page.
        BatteryDetails b = battery(50000, 40000);
        b.attributes = {{QStringLiteral("serial_number"), c.value}};
        b.info.readFrom.set(Figure::designCapacity, c.value); // quoted by its note
        const QString page = buildBatteryReportPage({c.value, QDateTime(), {b}}, {});
        EXPECT_THAT(utf8(page), HasSubstr(utf8(QStringLiteral("<h1>") + c.shown + QStringLiteral("</h1>"))));
        EXPECT_THAT(utf8(page), HasSubstr(utf8(QStringLiteral("<td>") + c.shown + QStringLiteral("</td>"))));
        // The note puts the source text between escaped quotes, after the figure that was made of
        // it.
        EXPECT_THAT(utf8(page), HasSubstr(utf8(QStringLiteral("<li>Design capacity read as 50") + kThin +
                                               QStringLiteral("000 mWh from &quot;") + c.shown +
                                               QStringLiteral("&quot;</li>"))));
    }
}

// A German or Japanese reader gets the whole page in their language: headings, labels, notes, footer.
TEST(BatteryReportPage, SpeaksTheInterfaceLanguageThroughout)
{
    // Full and design are equal, so the badge is the best grade and the wear is 0 in each
    // language.
    BatteryDetails b = battery(50000, 50000);
    // Each attribute brings out a different phrase: a label, yes, a count of zero that is not
    // counted, an unexpected value, an unreadable one, and the charging choices.
    b.attributes = {{QStringLiteral("energy_full"), QStringLiteral("50000000")},
                    {QStringLiteral("present"), QStringLiteral("1")},
                    {QStringLiteral("cycle_count"), QStringLiteral("0")},
                    {QStringLiteral("voltage_now"), QStringLiteral("oops")},
                    {QStringLiteral("serial_number"), std::nullopt},
                    {QStringLiteral("charge_behaviour"), QStringLiteral("[auto] inhibit-charge")}};
    // Without a product name the heading has to use the translated word for battery.
    const BatteryPageData data{std::nullopt, QDateTime(QDate(2024, 5, 1), QTime(14, 3), QTimeZone(0)), {b}};
    struct Case {
        vantrel::VantrelLocale locale;
        // Stored as UTF-16 text, which QString takes as it is; the page is compared in UTF-8 after
        // conversion.
        std::vector<const char16_t*> shown;
    };
    // The fragments include the neighbouring markup where it matters, so a phrase has to appear in
    // its proper place. German puts a no-break space before the percent sign and Japanese does
    // not.
    const Case cases[] = {
        {vantrel::VantrelLocale::de,
         {u"<html lang=\"de\">", u"<title>Batteriebericht · Akku</title>",
          u"<p class=\"overline\">Ampora-Batteriebericht</p>", u"<h1>Akku</h1>", u"Bericht erstellt am <time",
          u"<span class=\"badge\">Ausgezeichnet</span>", u"Verschleiß 0\u00A0%",
          u"<h3>Alles, was der Kernel meldet</h3>", u"<th>Energie bei vollem Akku<span",
          u"<th>Vorhanden<span", u">ja</td>", u"<th>Ladezyklen<span", u"von diesem Akku nicht gezählt",
          u"unerwarteter Wert", u"<th>Seriennummer<span", u"nicht lesbar",
          u"Normal laden (auch möglich: Nicht laden)", u"<footer>Erstellt von Ampora ",
          u" aus den Angaben des Linux-Kernels in /sys/class/power_supply.</footer>"}},
        {vantrel::VantrelLocale::ja,
         {u"<html lang=\"ja\">", u"<title>バッテリーレポート · バッテリー</title>",
          u"<p class=\"overline\">Ampora バッテリーレポート</p>", u"作成日時 <time",
          u"<span class=\"badge\">非常に良好</span>", u"劣化 0%", u"<h3>カーネルが報告するすべての値</h3>",
          u"<th>満充電時のエネルギー<span", u"<th>装着済み<span", u">はい</td>", u"<th>充電回数<span",
          u"このバッテリーはカウントしません", u"想定外の値", u"読み取れません",
          u"通常充電（ほかの選択肢：充電しない）", u"<footer>Ampora ",
          u" が Linux カーネルの /sys/class/power_supply の情報から作成しました。</footer>"}},
    };
    // What an English page says in the same places, none of which may be left in another language's.
    const char* const english[] = {"Battery report",   "Report made on",   "Everything the kernel reports",
                                   "Energy when full", "Present",          ">yes<",
                                   "not counted",      "unexpected value", "could not be read",
                                   "also possible",    "Made by"};
    for (const Case& c : cases) {
        // Adds the language code to a failure message, since both languages run through the same
        // checks.
        SCOPED_TRACE(vantrel::localeCode(c.locale).toStdString());
        const std::string page = utf8(buildBatteryReportPage(data, batteryPageTextsFor(c.locale)));
        for (const char16_t* text : c.shown) {
            EXPECT_THAT(page, HasSubstr(utf8(QString::fromUtf16(text))));
        }
        // Finding the translated phrases does not prove that an English one is not left elsewhere,
        // so the English ones are checked for absence too. The brackets around yes limit it to a
        // whole cell.
        for (const char* text : english) {
            EXPECT_THAT(page, Not(HasSubstr(text)));
        }
    }
}

TEST(BatteryReportPage, SaysSoWhenThereIsNoBattery)
{
    // An empty battery list is a valid page: it keeps the product name as its heading and says
    // that nothing was found.
    const QString page = buildBatteryReportPage({QStringLiteral("Desk"), QDateTime(), {}},
                                                batteryPageTextsFor(vantrel::VantrelLocale::de));
    EXPECT_THAT(utf8(page), HasSubstr("<h1>Desk</h1>"));
    EXPECT_THAT(utf8(page), HasSubstr("Kein Akku auf diesem PC gefunden"));
    // Without the closing quote this also rules out cards that carry a grade class after the word
    // battery.
    EXPECT_THAT(utf8(page), Not(HasSubstr("class=\"battery")));
    // An invalid time is left out altogether, not written as an empty element.
    EXPECT_THAT(utf8(page), Not(HasSubstr("<time")));
}

} // namespace

// The page and the window show the same scheme and the same grade colours, whatever the seed.
TEST(PagePalette, IsTheWindowsSchemeWithAmporasGradeColoursInBothBrightnesses)
{
    // The style sheet sets the light colours first and overrides them inside the dark media query,
    // so the position of that query splits it into two palettes.
    const QString style = pageStyle();
    const QString darkStart = QStringLiteral("prefers-color-scheme: dark");
    // The split below needs this position; without it both halves would be meaningless.
    ASSERT_GT(style.indexOf(darkStart), 0);
    // Drops the alpha byte and pads to six digits, so 0xFF0000AB becomes #0000ab and not #ab.
    const auto hex = [](vantrel::Argb argb) {
        return QStringLiteral("#%1").arg(argb & 0xFFFFFFU, 6, 16, QChar(u'0'));
    };
    for (const bool dark : {false, true}) {
        const vantrel::ColorScheme window =
            (dark ? vantrel::VantrelTheme::dark() : vantrel::VantrelTheme::light()).scheme;
        EXPECT_EQ(amporaScheme(dark), window);
        // Each brightness is searched in its own half, so a light colour cannot stand in for a
        // missing dark one.
        const QString part =
            dark ? style.mid(style.indexOf(darkStart)) : style.left(style.indexOf(darkStart));
        // Matches the whole declaration, from the two dashes to the semicolon, so a variable whose
        // name merely ends the same way does not count.
        const auto expectColour = [&](const char* name, vantrel::Argb argb) {
            EXPECT_THAT(utf8(part), HasSubstr("--" + std::string(name) + ": " + utf8(hex(argb)) + ";"))
                << (dark ? "dark" : "light");
        };
        expectColour("background", window.surfaceContainerLowest);
        expectColour("text", window.onSurface);
        expectColour("primary", window.primary);
        // The excellent and worn colours are not taken from a scheme role like the others here, so
        // they are asked from gradeColor.
        expectColour("excellent", gradeColor(HealthGrade::excellent, window));
        // Good shares the primary colour, as replace shares the error colour and unknown the
        // outline, so a new seed changes these grades along with the window.
        expectColour("good", window.primary);
        expectColour("worn", gradeColor(HealthGrade::worn, window));
        expectColour("replace", window.error);
        expectColour("unknown", window.outline);
    }
    // The rules name colours only through the palette.
    const QString rules = style.mid(style.indexOf(QStringLiteral("box-sizing")));
    // A literal colour in the rules would stay the same in dark mode and print, where only the
    // variables change.
    EXPECT_FALSE(rules.contains(QRegularExpression(QStringLiteral("#[0-9a-fA-F]{3,6}\\b"))));
}
