/*
 * Checks how counts, numbers, units, durations and dates are written in several languages. Each
 * test walks a table of expected texts, one row per language, and compares them with what the
 * summary strings and NumberFormat produce. The locale code goes into the trace, so a failure
 * names its row. The texts are exact down to the kind of space, the minus sign and the word's
 * ending.
 */
#include "l10n/fill_placeholders.h"
#include "l10n/number_format.h"
#include "l10n/summary_strings.h"
#include "test_support.h"

#include <QDate>
#include <array>
#include <optional>

using vantrel::VantrelLocale;

namespace {

// Counts whose plural form the languages disagree on.
constexpr std::array<qint64, 8> kCounts{0, 1, 2, 5, 11, 21, 22, 101};

} // namespace

TEST(PluralForms, EachLanguageChoosesItsFormForACount)
{
    struct Case {
        VantrelLocale locale;
        // Text i belongs to kCounts[i], so a count added there needs a text at the same place in
        // every row.
        std::array<const char16_t*, kCounts.size()> batteries;
    };
    // The rows differ where the rules do: 21 takes the singular in Russian but not in Polish or
    // Czech, 22 takes the form of 2 in Russian and Polish but not in Czech, and 0 is singular in
    // French.
    const Case cases[] = {
        {VantrelLocale::ru,
         {u"0 батарей", u"1 батарея", u"2 батареи", u"5 батарей", u"11 батарей", u"21 батарея", u"22 батареи",
          u"101 батарея"}},
        {VantrelLocale::pl,
         {u"0 baterii", u"1 bateria", u"2 baterie", u"5 baterii", u"11 baterii", u"21 baterii", u"22 baterie",
          u"101 baterii"}},
        {VantrelLocale::cs,
         {u"0 baterií", u"1 baterie", u"2 baterie", u"5 baterií", u"11 baterií", u"21 baterií", u"22 baterií",
          u"101 baterií"}},
        {VantrelLocale::ja,
         {u"バッテリー 0 個", u"バッテリー 1 個", u"バッテリー 2 個", u"バッテリー 5 個", u"バッテリー 11 個",
          u"バッテリー 21 個", u"バッテリー 22 個", u"バッテリー 101 個"}},
        {VantrelLocale::en,
         {u"0 batteries", u"1 battery", u"2 batteries", u"5 batteries", u"11 batteries", u"21 batteries",
          u"22 batteries", u"101 batteries"}},
        {VantrelLocale::fr,
         {u"0 batterie", u"1 batterie", u"2 batteries", u"5 batteries", u"11 batteries", u"21 batteries",
          u"22 batteries", u"101 batteries"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(vantrel::localeCode(c.locale).toStdString());
        const vantrel::PluralText& text = ampora::summaryStringsFor(c.locale).batteriesFound;
        for (std::size_t i = 0; i < kCounts.size(); ++i) {
            EXPECT_EQ(ampora::fillPlaceholders(text.form(kCounts[i]), {QString::number(kCounts[i])}),
                      QString::fromUtf16(c.batteries[i]));
        }
        // A negative count takes its magnitude's form.
        EXPECT_EQ(text.form(-21), text.form(21));
    }
}

TEST(NumberFormat, WritesNumbersAsEachLanguageDoes)
{
    struct Case {
        VantrelLocale locale;
        const char16_t* percent;       // 80
        const char16_t* signedPercent; // -0.6
        const char16_t* volts;         // 12.42
        const char16_t* duration;      // 4,680 s
        const char16_t* monthYear;     // May 2027
    };
    const Case cases[] = {
        {VantrelLocale::en, u"80%", u"\u22120.60%", u"12.42 V", u"1 h 18 min", u"May 2027"},
        {VantrelLocale::ru, u"80\u00A0%", u"\u22120,60\u00A0%", u"12,42\u00A0В", u"1\u00A0ч 18\u00A0мин",
         u"мая 2027 г."},
        {VantrelLocale::tr, u"%80", u"\u2212%0,60", u"12,42\u00A0V", u"1\u00A0sa 18\u00A0dk", u"Mayıs 2027"},
        {VantrelLocale::fr, u"80\u00A0%", u"\u22120,60\u00A0%", u"12,42\u00A0V", u"1\u00A0h\u00A018\u00A0min",
         u"mai 2027"},
        {VantrelLocale::cs, u"80\u00A0%", u"\u22120,60\u00A0%", u"12,42\u00A0V", u"1\u00A0h 18\u00A0min",
         u"května 2027"},
        {VantrelLocale::pl, u"80\u00A0%", u"\u22120,60\u00A0%", u"12,42\u00A0V", u"1\u00A0godz. 18\u00A0min",
         u"maja 2027"},
        {VantrelLocale::zh, u"80%", u"\u22120.60%", u"12.42\u00A0V", u"1\u00A0小时\u00A018\u00A0分钟",
         u"2027年5月"},
        {VantrelLocale::ja, u"80%", u"\u22120.60%", u"12.42\u00A0V", u"1\u00A0時間\u00A018\u00A0分",
         u"2027年5月"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(vantrel::localeCode(c.locale).toStdString());
        const ampora::NumberFormat numbers(c.locale);
        EXPECT_EQ(numbers.percent(80), QString::fromUtf16(c.percent));
        EXPECT_EQ(numbers.signedPercent(-0.6), QString::fromUtf16(c.signedPercent));
        EXPECT_EQ(ampora::NumberFormat::withUnit(numbers.strings().volts, numbers.decimal(12.42, 2)),
                  QString::fromUtf16(c.volts));
        // 4680 s is 3600 s, one hour, plus 1080 s, which is 18 minutes.
        EXPECT_EQ(numbers.duration(4680), QString::fromUtf16(c.duration));
        EXPECT_EQ(numbers.monthYear(QDate(2027, 5, 1)), QString::fromUtf16(c.monthYear));
        // A rate that rounds to nothing is zero, without a sign either way.
        EXPECT_EQ(numbers.signedPercent(-0.001), numbers.percent(0, 2));
        // At two decimals 0.001 rounds to 0.00, so the plus sign a rising rate would get has to
        // go.
        EXPECT_EQ(numbers.signedPercent(0.001), numbers.percent(0, 2));
        // One decimal is kept for 72.5 because it carries a value; 80 gets none.
        EXPECT_EQ(numbers.shortest(72.5), numbers.decimal(72.5, 1));
        EXPECT_EQ(numbers.shortest(80), QStringLiteral("80"));
    }
    EXPECT_EQ(ampora::NumberFormat(VantrelLocale::en).signedPercent(0.25), QStringLiteral("+0.25%"));
}
