/*
 * Reads a battery report by streaming a device through a small watching wrapper into the XML
 * parser. The parser's exceptions are turned into ReportReadFailure values that carry a kind and,
 * where known, a place in the file. What the wrapper noticed on the way decides whether a format
 * error is told as an empty file, as something that is no report, or as malformed XML. The file
 * variant adds the path to errors of opening and reading, which the device variant cannot know.
 */
#include "logic/report/report_file.h"

#include "logic/parser/battery_report_parser.h"
#include "logic/report/battery_report_service.h"

#include <QDir>
#include <QFile>
#include <array>

namespace ampora {
namespace {

[[noreturn]] void throwUnreadableFile(const QString& path, const QString& reason)
{
    throw unreadableAt(QDir::toNativeSeparators(path), reason);
}

// Passes a device's bytes through and notes whether any of them is content, so that an empty file can
// be told from a malformed one without holding it.
class ContentWatch final : public QIODevice {
public:
    // Only a reference is kept, so the source must outlive the watch and must already be open for
    // reading.
    explicit ContentWatch(QIODevice& source) : source_(source) {}

    [[nodiscard]] bool sawContent() const { return content_; }
    // Whether the content began as markup does, with "<": random bytes or plain text never do.
    [[nodiscard]] bool beganAsMarkup() const { return markup_; }
    // Sequential, because bytes are counted in the order they pass and a seek would upset that
    // count.
    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = source_.read(data, maxSize);
        if (n < 0) {
            // Handed on so that a reader of the watch finds the source's own reason for the
            // failure.
            setErrorString(source_.errorString());
            return -1;
        }
        // Stops looking at the first content byte, so the rest of a long report passes unexamined.
        // seen_ runs on across calls, which lets a byte-order mark be split between two reads.
        for (qint64 i = 0; i < n && !content_; ++i, ++seen_) {
            const auto byte = static_cast<unsigned char>(data[i]);
            if (seen_ < 3) {
                head_[static_cast<std::size_t>(seen_)] = byte;
            }
            // NUL too: the white space of a UTF-16 file.
            const bool space = byte == 0 || byte == '\t' || byte == '\n' || byte == '\r' || byte == ' ';
            // A byte among the first three is no content while everything so far could still be a
            // mark. For EF BB BF 3C the first three are passed over and 3C, "<", sets both flags;
            // for EF 41 the 41 fits no mark and counts as content that is not markup.
            content_ = !space && !(seen_ < 3 && startsAsByteOrderMark(seen_ + 1));
            markup_ = content_ && byte == '<';
        }
        return n;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    [[nodiscard]] bool startsAsByteOrderMark(qint64 length) const
    {
        static constexpr std::array<std::array<unsigned char, 3>, 3> marks{
            {{0xEF, 0xBB, 0xBF}, {0xFF, 0xFE, 0}, {0xFE, 0xFF, 0}}};
        for (const auto& mark : marks) {
            // Two-byte marks are padded with 0, so a zero third byte means length 2. With FF FE 3C
            // the third byte is therefore beyond the mark and gets judged as content.
            const qint64 markLength = mark[2] == 0 ? 2 : 3;
            bool same = length <= markLength;
            for (qint64 i = 0; same && i < length; ++i) {
                same = head_[static_cast<std::size_t>(i)] == mark[static_cast<std::size_t>(i)];
            }
            if (same) {
                return true;
            }
        }
        return false;
    }

    QIODevice& source_;
    std::array<unsigned char, 3> head_{};
    qint64 seen_ = 0;
    bool content_ = false;
    bool markup_ = false;
};

[[nodiscard]] ReadFailure::Kind kindOf(ReportBound bound)
{
    // There is no default, so a compiler that checks switches can point out a bound added later
    // without a kind.
    switch (bound) {
    case ReportBound::attributes:
        return ReadFailure::Kind::tooManyAttributes;
    case ReportBound::declarationParts:
        return ReadFailure::Kind::tooManyDeclarationParts;
    case ReportBound::batteries:
        return ReadFailure::Kind::tooManyBatteries;
    case ReportBound::batteryTextMiB:
        break;
    }
    return ReadFailure::Kind::tooMuchBatteryText;
}

[[nodiscard]] ReadFailure boundFailure(const ReportBoundError& e)
{
    ReadFailure failure = ReadFailure::of(kindOf(e.bound()));
    failure.line = e.line();
    failure.limit = e.limit();
    return failure;
}

} // namespace

BatteryReportData readBatteryReport(QIODevice& device, ReportRoot root)
{
    ContentWatch watch(device);
    // Unbuffered, so QIODevice keeps no second buffer between the parser and the source.
    watch.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Exceptions other than the three caught here pass through unchanged, a failing device's
    // ReportReadError among them.
    try {
        return parseBatteryReportStream(watch, root);
    } catch (const HtmlReportError& e) {
        throw ReportReadFailure(ReadFailure::of(ReadFailure::Kind::htmlReport),
                                QString::fromStdString(e.what()));
    } catch (const NotBatteryReportError& e) {
        throw ReportReadFailure(ReadFailure::of(ReadFailure::Kind::notAReport),
                                QString::fromStdString(e.what()));
    } catch (const XmlFormatError& e) {
        // The reader's own words for an empty file ("Extra content at the end…") would mislead.
        if (!watch.sawContent()) {
            throw ReportReadFailure(ReadFailure::of(ReadFailure::Kind::emptyFile),
                                    QStringLiteral("empty file"));
        }
        // Nor would "Document is empty" for bytes that were never XML at all.
        if (!watch.beganAsMarkup()) {
            throw ReportReadFailure(ReadFailure::of(ReadFailure::Kind::notAReport),
                                    QStringLiteral("not a battery report"));
        }
        ReadFailure failure =
            ReadFailure::of(ReadFailure::Kind::malformed, QString::fromStdString(e.detail()));
        failure.line = e.line();
        failure.column = e.column();
        // An exceeded bound also arrives as a format error. Its failure replaces the one just
        // filled in, so it keeps the line and gains the limit but has no column or detail.
        if (const auto* bound = dynamic_cast<const ReportBoundError*>(&e)) {
            failure = boundFailure(*bound);
        }
        throw ReportReadFailure(std::move(failure),
                                QStringLiteral("unreadable report: ") + QString::fromStdString(e.what()));
    }
}

BatteryReportData readBatteryReportFile(const QString& path, ReportRoot root)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throwUnreadableFile(path, file.errorString());
    }
    try {
        return readBatteryReport(file, root);
    } catch (const ReportReadError& e) {
        throwUnreadableFile(path, QString::fromStdString(e.what()));
    }
}

} // namespace ampora
