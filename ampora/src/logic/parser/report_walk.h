#pragma once

#include "logic/parser/battery_report_parser.h"
#include "logic/parser/report_fields.h"
#include "logic/parser/report_history.h"

#include <cstddef>
#include <deque>
#include <exception>
#include <libxml/parser.h>
#include <string>
#include <string_view>
#include <vector>

namespace ampora {

// Sets libxml2 up once, before the first reader starts: nothing outside the report is ever read.
void initLibxml();

// What the parser's events build up: libxml2 hands each element, text and error over as it parses, and no
// tree is built. Nothing may throw through libxml2's C frames: a failure is kept and the parser stopped.
class ReportWalk {
public:
    // Bytes read, decoded and parsed at a time.
    static constexpr std::size_t kPieceBytes = 16 * 1024;

    // `head` is the document's first text (kHeadBytes), which may still grow while the walk runs.
    ReportWalk(const std::string& head, ReportRoot root);
    ~ReportWalk();

    ReportWalk(const ReportWalk&) = delete;
    ReportWalk& operator=(const ReportWalk&) = delete;

    // Parses the next piece of the document; false once parsing has stopped, at an error or a failure.
    bool feed(std::string_view text);

    // Ends the document; throws HtmlReportError or XmlFormatError when it is not a well-formed report.
    BatteryReportData finish();

private:
    struct ErrorSink {
        std::string message; // the reader's own words
        long long line = 0;
        long long column = 0;
        bool fatal = false;
    };

    // Where the history lies: BatteryReport/History/HistoryEntry.
    enum class Place { other, report, history };

    struct Frame {
        Place place = Place::other;
        bool isBattery = false;
        std::size_t battery = 0;
        int collectors = 0; // collectors this element opened
    };

    static ReportWalk* of(void* ctx);
    static void collectError(ErrorSink* sink, const xmlError* error);

    [[nodiscard]] bool stopped() const { return ctxt_->disableSAX != 0 || ctxt_->instate == XML_PARSER_EOF; }
    template <typename F> void guarded(F f);
    void rethrowFailure();
    void start(const xmlChar* localname, const xmlChar* prefix, int count, const xmlChar** attributes);
    void end();
    void text(const xmlChar* value, int length);
    BatteryReportData data();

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
    PendingReport report_;
    std::size_t held_ = 0; // bytes in every collector together
    ReportHistoryCollector history_;
};

} // namespace ampora
