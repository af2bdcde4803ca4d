#include "logic/parser/battery_report_parser.h"

#include "logic/parser/html_sniff.h"
#include "logic/parser/markup_guard.h"
#include "logic/parser/report_decoder.h"
#include "logic/parser/report_walk.h"

#include <array>
#include <string>

namespace ampora {
namespace {

[[nodiscard]] ReportBoundError guardError(const MarkupGuard& guard)
{
    const std::optional<std::size_t> line = guard.errorLine();
    return line ? ReportBoundError(guard.errorBound(), guard.errorLimit(), guard.errorWords(),
                                   static_cast<long long>(*line))
                : ReportBoundError(guard.errorBound(), guard.errorLimit(), guard.error());
}

} // namespace

BatteryReportData parseBatteryReportXml(QStringView text, ReportRoot root)
{
    initLibxml();
    const QByteArray utf8 = toWellFormedUtf8(text);
    const std::string_view all(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    MarkupGuard guard;
    if (!guard.feed(all)) {
        throw guardError(guard);
    }
    const std::string head(all.substr(0, kHeadBytes));
    ReportWalk walk(head, root);
    walk.feed(all);
    return walk.finish();
}

BatteryReportData parseBatteryReportStream(QIODevice& device, ReportRoot root)
{
    initLibxml();
    ReportByteDecoder decoder;
    MarkupGuard guard;
    std::string head; // the first decoded text, for the HTML check
    ReportWalk walk(head, root);
    std::array<char, ReportWalk::kPieceBytes> chunk; // NOLINT: filled by every read before use
    std::string buffer;
    buffer.reserve(3 *
                   ReportWalk::kPieceBytes); // UTF-16 grows by half in UTF-8, and a held sequence may precede
    bool more = true;
    while (more) {
        buffer.clear();
        const qint64 n = device.read(chunk.data(), chunk.size());
        if (n < 0) {
            throw ReportReadError(device.errorString().toStdString());
        }
        if (n == 0) {
            decoder.finish(buffer);
            more = false;
        } else {
            decoder.feed(std::string_view(chunk.data(), static_cast<std::size_t>(n)), buffer);
        }
        if (head.size() < kHeadBytes) {
            head.append(buffer, 0, kHeadBytes - head.size());
        }
        if (!guard.feed(buffer)) {
            throw guardError(guard); // libxml2 never sees the refused text
        }
        if (!walk.feed(buffer)) {
            break; // the error is known; what follows cannot change it
        }
    }
    return walk.finish();
}

} // namespace ampora
