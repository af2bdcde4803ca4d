#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>

namespace vantrel {

// One fixed interface text. It has no empty default, so a string table that leaves a text out
// does not compile.
class UiText {
public:
    // Implicit so that a table reads as plain literals: `.retry = u"Try again"`.
    template <std::size_t N>
    consteval UiText(const char16_t (&text)[N]) : text_(text, static_cast<qsizetype>(N - 1))
    {
        static_assert(N > 1, "an interface text is never empty");
    }

    [[nodiscard]] constexpr QStringView view() const { return text_; }
    [[nodiscard]] QString toString() const { return text_.toString(); }

private:
    QStringView text_;
};

} // namespace vantrel
