#pragma once

#include "logic/parser/battery_report_parser.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ampora {

// A linear scan of the report's UTF-8 text ahead of libxml2, which checks the attributes of one start tag
// against each other pairwise: a tag with tens of thousands of them would take minutes. The guard refuses
// such a tag, and a document type declaration large enough to hide one in an entity, before the reader
// sees it. Quotes, comments, CDATA sections and processing instructions are skipped as the reader does.
class MarkupGuard {
public:
    static constexpr int kMaxAttributes = 256;
    static constexpr int kMaxDeclarationParts = 1024;

    // Scans the next piece of text; false once the text is refused, with the reason in error().
    [[nodiscard]] bool feed(std::string_view text);
    [[nodiscard]] const std::string& error() const { return error_; }
    // The same reason apart from the line it was found on.
    [[nodiscard]] const std::string& errorWords() const { return errorWords_; }
    [[nodiscard]] std::optional<std::size_t> errorLine() const { return errorLine_; }
    // The bound the text passed, and that bound.
    [[nodiscard]] ReportBound errorBound() const { return errorBound_; }
    [[nodiscard]] int errorLimit() const { return errorLimit_; }

private:
    enum class State {
        text,
        tagOpen,
        bang,        // after "<!": a comment, a CDATA section or a declaration
        comment,     // up to "-->"
        cdata,       // up to "]]>"
        instruction, // up to "?>"
        endTag,
        startTag,
        quoted,        // an attribute value
        declaration,   // <!DOCTYPE …> with its internal subset
        declarationLt, // after "<" inside the internal subset
        declarationQuoted,
    };

    [[nodiscard]] bool step(char c);
    [[nodiscard]] bool countPart();
    void refuse(ReportBound bound, int limit, const char* reason);

    State state_ = State::text;
    State resume_ = State::text; // where a comment or an instruction returns to
    std::string pending_;        // the few characters that decide what "<!" opens
    char quote_ = 0;
    int marks_ = 0; // "-" or "]" just seen, or a "?"
    int attributes_ = 0;
    int parts_ = 0;
    int depth_ = 0;
    bool afterSpace_ = false;
    std::size_t lines_ = 1;
    std::string error_;
    std::string errorWords_;
    std::optional<std::size_t> errorLine_;
    ReportBound errorBound_ = ReportBound::attributes;
    int errorLimit_ = 0;
};

} // namespace ampora
