/*
 * Checks that each language's string tables are filled, trimmed, distinct from English except for
 * listed words, and keep their numbered placeholders. The allTexts overloads turn a table into an
 * array of views, which expectOwnTexts compares index by index with the English one. Larger checks
 * run over rows of member pointers, guarded by compile-time size checks. Other tests compare
 * chosen texts with the translation files, look up a value outside the languages to see English
 * come back, and switch the language under live models to see their texts follow with one signal.
 */
#include "app/locale/vantrel_locale_controller.h"
#include "app/shell_strings/vantrel_shell_strings.h"
#include "app/shell_strings/vantrel_shell_strings_model.h"
#include "l10n/app_strings.h"
#include "l10n/app_strings_model.h"
#include "l10n/battery_page_strings.h"
#include "l10n/flag_strings.h"
#include "l10n/history_strings.h"
#include "l10n/summary_strings.h"
#include "locale_fakes.h"
#include "logic/ampora_app_spec.h"
#include "po_file.h"
#include "test_support.h"

#include <QUrl>
#include <algorithm>
#include <array>

using ampora::AppExtraStrings;
using ampora::AppStrings;
using ampora::BatteryPageStrings;
using vantrel::VantrelLocale;
using vantrel::VantrelShellStrings;
using vantrel::VantrelToolkitStrings;

namespace {

// Every text of a table, in declaration order. The bindings name each member once, so a table that
// gains or loses a text stops this from compiling until the lists here are looked at again.
[[nodiscard]] std::array<QStringView, 20> allTexts(const AppStrings& t)
{
    // The bindings skip the name t because the parameter has it. Each one must also go into the
    // returned array: a forgotten one would leave an empty view at the end, which expectOwnTexts
    // reports as an empty text.
    const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, u] = t;
    return {a.view(), b.view(), c.view(), d.view(), e.view(), f.view(), g.view(),
            h.view(), i.view(), j.view(), k.view(), l.view(), m.view(), n.view(),
            o.view(), p.view(), q.view(), r.view(), s.view(), u.view()};
}

// The overloads share one name so that expectOwnTexts can call allTexts on whichever table it is
// given.
[[nodiscard]] std::array<QStringView, 8> allTexts(const VantrelShellStrings& t)
{
    const auto& [a, b, c, d, e, f, g, h] = t;
    return {a.view(), b.view(), c.view(), d.view(), e.view(), f.view(), g.view(), h.view()};
}

[[nodiscard]] std::array<QStringView, 17> allTexts(const ampora::FlagStrings& t)
{
    // Here p is overMaxCycles, the one plural of this table, so it is read through form(5) while
    // the others give their view.
    const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q] = t;
    return {a.view(), b.view(), c.view(), d.view(), e.view(), f.view(), g.view(),  h.view(), i.view(),
            j.view(), k.view(), l.view(), m.view(), n.view(), o.view(), p.form(5), q.view()};
}

// The plural texts give their form for 5, which every language has.
[[nodiscard]] std::array<QStringView, 31> allTexts(const AppExtraStrings& t)
{
    // Positions count from 0 and matter outside this function: the French exceptions passed to
    // expectOwnTexts name 1, 8, 26 and 27, which are b, i, ab and ac. A member added or moved
    // before one of them shifts those numbers.
    const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, u, v, w, x, y, z, aa, ab, ac, ad,
                 ae, af] = t;
    return {a.view(),  b.view(),  c.view(),  d.view(),   e.view(),  f.view(),  g.view(),  h.view(),
            i.form(5), j.form(5), k.view(),  l.view(),   m.view(),  n.view(),  o.view(),  p.view(),
            q.view(),  r.view(),  s.form(5), u.form(5),  v.form(5), w.view(),  x.form(5), y.form(5),
            z.view(),  aa.view(), ab.view(), ac.form(5), ad.view(), ae.view(), af.view()};
}

// Pairs a member pointer with its spelling, since C++ cannot get the name back from the pointer
// and a failure should say which text it means.
struct PageText {
    const char* name;
    vantrel::UiText BatteryPageStrings::*member;
};

// Every text of the page's table. Too many for the bindings above; the size check stands in for them,
// so a text added to the table and not here stops this from compiling.
constexpr PageText kPageTexts[] = {
    {"reportTitle", &BatteryPageStrings::reportTitle},
    {"overline", &BatteryPageStrings::overline},
    {"reportMadeOn", &BatteryPageStrings::reportMadeOn},
    {"kernelHeading", &BatteryPageStrings::kernelHeading},
    {"footer", &BatteryPageStrings::footer},
    {"yes", &BatteryPageStrings::yes},
    {"no", &BatteryPageStrings::no},
    {"unexpectedValue", &BatteryPageStrings::unexpectedValue},
    {"unreadable", &BatteryPageStrings::unreadable},
    {"cyclesNotCounted", &BatteryPageStrings::cyclesNotCounted},
    {"alsoPossible", &BatteryPageStrings::alsoPossible},
    {"status", &BatteryPageStrings::status},
    {"capacity", &BatteryPageStrings::capacity},
    {"capacityLevel", &BatteryPageStrings::capacityLevel},
    {"energyNow", &BatteryPageStrings::energyNow},
    {"energyAvg", &BatteryPageStrings::energyAvg},
    {"energyFull", &BatteryPageStrings::energyFull},
    {"energyFullDesign", &BatteryPageStrings::energyFullDesign},
    {"energyEmpty", &BatteryPageStrings::energyEmpty},
    {"energyEmptyDesign", &BatteryPageStrings::energyEmptyDesign},
    {"chargeNow", &BatteryPageStrings::chargeNow},
    {"chargeAvg", &BatteryPageStrings::chargeAvg},
    {"chargeCounter", &BatteryPageStrings::chargeCounter},
    {"chargeFull", &BatteryPageStrings::chargeFull},
    {"chargeFullDesign", &BatteryPageStrings::chargeFullDesign},
    {"chargeEmpty", &BatteryPageStrings::chargeEmpty},
    {"chargeEmptyDesign", &BatteryPageStrings::chargeEmptyDesign},
    {"powerNow", &BatteryPageStrings::powerNow},
    {"powerAvg", &BatteryPageStrings::powerAvg},
    {"currentNow", &BatteryPageStrings::currentNow},
    {"currentAvg", &BatteryPageStrings::currentAvg},
    {"currentMax", &BatteryPageStrings::currentMax},
    {"voltageNow", &BatteryPageStrings::voltageNow},
    {"voltageAvg", &BatteryPageStrings::voltageAvg},
    {"voltageOcv", &BatteryPageStrings::voltageOcv},
    {"voltageBoot", &BatteryPageStrings::voltageBoot},
    {"voltageMin", &BatteryPageStrings::voltageMin},
    {"voltageMax", &BatteryPageStrings::voltageMax},
    {"voltageMinDesign", &BatteryPageStrings::voltageMinDesign},
    {"voltageMaxDesign", &BatteryPageStrings::voltageMaxDesign},
    {"temp", &BatteryPageStrings::temp},
    {"tempAmbient", &BatteryPageStrings::tempAmbient},
    {"tempMin", &BatteryPageStrings::tempMin},
    {"tempMax", &BatteryPageStrings::tempMax},
    {"tempAlertMin", &BatteryPageStrings::tempAlertMin},
    {"tempAlertMax", &BatteryPageStrings::tempAlertMax},
    {"tempAmbientAlertMin", &BatteryPageStrings::tempAmbientAlertMin},
    {"tempAmbientAlertMax", &BatteryPageStrings::tempAmbientAlertMax},
    {"timeToEmptyNow", &BatteryPageStrings::timeToEmptyNow},
    {"timeToEmptyAvg", &BatteryPageStrings::timeToEmptyAvg},
    {"timeToFullNow", &BatteryPageStrings::timeToFullNow},
    {"timeToFullAvg", &BatteryPageStrings::timeToFullAvg},
    {"cycleCount", &BatteryPageStrings::cycleCount},
    {"chargeStartThreshold", &BatteryPageStrings::chargeStartThreshold},
    {"chargeStopThreshold", &BatteryPageStrings::chargeStopThreshold},
    {"chargeBehaviour", &BatteryPageStrings::chargeBehaviour},
    {"chargeType", &BatteryPageStrings::chargeType},
    {"chargeControlLimit", &BatteryPageStrings::chargeControlLimit},
    {"chargeControlLimitMax", &BatteryPageStrings::chargeControlLimitMax},
    {"constantChargeCurrent", &BatteryPageStrings::constantChargeCurrent},
    {"constantChargeCurrentMax", &BatteryPageStrings::constantChargeCurrentMax},
    {"constantChargeVoltage", &BatteryPageStrings::constantChargeVoltage},
    {"constantChargeVoltageMax", &BatteryPageStrings::constantChargeVoltageMax},
    {"chargeTermCurrent", &BatteryPageStrings::chargeTermCurrent},
    {"prechargeCurrent", &BatteryPageStrings::prechargeCurrent},
    {"inputCurrentLimit", &BatteryPageStrings::inputCurrentLimit},
    {"inputVoltageLimit", &BatteryPageStrings::inputVoltageLimit},
    {"inputPowerLimit", &BatteryPageStrings::inputPowerLimit},
    {"alarm", &BatteryPageStrings::alarm},
    {"capacityAlertMin", &BatteryPageStrings::capacityAlertMin},
    {"capacityAlertMax", &BatteryPageStrings::capacityAlertMax},
    {"capacityErrorMargin", &BatteryPageStrings::capacityErrorMargin},
    {"health", &BatteryPageStrings::health},
    {"technology", &BatteryPageStrings::technology},
    {"manufacturer", &BatteryPageStrings::manufacturer},
    {"modelName", &BatteryPageStrings::modelName},
    {"serialNumber", &BatteryPageStrings::serialNumber},
    {"manufactureYear", &BatteryPageStrings::manufactureYear},
    {"manufactureMonth", &BatteryPageStrings::manufactureMonth},
    {"manufactureDay", &BatteryPageStrings::manufactureDay},
    {"present", &BatteryPageStrings::present},
    {"online", &BatteryPageStrings::online},
    {"type", &BatteryPageStrings::type},
    {"scope", &BatteryPageStrings::scope},
    {"usbType", &BatteryPageStrings::usbType},
};
// The comparison is of total size, so it holds only while the table consists of UiText members
// alone, and each row must name a different member for the count to mean that all are covered.
static_assert(sizeof(BatteryPageStrings) == std::size(kPageTexts) * sizeof(vantrel::UiText),
              "every text of the page's table is listed here");

[[nodiscard]] std::array<QStringView, std::size(kPageTexts)> allTexts(const BatteryPageStrings& t)
{
    // Filled in the order of kPageTexts, so index i here is the same text as row i there and as
    // the result of pageIndex.
    std::array<QStringView, std::size(kPageTexts)> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = (t.*kPageTexts[i].member).view();
    }
    return out;
}

// Finds a text's place in kPageTexts, which is also its place in the array from allTexts, so
// exceptions can be given by member instead of by a counted number. A member that isn't listed
// would give the table's size, an index no text has.
[[nodiscard]] std::size_t pageIndex(vantrel::UiText BatteryPageStrings::*member)
{
    const auto* found = std::find_if(std::begin(kPageTexts), std::end(kPageTexts),
                                     [&](const PageText& t) { return t.member == member; });
    return static_cast<std::size_t>(found - std::begin(kPageTexts));
}

[[nodiscard]] std::array<QStringView, 6> allTexts(const VantrelToolkitStrings& t)
{
    const auto& [a, b, c, d, e, f] = t;
    return {a.view(), b.view(), c.view(), d.view(), e.view(), f.view()};
}

[[nodiscard]] std::string code(VantrelLocale l)
{
    return vantrel::localeCode(l).toStdString();
}

// Takes the host out of the app's own website setting, so the feedback tests follow a change of
// address without being edited. Only the host is kept; scheme and path are dropped.
[[nodiscard]] QString siteHost()
{
    return QUrl(ampora::amporaAppSpec().website).host();
}

// Each table's texts are all present, trimmed, and its own: none is the English text for the same key.
// `sameAsEnglish` lists the indexes where a language really uses the English word.
template <typename Table, typename For>
void expectOwnTexts(For tableFor,
                    std::initializer_list<std::pair<VantrelLocale, std::size_t>> sameAsEnglish = {})
{
    // The array holds views, not copies, so the table that tableFor returns has to outlive this
    // function's loops.
    const auto english = allTexts(tableFor(VantrelLocale::en));
    for (const VantrelLocale locale : vantrel::allVantrelLocales) {
        SCOPED_TRACE(code(locale));
        // Table can't be deduced from the lookup function, so callers name it. The cast then fixes
        // which allTexts overload is used.
        const auto texts = allTexts(static_cast<const Table&>(tableFor(locale)));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The number in the trace is the index that sameAsEnglish takes, so a failure shows
            // what to write there if the shared word is right.
            SCOPED_TRACE("text " + std::to_string(i) + ": " + texts[i].toString().toStdString());
            EXPECT_FALSE(texts[i].isEmpty());
            EXPECT_EQ(texts[i], texts[i].trimmed());
            // An exception is for one language and one text together: {fr, 8} excuses text 8 in
            // French and nowhere else. It only lifts the ban on matching English; a listed text
            // that differs passes as well.
            const bool allowed = std::find(sameAsEnglish.begin(), sameAsEnglish.end(),
                                           std::pair(locale, i)) != sameAsEnglish.end();
            if (locale != VantrelLocale::en && !allowed) {
                EXPECT_NE(texts[i], english[i]);
            }
        }
    }
}

TEST(StringTables, EveryLanguageAnswersEveryKeyWithItsOwnText)
{
    // No exceptions are passed for the app, shell and toolkit tables, so there a single text equal
    // to its English counterpart fails the test.
    expectOwnTexts<AppStrings>(ampora::appStringsFor);
    expectOwnTexts<VantrelShellStrings>(vantrel::vantrelShellStringsFor);
    expectOwnTexts<VantrelToolkitStrings>(vantrel::vantrelToolkitStringsFor);
    // French says "Source", "batteries" and "cycles" too.
    expectOwnTexts<AppExtraStrings>(
        ampora::appExtraStringsFor,
        {{VantrelLocale::fr, 1}, {VantrelLocale::fr, 8}, {VantrelLocale::fr, 26}, {VantrelLocale::fr, 27}});
    // Words these languages share with English.
    const std::size_t status = pageIndex(&BatteryPageStrings::status);
    const std::size_t model = pageIndex(&BatteryPageStrings::modelName);
    const std::size_t no = pageIndex(&BatteryPageStrings::no);
    // These indexes come from pageIndex, so reordering kPageTexts leaves the exceptions pointing
    // at the right words.
    const std::initializer_list<std::pair<VantrelLocale, std::size_t>> shared = {
        {VantrelLocale::de, status}, {VantrelLocale::nl, status}, {VantrelLocale::sv, status},
        {VantrelLocale::id, status}, {VantrelLocale::id, model},  {VantrelLocale::cs, model},
        {VantrelLocale::nl, model},  {VantrelLocale::pl, model},  {VantrelLocale::tr, model},
        {VantrelLocale::es, no},     {VantrelLocale::it, no}};
    expectOwnTexts<BatteryPageStrings>(ampora::batteryPageStringsFor, shared);
    expectOwnTexts<ampora::FlagStrings>(ampora::flagStringsFor);
}

// The notes that name a number say it once, those that quote a report's text quote it once too, and
// every one is a single line.
TEST(StringTables, FlagNotesKeepTheirNumber)
{
    using ampora::FlagStrings;
    // The number is the highest placeholder the note uses: 0 for none, 1 for %1, 2 for both %1 and
    // %2. It has to change together with the code that fills the note.
    const std::pair<vantrel::UiText FlagStrings::*, int> members[] = {
        {&FlagStrings::clampedOverDesign, 1}, {&FlagStrings::cyclesUnknown, 0},
        {&FlagStrings::designMissing, 0},     {&FlagStrings::designZero, 0},
        {&FlagStrings::designImplausible, 1}, {&FlagStrings::fullChargeImplausible, 1},
        {&FlagStrings::fullChargeZero, 0},    {&FlagStrings::cyclesImplausible, 1},
        {&FlagStrings::designDigitsOnly, 2},  {&FlagStrings::fullChargeDigitsOnly, 2},
        {&FlagStrings::cyclesDigitsOnly, 2},  {&FlagStrings::relativeCapacity, 0},
        {&FlagStrings::capacityInMah, 0},     {&FlagStrings::chargeLimitActive, 1},
        {&FlagStrings::belowThreshold, 1},    {&FlagStrings::notes, 0},
    };
    // overMaxCycles, a plural, is the one member not listed.
    static_assert(std::size(members) * sizeof(vantrel::UiText) + sizeof(vantrel::PluralText) ==
                  sizeof(FlagStrings));
    for (const VantrelLocale locale : vantrel::allVantrelLocales) {
        SCOPED_TRACE(code(locale));
        for (const auto& [member, placeholders] : members) {
            const QStringView text = (ampora::flagStringsFor(locale).*member).view();
            SCOPED_TRACE(text.toString().toStdString());
            // With 2 both placeholders must appear once; with 1 the second must be absent; with 0
            // both must be. A repeated placeholder fails as much as a lost one.
            EXPECT_EQ(text.count(u"%1"), placeholders >= 1 ? 1 : 0);
            EXPECT_EQ(text.count(u"%2"), placeholders >= 2 ? 1 : 0);
            EXPECT_FALSE(text.contains(u"%3"));
            EXPECT_FALSE(text.contains(u'\n'));
        }
    }
}

TEST(StringTables, ThePageSpeaksAsTheWindowAndKeepsItsPlaceholders)
{
    for (const VantrelLocale locale : vantrel::allVantrelLocales) {
        SCOPED_TRACE(code(locale));
        const BatteryPageStrings& page = ampora::batteryPageStringsFor(locale);
        // The page and the window keep these two labels in separate tables, so a new wording in
        // one has to be made in the other too.
        EXPECT_EQ(page.cycleCount.view(), ampora::appStringsFor(locale).cycleCount.view());
        EXPECT_EQ(page.manufacturer.view(), ampora::appExtraStringsFor(locale).manufacturer.view());
        // Each placeholder exactly once where the page fills one, and no stray one anywhere.
        for (const PageText& t : kPageTexts) {
            SCOPED_TRACE(t.name);
            const QStringView text = (page.*t.member).view();
            // The overline and the footer take %1, and so does reportMadeOn. The footer alone
            // takes %2 as well, and every other text of the page must have neither.
            const bool product =
                t.member == &BatteryPageStrings::overline || t.member == &BatteryPageStrings::footer;
            const bool time = t.member == &BatteryPageStrings::reportMadeOn;
            EXPECT_EQ(text.count(u"%1"), product || time ? 1 : 0);
            EXPECT_EQ(text.count(u"%2"), t.member == &BatteryPageStrings::footer ? 1 : 0);
            // Counting bare percent signs catches what the two counts above can't see. The footer
            // must have exactly two, one for each placeholder; a %3 or a literal percent sign
            // would make it three and fail.
            EXPECT_EQ(text.count(u'%'), text.count(u"%1") + text.count(u"%2"));
        }
    }
}

// One text to look up both ways: key reads it from the compiled table, field finds it in the
// translation file. The two must name the same member, or the test compares different texts.
struct SpotCheck {
    VantrelLocale locale;
    vantrel::UiText AppStrings::*key;
    const char* field;
};

// The translation each language's file holds, English from the template.
[[nodiscard]] QString translation(VantrelLocale locale, const QString& context)
{
    // English has no translation file of its own here; its wording is read from the template,
    // while other languages use a file named after their locale code.
    const QString file = locale == VantrelLocale::en ? QStringLiteral("ampora.pot")
                                                     : vantrel::localeCode(locale) + QStringLiteral(".po");
    // TRANSLATIONS_DIR has to be a string literal given by the build, because it is joined to the
    // slash at compile time.
    const auto texts = testing_support::poTexts(QStringLiteral(TRANSLATIONS_DIR "/") + file);
    const auto it = texts.find(context);
    // EXPECT is used because the ASSERT macros return without a value and so can't stand in a
    // function that returns a QString. The function goes on and must therefore avoid reading
    // through the end iterator: a missing entry returns an empty string.
    EXPECT_NE(it, texts.end()) << context.toStdString() << " in " << file.toStdString();
    return it == texts.end() ? QString() : it->second;
}

// A text reaches its language and its field as its translator wrote it, letter for letter.
TEST(StringTables, SpotChecksReadTheExactTexts)
{
    // Each row costs a read of its language's file, so this is a sample across languages and
    // fields; the tests above cover whole tables.
    const SpotCheck cases[] = {
        {VantrelLocale::es, &AppStrings::chemistry, "chemistry"},
        {VantrelLocale::es, &AppStrings::cycleCount, "cycleCount"},
        {VantrelLocale::es, &AppStrings::gradeExcellent, "gradeExcellent"},
        {VantrelLocale::es, &AppStrings::gradeWorn, "gradeWorn"},
        {VantrelLocale::es, &AppStrings::wearLabel, "wearLabel"},
        {VantrelLocale::pl, &AppStrings::batteryId, "batteryId"},
        {VantrelLocale::cs, &AppStrings::chemistry, "chemistry"},
        {VantrelLocale::de, &AppStrings::chemistry, "chemistry"},
        {VantrelLocale::ja, &AppStrings::gradeGood, "gradeGood"},
        {VantrelLocale::tr, &AppStrings::gradeGood, "gradeGood"},
        {VantrelLocale::zh, &AppStrings::healthExplain, "healthExplain"},
        {VantrelLocale::ko, &AppStrings::noBatteryTitle, "noBatteryTitle"},
        {VantrelLocale::en, &AppStrings::openReportHint, "openReportHint"},
        {VantrelLocale::ru, &AppStrings::designCapacity, "designCapacity"},
        {VantrelLocale::id, &AppStrings::gradeWorn, "gradeWorn"},
        {VantrelLocale::fr, &AppStrings::noBatterySubtitle, "noBatterySubtitle"},
        {VantrelLocale::it, &AppStrings::retry, "retry"},
        {VantrelLocale::nl, &AppStrings::noBatterySubtitle, "noBatterySubtitle"},
        {VantrelLocale::pt, &AppStrings::gradeReplace, "gradeReplace"},
        {VantrelLocale::sv, &AppStrings::loading, "loading"},
    };
    for (const SpotCheck& c : cases) {
        SCOPED_TRACE(code(c.locale) + " " + c.field);
        const QString expected =
            translation(c.locale, QStringLiteral("AppStrings.") + QString::fromLatin1(c.field));
        // Without this check an untranslated entry could agree with an equally empty text in the
        // table and pass.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ((ampora::appStringsFor(c.locale).*c.key).toString(), expected);
    }
}

TEST(StringTables, KeepTheirTypography)
{
    for (const VantrelLocale locale : vantrel::allVantrelLocales) {
        SCOPED_TRACE(code(locale));
        const AppStrings& t = ampora::appStringsFor(locale);
        // One line ending in the single ellipsis character.
        EXPECT_TRUE(t.loading.view().endsWith(u'…'));
        // Three separate dots look much the same on screen, so they are ruled out by name, even
        // earlier in the text.
        EXPECT_FALSE(t.loading.view().contains(u"..."));
        EXPECT_FALSE(t.loading.view().contains(u'\n'));
        // It continues a sentence, so it starts in lower case where the script has case.
        const QStringView explain = t.healthExplain.view();
        // Asks that the first character is not upper case, rather than that it is lower case,
        // because characters of scripts without case, such as Japanese, are neither. front() needs
        // a text that isn't empty.
        EXPECT_FALSE(explain.front().isUpper());
        // Only Chinese and Japanese close with the ideographic full stop; Korean is expected to
        // use the ordinary one, like the rest.
        const bool ideographic = locale == VantrelLocale::zh || locale == VantrelLocale::ja;
        EXPECT_TRUE(explain.endsWith(ideographic ? u'。' : u'.'));
    }
    // Typographic apostrophes where the tables have them; the shell's have the straight one.
    EXPECT_TRUE(ampora::appStringsFr.openReportHint.view().contains(u"s’ouvre"));
    EXPECT_TRUE(vantrel::vantrelShellStringsFr.languageTooltip.view().contains(u"l'interface"));
    EXPECT_EQ(vantrel::vantrelShellStringsRu.freeToUse.toString(),
              QStringLiteral(u"Эта утилита бесплатна — пользуйтесь и делитесь."));
    EXPECT_EQ(vantrel::vantrelShellStringsJa.freeToUse.toString(),
              QStringLiteral(u"このツールは無料です。ぜひ使って共有してください。"));
}

// Word order decides where the host stands: first in Turkish, Japanese and Korean, in the middle
// in Chinese, last elsewhere. The switch follows that, so a table that simply appended the host
// everywhere would fail.
TEST(StringTables, FeedbackLinkNamesTheSiteWhereTheLanguagePutsIt)
{
    const QString host = siteHost();
    // Stops the test here, since an empty host would make the counts and endings below say nothing
    // about the link.
    ASSERT_FALSE(host.isEmpty());
    for (const VantrelLocale locale : vantrel::allVantrelLocales) {
        SCOPED_TRACE(code(locale));
        const QString link = vantrel::vantrelShellStringsFor(locale).feedbackLink.toString();
        // The single count also catches a link that names the host twice, which the ending check
        // in the default case would let through.
        EXPECT_EQ(link.count(host), 1);
        switch (locale) {
        case VantrelLocale::tr:
            EXPECT_EQ(link, host + QStringLiteral(u" üzerinden geri bildirim"));
            break;
        case VantrelLocale::ja:
            EXPECT_EQ(link, host + QStringLiteral(u" でフィードバック"));
            break;
        // Korean attaches its particle to the host, so there is no space between them, unlike in
        // Turkish and Japanese.
        case VantrelLocale::ko:
            EXPECT_EQ(link, host + QStringLiteral(u"에서 피드백"));
            break;
        case VantrelLocale::zh:
            EXPECT_EQ(link, QStringLiteral(u"在 ") + host + QStringLiteral(u" 上反馈"));
            break;
        // Any language without a case of its own is held to this pattern: a space, then the host,
        // then nothing. A new language that orders its words otherwise needs a case above.
        default:
            EXPECT_TRUE(link.endsWith(u' ' + host));
        }
    }
    EXPECT_EQ(vantrel::vantrelShellStringsEn.feedbackLink.toString(), QStringLiteral("Feedback on ") + host);
    EXPECT_EQ(vantrel::vantrelShellStringsDe.feedbackLink.toString(), QStringLiteral("Feedback auf ") + host);
}

// Addresses are compared, not wording. Two tables with equal texts would still be told apart, and
// a lookup that handed out a copy would fail.
TEST(StringTables, LookupsGiveEachLanguageItsTableAndEnglishForAnythingElse)
{
    EXPECT_EQ(&ampora::appStringsFor(VantrelLocale::ru), &ampora::appStringsRu);
    EXPECT_EQ(&vantrel::vantrelShellStringsFor(VantrelLocale::ko), &vantrel::vantrelShellStringsKo);
    EXPECT_EQ(&vantrel::vantrelShellStringsFor(VantrelLocale::en), &vantrel::vantrelShellStringsEn);
    // A number meant to match no language, as a damaged or newer setting might produce. Each
    // lookup must answer it with the English table itself, so callers get a usable table for any
    // value.
    const auto outside = static_cast<VantrelLocale>(99);
    EXPECT_EQ(&ampora::appStringsFor(outside), &ampora::appStringsEn);
    EXPECT_EQ(&ampora::appExtraStringsFor(outside), &ampora::appExtraStringsEn);
    EXPECT_EQ(&ampora::batteryPageStringsFor(VantrelLocale::ja), &ampora::batteryPageStringsJa);
    EXPECT_EQ(&ampora::batteryPageStringsFor(outside), &ampora::batteryPageStringsEn);
    EXPECT_EQ(&vantrel::vantrelShellStringsFor(outside), &vantrel::vantrelShellStringsEn);
    EXPECT_EQ(&vantrel::vantrelToolkitStringsFor(outside), &vantrel::vantrelToolkitStringsEn);
}

TEST(StringModels, FollowTheLanguageAtOnceWithOneChange)
{
    // The fakes are shared with the container, so the test can still change their behaviour after
    // the container is built, as it does with failWrites below.
    auto settings = std::make_shared<testing_support::FakeSettings>();
    auto sources = std::make_shared<testing_support::FakeLocaleSources>();
    // No language is saved in the settings, so the first one comes from the system: de_DE leads to
    // the German texts expected below.
    sources->system = QStringLiteral("de_DE");
    auto container = testing_support::makeContainer(ampora::amporaAppSpec(), settings, sources);

    // Both models are taken once and kept for the whole test. The later checks read the same
    // objects, which shows that a new language reaches existing models and doesn't need new ones.
    auto app = container->get(ampora::appStringsProvider);
    auto shell = container->get(vantrel::vantrelShellStringsProvider);
    EXPECT_EQ(app->chemistry(), QStringLiteral("Chemie"));
    EXPECT_EQ(shell->aboutMenu(), QStringLiteral(u"Über"));

    // The counters start after the first German texts have been read, so they hold only what the
    // switch to Spanish causes.
    int appChanges = 0;
    int shellChanges = 0;
    QObject::connect(app.get(), &ampora::AppStringsModel::changed, [&] { ++appChanges; });
    QObject::connect(shell.get(), &vantrel::VantrelShellStringsModel::changed, [&] { ++shellChanges; });
    settings->failWrites = true; // the texts change before, and regardless of, the write
    (void)container->read(vantrel::vantrelLocaleProvider).set(VantrelLocale::es);

    // One signal per model covers all its texts. A signal for each text would raise the count, and
    // a missed one would leave it at 0.
    EXPECT_EQ(appChanges, 1);
    EXPECT_EQ(shellChanges, 1);
    EXPECT_EQ(app->chemistry(), QStringLiteral(u"Química"));
    EXPECT_EQ(app->cycleCount(), QStringLiteral("Ciclos de carga"));
    EXPECT_EQ(app->gradeExcellent(), QStringLiteral("Excelente"));
    EXPECT_EQ(app->gradeWorn(), QStringLiteral("Desgastada"));
    EXPECT_EQ(app->wearLabel(), QStringLiteral("Desgaste"));
    EXPECT_EQ(shell->switchToDark(), QStringLiteral("Cambiar a tema oscuro"));
    EXPECT_EQ(shell->showMenu(), QStringLiteral(u"Mostrar menú"));

    (void)container->read(vantrel::vantrelLocaleProvider).set(VantrelLocale::tr);
    // This second switch happens while writes still fail, so one failed write must not keep later
    // changes from reaching the models. The link also shows the host placed first, as Turkish
    // wants it.
    EXPECT_EQ(shell->feedbackLink(), siteHost() + QStringLiteral(u" üzerinden geri bildirim"));
}

TEST(StringModels, ReportHintNamesWindowsOnlyForWindowsReport)
{
    auto settings = std::make_shared<testing_support::FakeSettings>();
    // German is chosen through the saved setting this time, while the test above got it from the
    // system locale.
    settings->values[QStringLiteral("locale")] = QStringLiteral("de");
    auto container = testing_support::makeContainer(ampora::amporaAppSpec(), settings,
                                                    std::make_shared<testing_support::FakeLocaleSources>());
    // Both models below are built directly on this one locale object, so the report kind is the
    // only thing that differs between them.
    const auto& locale = container->read(vantrel::vantrelLocaleProvider);

    const ampora::AppStringsModel windows(locale, ampora::AppStringsModel::ReportKind::windows);
    const ampora::AppStringsModel ours(locale, ampora::AppStringsModel::ReportKind::ours);
    // The two German hints differ only in the naming of Windows, so a mix-up of the kinds shows up
    // here and nowhere else in the sentence.
    EXPECT_EQ(windows.openReportHint(),
              QStringLiteral("Der detaillierte Windows-Batteriebericht öffnet sich im Browser"));
    EXPECT_EQ(ours.openReportHint(),
              QStringLiteral(u"Der detaillierte Batteriebericht öffnet sich im Browser"));
    // The models were read in German only. This loop goes to the tables themselves and holds every
    // language to the same rule: Windows is named in one hint and not in the other.
    for (const VantrelLocale l : vantrel::allVantrelLocales) {
        SCOPED_TRACE(code(l));
        EXPECT_FALSE(ampora::appExtraStringsFor(l).openReportHintLinux.view().contains(u"Windows"));
        EXPECT_TRUE(ampora::appStringsFor(l).openReportHint.view().contains(u"Windows"));
    }
}

} // namespace

// One row for each text that isn't a plural. The digits in placeholders are read one by one: "12"
// asks for %1 and %2, and an empty string for none.
struct HistoryText {
    const char* name;
    vantrel::UiText ampora::HistoryStrings::*member;
    const char* placeholders; // each exactly once, no other
    bool structural;          // punctuation and placeholders only, which languages may share
};

// Every text of the history's table; the size check makes a new text show up here.
constexpr HistoryText kHistoryTexts[] = {
    {"heading", &ampora::HistoryStrings::heading, "", false},
    {"reportHistory", &ampora::HistoryStrings::reportHistory, "", false},
    {"severalBatteries", &ampora::HistoryStrings::severalBatteries, "", false},
    {"trend", &ampora::HistoryStrings::trend, "", false},
    {"wearRate", &ampora::HistoryStrings::wearRate, "", false},
    {"outlook", &ampora::HistoryStrings::outlook, "", false},
    {"perMonth", &ampora::HistoryStrings::perMonth, "1", false},
    {"per100Cycles", &ampora::HistoryStrings::per100Cycles, "1", false},
    {"per100CyclesBack", &ampora::HistoryStrings::per100CyclesBack, "", false},
    {"per100CyclesUnreal", &ampora::HistoryStrings::per100CyclesUnreal, "", false},
    {"reachAround", &ampora::HistoryStrings::reachAround, "12", false},
    {"withMargin", &ampora::HistoryStrings::withMargin, "12", true},
    {"withCycle", &ampora::HistoryStrings::withCycle, "12", true},
    {"nearCycle", &ampora::HistoryStrings::nearCycle, "1", false},
    {"levelReached", &ampora::HistoryStrings::levelReached, "1", false},
    {"levelBeyond", &ampora::HistoryStrings::levelBeyond, "1", false},
    {"notEnoughHistory", &ampora::HistoryStrings::notEnoughHistory, "1", false},
    {"bothNeeded", &ampora::HistoryStrings::bothNeeded, "12", false},
    {"notFalling", &ampora::HistoryStrings::notFalling, "", false},
    {"noHistory", &ampora::HistoryStrings::noHistory, "", false},
    {"noHistoryInReport", &ampora::HistoryStrings::noHistoryInReport, "", false},
    {"howHistoryGrows", &ampora::HistoryStrings::howHistoryGrows, "", false},
    {"enableTimer", &ampora::HistoryStrings::enableTimer, "", false},
};
// futureReadings, marginMonths, per100CyclesLater, moreReadings and moreDays, plurals, are not listed.
static_assert(std::size(kHistoryTexts) * sizeof(vantrel::UiText) + 5 * sizeof(vantrel::PluralText) ==
              sizeof(ampora::HistoryStrings));

// Differs from expectOwnTexts in that the exceptions belong to the text, not to a language: a
// structural row such as withMargin may match English anywhere, and all others nowhere.
TEST(StringTables, HistoryTextsAreEachLanguagesOwnAndKeepTheirPlaceholders)
{
    const ampora::HistoryStrings& english = ampora::historyStringsEn;
    for (const VantrelLocale locale : vantrel::allVantrelLocales) {
        SCOPED_TRACE(code(locale));
        const ampora::HistoryStrings& strings = ampora::historyStringsFor(locale);
        for (const HistoryText& t : kHistoryTexts) {
            SCOPED_TRACE(t.name);
            const QStringView text = (strings.*t.member).view();
            // The third digit is tried although no row asks for it, so a stray %3 is reported by
            // name.
            for (const char n : {'1', '2', '3'}) {
                const QString placeholder = u'%' + QChar::fromLatin1(n);
                EXPECT_EQ(text.count(placeholder),
                          std::string_view(t.placeholders).find(n) != std::string_view::npos ? 1 : 0)
                    << placeholder.toStdString();
            }
            // No placeholder beyond those the code fills.
            qsizetype numbered = 0;
            // Counts each percent sign followed by a digit; the bound leaves out the last
            // character, which has none after it. For "%1 (%2)" this gives 2, equal to 1 + 1 + 0.
            // With a %4 added it would give 3 against 2 and fail, while a percent sign before a
            // space isn't counted.
            for (qsizetype i = 0; i + 1 < text.size(); ++i) {
                numbered += text[i] == u'%' && text[i + 1].isDigit() ? 1 : 0;
            }
            EXPECT_EQ(numbered, text.count(QStringLiteral("%1")) + text.count(QStringLiteral("%2")) +
                                    text.count(QStringLiteral("%3")));
            EXPECT_FALSE(text.contains(u'\n'));
            if (locale != VantrelLocale::en && !t.structural) {
                EXPECT_NE(text, (english.*t.member).view());
            }
        }
        // Asking twice must give the same object, so a reference or view taken from a table is not
        // tied to a single call.
        EXPECT_EQ(&strings, &ampora::historyStringsFor(locale));
    }
}

// The list of languages doesn't own its elements. Rows therefore belong in a table of static
// lifetime like the one below, where the arrays behind the lists live as long as the rows.
struct SummaryText {
    const char* name;
    vantrel::UiText ampora::SummaryStrings::*member;
    const char* placeholders; // each exactly once, no other
    // Languages that write it as English does, as a native column header would.
    std::initializer_list<VantrelLocale> sameAsEnglish;
};

// Every text of the summary's table; the size check makes a new text show up here.
const SummaryText kSummaryTexts[] = {
    {"group",
     &ampora::SummaryStrings::group,
     "",
     {VantrelLocale::id, VantrelLocale::cs, VantrelLocale::nl, VantrelLocale::pl, VantrelLocale::tr}},
    {"batteries", &ampora::SummaryStrings::batteries, "", {VantrelLocale::fr}},
    {"medianHealth", &ampora::SummaryStrings::medianHealth, "", {}},
    {"lowestHealth", &ampora::SummaryStrings::lowestHealth, "", {}},
    {"belowThreshold", &ampora::SummaryStrings::belowThreshold, "", {}},
    {"overMaxCycles", &ampora::SummaryStrings::overMaxCycles, "", {}},
    {"worstMachine", &ampora::SummaryStrings::worstMachine, "", {}},
    {"unknownGroup", &ampora::SummaryStrings::unknownGroup, "", {}},
    {"footer",
     &ampora::SummaryStrings::footer,
     "123",
     {VantrelLocale::ru, VantrelLocale::id, VantrelLocale::cs, VantrelLocale::de, VantrelLocale::es,
      VantrelLocale::fr, VantrelLocale::it, VantrelLocale::nl, VantrelLocale::pl, VantrelLocale::pt,
      VantrelLocale::sv, VantrelLocale::tr}},
};
// The three counts, plurals, are not listed.
static_assert(std::size(kSummaryTexts) * sizeof(vantrel::UiText) + 3 * sizeof(vantrel::PluralText) ==
              sizeof(ampora::SummaryStrings));

// Stricter about shared words than the tests above: sameAsEnglish must be exact both ways, so the
// list stays a true record of which languages match.
TEST(StringTables, SummaryTextsAreEachLanguagesOwnAndKeepTheirPlaceholders)
{
    for (const VantrelLocale locale : vantrel::allVantrelLocales) {
        SCOPED_TRACE(code(locale));
        const ampora::SummaryStrings& strings = ampora::summaryStringsFor(locale);
        for (const SummaryText& t : kSummaryTexts) {
            SCOPED_TRACE(t.name);
            const QStringView text = (strings.*t.member).view();
            qsizetype numbered = 0;
            for (qsizetype i = 0; i + 1 < text.size(); ++i) {
                numbered += text[i] == u'%' && text[i + 1].isDigit() ? 1 : 0;
            }
            // Together with the loop below this leaves no room for extras. The footer's "123"
            // allows three numbered placeholders, and each of the three must appear once, so a
            // fourth or a repeated one breaks the total.
            EXPECT_EQ(numbered, qsizetype(std::strlen(t.placeholders)));
            for (const char* n = t.placeholders; *n != 0; ++n) {
                EXPECT_EQ(text.count(QString(u'%' + QChar::fromLatin1(*n))), 1) << *n;
            }
            // The control category covers tabs as well as line breaks, either of which would split
            // a column header or a line of the summary.
            EXPECT_FALSE(std::any_of(text.begin(), text.end(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; }));
            const bool shared =
                std::find(t.sameAsEnglish.begin(), t.sameAsEnglish.end(), locale) != t.sameAsEnglish.end();
            // English is left out because it matches itself while no row lists it, which the
            // comparison would take for an unlisted match.
            if (locale != VantrelLocale::en) {
                // Fails in both directions: an unlisted text that equals English, and a listed one
                // that no longer does. When a translator rewords a listed text, its language has
                // to leave the list too.
                EXPECT_EQ(text == (ampora::summaryStringsEn.*t.member).view(), shared);
            }
        }
        EXPECT_EQ(&strings, &ampora::summaryStringsFor(locale));
    }
}
