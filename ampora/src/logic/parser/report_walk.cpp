#include "logic/parser/report_walk.h"

#include "logic/parser/history_entry.h"
#include "logic/parser/html_sniff.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cstring>
#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>
#include <utility>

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

// Bounds that no real report comes near; they keep memory flat on a hostile file.
constexpr std::size_t kMaxBatteries = 4096;
constexpr std::size_t kMaxFieldBytes = 64 * 1024;
// All collected text together: one text node may belong to every field still open around it.
constexpr std::size_t kMaxHeldBytes = 4 * 1024 * 1024;

} // namespace

void initLibxml()
{
    static const bool once = [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseExternalEntity);
        return true;
    }();
    (void)once;
}

template <typename F> void ReportWalk::guarded(F f)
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

ReportWalk::ReportWalk(const std::string& head, ReportRoot root) : head_(head), root_(root)
{
    xmlSAXVersion(&sax_, 2); // the standard handlers keep what the document type declares
    sax_.startElement = nullptr;
    sax_.endElement = nullptr;
    sax_.startElementNs = [](void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar*, int,
                             const xmlChar**, int count, int, const xmlChar** attributes) {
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

ReportWalk::~ReportWalk()
{
    if (ctxt_->myDoc != nullptr) {
        xmlFreeDoc(ctxt_->myDoc);
    }
    xmlFreeParserCtxt(ctxt_);
}

bool ReportWalk::feed(std::string_view text)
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

BatteryReportData ReportWalk::finish()
{
    if (!stopped()) {
        xmlParseChunk(ctxt_, nullptr, 0, 1);
        rethrowFailure();
    }
    if (ctxt_->wellFormed == 0 || !finished_) {
        if (looksLikeHtml(head_)) {
            throw HtmlReportError(kHtmlReportMessage);
        }
        if (errors_.message.empty()) {
            throw XmlFormatError("malformed document");
        }
        throw XmlFormatError(errors_.message, errors_.line, errors_.column);
    }
    return data();
}

ReportWalk* ReportWalk::of(void* ctx)
{
    // An entity's text is parsed with a context of its own, which may not carry ours.
    return ctx != nullptr ? static_cast<ReportWalk*>(static_cast<xmlParserCtxtPtr>(ctx)->_private) : nullptr;
}

void ReportWalk::collectError(ErrorSink* sink, const xmlError* error)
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
    sink->message = std::move(text);
    sink->line = error->line;
    sink->column = error->int2;
    sink->fatal = error->level == XML_ERR_FATAL;
}

void ReportWalk::rethrowFailure()
{
    if (failure_) {
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
    if (ctxt_->instate == XML_PARSER_EOF && ctxt_->wellFormed != 0) {
        finished_ = true;
    }
}

void ReportWalk::start(const xmlChar* localname, const xmlChar* prefix, int count, const xmlChar** attributes)
{
    // A prefixed name is none of ours, as the reader's qualified name would not be.
    const char* name = prefix == nullptr ? reinterpret_cast<const char*>(localname) : ":";
    Frame frame;
    if (!stack_.empty() && stack_.back().isBattery) {
        auto& parent = batteries_[stack_.back().battery];
        for (std::size_t f = 0; f < PendingBattery::kFieldCount; ++f) {
            if (std::strcmp(name, PendingBattery::kNames[f]) == 0 && !parent.fields[f]) {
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
    for (std::size_t f = 0; f < PendingReport::kFieldCount; ++f) {
        if (!report_.fields[f] && std::strcmp(name, PendingReport::kNames[f]) == 0) {
            collectors_.push_back(&report_.fields[f].emplace());
            ++frame.collectors;
            break;
        }
    }
    if (stack_.empty() && std::strcmp(name, "BatteryReport") == 0) {
        frame.place = Place::report;
    } else if (stack_.size() == 1 && stack_[0].place == Place::report && std::strcmp(name, "History") == 0) {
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
            throw ReportBoundError(ReportBound::batteries, static_cast<long long>(kMaxBatteries),
                                   "more than " + std::to_string(kMaxBatteries) +
                                       " Battery elements; this is not a battery report");
        }
        frame.isBattery = true;
        frame.battery = batteries_.size();
        batteries_.emplace_back();
    }
    stack_.push_back(frame);
}

void ReportWalk::end()
{
    if (!stack_.empty()) {
        collectors_.resize(collectors_.size() - static_cast<std::size_t>(stack_.back().collectors));
        stack_.pop_back();
    }
}

void ReportWalk::text(const xmlChar* value, int length)
{
    if (collectors_.empty() || value == nullptr || length <= 0) {
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(value), static_cast<std::size_t>(length));
    for (std::string* c : collectors_) {
        const std::string_view kept = text.substr(0, kMaxFieldBytes - std::min(kMaxFieldBytes, c->size()));
        held_ += kept.size();
        if (held_ > kMaxHeldBytes) {
            throw ReportBoundError(ReportBound::batteryTextMiB,
                                   static_cast<long long>(kMaxHeldBytes / (1024 * 1024)),
                                   "more than " + std::to_string(kMaxHeldBytes / (1024 * 1024)) +
                                       " MiB of battery text; this is not a battery report");
        }
        c->append(kept);
    }
}

BatteryReportData ReportWalk::data()
{
    BatteryReportData data;
    readReportFacts(report_, data);
    // A report made this year, unless it says when it was made.
    const QDateTime scanned =
        data.scanTime ? QDateTime::fromString(*data.scanTime, Qt::ISODate) : QDateTime();
    const int readYear = scanned.isValid() ? scanned.date().year() : QDate::currentDate().year();
    for (const PendingBattery& b : batteries_) {
        if (std::optional<BatteryInfo> battery = batteryInfo(b, readYear)) {
            data.batteries.push_back(std::move(*battery));
        }
    }
    data.history = std::move(history_).finish(data.batteries.size() > 1);
    // Entries dated after the report was made come from a clock set wrong.
    for (BatteryHistory& h : data.history) {
        h.asOf = scanned;
    }
    return data;
}

} // namespace ampora
