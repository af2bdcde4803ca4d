#pragma once

#include <cstddef>
#include <string_view>

namespace ampora {

// The first text of the document, as much as the HTML check needs.
constexpr std::size_t kHeadBytes = 1024;

constexpr const char* kHtmlReportMessage = "this is the HTML report; save it with /xml";

// An HTML page, powercfg's own or one a browser saved: its first markup after the XML declaration, comments
// and spaces is an html doctype or an html element, however it is spelt. HTML is rarely well-formed XML, so
// the reader fails before it reaches the element; the document's head decides instead.
[[nodiscard]] bool looksLikeHtml(std::string_view text);

} // namespace ampora
