/*
 * Checks the helpers that make text fit for a terminal: escaping control and direction characters,
 * counting columns, shortening a text to a width and breaking it into lines. Three of the four
 * tests walk a table of inputs and expected outputs, and SCOPED_TRACE names the failing row.
 * Widths are terminal columns, not characters, so the shortening test measures its results with
 * the displayWidth tested beside it.
 */
#include "reports/terminal_text.h"
#include "test_support.h"

using namespace ampora::reports;

namespace {

TEST(TerminalText, EscapesEveryCharacterATerminalWouldActOn)
{
    const struct {
        const char16_t* in;
        const char16_t* shown;
    } cases[] = {
        {u"\x1b[2J\x1b[H", u"\\x1b[2J\\x1b[H"}, // clear screen
        {u"\x1b]8;;https://x.test\x1b\\click\x1b]8;;\x1b\\",
         u"\\x1b]8;;https://x.test\\x1b\\click\\x1b]8;;\\x1b\\"},
        {u"\x1b]52;c;ZXZpbA==\x07", u"\\x1b]52;c;ZXZpbA==\\x07"}, // clipboard write
        {u"BAT0\r\nforged 100 %", u"BAT0\\x0d\\x0aforged 100 %"},
        {u"\x9b"
         u"31m red",
         u"\\u009b31m red"}, // 8-bit CSI
        {u"\x85next", u"\\u0085next"},
        {u"cod.\x202Etxt.exe", u"cod.\\u202etxt.exe"},
        {u"\x2066isolated\x2069 \x2067r\x2068", u"\\u2066isolated\\u2069 \\u2067r\\u2068"},
        {u"\x200Fmark\x061C \x2028line", u"\\u200fmark\\u061c \\u2028line"},
        {u"del\x7f tab\t nul", u"del\\x7f tab\\x09 nul"},
        {u"Ünïcode 电池 😀 ZWJ\x200D", u"Ünïcode 电池 😀 ZWJ\x200D"},
    };
    for (const auto& c : cases) {
        // Without a length, fromUtf16 stops at the first zero unit, so the NUL case cannot be a
        // row and passes its length of 3 after the loop.
        const QString in = QString::fromUtf16(c.in);
        SCOPED_TRACE(in.toStdString());
        EXPECT_EQ(terminalSafe(in), QString::fromUtf16(c.shown));
    }
    // A NUL in the middle is escaped too, not taken for the end.
    EXPECT_EQ(terminalSafe(QStringView(u"a\0b", 3)), QStringLiteral("a\\x00b"));
}

TEST(TerminalText, WidthCountsWideCharactersTwiceAndMarksNotAtAll)
{
    EXPECT_EQ(displayWidth(u"abc"), 3);
    EXPECT_EQ(displayWidth(u"电池"), 4);
    EXPECT_EQ(displayWidth(u"배터리"), 6);
    // Two code units, but the accent is drawn over the e and adds no column.
    EXPECT_EQ(displayWidth(u"e\x0301"), 1);
    EXPECT_EQ(displayWidth(u"😀"), 2);
}

TEST(TerminalText, FitsTextToItsColumnWithAnEllipsis)
{
    // The ellipsis takes one column: 10 leaves 9 for text, hence Contoso B. A middle cut gives the
    // head a third of the rest: 23 leaves 22, split 7 and 15.
    const struct {
        const char16_t* in;
        qsizetype width;
        CutAt cut;
        const char16_t* out;
    } cases[] = {
        {u"Contoso Book 14", 20, CutAt::end, u"Contoso Book 14"},
        {u"Contoso Book 14", 15, CutAt::end, u"Contoso Book 14"},
        {u"Contoso Book 14", 10, CutAt::end, u"Contoso B…"},
        {u"/srv/fleet/2026/december/laptop-0007.xml", 23, CutAt::middle, u"/srv/fl…laptop-0007.xml"},
        {u"/srv/fleet/2026/december/laptop-0007.xml", 13, CutAt::middle, u"/srv…0007.xml"},
        {u"电池电池电池", 7, CutAt::end, u"电池电…"}, // a wide character never straddles the edge
        {u"电池电池电池", 8, CutAt::middle, u"电…电池"},
        {u"abc", 1, CutAt::end, u"…"},
        {u"abc", 0, CutAt::end, u""},
    };
    for (const auto& c : cases) {
        const QString in = QString::fromUtf16(c.in);
        SCOPED_TRACE(in.toStdString() + " in " + std::to_string(c.width));
        const QString out = fitToWidth(in, c.width, c.cut);
        EXPECT_EQ(out, QString::fromUtf16(c.out));
        // Not an equality, because wide characters can leave a column unused: cut in the middle at
        // 8, the result is 2 + 1 + 4 = 7 columns.
        EXPECT_LE(displayWidth(out), c.width);
    }
}

// The help's line breaker: at spaces, and between wide characters as Chinese and Japanese allow, never
// before closing punctuation nor after an opening bracket.
TEST(TerminalText, LinesBreakAtSpacesAndBetweenWideCharactersKeepingPunctuationWithItsWord)
{
    // Indents count towards the width, and each output line ends with a newline, the last one too.
    // At width 16 the eight characters before the full stop would fill the line exactly, but the
    // stop would then start the next, so the break moves back one character.
    const struct {
        const char* story;
        const char16_t* in;
        qsizetype width;
        qsizetype firstIndent;
        qsizetype indent;
        const char16_t* out;
    } cases[] = {
        {"at spaces", u"one two three four", 9, 0, 0, u"one two\nthree\nfour\n"},
        {"indented, the first line less", u"one two three", 9, 2, 4, u"  one two\n    three\n"},
        {"a word longer than the line stays whole", u"a verylongword b", 5, 0, 0, u"a\nverylongword\nb\n"},
        {"a newline starts a line", u"one\ntwo", 80, 0, 0, u"one\ntwo\n"},
        {"between wide characters", u"これはテストです。", 10, 0, 0, u"これはテス\nトです。\n"},
        {"a full stop never starts a line", u"これはテストです。", 16, 0, 0, u"これはテストで\nす。\n"},
        {"an opening bracket never ends one", u"はい「テスト」です", 6, 0, 0, u"はい\n「テス\nト」で\nす\n"},
        {"nor does a small kana start one", u"ファイルです", 4, 0, 0, u"ファ\nイル\nです\n"},
        // Korean, wide as it is, breaks at its spaces: "읽습니|다" split a word.
        {"Korean at its spaces", u"보고서를 읽습니다 그리고 씁니다", 14, 0, 0,
         u"보고서를\n읽습니다\n그리고 씁니다\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        EXPECT_EQ(wrapToWidth(QStringView(c.in), c.width, c.firstIndent, c.indent),
                  QString::fromUtf16(c.out));
    }
}

} // namespace
