#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace ampora {

// Turns report bytes, chosen by byte-order mark, into text. Never fails: malformed UTF-8 becomes
// U+FFFD and a dangling UTF-16 byte is dropped.
[[nodiscard]] QString decodeReportBytes(QByteArrayView bytes);

// UTF-8 with every unpaired surrogate as U+FFFD, as the streaming decoder writes it: Qt writes '?' there,
// which would end a name where U+FFFD continues it, so the two readers would disagree about the same report.
[[nodiscard]] QByteArray toWellFormedUtf8(QStringView text);

// The same decoding as a stream that yields well-formed UTF-8, so that arbitrarily large reports are
// decoded in constant memory. Unpaired UTF-16 surrogates, which UTF-8 cannot carry, become U+FFFD.
class ReportByteDecoder {
public:
    void feed(std::string_view bytes, std::string& out);
    // Ends the stream: a truncated UTF-8 sequence becomes U+FFFD, an odd UTF-16 byte is dropped.
    void finish(std::string& out);

private:
    enum class Mode { detect, utf8, utf16le, utf16be };

    void decode(std::string_view bytes, std::string& out);
    void decodeUtf8(std::string_view bytes, std::string& out);
    void decodeUtf16(std::string_view bytes, std::string& out);
    void putUnit(char16_t unit, std::string& out);

    Mode mode_ = Mode::detect;
    std::string held_; // bytes kept back until the next feed: a possible mark or a split sequence
    char16_t highSurrogate_ = 0;
};

} // namespace ampora
