#include "logic/parser/report_decoder.h"

#include <QStringDecoder>
#include <cstdint>
#include <cstring>

namespace ampora {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Expects a code point that is not a surrogate; putUnit() filters those out. U+20AC takes the
// three-byte branch: 0xE0 | 2, 0x80 | 2, 0x80 | 0x2C, giving E2 82 AC.
void appendUtf8(char32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence a lead byte opens (0 for a byte that never leads),
// and the range its second byte must fall in.
struct LeadInfo {
    int length;
    std::uint8_t low;
    std::uint8_t high;
};

// The narrowed second-byte ranges reject overlong forms (after E0 and F0), encoded surrogates
// (after ED) and values above U+10FFFF (after F4). ED has to be tested before the E1 to EF range,
// which contains it. C0, C1 and F5 upwards never lead.
constexpr LeadInfo leadInfo(std::uint8_t b)
{
    if (b >= 0xC2 && b <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (b == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (b == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (b >= 0xE1 && b <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (b == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (b >= 0xF1 && b <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (b == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

} // namespace

// Appends to out and never clears it. Output may lag behind input, since an undecided start or an
// incomplete character is held back.
void ReportByteDecoder::feed(std::string_view bytes, std::string& out)
{
    if (mode_ != Mode::detect) {
        decode(bytes, out);
        return;
    }
    held_.append(bytes);
    if (held_.size() < 3) {
        return; // A two-byte UTF-16 mark is decided in finish() if nothing follows.
    }
    std::string start;
    // held_ must be empty before decode() runs, because both decoders put its content in front of
    // their input and the opening bytes would be decoded twice.
    start.swap(held_);
    std::string_view rest = start;
    const auto b0 = static_cast<std::uint8_t>(rest[0]);
    const auto b1 = static_cast<std::uint8_t>(rest[1]);
    if (b0 == 0xFF && b1 == 0xFE) {
        mode_ = Mode::utf16le;
        rest.remove_prefix(2);
    } else if (b0 == 0xFE && b1 == 0xFF) {
        mode_ = Mode::utf16be;
        rest.remove_prefix(2);
    } else {
        mode_ = Mode::utf8;
        if (rest.starts_with("\xEF\xBB\xBF")) {
            rest.remove_prefix(3);
        }
    }
    decode(rest, out);
}

// Input shorter than three bytes is decoded only here. mode_ is not set back to detect, so use a
// new decoder for another report.
void ReportByteDecoder::finish(std::string& out)
{
    if (mode_ == Mode::detect) {
        std::string start;
        start.swap(held_);
        if (start.size() == 2 && (start == "\xFF\xFE" || start == "\xFE\xFF")) {
            return; // A bare mark: empty text.
        }
        mode_ = Mode::utf8;
        decode(start, out);
    }
    if (mode_ == Mode::utf8 && !held_.empty()) {
        // One U+FFFD stands for the whole held prefix, whether it is one byte or three.
        out += kReplacement; // The stream ended inside a sequence.
    }
    if (highSurrogate_ != 0) {
        out += kReplacement;
    }
    held_.clear();
    highSurrogate_ = 0;
}

void ReportByteDecoder::decode(std::string_view bytes, std::string& out)
{
    if (mode_ == Mode::utf8) {
        decodeUtf8(bytes, out);
    } else {
        decodeUtf16(bytes, out);
    }
}

void ReportByteDecoder::decodeUtf8(std::string_view bytes, std::string& out)
{
    // bytes may be redirected to view joined, which therefore has to live until the function
    // returns.
    std::string joined;
    if (!held_.empty()) {
        joined = held_ + std::string(bytes);
        held_.clear();
        bytes = joined;
    }
    out.reserve(out.size() + bytes.size());
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        // Copy runs of ASCII in one go: reports are almost all ASCII.
        std::size_t j = i;
        // Tests eight bytes at once: a byte outside ASCII has its top bit set, which the mask
        // picks out. memcpy allows a read at any alignment. On a hit j stays at the start of the
        // word, and the byte loop below finds the exact spot.
        for (std::uint64_t word = 0; j + sizeof word <= n; j += sizeof word) {
            std::memcpy(&word, p + j, sizeof word);
            if ((word & 0x8080808080808080u) != 0) {
                break;
            }
        }
        while (j < n && p[j] < 0x80) {
            ++j;
        }
        out.append(bytes.data() + i, j - i);
        i = j;
        if (i == n) {
            break;
        }
        const LeadInfo lead = leadInfo(p[i]);
        if (lead.length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // Longest well-formed prefix of the sequence (its maximal subpart).
        std::size_t k = 1;
        // For E2 82 41 this stops at k = 2, since 41 is no continuation byte: one U+FFFD replaces
        // E2 82, and 41 is read afresh as "A". The same E2 82 at the end of the input is held
        // instead, and a following AC completes it.
        while (k < static_cast<std::size_t>(lead.length) && i + k < n) {
            const std::uint8_t low = k == 1 ? lead.low : 0x80;
            const std::uint8_t high = k == 1 ? lead.high : 0xBF;
            if (p[i + k] < low || p[i + k] > high) {
                break;
            }
            ++k;
        }
        if (k == static_cast<std::size_t>(lead.length)) {
            out.append(bytes.data() + i, k);
        } else if (i + k == n) {
            held_.assign(bytes.data() + i, k); // May complete with the next feed.
        } else {
            out += kReplacement;
        }
        i += k;
    }
}

void ReportByteDecoder::decodeUtf16(std::string_view bytes, std::string& out)
{
    std::size_t i = 0;
    // The previous piece ended in mid-unit, so its byte pairs with the first one here and the loop
    // starts at 1. An empty piece leaves the byte held.
    if (!held_.empty()) {
        if (bytes.empty()) {
            return;
        }
        const char pair[2] = {held_[0], bytes[0]};
        held_.clear();
        const auto a = static_cast<std::uint8_t>(pair[0]);
        const auto b = static_cast<std::uint8_t>(pair[1]);
        putUnit(static_cast<char16_t>(mode_ == Mode::utf16le ? (b << 8 | a) : (a << 8 | b)), out);
        i = 1;
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    for (; i + 1 < bytes.size(); i += 2) {
        const auto unit = mode_ == Mode::utf16le ? (p[i + 1] << 8 | p[i]) : (p[i] << 8 | p[i + 1]);
        putUnit(static_cast<char16_t>(unit), out);
    }
    if (i < bytes.size()) {
        held_.assign(1, bytes[i]);
    }
}

// Joins surrogate pairs, even across feeds, since the high half waits in highSurrogate_, where 0
// means none. D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
void ReportByteDecoder::putUnit(char16_t unit, std::string& out)
{
    if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_ != 0) {
        appendUtf8(0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00), out);
        highSurrogate_ = 0;
        return;
    }
    // The waiting high half got no partner and becomes U+FFFD; the current unit is then judged on
    // its own and may itself be a new high half.
    if (highSurrogate_ != 0) {
        out += kReplacement;
        highSurrogate_ = 0;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        highSurrogate_ = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
        out += kReplacement;
    } else {
        appendUtf8(unit, out);
    }
}

QString decodeReportBytes(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto n = static_cast<std::size_t>(bytes.size());
    const bool le = n >= 2 && p[0] == 0xFF && p[1] == 0xFE;
    const bool be = n >= 2 && p[0] == 0xFE && p[1] == 0xFF;
    if (le || be) {
        // Code units are kept as they are, unpaired surrogates and NUL included.
        QString text;
        text.reserve(static_cast<qsizetype>((n - 2) / 2));
        for (std::size_t i = 2; i + 1 < n; i += 2) {
            text += QChar(static_cast<char16_t>(le ? (p[i + 1] << 8 | p[i]) : (p[i] << 8 | p[i + 1])));
        }
        return text;
    }
    std::string utf8;
    ReportByteDecoder decoder;
    decoder.feed(std::string_view(bytes.data(), n), utf8);
    decoder.finish(utf8);
    // The file's own mark is gone; a second one is text, as the streaming reader hands it to libxml2
    // (QString::fromUtf8 would drop it too, and only this reader would take a twice-marked file).
    QStringDecoder toText(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return toText(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QByteArray toWellFormedUtf8(QStringView text)
{
    QString repaired;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool paired = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (!paired && c.isSurrogate()) {
            if (repaired.isNull()) {
                repaired = text.toString();
            }
            repaired[i] = QChar(0xFFFD);
        } else if (paired) {
            ++i;
        }
    }
    return repaired.isNull() ? text.toUtf8() : repaired.toUtf8();
}

} // namespace ampora
