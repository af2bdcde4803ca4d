/*
 * Checks that report bytes become the same text whether they are decoded whole or fed in pieces. A
 * table pairs raw bytes with the expected text; its cases go through decodeReportBytes and then
 * through ReportByteDecoder in chunks of 1, 2, 3 and 64 bytes. The streaming path yields UTF-8,
 * which is turned back into a QString so both can be compared. The second test covers an input on
 * which the two paths differ by design.
 */
#include "logic/parser/report_decoder.h"
#include "test_support.h"

#include <QStringDecoder>

using namespace ampora;

namespace {

// Takes ints because a constant such as 0xFF does not fit a signed char, and a braced list of
// chars would reject it as narrowing.
[[nodiscard]] QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (const int v : list) {
        b.append(static_cast<char>(v));
    }
    return b;
}

[[nodiscard]] QString streamed(const QByteArray& input, std::size_t chunk)
{
    ReportByteDecoder decoder;
    std::string out;
    // The chunk must be above zero or the loop would not advance. Seven bytes in chunks of 3 are
    // fed as 3, 3 and 1.
    for (qsizetype i = 0; i < input.size(); i += static_cast<qsizetype>(chunk)) {
        decoder.feed(
            std::string_view(input.constData() + i,
                             std::min<std::size_t>(chunk, static_cast<std::size_t>(input.size() - i))),
            out);
    }
    // A sequence cut off by the end, such as the closing 0xC3 in one case, can be settled only
    // now: feed cannot know that no more bytes follow.
    decoder.finish(out);
    // As libxml2 takes it: a mark left in the text is a character.
    QStringDecoder toText(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return toText(QByteArrayView(out.data(), static_cast<qsizetype>(out.size())));
}

struct DecodeCase {
    const char* name;
    QByteArray input;
    QString expected;
};

TEST(ReportDecoder, ChoosesTheEncodingByByteOrderMark)
{
    const QString fffd(QChar(0xFFFD));
    const DecodeCase cases[] = {
        {"utf-16le, odd last byte dropped", bytes({0xFF, 0xFE, 'h', 0, 0xE9, 0, 'x'}),
         QStringLiteral("h\u00E9")},
        {"utf-16be", bytes({0xFE, 0xFF, 0, 'h', 0x4E, 0x2D}), QStringLiteral("h\u4E2D")},
        {"utf-16le surrogate pair", bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x0B, 0xDD}),
         QStringLiteral("\U0001F50B")},
        {"utf-8 mark removed", bytes({0xEF, 0xBB, 0xBF, 'o', 'k'}), QStringLiteral("ok")},
        {"second utf-8 mark is text", bytes({0xEF, 0xBB, 0xBF, 0xEF, 0xBB, 0xBF, 'o', 'k'}),
         QStringLiteral("\uFEFFok")},
        {"utf-8 mark then bad bytes", bytes({0xEF, 0xBB, 0xBF, 'a', 0xFF, 'b', 0xC3}),
         QStringLiteral("a") + fffd + QStringLiteral("b") + fffd},
        {"truncated three-byte sequence is one replacement", bytes({'a', 0xE2, 0x82, 'b'}),
         QStringLiteral("a") + fffd + QStringLiteral("b")},
        {"encoded surrogate is not UTF-8", bytes({0xED, 0xA0, 0x80}), fffd + fffd + fffd},
        {"no mark: plain utf-8", QByteArray("caf\xC3\xA9"), QStringLiteral("caf\u00E9")},
        {"bare utf-16 mark", bytes({0xFF, 0xFE}), QString()},
        {"single byte", bytes({'x'}), QStringLiteral("x")},
        {"empty", QByteArray(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeReportBytes(c.input), c.expected);
        // The streaming decoder agrees however the bytes are split.
        for (const std::size_t chunk : {1u, 2u, 3u, 64u}) {
            EXPECT_EQ(streamed(c.input, chunk), c.expected) << "chunk " << chunk;
        }
    }
}

TEST(ReportDecoder, Utf16KeepsUnpairedSurrogatesInTextButStreamsThemAsReplacement)
{
    // Little-endian 00 D8 is 0xD800, a high surrogate, and the 'a' after it is no low half.
    const QByteArray lone = bytes({0xFF, 0xFE, 0x00, 0xD8, 'a', 0});
    const QString text = decodeReportBytes(lone);
    ASSERT_EQ(text.size(), 2);
    EXPECT_EQ(text[0].unicode(), 0xD800);
    // UTF-8 cannot carry a lone surrogate, so the stream that feeds the XML reader replaces it.
    EXPECT_EQ(streamed(lone, 64), QString(QChar(0xFFFD)) + QStringLiteral("a"));
}

} // namespace
