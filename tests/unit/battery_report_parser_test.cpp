/*
 * Runs small XML reports through the battery report parser and checks what comes back, or which
 * exception is thrown. A report takes one of two paths: bytes are decoded to text and parsed
 * whole, or a device is parsed as a stream; many tests run both and require equal results. Helper
 * functions build the documents, so a table of cases states just the part that varies and the
 * outcome expected for it. The later tests cover the bounds on size, the refusal of foreign roots
 * and the message for an HTML report. A QBuffer here points at a byte array that must outlive it,
 * and a stream read moves its position, so a second streamed read needs a fresh or rewound device.
 */
#include "logic/parser/battery_report_parser.h"
#include "logic/parser/markup_guard.h"
#include "logic/parser/report_decoder.h"
#include "logic/report/battery_report_service.h"
#include "logic/report/report_file.h"
#include "test_support.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace ampora;
using testing_support::readData;

namespace {

// Takes the in-memory path with the default root rule. The text is already a QString, so
// decodeReportBytes has no part here; tests about encodings call it themselves.
[[nodiscard]] BatteryReportData parse(const QString& xml)
{
    return parseBatteryReportXml(xml);
}

// Wraps the fragment in one battery whose Id is already filled, because a battery without a filled
// Id is not taken and the field under test would vanish with it. The fragment lands after the Id
// as a direct child, so batteryDoc({}) is a battery with nothing but its Id.
[[nodiscard]] QString batteryDoc(const QString& inner)
{
    return QStringLiteral("<Report><Batteries><Battery><Id>1</Id>") + inner +
           QStringLiteral("</Battery></Batteries></Report>");
}

TEST(BatteryReportParser, ReadsARealReport)
{
    const BatteryReportData data =
        parseBatteryReportXml(decodeReportBytes(readData("report_two_batteries.xml")));
    EXPECT_EQ(data.productName, QStringLiteral("Contoso Book 14 & Pen"));
    // The size is asserted rather than expected, since the indexing below would run past the end
    // of a shorter list.
    ASSERT_EQ(data.batteries.size(), 2u); // RuntimeEstimates' capacities are not batteries
    const BatteryInfo& first = data.batteries[0];
    EXPECT_EQ(first.manufacturer, QStringLiteral("SMP"));
    EXPECT_EQ(first.chemistry, QStringLiteral("LiP"));
    EXPECT_EQ(first.designCapacity, 57000);
    EXPECT_EQ(first.fullChargeCapacity, 48260);
    EXPECT_EQ(first.cycleCount, 412);
    const BatteryInfo& second = data.batteries[1];
    EXPECT_EQ(second.manufacturer, QStringLiteral("Sunwoda, \"Ltd\""));
    // A design capacity of 0 is a figure that was read, unlike the missing cycle count below,
    // which has no value. Health has no value either, as a share of 0 cannot be worked out.
    EXPECT_EQ(second.designCapacity, 0);
    EXPECT_FALSE(second.cycleCount);
    EXPECT_FALSE(second.healthPercent());
}

TEST(BatteryReportParser, StreamingAUtf16FileGivesTheSameResultDespiteItsDeclaration)
{
    // The expected value comes from a different file, so this test holds only while both data
    // files describe the same report.
    const BatteryReportData expected =
        parseBatteryReportXml(decodeReportBytes(readData("report_two_batteries.xml")));
    QByteArray utf16 = readData("report_utf16le.xml");
    EXPECT_EQ(parseBatteryReportXml(decodeReportBytes(utf16)), expected);
    // The buffer reads from utf16 itself rather than from a decoded copy, so the stream reader has
    // to work out the encoding from the raw bytes.
    QBuffer device(&utf16);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    EXPECT_EQ(parseBatteryReportStream(device), expected);
}

// An unpaired surrogate in a UTF-16 report is U+FFFD for both readers, inside a name as inside a text: the
// whole-text reader once wrote '?', which ends an attribute's name, and so failed a report the stream read.
TEST(BatteryReportParser, BothReadersTakeAnUnpairedSurrogateAlike)
{
    // A lone high surrogate (0xDADA, 0xD800) and a lone low one (0xDC00) are both covered. In the
    // second case the low one is followed by a proper pair, U+1F50B, which must survive intact:
    // only the stray unit becomes U+FFFD.
    const struct {
        const char* name;
        QString xml;
        std::optional<QString> manufacturer;
    } cases[] = {
        {"in an attribute name",
         QStringLiteral("<Report><Entry a") + QChar(0xDADA) + QStringLiteral("b=\"1\"/>") + batteryDoc({}) +
             QStringLiteral("</Report>"),
         std::nullopt},
        {"in a text, then a pair",
         batteryDoc(QStringLiteral("<Manufacturer>x") + QChar(0xDC00) +
                    QStringLiteral("\U0001F50B</Manufacturer>")),
         QStringLiteral("x\uFFFD\U0001F50B")},
        {"at the very end of a text",
         batteryDoc(QStringLiteral("<Manufacturer>x") + QChar(0xD800) + QStringLiteral("</Manufacturer>")),
         QStringLiteral("x\uFFFD")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // As a UTF-16LE file with its mark, which is how the surrogate gets in.
        QByteArray bytes("\xFF\xFE");
        // The code units are written by hand, low byte first, because a text conversion could
        // replace the lone surrogate before either reader met it. For example 0xDC00 becomes the
        // bytes 00 DC, and U+1F50B, stored as D83D DD0B, becomes 3D D8 0B DD.
        for (const QChar ch : c.xml) {
            bytes += static_cast<char>(ch.unicode() & 0xFF);
            bytes += static_cast<char>(ch.unicode() >> 8);
        }
        const BatteryReportData whole = parseBatteryReportXml(decodeReportBytes(bytes));
        QBuffer device(&bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        EXPECT_EQ(parseBatteryReportStream(device), whole);
        // In the first case the battery comes after the odd attribute, so finding it shows that
        // the reader went on past that tag instead of giving up.
        ASSERT_EQ(whole.batteries.size(), 1u);
        EXPECT_EQ(whole.batteries[0].manufacturer, c.manufacturer);
    }
}

// The digits are the figure; a text that held more is kept for its note, trimmed and cut.
TEST(BatteryReportParser, NumbersKeepOnlyTheirDigits)
{
    // The digits are joined across whatever separates them, so "1.5" gives 15 and "-5" gives 5,
    // and readFrom then holds the text as it stood. It stays empty when the trimmed text is
    // nothing but digits: "007" reads as 7 without a note. The largest 64-bit value,
    // 9223372036854775807, is still read; one more overflows and gives no value at all, rather
    // than a wrapped or capped one.
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
        std::optional<QString> readFrom;
    } cases[] = {
        {"57 000 mWh", 57000, QStringLiteral("57 000 mWh")},
        {"-5", 5, QStringLiteral("-5")},
        {"1.5", 15, QStringLiteral("1.5")},
        {"007", 7, std::nullopt},
        {" \t57000\n\u00A0", 57000, std::nullopt},
        {"no digits", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"9223372036854775807", 9223372036854775807, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt, std::nullopt},
        {"1 \U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B"
         "\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B"
         "\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B"
         "\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B",
         1,
         // Cut by characters, never inside a surrogate pair.
         QStringLiteral("1 \U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B"
                        "\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B"
                        "\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B"
                        "\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\U0001F50B\u2026")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The literals are decoded as UTF-8, as a no-break space or a battery sign takes several
        // bytes there, and reading them as Latin-1 would put other characters into the field.
        const auto data = parse(batteryDoc(QStringLiteral("<DesignCapacity>") + QString::fromUtf8(c.text) +
                                           QStringLiteral("</DesignCapacity>")));
        ASSERT_EQ(data.batteries.size(), 1u);
        EXPECT_EQ(data.batteries[0].designCapacity, c.value);
        EXPECT_EQ(data.batteries[0].readFrom[Figure::designCapacity], c.readFrom);
    }
}

TEST(BatteryReportParser, TakesOnlyBatteriesWithAFilledFirstDirectId)
{
    // What counts is the first Id that is a direct child, and it must hold something besides
    // blanks. With <Id/><Id>B</Id> the empty first one settles it and the B is not looked at.
    // No-break spaces and U+FEFF count as blank. Element names are compared as written, so a
    // prefix or another case makes a different element.
    const struct {
        const char* name;
        const char* battery;
        bool taken;
    } cases[] = {
        {"filled id", "<Battery><Id>A</Id></Battery>", true},
        {"id of CDATA", "<Battery><Id><![CDATA[A]]></Id></Battery>", true},
        {"no id", "<Battery><Manufacturer>X</Manufacturer></Battery>", false},
        {"blank id", "<Battery><Id> \t\u00A0\uFEFF </Id></Battery>", false},
        {"first id blank, second filled", "<Battery><Id/><Id>B</Id></Battery>", false},
        {"id one level deeper", "<Battery><Info><Id>C</Id></Info></Battery>", false},
        {"prefixed name", "<b:Battery xmlns:b=\"urn:x\"><Id>D</Id></b:Battery>", false},
        {"differently cased", "<battery><Id>E</Id></battery>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data =
            parse(QStringLiteral("<R>") + QString::fromUtf8(c.battery) + QStringLiteral("</R>"));
        EXPECT_EQ(data.hasBatteries(), c.taken);
    }
}

TEST(BatteryReportParser, VisitsNestedBatteriesInDocumentOrder)
{
    // The outer battery closes after the inner one, yet it must come first: the place in the list
    // is set by where a battery opens, not by where it ends. The outer Manufacturer must also stay
    // "Outer" although a second one appears inside the nested battery.
    const auto data = parse(
        QStringLiteral("<R xmlns=\"http://schemas.microsoft.com/battery/2012\">"
                       "<Battery><Id>outer</Id><Manufacturer>Outer</Manufacturer>"
                       "  <Battery><Id>inner</Id><Manufacturer>Inner</Manufacturer></Battery>"
                       "</Battery><Battery><Id>last</Id><Manufacturer>Last</Manufacturer></Battery></R>"));
    ASSERT_EQ(data.batteries.size(), 3u);
    EXPECT_EQ(data.batteries[0].manufacturer, QStringLiteral("Outer"));
    EXPECT_EQ(data.batteries[1].manufacturer, QStringLiteral("Inner"));
    EXPECT_EQ(data.batteries[2].manufacturer, QStringLiteral("Last"));
}

TEST(BatteryReportParser, TextContentJoinsEveryInnerTextAndTrims)
{
    // The pieces are "AC", "ME", a blank, "<Co>" from the CDATA section, then "&" and U+4E2D from
    // the references. Joined and trimmed they give "ACME <Co>&" plus that character. The blank in
    // the middle stays, since trimming touches just the ends, where U+FEFF goes as well. A second
    // Manufacturer does not replace the first.
    const auto data = parse(batteryDoc(
        QStringLiteral("<Manufacturer>\uFEFF AC<b>ME</b> <![CDATA[<Co>]]>&amp;&#x4E2D; </Manufacturer>"
                       "<Manufacturer>ignored</Manufacturer><Chemistry>  </Chemistry>")));
    ASSERT_EQ(data.batteries.size(), 1u);
    EXPECT_EQ(data.batteries[0].manufacturer, QStringLiteral("ACME <Co>&\u4E2D"));
    // A field that holds nothing but blanks comes out as no value, not as an empty string.
    EXPECT_FALSE(data.batteries[0].chemistry);
}

TEST(BatteryReportParser, FirstSystemProductNameCountsEvenWhenBlank)
{
    // The first element in document order wins, at whatever depth: X1 sits one level deeper than Y
    // and still counts.
    EXPECT_EQ(parse(QStringLiteral("<R><A><SystemProductName> X1 </SystemProductName></A>"
                                   "<SystemProductName>Y</SystemProductName></R>"))
                  .productName,
              QStringLiteral("X1"));
    // An empty first element is not skipped in favour of a later one, so Y must not show up and
    // there is no name.
    EXPECT_FALSE(parse(QStringLiteral("<R><SystemProductName/><SystemProductName>Y</SystemProductName></R>"))
                     .productName);
    // A report without batteries is still a valid result that carries its product name; it does
    // not throw.
    const auto none = parseBatteryReportXml(decodeReportBytes(readData("report_no_battery.xml")));
    EXPECT_FALSE(none.hasBatteries());
    EXPECT_EQ(none.productName, QStringLiteral("Tower 5000"));
}

TEST(BatteryReportParser, RejectsWhatIsNotWellFormedWithTheReadersMessage)
{
    // An empty text is a failure, not a report with nothing in it. The last case opens 100000
    // elements and closes none, and must end in the same exception type as the others, not in an
    // exhausted stack.
    const std::pair<const char*, QString> cases[] = {
        {"truncated", decodeReportBytes(readData("report_truncated.xml"))},
        {"html saved as xml", decodeReportBytes(readData("report_html_saved.xml"))},
        {"empty", QString()},
        {"two roots", QStringLiteral("<a/><b/>")},
        {"mismatched tags", QStringLiteral("<a><b></a></b>")},
        {"binary", QString::fromLatin1("\x01\x02\x7F garbage")},
        {"deep nesting", QStringLiteral("<a>").repeated(100000)},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        try {
            (void)parse(text);
            ADD_FAILURE() << "parsed";
        } catch (const XmlFormatError& e) {
            // The wording belongs to the XML reader, so the test asks just that there is some.
            EXPECT_FALSE(std::string(e.what()).empty());
        }
    }
}

TEST(BatteryReportParser, HostileSizesStayBounded)
{
    // Many text pieces inside one field: kept to a bounded length instead of growing with the file.
    const auto wide =
        parse(batteryDoc(QStringLiteral("<Manufacturer>") + QStringLiteral("abcdefgh<x/>").repeated(20000) +
                         QStringLiteral("</Manufacturer>")));
    ASSERT_EQ(wide.batteries.size(), 1u);
    // The pieces add up to 8 * 20000 = 160000 characters, and the field stops at 65536. A long
    // field is cut and the report still read, whereas too many batteries fail the report as a
    // whole.
    EXPECT_EQ(wide.batteries[0].manufacturer->size(), 64 * 1024);

    const QString many = QStringLiteral("<R>") +
                         QStringLiteral("<Battery><Id>1</Id></Battery>").repeated(5000) +
                         QStringLiteral("</R>");
    // 5000 is above the 4096 batteries that the next test shows to be accepted. The report is
    // refused instead of being shortened to the first 4096, which would pass for a complete one.
    EXPECT_THROW((void)parse(many), XmlFormatError);
}

// Every enclosing field still open collects an inner text, so nesting multiplies what one text costs.
TEST(BatteryReportParser, NestedFieldsShareOneBoundOnHeldText)
{
    // The innermost text lies inside 100 open Manufacturer fields, and each may hold 65536
    // characters, so one chain asks for 6553600 and the eight chains together for 52428800. No
    // field alone exceeds its own limit, so that limit does not stop this.
    const QString chain = QStringLiteral("<Battery><Id>1</Id><Manufacturer>").repeated(100) +
                          QString(64 * 1024, u'x') +
                          QStringLiteral("</Manufacturer></Battery>").repeated(100);
    const QString nested = QStringLiteral("<R>") + chain.repeated(8) + QStringLiteral("</R>");
    try {
        (void)parse(nested);
        ADD_FAILURE() << "parsed";
    } catch (const XmlFormatError& e) {
        // The message is checked because other bounds could throw the same type. The 800 batteries
        // here are below the battery limit, so the refusal has to come from the bound on held
        // text.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("battery text"));
    }

    // The bound leaves room for the most batteries a report may have, every field filled.
    const QString field = QString(100, u'7');
    // Five fields of 100 characters in 4096 batteries make 2048000 characters in all, which must
    // still fit. Lowering the bound on held text below that would refuse a report that the battery
    // limit allows.
    QString battery = QStringLiteral("<Battery><Id>1</Id>");
    for (const char* name :
         {"Manufacturer", "Chemistry", "DesignCapacity", "FullChargeCapacity", "CycleCount"}) {
        const QString tag = QString::fromLatin1(name);
        battery += u'<' + tag + u'>' + field + QStringLiteral("</") + tag + u'>';
    }
    battery += QStringLiteral("</Battery>");
    const auto full = parse(QStringLiteral("<R>") + battery.repeated(4096) + QStringLiteral("</R>"));
    // 4096 is the largest number of batteries accepted, and looking at the last one shows that the
    // end of the list was filled too.
    ASSERT_EQ(full.batteries.size(), 4096u);
    EXPECT_EQ(full.batteries.back().manufacturer, field);
}

// Gives the attributes a leading space so that they can follow a tag name directly: attributes(2)
// is ' a0="v" a1="v"'. The running number keeps the names distinct, because a repeated name would
// make the document malformed for another reason.
[[nodiscard]] QString attributes(int count, const char* name = "a")
{
    QString out;
    for (int i = 0; i < count; ++i) {
        out += u' ' + QString::fromLatin1(name) + QString::number(i) + QStringLiteral("=\"v\"");
    }
    return out;
}

// libxml2 compares one tag's attributes pairwise; the guard in front of it counts them in one pass.
TEST(BatteryReportParser, RefusesTagsWithThousandsOfAttributesBeforeTheReaderSeesThem)
{
    // 300 is over the bound of 256, so in text, a comment, CDATA or an instruction these would be
    // refused if they were mistaken for the attributes of a tag.
    const QString many = attributes(300);
    // The bound is 256 attributes for one tag, and namespace declarations count towards it. The
    // quoted case has a and b plus 254 more, exactly 256, so counting a single quoted "=" would
    // tip it over. An entity's value is held to the bound too, even with its "=" written as &#61;,
    // since using the entity would bring the tag into being. The apostrophe in the comment before
    // that entity must not be taken for an opening quote.
    const struct {
        const char* name;
        QString document;
        bool refused;
    } cases[] = {
        {"many attributes",
         QStringLiteral("<R><Battery") + attributes(10000) + QStringLiteral("><Id>1</Id></Battery></R>"),
         true},
        {"one past the bound", QStringLiteral("<R><Battery") + attributes(257) + QStringLiteral("/></R>"),
         true},
        {"namespace declarations", QStringLiteral("<R") + attributes(300, "xmlns:p") + QStringLiteral("/>"),
         true},
        {"at the bound",
         QStringLiteral("<R><Battery") + attributes(MarkupGuard::kMaxAttributes) +
             QStringLiteral("><Id>1</Id></Battery></R>"),
         false},
        {"quoted = and >",
         QStringLiteral("<R><Battery a='=>' b=\"'=\"") + attributes(MarkupGuard::kMaxAttributes - 2) +
             QStringLiteral("><Id>1</Id></Battery></R>"),
         false},
        {"in text",
         QStringLiteral("<R><Battery><Id>1</Id><Manufacturer>") + many +
             QStringLiteral("</Manufacturer></Battery></R>"),
         false},
        {"in a comment", QStringLiteral("<R><!-- <x") + many + QStringLiteral("> --></R>"), false},
        {"in CDATA", QStringLiteral("<R><![CDATA[<x") + many + QStringLiteral(">]]></R>"), false},
        {"in an instruction", QStringLiteral("<?p <x") + many + QStringLiteral("> ?><R/>"), false},
        {"in an entity",
         QStringLiteral("<!DOCTYPE R [<!-- ' --><!ENTITY e '<x") + attributes(2000) +
             QStringLiteral("/>'>]><R>&e;</R>"),
         true},
        {"as character references",
         QStringLiteral("<!DOCTYPE R [<!ENTITY e '<x") +
             attributes(2000).replace(u'=', QStringLiteral("&#61;")) + QStringLiteral("/>'>]><R>&e;</R>"),
         true},
        {"a small document type", QStringLiteral("<!DOCTYPE R [<!ENTITY e 'x=\"1\"'><?p ]> ?>]><R/>"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray utf8 = c.document.toUtf8();
        QBuffer device(&utf8);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        // The in-memory turn leaves the device alone and the streamed turn reads it once from the
        // start, so one opened buffer serves both without rewinding.
        for (const bool streamed : {false, true}) {
            SCOPED_TRACE(streamed ? "streamed" : "in memory");
            try {
                (void)(streamed ? parseBatteryReportStream(device) : parse(c.document));
                // Reached when nothing was thrown, so a case marked as refused fails here.
                EXPECT_FALSE(c.refused);
            } catch (const XmlFormatError& e) {
                EXPECT_TRUE(c.refused) << e.what();
                // The ending shows that the refusal came from the guard and not from a complaint
                // by the XML reader about the same text.
                EXPECT_THAT(e.what(), ::testing::HasSubstr("this is not a battery report"));
            }
        }
        // The verdict does not depend on where the stream splits the text.
        MarkupGuard whole;
        MarkupGuard byteByByte;
        bool piecesPass = true;
        for (const char byte : utf8) {
            // The call to feed stands left of && on purpose: the other way round, the first
            // refusal would short-circuit and the remaining bytes would not be fed.
            piecesPass = byteByByte.feed(std::string_view(&byte, 1)) && piecesPass;
        }
        // The guard carries its state from one call to the next, so a tag, a quote or a "]]>"
        // split between pieces must lead to the same verdict and the same error text as one large
        // piece.
        EXPECT_EQ(whole.feed(utf8.toStdString()), piecesPass);
        EXPECT_EQ(whole.error(), byteByByte.error());
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.xml"));
    // cases[0] is the document with 10000 attributes, so this part depends on that entry staying
    // first and refused.
    testing_support::writeFile(path, cases[0].document.toUtf8());
    try {
        (void)readBatteryReportFile(path, ReportRoot::batteryReport);
        ADD_FAILURE() << "read";
    } catch (const BatteryReportException& e) {
        // Reading from a file turns the parser's error into a BatteryReportException with
        // "unreadable report: " in front. The whole message is compared, so a change to the
        // guard's wording or to the bound of 256 shows up here.
        EXPECT_EQ(e.message(),
                  QStringLiteral("unreadable report: line 1: a tag with more than 256 attributes; "
                                 "this is not a battery report"));
    }
}

TEST(BatteryReportParser, NeverExpandsEntityBombsOrReadsOtherFiles)
{
    // Each entity repeats the one before it ten times: a is 10 characters, b is 100, and i would
    // be 1000000000 if expanded in full.
    const QString bomb = QStringLiteral(
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
        "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
        "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\"><!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">]>"
        "<r><Battery><Id>1</Id><Manufacturer>&i;</Manufacturer></Battery></r>");
    try {
        const auto data = parse(bomb);
        ASSERT_EQ(data.batteries.size(), 1u);
        // If the document is accepted, the field may hold a little text or none, but nothing near
        // the expanded size.
        EXPECT_LT(data.batteries[0].manufacturer.value_or(QString()).size(), 1000);
    } catch (const XmlFormatError&) {
        // Refusing the document is as good as not expanding it.
    }

    QTemporaryDir dir;
    const QString secret = dir.filePath(QStringLiteral("secret.txt"));
    // The file really exists and holds a known word, so a reader that followed the reference would
    // succeed and the word would show up in a field. With a missing file the checks would pass for
    // the wrong reason.
    testing_support::writeFile(secret, "TOP-SECRET");
    const QString external =
        QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file://") + secret +
        QStringLiteral("\">]><r><Battery><Id>1</Id><Manufacturer>&x;</Manufacturer>"
                       "</Battery><SystemProductName>&x;</SystemProductName></r>");
    try {
        // The entity is used both in a battery field and in the product name, so both are searched
        // for the word. As above, refusing the document is accepted as well.
        const auto data = parse(external);
        EXPECT_FALSE(data.productName.value_or(QString()).contains(QStringLiteral("SECRET")));
        ASSERT_EQ(data.batteries.size(), 1u);
        EXPECT_FALSE(data.batteries[0].manufacturer.value_or(QString()).contains(QStringLiteral("SECRET")));
    } catch (const XmlFormatError&) {
    }
}

// A report of the shape powercfg writes, with the facts a fleet is sorted by.
[[nodiscard]] QString fleetReport(const QString& information, const QString& batteries)
{
    // The information fragment goes inside SystemInformation after the product name, and the
    // batteries go inside Batteries. The two times are an hour apart, so a test can tell which one
    // was used. The year 2026 is also what the manufacture date test measures against.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                          "<BatteryReport xmlns=\"http://schemas.microsoft.com/battery/2012\">"
                          "<ReportInformation><ReportGuid>{3F2504E0-4F89-11D3-9A0C-0305E82C3301}</ReportGuid>"
                          "<ScanTime>2026-12-01T09:14:02</ScanTime>"
                          "<LocalScanTime>2026-12-01T10:14:02</LocalScanTime></ReportInformation>"
                          "<SystemInformation><ComputerName>FIELD-07</ComputerName>"
                          "<SystemManufacturer>Contoso</SystemManufacturer>"
                          "<SystemProductName>Book 14</SystemProductName>") +
           information + QStringLiteral("</SystemInformation><Batteries>") + batteries +
           QStringLiteral("</Batteries></BatteryReport>");
}

// The Id is the same for every battery built here, so two of them differ by serial number. The
// empty ManufactureDate stands first, which is why a test that needs a date builds its own
// battery.
[[nodiscard]] QString fleetBattery(const QString& serial, const QString& more)
{
    return QStringLiteral("<Battery><Id>CTS 5B10</Id><Manufacturer>SMP</Manufacturer><SerialNumber>") +
           serial + QStringLiteral("</SerialNumber><ManufactureDate/><Chemistry>LiP</Chemistry>") + more +
           QStringLiteral("</Battery>");
}

TEST(BatteryReportParser, ReadsWhatAFleetIsSortedByAndFlagsWhatNeedsCare)
{
    using enum BatteryFlag;
    // Figures that raise no flag: absolute capacities, a full charge below the design (48260 of
    // 57000, about 85 percent) and a cycle count above 0.
    const QString normal =
        QStringLiteral("<RelativeCapacity>0</RelativeCapacity><DesignCapacity>57000</DesignCapacity>"
                       "<FullChargeCapacity>48260</FullChargeCapacity><CycleCount>412</CycleCount>");
    const struct {
        const char* story;
        QString xml;
        std::size_t batteries;
        // Compared as a whole list, so the order matters too: cyclesUnknown comes before
        // designMissing.
        std::vector<BatteryFlag> firstFlags;
        std::optional<QString> manufactureDate;
    } cases[] = {
        {"desktop", fleetReport({}, {}), 0, {}, std::nullopt},
        {"two batteries, serials padded",
         fleetReport({}, fleetBattery(QStringLiteral("   1043"), normal) +
                             fleetBattery(QStringLiteral(" 1044 "), normal)),
         2,
         {},
         std::nullopt},
        {"full above design",
         fleetReport({}, fleetBattery(QStringLiteral("1"),
                                      QStringLiteral("<DesignCapacity>57000</DesignCapacity>"
                                                     "<FullChargeCapacity>58120</FullChargeCapacity>"
                                                     "<CycleCount>3</CycleCount>"))),
         1,
         {clampedOverDesign},
         std::nullopt},
        {"relative capacity",
         fleetReport({}, fleetBattery(QStringLiteral("1"),
                                      QStringLiteral("<RelativeCapacity>1</RelativeCapacity>"
                                                     "<DesignCapacity>100</DesignCapacity>"
                                                     "<FullChargeCapacity>91</FullChargeCapacity>"
                                                     "<CycleCount>88</CycleCount>"))),
         1,
         {relativeCapacity},
         std::nullopt},
        {"cycles 0, no design",
         fleetReport({}, fleetBattery(QStringLiteral("1"),
                                      QStringLiteral("<FullChargeCapacity>40000</FullChargeCapacity>"
                                                     "<CycleCount>0</CycleCount>"))),
         1,
         {cyclesUnknown, designMissing},
         std::nullopt},
        {"a manufacture date",
         fleetReport({},
                     QStringLiteral("<Battery><Id>X</Id><ManufactureDate> 2024-03-01 </ManufactureDate>") +
                         normal + QStringLiteral("</Battery>")),
         1,
         {},
         QStringLiteral("2024-03-01")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        QByteArray bytes = c.xml.toUtf8();
        QBuffer device(&bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        const BatteryReportData data = parseBatteryReportStream(device);
        // The comparison covers the whole result, so a field that just one reader fills fails here
        // even if no check below names it.
        EXPECT_EQ(data, parse(c.xml)); // both readers agree
        EXPECT_EQ(data.computerName, QStringLiteral("FIELD-07"));
        EXPECT_EQ(data.systemManufacturer, QStringLiteral("Contoso"));
        EXPECT_EQ(data.productName, QStringLiteral("Book 14"));
        EXPECT_EQ(data.scanTime, QStringLiteral("2026-12-01T09:14:02Z")); // ScanTime is UTC
        EXPECT_EQ(data.reportGuid, QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}"));
        ASSERT_EQ(data.batteries.size(), c.batteries);
        // The desktop report has no battery to index, so the checks on the first one are left out.
        if (c.batteries == 0) {
            continue;
        }
        const BatteryInfo& first = data.batteries[0];
        EXPECT_EQ(batteryFlags(first, {}), c.firstFlags);
        EXPECT_EQ(first.manufactureDate, c.manufactureDate);
        // The health check comes first because both capacities are dereferenced after it. The
        // condition holds for the case with 58120 of 57000, about 102 percent, which must be
        // reported as 100.
        if (first.healthPercent() && *first.fullChargeCapacity > *first.designCapacity) {
            EXPECT_EQ(first.healthPercent(), 100.0);
        }
    }
    // cases[1] is the entry with padded serials, "   1043" and " 1044 ", so the order of the table
    // matters here.
    const BatteryReportData two = parse(cases[1].xml);
    EXPECT_EQ(two.batteries[0].serialNumber, QStringLiteral("1043"));
    EXPECT_EQ(two.batteries[1].serialNumber, QStringLiteral("1044"));
    EXPECT_EQ(two.batteries[0].chemistry, QStringLiteral("LiP")); // as given, not normalised
}

// A date is kept as the report gives it, unless it starts with a year no battery carries: before 1990, or
// after the report was made (this year, when it does not say).
TEST(BatteryReportParser, AManufactureDateWithAnImpossibleYearIsNone)
{
    // The report was made in 2026 and the year alone is compared, so 2026-12-31 is kept although
    // it lies after the scan, and 2027-01-01 is not. The whole run of digits before the dash is
    // the year: 12026 is not cut to 1202, and a year too large for 32 bits is refused as well.
    // "March 2021" does not start with a year, and 20240301 is not taken for one, so both stay as
    // they are.
    const struct {
        const char* text;
        bool kept;
    } cases[] = {
        {"2024-03-01", true},         {"2026-12-31", true},  {"2027-01-01", false},
        {"1989-12-31", false},        {"1601-01-01", false}, {"12026-05-05", false},
        {"99999999999-01-01", false}, {"March 2021", true},  {"20240301", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString date = QString::fromUtf8(c.text);
        const BatteryReportData data =
            parse(fleetReport({}, QStringLiteral("<Battery><Id>X</Id><ManufactureDate>") + date +
                                      QStringLiteral("</ManufactureDate></Battery>"))); // made in 2026
        ASSERT_EQ(data.batteries.size(), 1u);
        EXPECT_EQ(data.batteries[0].manufactureDate, c.kept ? std::optional(date) : std::nullopt);
    }
    // batteryDoc has no scan time, so the current year is the limit. The year 9999 keeps the
    // outcome the same whenever the test runs.
    const BatteryReportData undated =
        parse(batteryDoc(QStringLiteral("<ManufactureDate>9999-05-05</ManufactureDate>")));
    ASSERT_EQ(undated.batteries.size(), 1u);
    EXPECT_FALSE(undated.batteries[0].manufactureDate);
}

TEST(BatteryReportParser, ScanTimeIsUtcAndTheLocalTimeOnlyStandsInForIt)
{
    // The result of ScanTime ends in one Z, whether or not the text had it. A local time gets
    // none, since its distance from UTC is not stated. A ScanTime that is no time, such as
    // "yesterday", gives way to the local one; with month 13 and no local time there is no value.
    const struct {
        const char* information;
        std::optional<QString> expected;
    } cases[] = {
        {"<ScanTime>2026-12-01T09:14:02</ScanTime><LocalScanTime>2026-12-01T10:14:02</LocalScanTime>",
         QStringLiteral("2026-12-01T09:14:02Z")},
        {"<ScanTime>2026-12-01T09:14:02Z</ScanTime>", QStringLiteral("2026-12-01T09:14:02Z")},
        {"<LocalScanTime>2026-12-01T10:14:02</LocalScanTime>", QStringLiteral("2026-12-01T10:14:02")},
        {"<ScanTime>yesterday</ScanTime><LocalScanTime>2026-12-01T10:14:02</LocalScanTime>",
         QStringLiteral("2026-12-01T10:14:02")},
        {"<ScanTime>2026-13-45T99:00:00</ScanTime>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.information);
        const QString xml = QStringLiteral("<BatteryReport><ReportInformation>") +
                            QString::fromUtf8(c.information) +
                            QStringLiteral("</ReportInformation></BatteryReport>");
        EXPECT_EQ(parse(xml).scanTime, c.expected);
    }
}

// A file a user hands over is a report only under a BatteryReport root, matched by its name as written like
// every element; without the rule (this machine's own powercfg output) any root reads as before.
TEST(BatteryReportParser, AUsersFileIsAReportOnlyUnderABatteryReportRoot)
{
    const struct {
        const char* name;
        const char* document;
        // Tells whether the document passes under the batteryReport rule. Under the rule for any
        // root, every one of these has to be read without an exception.
        bool report;
    } cases[] = {
        {"without a namespace", "<BatteryReport><Battery><Id>1</Id></Battery></BatteryReport>", true},
        {"in powercfg's namespace, after a comment",
         "<?xml version=\"1.0\"?><!-- saved --><BatteryReport xmlns=\"http://schemas.microsoft.com/battery/"
         "2012\"><Battery><Id>1</Id></Battery></BatteryReport>",
         true},
        {"a Maven pom",
         "<?xml version=\"1.0\"?>\n<project xmlns=\"http://maven.apache.org/POM/4.0.0\"><modelVersion>4.0.0"
         "</modelVersion></project>",
         false},
        {"an SVG holding a Battery",
         "<svg xmlns=\"http://www.w3.org/2000/svg\"><Battery><Id>1</Id></Battery></svg>", false},
        {"another case", "<batteryreport><Battery><Id>1</Id></Battery></batteryreport>", false},
        {"a prefixed name",
         "<b:BatteryReport xmlns:b=\"http://schemas.microsoft.com/battery/2012\"><Battery><Id>1</Id>"
         "</Battery></b:BatteryReport>",
         false},
        {"a report wrapped in another root",
         "<Reports><BatteryReport><Battery><Id>1</Id></Battery></BatteryReport></Reports>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.document);
        for (const bool stream : {false, true}) {
            SCOPED_TRACE(stream ? "streamed" : "in memory");
            // Builds its own bytes and device on each call, because a stream read uses up the
            // device and this is called twice for a case. The opening is checked with EXPECT_TRUE
            // because ASSERT_TRUE returns without a value, which does not compile in a lambda that
            // returns the data.
            const auto read = [&](ReportRoot root) {
                QByteArray bytes = text.toUtf8();
                QBuffer device(&bytes);
                EXPECT_TRUE(device.open(QIODevice::ReadOnly));
                return stream ? parseBatteryReportStream(device, root) : parseBatteryReportXml(text, root);
            };
            const BatteryReportData any = read(ReportRoot::any);
            if (c.report) {
                // The rule decides just between accepting and refusing: for an accepted report it
                // must not change the data.
                EXPECT_EQ(read(ReportRoot::batteryReport), any);
                EXPECT_EQ(any.batteries.size(), 1u);
                continue;
            }
            try {
                (void)read(ReportRoot::batteryReport);
                ADD_FAILURE() << "read as a report";
            } catch (const NotBatteryReportError& e) {
                EXPECT_STREQ(e.what(), "not a battery report");
            }
        }
    }
}

// The root decides before the rest is read: a large foreign file is neither read through nor judged by what
// follows its root.
TEST(BatteryReportParser, AForeignRootIsRefusedBeforeTheRestIsRead)
{
    // The repeated part alone is 9 * 1048576 = 9437184 bytes, and its first && is already
    // malformed. A reader that went past the root would therefore report bad XML instead of a
    // foreign root.
    QByteArray bytes =
        "<svg xmlns=\"http://www.w3.org/2000/svg\">" + QByteArray("<g>&&</g>").repeated(1 << 20);
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    EXPECT_THROW((void)parseBatteryReportStream(device, ReportRoot::batteryReport), NotBatteryReportError);
    // The position shows how much was taken from the device. It may run past the root, as input
    // comes in blocks, but it has to stay below 65536 bytes.
    EXPECT_LT(device.pos(), 64 * 1024);

    // Without the rule the same file is only malformed.
    ASSERT_TRUE(device.seek(0));
    try {
        (void)parseBatteryReportStream(device, ReportRoot::any);
        // The refusal for a root has its own handler ahead of the general one, so that it is
        // reported as the wrong kind of error instead of being searched for a line number.
        ADD_FAILURE() << "parsed";
    } catch (const NotBatteryReportError&) {
        ADD_FAILURE() << "refused for its root";
    } catch (const XmlFormatError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("line 1"));
    }
}

// powercfg's default report is HTML; saved under an .xml name it must say what it is, however it starts.
TEST(BatteryReportParser, AnHtmlReportSaysItIsOne)
{
    // The second and third texts are cut off and not well-formed, so they have to be recognised
    // without a complete parse. The third hides its root behind U+FEFF, an XML declaration and a
    // comment, and writes it in capitals, which must make no difference here, unlike in the names
    // of report elements.
    const QString cases[] = {
        decodeReportBytes(readData("report_html_saved.xml")),
        QStringLiteral(
            "<!DOCTYPE html>\n<html xmlns:ms=\"urn:schemas-microsoft-com:xslt\"><head>"
            "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"><title>Battery report</title>"),
        QStringLiteral(
            "\uFEFF<?xml version=\"1.0\"?>\n<!-- saved from url=(0014)about:internet -->\n<HTML><BODY>"),
        QStringLiteral("<html/>"), // well-formed, so the reader reaches its root
    };
    for (const QString& text : cases) {
        SCOPED_TRACE(text.left(40).toStdString());
        // A user's file too: its root is not BatteryReport either, yet it is told as the HTML report.
        for (const ReportRoot root : {ReportRoot::any, ReportRoot::batteryReport}) {
            QByteArray bytes = text.toUtf8();
            QBuffer device(&bytes);
            ASSERT_TRUE(device.open(QIODevice::ReadOnly));
            // In memory comes first and leaves the device at its start, so the streamed turn can
            // use it once. Each root rule gets a newly opened one.
            for (const bool stream : {false, true}) {
                try {
                    (void)(stream ? parseBatteryReportStream(device, root)
                                  : parseBatteryReportXml(text, root));
                    ADD_FAILURE() << "parsed";
                } catch (const HtmlReportError& e) {
                    // The full text is compared because it tells the user what to do, and it must
                    // win over "not a battery report" when the rule asks for that root.
                    EXPECT_STREQ(e.what(), "this is the HTML report; save it with /xml");
                }
            }
        }
    }
    // Names that only begin like it are other documents.
    for (const char* text : {"<htmlx/>", "<BatteryReport><html/></BatteryReport>"}) {
        SCOPED_TRACE(text);
        // parse applies no rule about the root, so <htmlx/> is read as a report without batteries
        // rather than refused as foreign.
        EXPECT_NO_THROW((void)parse(QString::fromUtf8(text)));
    }
}

} // namespace
