#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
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

// One interface text in the forms a language gives a count, with the language's rule for choosing
// among them (gettext's Plural-Forms). Every form carries the count's placeholder.
class PluralText {
public:
    using Rule = int (*)(quint64 count);
    static constexpr std::size_t kMaxForms = 6;

    template <std::size_t... N>
    consteval PluralText(Rule rule, const char16_t (&... forms)[N])
        : rule_(rule), forms_{QStringView(forms, static_cast<qsizetype>(N - 1))...}, count_(sizeof...(N))
    {
        static_assert(sizeof...(N) >= 1 && sizeof...(N) <= kMaxForms, "one to six plural forms");
        static_assert(((N > 1) && ...), "an interface text is never empty");
    }

    // The form for `count`; a negative count takes the form of its magnitude.
    [[nodiscard]] QStringView form(qint64 count) const
    {
        const quint64 magnitude = count < 0 ? 0 - static_cast<quint64>(count) : static_cast<quint64>(count);
        const int index = rule_(magnitude);
        return forms_[index >= 0 && static_cast<std::size_t>(index) < count_ ? static_cast<std::size_t>(index)
                                                                             : count_ - 1];
    }
    [[nodiscard]] std::size_t formCount() const { return count_; }

private:
    Rule rule_;
    std::array<QStringView, kMaxForms> forms_;
    std::size_t count_;
};

} // namespace vantrel
