#include "logic/parser/battery_report_parser.h"

#include "logic/parser/markup_guard.h"
#include "logic/parser/report_decoder.h"
#include "logic/parser/report_history.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <exception>
#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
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

// Bytes read, decoded and parsed at a time.
constexpr std::size_t kPieceBytes = 16 * 1024;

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

struct ErrorSink {
    std::string message;
    bool fatal = false;
};

struct HistoryEntry {
    std::optional<CapacitySample> sample;
    bool batteryChanged = false;
};

// One history entry's attributes, as the parser hands them over: local name, prefix, namespace, value and
// value end, five to an attribute.
[[nodiscard]] HistoryEntry readHistoryEntry(int count, const xmlChar** attributes)
{
    enum { kEnd, kDesign, kFull, kCycles, kChanged, kCount };
    constexpr std::array<const char*, kCount> kNames = {"EndDate", "DesignCapacity", "FullChargeCapacity",
                                                        "CycleCount", "BatteryChanged"};
    // A sane value is a few dozen bytes; a longer one is cut so that it fails to parse.
    constexpr std::size_t kKept = 128;
    std::array<std::string_view, kCount> values{};
    for (int a = 0; a < count; ++a) {
        const auto* name = reinterpret_cast<const char*>(attributes[a * 5]);
        const auto* value = reinterpret_cast<const char*>(attributes[a * 5 + 3]);
        const auto* valueEnd = reinterpret_cast<const char*>(attributes[a * 5 + 4]);
        if (name == nullptr || value == nullptr || valueEnd < value) {
            continue;
        }
        for (std::size_t i = 0; i < kCount; ++i) {
            // The first letter settles most of the fourteen attributes an entry has.
            if (name[0] == kNames[i][0] && std::strcmp(name, kNames[i]) == 0) {
                values[i] = std::string_view(value, std::min<std::size_t>(valueEnd - value, kKept));
                break;
            }
        }
    }
    return {historySample(HistoryEntryText{values[kEnd], values[kDesign], values[kFull], values[kCycles]}),
            values[kChanged] == "1"};
}

void collectError(ErrorSink* sink, const xmlError* error)
{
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

// What the parser's events build up: libxml2 hands each element, text and error over as it parses, and no
// tree is built. Nothing may throw through libxml2's C frames: a failure is kept and the parser stopped.
class ReportWalk {
public:
    ReportWalk(const std::string& head, ReportRoot root) : head_(head), root_(root)
    {
        xmlSAXVersion(&sax_, 2); // the standard handlers keep what the document type declares
        sax_.startElement = nullptr;
        sax_.endElement = nullptr;
        sax_.startElementNs = [](void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar*,
                                 int, const xmlChar**, int count, int, const xmlChar** attributes) {
            if (ReportWalk* walk = of(ctx)) {
                walk->guarded([&] { walk->start(localname, prefix, count, attributes); });
            }
        };
        sax_.endElementNs = [](void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
            if (ReportWalk* walk = of(ctx)) {
                walk->end();
            }
        };
        sax_.characters = [](void* ctx, const xmlChar* text, int length) {
            if (ReportWalk* walk = of(ctx)) {
                walk->guarded([&] { walk->text(text, length); });
            }
        };
        sax_.cdataBlock = sax_.characters;
        sax_.ignorableWhitespace = sax_.characters;
        // Without a tree these would have nowhere to go.
        sax_.reference = nullptr;
        sax_.comment = nullptr;
        sax_.processingInstruction = nullptr;
        sax_.warning = nullptr;
        sax_.error = nullptr;
        sax_.fatalError = nullptr;
        sax_.serror = [](void* ctx, xmlErrorPtr error) {
            if (ReportWalk* walk = of(ctx)) {
                collectError(&walk->errors_, error);
            }
        };
        ctxt_ = xmlCreatePushParserCtxt(&sax_, nullptr, nullptr, 0, nullptr);
        if (ctxt_ == nullptr) {
            throw XmlFormatError("the XML reader could not start");
        }
        xmlCtxtUseOptions(ctxt_, kReaderOptions);
        xmlSwitchEncoding(ctxt_, XML_CHAR_ENCODING_UTF8);
        ctxt_->_private = this;
    }

    ~ReportWalk()
    {
        if (ctxt_->myDoc != nullptr) {
            xmlFreeDoc(ctxt_->myDoc);
        }
        xmlFreeParserCtxt(ctxt_);
    }

    ReportWalk(const ReportWalk&) = delete;
    ReportWalk& operator=(const ReportWalk&) = delete;

    // Parses the next piece of the document; false once parsing has stopped, at an error or a failure.
    bool feed(std::string_view text)
    {
        while (!stopped()) {
            // Small pieces keep libxml2's own buffer small and in cache.
            const auto piece = static_cast<int>(std::min<std::size_t>(text.size(), kPieceBytes));
            xmlParseChunk(ctxt_, text.data(), piece, 0);
            rethrowFailure();
            text.remove_prefix(static_cast<std::size_t>(piece));
            if (text.empty()) {
                break;
            }
        }
        return !stopped();
    }

    // Ends the document; throws HtmlReportError or XmlFormatError when it is not a well-formed report.
    BatteryReportData finish()
    {
        if (!stopped()) {
            xmlParseChunk(ctxt_, nullptr, 0, 1);
            rethrowFailure();
        }
        if (ctxt_->wellFormed == 0 || !finished_) {
            if (looksLikeHtml(head_)) {
                throw HtmlReportError(kHtmlReportMessage);
            }
            throw XmlFormatError(errors_.message.empty() ? std::string("malformed document")
                                                         : errors_.message);
        }
        return data();
    }

private:
    static ReportWalk* of(void* ctx)
    {
        // An entity's text is parsed with a context of its own, which may not carry ours.
        return ctx != nullptr ? static_cast<ReportWalk*>(static_cast<xmlParserCtxtPtr>(ctx)->_private)
                              : nullptr;
    }

    [[nodiscard]] bool stopped() const { return ctxt_->disableSAX != 0 || ctxt_->instate == XML_PARSER_EOF; }

    template <typename F> void guarded(F f)
    {
        if (failure_) {
            return;
        }
        try {
            f();
        } catch (...) {
            failure_ = std::current_exception();
            xmlStopParser(ctxt_);
        }
    }

    void rethrowFailure()
    {
        if (failure_) {
            std::rethrow_exception(std::exchange(failure_, nullptr));
        }
        if (ctxt_->instate == XML_PARSER_EOF && ctxt_->wellFormed != 0) {
            finished_ = true;
        }
    }

    void start(const xmlChar* localname, const xmlChar* prefix, int count, const xmlChar** attributes)
    {
        // A prefixed name is none of ours, as the reader's qualified name would not be.
        const char* name = prefix == nullptr ? reinterpret_cast<const char*>(localname) : ":";
        Frame frame;
        if (!stack_.empty() && stack_.back().isBattery) {
            auto& parent = batteries_[stack_.back().battery];
            for (std::size_t f = 0; f < kFieldCount; ++f) {
                if (std::strcmp(name, kFieldNames[f]) == 0 && !parent.fields[f]) {
                    collectors_.push_back(&parent.fields[f].emplace());
                    ++frame.collectors;
                    break;
                }
            }
        }
        if (stack_.empty() && looksLikeHtml(head_)) {
            throw HtmlReportError(kHtmlReportMessage); // well-formed XHTML reaches its root
        }
        // Decided at the root, so the rest of a large foreign file is never read.
        if (stack_.empty() && root_ == ReportRoot::batteryReport && std::strcmp(name, "BatteryReport") != 0) {
            throw NotBatteryReportError();
        }
        for (std::size_t f = 0; f < kReportFieldCount; ++f) {
            if (!reportFields_[f] && std::strcmp(name, kReportFieldNames[f]) == 0) {
                collectors_.push_back(&reportFields_[f].emplace());
                ++frame.collectors;
                break;
            }
        }
        if (stack_.empty() && std::strcmp(name, "BatteryReport") == 0) {
            frame.place = Place::report;
        } else if (stack_.size() == 1 && stack_[0].place == Place::report &&
                   std::strcmp(name, "History") == 0) {
            frame.place = Place::history;
        } else if (stack_.size() == 2 && stack_[1].place == Place::history &&
                   std::strcmp(name, "HistoryEntry") == 0) {
            const HistoryEntry entry = readHistoryEntry(count, attributes);
            if (entry.batteryChanged) {
                history_.batteryChanged();
            }
            if (entry.sample) {
                history_.add(*entry.sample);
            }
        }
        if (std::strcmp(name, "Battery") == 0) {
            if (batteries_.size() == kMaxBatteries) {
                throw XmlFormatError("more than " + std::to_string(kMaxBatteries) +
                                     " Battery elements; this is not a battery report");
            }
            frame.isBattery = true;
            frame.battery = batteries_.size();
            batteries_.emplace_back();
        }
        stack_.push_back(frame);
    }

    void end()
    {
        if (!stack_.empty()) {
            collectors_.resize(collectors_.size() - static_cast<std::size_t>(stack_.back().collectors));
            stack_.pop_back();
        }
    }

    void text(const xmlChar* value, int length)
    {
        if (collectors_.empty() || value == nullptr || length <= 0) {
            return;
        }
        const std::string_view text(reinterpret_cast<const char*>(value), static_cast<std::size_t>(length));
        for (std::string* c : collectors_) {
            const std::string_view kept =
                text.substr(0, kMaxFieldBytes - std::min(kMaxFieldBytes, c->size()));
            held_ += kept.size();
            if (held_ > kMaxHeldBytes) {
                throw XmlFormatError("more than " + std::to_string(kMaxHeldBytes / (1024 * 1024)) +
                                     " MiB of battery text; this is not a battery report");
            }
            c->append(kept);
        }
    }

    BatteryReportData data()
    {
        BatteryReportData data;
        for (const PendingBattery& b : batteries_) {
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
        data.productName = trimmedText(reportFields_[kProductName]);
        data.computerName = trimmedText(reportFields_[kComputerName]);
        data.systemManufacturer = trimmedText(reportFields_[kSystemManufacturer]);
        data.scanTime =
            scanTime(trimmedText(reportFields_[kScanTime]), trimmedText(reportFields_[kLocalScanTime]));
        data.reportGuid = trimmedText(reportFields_[kReportGuid]);
        data.history = std::move(history_).finish(data.batteries.size() > 1);
        return data;
    }

    const std::string& head_;
    const ReportRoot root_;
    xmlSAXHandler sax_{};
    xmlParserCtxtPtr ctxt_ = nullptr;
    ErrorSink errors_;
    std::exception_ptr failure_;
    bool finished_ = false;
    std::deque<PendingBattery> batteries_; // deque: collectors point into it while it grows
    std::vector<Frame> stack_;
    std::vector<std::string*> collectors_;
    std::array<std::optional<std::string>, kReportFieldCount> reportFields_;
    std::size_t held_ = 0; // bytes in every collector together
    ReportHistoryCollector history_;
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

BatteryReportData parseBatteryReportXml(QStringView text, ReportRoot root)
{
    initLibxml();
    const QByteArray utf8 = toWellFormedUtf8(text);
    const std::string_view all(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    MarkupGuard guard;
    if (!guard.feed(all)) {
        throw XmlFormatError(guard.error());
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
    std::array<char, kPieceBytes> chunk; // NOLINT: filled by every read before use
    std::string buffer;
    buffer.reserve(3 * kPieceBytes); // UTF-16 grows by half in UTF-8, and a held sequence may precede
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
            throw XmlFormatError(guard.error()); // libxml2 never sees the refused text
        }
        if (!walk.feed(buffer)) {
            break; // the error is known; what follows cannot change it
        }
    }
    return walk.finish();
}

} // namespace ampora
