/*
 * Scans markup ahead of the XML parser and refuses a document whose tags or type declaration have
 * too many pieces. feed() takes the text in consecutive chunks, jumps over long runs itself and
 * leaves to step() the characters that may change the state. The state, the open quote, the counts
 * and any half-read opener are members, so a construct may be split between chunks at any point. A
 * refusal is final: the error text stays set and later calls to feed() return false.
 */
#include "logic/parser/markup_guard.h"

#include <algorithm>

namespace ampora {
namespace {

[[nodiscard]] bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

[[nodiscard]] bool startsWith(std::string_view whole, std::string_view part)
{
    return whole.substr(0, part.size()) == part;
}

} // namespace

bool MarkupGuard::feed(std::string_view text)
{
    if (!error_.empty()) {
        return false;
    }
    std::size_t i = 0;
    while (i < text.size()) {
        // Text and attribute values are most of a report: skip them in one go.
        if (state_ == State::text || state_ == State::quoted) {
            // When the delimiter is not in this chunk the state stays as it is, and the next chunk
            // goes on with the same search.
            const std::size_t next = text.find(state_ == State::text ? '<' : quote_, i);
            if (next == std::string_view::npos) {
                break;
            }
            state_ = state_ == State::text ? State::tagOpen : State::startTag;
            i = next + 1;
            continue;
        }
        // So are the names and values inside tags: only quotes, "=" and ">" change anything there.
        if (state_ == State::startTag) {
            while (i < text.size()) {
                const char c = text[i];
                if (c == '"' || c == '\'') {
                    // A value that closes within the chunk is jumped whole, so an "=" inside it is
                    // not counted as an attribute.
                    const std::size_t close = text.find(c, i + 1);
                    if (close == std::string_view::npos) {
                        quote_ = c;
                        state_ = State::quoted;
                        i = text.size();
                        break;
                    }
                    i = close + 1;
                } else if (c == '>' || (c == '=' && attributes_ == kMaxAttributes)) {
                    break; // step() ends the tag, or refuses it
                } else {
                    // An "=" gets here only while the count is below the limit; the one that would
                    // pass it goes to step(), which does the refusing.
                    attributes_ += c == '=' ? 1 : 0;
                    ++i;
                }
            }
            // The chunk is used up, so there is no character left to give to step().
            if (i == text.size()) {
                break;
            }
        } else if (state_ == State::endTag) {
            const std::size_t close = text.find('>', i);
            if (close == std::string_view::npos) {
                break;
            }
            i = close;
        }
        if (!step(text[i])) {
            // lines_ covers the earlier chunks, so only the part of this one before the refused
            // character is added.
            const auto line =
                lines_ + static_cast<std::size_t>(std::count(text.begin(), text.begin() + i, '\n'));
            // Taken before the line number is put in front, so that errorWords_ holds the reason
            // alone.
            errorWords_ = error_ + "; this is not a battery report";
            errorLine_ = line;
            error_ = "line " + std::to_string(line) + ": " + errorWords_;
            return false;
        }
        ++i;
    }
    lines_ += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return true;
}

// Leaves the line to feed(), since step() sees a character without its position.
void MarkupGuard::refuse(ReportBound bound, int limit, const char* reason)
{
    errorBound_ = bound;
    errorLimit_ = limit;
    error_ = reason;
}

bool MarkupGuard::countPart()
{
    // Counts first and compares after: exactly kMaxDeclarationParts parts pass, and the next is
    // refused.
    if (++parts_ > kMaxDeclarationParts) {
        refuse(ReportBound::declarationParts, kMaxDeclarationParts,
               "a document type declaration of more than 1024 parts");
        return false;
    }
    return true;
}

bool MarkupGuard::step(char c)
{
    switch (state_) {
    case State::text:
        if (c == '<') {
            state_ = State::tagOpen;
        }
        return true;
    case State::tagOpen:
        if (c == '!') {
            state_ = State::bang;
            pending_.clear();
        } else if (c == '?') {
            state_ = State::instruction;
            resume_ = State::text;
            marks_ = 0;
        } else if (c == '/') {
            state_ = State::endTag;
        } else {
            state_ = State::startTag;
            attributes_ = 0;
            // This character already belongs to the tag and must be judged as such: in "<>" it
            // ends the tag at once.
            return step(c);
        }
        return true;
    case State::bang: {
        // Characters are held back while they may still become "--" or "[CDATA[". In "<!DOCTYPE"
        // the "D" already rules out both.
        pending_ += c;
        if (pending_ == "--") {
            state_ = State::comment;
            resume_ = State::text;
            marks_ = 0;
        } else if (pending_ == "[CDATA[") {
            state_ = State::cdata;
            marks_ = 0;
        } else if (!startsWith("--", pending_) && !startsWith("[CDATA[", pending_)) {
            state_ = State::declaration;
            depth_ = 0;
            parts_ = 0;
            afterSpace_ = false;
            // What was held back is run again as declaration text, because it may matter there:
            // the ">" of "<!>" ends the declaration.
            const std::string seen = std::move(pending_);
            pending_.clear();
            return std::all_of(seen.begin(), seen.end(), [this](char s) { return step(s); });
        }
        return true;
    }
    case State::comment:
    case State::cdata: {
        const char mark = state_ == State::comment ? '-' : ']';
        // The opener's own dashes are not counted, so "<!-->" stays open, while a longer run such
        // as "--->" still closes.
        if (c == '>' && marks_ >= 2) {
            state_ = state_ == State::comment ? resume_ : State::text;
        }
        marks_ = c == mark ? marks_ + 1 : 0;
        return true;
    }
    case State::instruction:
        if (c == '>' && marks_ == 1) {
            // Goes back to the declaration when the instruction stood inside its subset, so that
            // depth_ and parts_ carry on.
            state_ = resume_;
        }
        marks_ = c == '?' ? 1 : 0;
        return true;
    case State::endTag:
        if (c == '>') {
            state_ = State::text;
        }
        return true;
    case State::startTag:
        if (c == '"' || c == '\'') {
            quote_ = c;
            state_ = State::quoted;
        } else if (c == '=') {
            if (++attributes_ > kMaxAttributes) {
                refuse(ReportBound::attributes, kMaxAttributes, "a tag with more than 256 attributes");
                return false;
            }
        } else if (c == '>') {
            state_ = State::text;
        }
        return true;
    case State::quoted:
        if (c == quote_) {
            state_ = State::startTag;
        }
        return true;
    case State::declaration:
        if (isSpace(c)) {
            afterSpace_ = true;
            return true;
        }
        // A part is counted at the first character after white space, however long the space:
        // "<!DOCTYPE a b>" has two, "a" and "b".
        if (afterSpace_) {
            afterSpace_ = false;
            if (!countPart()) {
                return false;
            }
        }
        if (c == '"' || c == '\'') {
            quote_ = c;
            state_ = State::declarationQuoted;
        } else if (c == '[') {
            ++depth_;
        } else if (c == ']') {
            // A stray "]" leaves the depth at 0; below that, the next ">" would not end the
            // declaration.
            depth_ = std::max(0, depth_ - 1);
        } else if (c == '>' && depth_ == 0) {
            // Inside the brackets a ">" only ends an inner declaration, so the state stays.
            state_ = State::text;
        } else if (c == '<' && depth_ > 0) {
            state_ = State::declarationLt;
            pending_.clear();
        }
        return true;
    case State::declarationLt: {
        // Comments and instructions inside the subset may hold quotes and ">" of their own.
        pending_ += c;
        if (pending_ == "!--" || pending_ == "?") {
            state_ = pending_ == "?" ? State::instruction : State::comment;
            resume_ = State::declaration;
            marks_ = 0;
        } else if (!startsWith("!--", pending_)) {
            state_ = State::declaration;
            // The replay needs its own copy because step() may use pending_ again: in "<<!--" the
            // second "<" is replayed and starts a new wait for "!--".
            const std::string seen = std::move(pending_);
            pending_.clear();
            return std::all_of(seen.begin(), seen.end(), [this](char s) { return step(s); });
        }
        return true;
    }
    case State::declarationQuoted:
        // An entity's text may hold a whole element, its attributes written out or as character references.
        if (c == quote_) {
            state_ = State::declaration;
        } else if (c == '=' || c == '&' || c == '<') {
            // Each of these costs a part, and spaces here cost none: the quoted text "<a b='1'>"
            // adds two, for its "<" and its "=".
            return countPart();
        }
        return true;
    }
    return true;
}

} // namespace ampora
