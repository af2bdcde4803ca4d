#include "logic/parser/battery_report_parser.h"

#include "logic/parser/markup_guard.h"
#include "logic/parser/report_decoder.h"
#include "logic/parser/report_history.h"

#include <QBuffer>
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <libxml/parser.h>
#include <libxml/xmlreader.h>
#include <limits>
#include <memory>
#include <string>

namespace ampora {
namespace {

// Strict, offline and without entity substitution: predefined entities and character references
// are still resolved, external ones are never fetched, and nesting stays within libxml2's limit.
constexpr int kReaderOptions =
    XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Nothing outside the report is ever read, whatever the document declares.
xmlParserInputPtr refuseExternalEntity(const char*, const char*, xmlParserCtxtPtr)
{
    return nullptr;
}

void initLibxml()
{
    static const bool once = [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseExternalEntity);
        return true;
    }();
    (void)once;
}

// Bounds that no real report comes near; they keep memory flat on a hostile file.
constexpr std::size_t kMaxBatteries = 4096;
constexpr std::size_t kMaxFieldBytes = 64 * 1024;
// All collected text together: one text node may belong to every field still open around it.
constexpr std::size_t kMaxHeldBytes = 4 * 1024 * 1024;

enum Field {
    kId,
    kManufacturer,
    kSerialNumber,
    kChemistry,
    kDesignCapacity,
    kFullChargeCapacity,
    kCycleCount,
    kManufactureDate,
    kRelativeCapacity,
    kFieldCount
};

constexpr std::array<const char*, kFieldCount> kFieldNames = {
    "Id",         "Manufacturer",    "SerialNumber",     "Chemistry", "DesignCapacity", "FullChargeCapacity",
    "CycleCount", "ManufactureDate", "RelativeCapacity",
};

// The report's own facts, each from the first element of its name anywhere in the report.
enum ReportField {
    kProductName,
    kComputerName,
    kSystemManufacturer,
    kScanTime,
    kLocalScanTime,
    kReportGuid,
    kReportFieldCount
};

constexpr std::array<const char*, kReportFieldCount> kReportFieldNames = {
    "SystemProductName", "ComputerName", "SystemManufacturer", "ScanTime", "LocalScanTime", "ReportGuid",
};

struct PendingBattery {
    // Text of the first direct child of each name; absent when there was none.
    std::array<std::optional<std::string>, kFieldCount> fields;
};

// Where the history lies: BatteryReport/History/HistoryEntry.
enum class Place { other, report, history };

struct Frame {
    Place place = Place::other;
    bool isBattery = false;
    std::size_t battery = 0;
    int collectors = 0; // collectors this element opened
};

[[nodiscard]] bool isTrimmed(QChar c)
{
    return c.isSpace() || c == QChar(0xFEFF);
}

[[nodiscard]] std::optional<QString> trimmedText(const std::optional<std::string>& raw)
{
    if (!raw) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(*raw);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin])) {
        ++begin;
    }
    while (end > begin && isTrimmed(text[end - 1])) {
        --end;
    }
    if (begin == end) {
        return std::nullopt;
    }
    return text.mid(begin, end - begin);
}

// Keeps the ASCII digits only; absent when none are left or the number leaves the 64-bit range.
[[nodiscard]] std::optional<std::int64_t> digitsValue(const std::optional<std::string>& raw)
{
    const auto text = trimmedText(raw);
    if (!text) {
        return std::nullopt;
    }
    bool any = false;
    std::uint64_t value = 0;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    for (const QChar c : *text) {
        if (c < u'0' || c > u'9') {
            continue;
        }
        any = true;
        const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
        if (value > (kMax - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    if (!any) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

// The first text of the document, as much as the HTML check needs.
constexpr std::size_t kHeadBytes = 1024;

[[nodiscard]] char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

[[nodiscard]] bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(),
                                                      [](char p, char t) { return p == lowerAscii(t); });
}

// An HTML page, powercfg's own or one a browser saved: its first markup after the XML declaration, comments
// and spaces is an html doctype or an html element, however it is spelt. HTML is rarely well-formed XML, so
// the reader fails before it reaches the element; the document's head decides instead.
[[nodiscard]] bool looksLikeHtml(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3); // the whole-text reader's byte-order mark; the stream's decoder drops it
    }
    while (true) {
        const std::size_t next = text.find_first_not_of(" \t\r\n");
        if (next == std::string_view::npos) {
            return false;
        }
        text.remove_prefix(next);
        std::string_view close;
        if (text.starts_with("<?")) {
            close = "?>";
        } else if (text.starts_with("<!--")) {
            close = "-->";
        } else {
            break;
        }
        const std::size_t end = text.find(close);
        if (end == std::string_view::npos) {
            return false;
        }
        text.remove_prefix(end + close.size());
    }
    for (const std::string_view start : {std::string_view("<!doctype html"), std::string_view("<html")}) {
        if (startsWithNoCase(text, start)) {
            const std::string_view rest = text.substr(start.size());
            return rest.empty() || std::string_view(" \t\r\n>/").find(rest.front()) != std::string_view::npos;
        }
    }
    return false;
}

constexpr const char* kHtmlReportMessage = "this is the HTML report; save it with /xml";

// ScanTime is UTC, though written without a zone; LocalScanTime, the fallback, is the machine's clock time.
[[nodiscard]] std::optional<QString> scanTime(const std::optional<QString>& utc,
                                              const std::optional<QString>& local)
{
    if (utc) {
        QDateTime time = QDateTime::fromString(*utc, Qt::ISODateWithMs);
        if (time.isValid()) {
            if (time.timeSpec() == Qt::LocalTime) {
                time.setTimeSpec(Qt::UTC); // a zone-less ScanTime is UTC
            }
            return time.toUTC().toString(Qt::ISODate);
        }
    }
    if (local) {
        const QDateTime time = QDateTime::fromString(*local, Qt::ISODateWithMs);
        if (time.isValid()) {
            return time.toString(Qt::ISODate);
        }
    }
    return std::nullopt;
}

struct ReaderDeleter {
    void operator()(xmlTextReaderPtr r) const { xmlFreeTextReader(r); }
};
using Reader = std::unique_ptr<xmlTextReader, ReaderDeleter>;

struct ErrorSink {
    std::string message;
    bool fatal = false;
};

struct HistoryEntry {
    std::optional<CapacitySample> sample;
    bool batteryChanged = false;
};

// One history entry's attributes, read where the reader stands; it is left on the element.
[[nodiscard]] HistoryEntry readHistoryEntry(xmlTextReaderPtr reader)
{
    enum { kEnd, kDesign, kFull, kCycles, kChanged, kCount };
    constexpr std::array<const char*, kCount> kNames = {"EndDate", "DesignCapacity", "FullChargeCapacity",
                                                        "CycleCount", "BatteryChanged"};
    // A sane value is a few dozen bytes; a longer one is cut so that it fails to parse. Fixed buffers: a
    // long history has thousands of entries, and none of them needs the heap.
    constexpr std::size_t kKept = 128;
    std::array<std::array<char, kKept>, kCount> buffers{};
    std::array<std::string_view, kCount> values{};
    while (xmlTextReaderMoveToNextAttribute(reader) == 1) {
        const char* name = reinterpret_cast<const char*>(xmlTextReaderConstLocalName(reader));
        if (name == nullptr) {
            continue;
        }
        for (std::size_t i = 0; i < kCount; ++i) {
            // The first letter settles most of the fourteen attributes an entry has.
            if (name[0] != kNames[i][0] || std::strcmp(name, kNames[i]) != 0) {
                continue;
            }
            // Only the values used are fetched: the reader may have to assemble one.
            if (const char* value = reinterpret_cast<const char*>(xmlTextReaderConstValue(reader))) {
                const std::size_t n = ::strnlen(value, kKept);
                std::memcpy(buffers[i].data(), value, n);
                values[i] = std::string_view(buffers[i].data(), n);
            }
            break;
        }
    }
    xmlTextReaderMoveToElement(reader);
    return {historySample(HistoryEntryText{values[kEnd], values[kDesign], values[kFull], values[kCycles]}),
            values[kChanged] == "1"};
}

void collectError(void* arg, xmlErrorPtr error)
{
    auto* sink = static_cast<ErrorSink*>(arg);
    if (error == nullptr || error->level < XML_ERR_ERROR || (sink->fatal && error->level != XML_ERR_FATAL)) {
        return;
    }
    if (!sink->message.empty() && sink->fatal) {
        return; // The first fatal error explains the failure; later ones follow from it.
    }
    std::string text = error->message != nullptr ? error->message : "malformed document";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    sink->message =
        "line " + std::to_string(error->line) + ", column " + std::to_string(error->int2) + ": " + text;
    sink->fatal = error->level == XML_ERR_FATAL;
}

// `head` holds the document's first text once the reader has read it.
BatteryReportData walk(xmlTextReaderPtr reader, const std::function<void()>& checkSource,
                       const std::string& head)
{
    ErrorSink errors;
    xmlTextReaderSetStructuredErrorHandler(reader, collectError, &errors);

    std::deque<PendingBattery> batteries; // deque: collectors point into it while it grows
    std::vector<Frame> stack;
    std::vector<std::string*> collectors;
    std::array<std::optional<std::string>, kReportFieldCount> reportFields;
    std::size_t held = 0; // bytes in every collector together
    ReportHistoryCollector history;

    const auto endElement = [&] {
        collectors.resize(collectors.size() - static_cast<std::size_t>(stack.back().collectors));
        stack.pop_back();
    };

    int status = 0;
    while ((status = xmlTextReaderRead(reader)) == 1) {
        switch (xmlTextReaderNodeType(reader)) {
        case XML_READER_TYPE_ELEMENT: {
            const char* name = reinterpret_cast<const char*>(xmlTextReaderConstName(reader));
            Frame frame;
            if (!stack.empty() && stack.back().isBattery) {
                auto& parent = batteries[stack.back().battery];
                for (std::size_t f = 0; f < kFieldCount; ++f) {
                    if (std::strcmp(name, kFieldNames[f]) == 0 && !parent.fields[f]) {
                        collectors.push_back(&parent.fields[f].emplace());
                        ++frame.collectors;
                        break;
                    }
                }
            }
            if (stack.empty() && looksLikeHtml(head)) {
                throw HtmlReportError(kHtmlReportMessage); // well-formed XHTML reaches its root
            }
            for (std::size_t f = 0; f < kReportFieldCount; ++f) {
                if (!reportFields[f] && std::strcmp(name, kReportFieldNames[f]) == 0) {
                    collectors.push_back(&reportFields[f].emplace());
                    ++frame.collectors;
                    break;
                }
            }
            if (stack.empty() && std::strcmp(name, "BatteryReport") == 0) {
                frame.place = Place::report;
            } else if (stack.size() == 1 && stack[0].place == Place::report &&
                       std::strcmp(name, "History") == 0) {
                frame.place = Place::history;
            } else if (stack.size() == 2 && stack[1].place == Place::history &&
                       std::strcmp(name, "HistoryEntry") == 0) {
                const HistoryEntry entry = readHistoryEntry(reader);
                if (entry.batteryChanged) {
                    history.batteryChanged();
                }
                if (entry.sample) {
                    history.add(*entry.sample);
                }
            }
            if (std::strcmp(name, "Battery") == 0) {
                if (batteries.size() == kMaxBatteries) {
                    throw XmlFormatError("more than " + std::to_string(kMaxBatteries) +
                                         " Battery elements; this is not a battery report");
                }
                frame.isBattery = true;
                frame.battery = batteries.size();
                batteries.emplace_back();
            }
            stack.push_back(frame);
            if (xmlTextReaderIsEmptyElement(reader) == 1) {
                endElement();
            }
            break;
        }
        case XML_READER_TYPE_END_ELEMENT:
            if (!stack.empty()) {
                endElement();
            }
            break;
        case XML_READER_TYPE_TEXT:
        case XML_READER_TYPE_CDATA:
        case XML_READER_TYPE_WHITESPACE:
        case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
            if (!collectors.empty()) {
                const char* value = reinterpret_cast<const char*>(xmlTextReaderConstValue(reader));
                const std::string_view text = value != nullptr ? value : "";
                for (std::string* c : collectors) {
                    const std::string_view kept =
                        text.substr(0, kMaxFieldBytes - std::min(kMaxFieldBytes, c->size()));
                    held += kept.size();
                    if (held > kMaxHeldBytes) {
                        throw XmlFormatError("more than " + std::to_string(kMaxHeldBytes / (1024 * 1024)) +
                                             " MiB of battery text; this is not a battery report");
                    }
                    c->append(kept);
                }
            }
            break;
        default:
            break;
        }
    }
    checkSource();
    if (status != 0 && looksLikeHtml(head)) {
        throw HtmlReportError(kHtmlReportMessage);
    }
    if (status != 0) {
        throw XmlFormatError(errors.message.empty() ? std::string("malformed document") : errors.message);
    }

    BatteryReportData data;
    for (const PendingBattery& b : batteries) {
        if (!trimmedText(b.fields[kId])) {
            continue;
        }
        data.batteries.push_back(BatteryInfo{
            .manufacturer = trimmedText(b.fields[kManufacturer]),
            .chemistry = trimmedText(b.fields[kChemistry]),
            .designCapacity = digitsValue(b.fields[kDesignCapacity]),
            .fullChargeCapacity = digitsValue(b.fields[kFullChargeCapacity]),
            .cycleCount = digitsValue(b.fields[kCycleCount]),
            // Real reports pad the serial number with spaces.
            .serialNumber = trimmedText(b.fields[kSerialNumber]),
            .model = trimmedText(b.fields[kId]),
            .manufactureDate = trimmedText(b.fields[kManufactureDate]),
            .relativeCapacity = trimmedText(b.fields[kRelativeCapacity]) == QStringLiteral("1"),
        });
    }
    data.productName = trimmedText(reportFields[kProductName]);
    data.computerName = trimmedText(reportFields[kComputerName]);
    data.systemManufacturer = trimmedText(reportFields[kSystemManufacturer]);
    data.scanTime = scanTime(trimmedText(reportFields[kScanTime]), trimmedText(reportFields[kLocalScanTime]));
    data.reportGuid = trimmedText(reportFields[kReportGuid]);
    data.history = std::move(history).finish(data.batteries.size() > 1);
    return data;
}

// Feeds libxml2 decoded UTF-8 pulled from the device chunk by chunk.
struct StreamSource {
    explicit StreamSource(QIODevice& d) : device(&d) {}

    QIODevice* device;
    ReportByteDecoder decoder;
    std::string buffer;
    std::size_t offset = 0;
    bool finished = false;
    QString error;
    MarkupGuard guard;
    std::string head; // the first decoded text, for the HTML check

    int read(char* out, int len)
    {
        while (offset == buffer.size() && !finished) {
            buffer.clear();
            offset = 0;
            std::array<char, 64 * 1024> chunk{};
            const qint64 n = device->read(chunk.data(), chunk.size());
            if (n < 0) {
                error = device->errorString();
                return -1;
            }
            if (n == 0) {
                decoder.finish(buffer);
                finished = true;
            } else {
                decoder.feed(std::string_view(chunk.data(), static_cast<std::size_t>(n)), buffer);
            }
            if (head.size() < kHeadBytes) {
                head.append(buffer, 0, kHeadBytes - head.size());
            }
            if (!guard.feed(buffer)) {
                return -1; // libxml2 never sees the refused text
            }
        }
        const std::size_t count = std::min(buffer.size() - offset, static_cast<std::size_t>(len));
        std::memcpy(out, buffer.data() + offset, count);
        offset += count;
        return static_cast<int>(count);
    }
};

// UTF-8 with every unpaired surrogate as U+FFFD, as the streaming decoder writes it: Qt writes '?' there,
// which would end a name where U+FFFD continues it, so the two readers would disagree about the same report.
[[nodiscard]] QByteArray toWellFormedUtf8(QStringView text)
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

} // namespace

BatteryReportData parseBatteryReportXml(QStringView text)
{
    initLibxml();
    const QByteArray utf8 = toWellFormedUtf8(text);
    MarkupGuard guard;
    if (!guard.feed(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())))) {
        throw XmlFormatError(guard.error());
    }
    if (utf8.size() > std::numeric_limits<int>::max()) {
        QBuffer device;
        device.setData(utf8);
        device.open(QIODevice::ReadOnly);
        return parseBatteryReportStream(device); // the reader's memory API takes an int length
    }
    Reader reader(xmlReaderForMemory(utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
                                     kReaderOptions));
    if (!reader) {
        throw XmlFormatError("the XML reader could not start");
    }
    return walk(
        reader.get(), [] {}, std::string(utf8.constData(), std::min<std::size_t>(utf8.size(), kHeadBytes)));
}

BatteryReportData parseBatteryReportStream(QIODevice& device)
{
    initLibxml();
    StreamSource source(device);
    Reader reader(xmlReaderForIO(
        [](void* ctx, char* out, int len) { return static_cast<StreamSource*>(ctx)->read(out, len); },
        [](void*) { return 0; }, &source, nullptr, "UTF-8", kReaderOptions));
    if (!reader) {
        throw XmlFormatError("the XML reader could not start");
    }
    return walk(
        reader.get(),
        [&source] {
            if (!source.guard.error().empty()) {
                throw XmlFormatError(source.guard.error());
            }
            if (!source.error.isNull()) {
                throw ReportReadError(source.error.toStdString());
            }
        },
        source.head);
}

} // namespace ampora
