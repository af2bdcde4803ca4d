#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vantrel {

// The interface languages, in the order the language menu lists them; each is named by its code.
enum class VantrelLocale { en, ru, id, cs, de, es, fr, it, nl, pl, pt, sv, tr, zh, ja, ko };

inline constexpr std::array<VantrelLocale, 16> allVantrelLocales{
    VantrelLocale::en, VantrelLocale::ru, VantrelLocale::id, VantrelLocale::cs,
    VantrelLocale::de, VantrelLocale::es, VantrelLocale::fr, VantrelLocale::it,
    VantrelLocale::nl, VantrelLocale::pl, VantrelLocale::pt, VantrelLocale::sv,
    VantrelLocale::tr, VantrelLocale::zh, VantrelLocale::ja, VantrelLocale::ko,
};

// Picks one language's table from tables given in the declared order of the languages, English first;
// a language left without its table fails to compile, a value outside the enumeration gets English.
template <typename T, typename... Others>
[[nodiscard]] const T& tableForLocale(VantrelLocale locale, const T& en, const Others&... others)
{
    static_assert(1 + sizeof...(Others) == allVantrelLocales.size(), "one table per interface language");
    const std::array<const T*, allVantrelLocales.size()> tables{&en, &others...};
    const auto index = static_cast<std::size_t>(locale);
    return index < tables.size() ? *tables[index] : en;
}

// The two-letter code: what is stored, what the feedback address carries, what the toolkit locale is made of.
[[nodiscard]] QString localeCode(VantrelLocale locale);

// The language's name in itself, as the language menu labels it.
[[nodiscard]] QString nativeName(VantrelLocale locale);

// The language whose code is exactly `code`.
[[nodiscard]] std::optional<VantrelLocale> localeFromCode(QStringView code);

// Recognises a language in a locale-like text: "pt-BR", " RU ", "English_United States.1252".
// Only the head before the first "-" or "_" counts; "english" and "russian" are the only words known.
[[nodiscard]] std::optional<VantrelLocale> parseLocale(const std::optional<QString>& text);

// The first language recognised in the order environment, stored, installer, system; English otherwise.
[[nodiscard]] VantrelLocale resolveLocale(const std::optional<QString>& environment,
                                          const std::optional<QString>& installer,
                                          const std::optional<QString>& stored,
                                          const std::optional<QString>& system);

} // namespace vantrel
