// How long ago a battery was read, in the interface language.
#include "l10n/momentary_phrases.h"
#include "test_support.h"

using namespace ampora;

namespace {

using vantrel::VantrelLocale;

TEST(MomentaryFigures, HowLongAgoInWordsAndWhenTheWordsChange)
{
    struct Case {
        VantrelLocale locale;
        qint64 seconds;
        const char16_t* text;
        // Seconds from the given age until the wording would next differ: at 150 the text says 2
        // minutes and 3 minutes starts at 180, so 30 are left.
        qint64 untilChange;
    };
    // Ages are cut down to whole units: 3599 s is still 59 minutes, with 1 s to go. The Russian
    // and Polish rows pick numbers whose noun takes different plural forms: 21 goes with the
    // singular, 22 and 5 do not.
    const Case cases[] = {
        {VantrelLocale::en, 0, u"Read just now", 60},
        {VantrelLocale::en, 59, u"Read just now", 1},
        {VantrelLocale::en, 60, u"Read 1 minute ago", 60},
        {VantrelLocale::en, 150, u"Read 2 minutes ago", 30},
        {VantrelLocale::en, 3599, u"Read 59 minutes ago", 1},
        {VantrelLocale::en, 7200, u"Read 2 hours ago", 3600},
        {VantrelLocale::en, 3 * 86400 + 5, u"Read 3 days ago", 86400 - 5},
        // A clock set back: nothing is from the future.
        {VantrelLocale::en, -500, u"Read just now", 60},
        {VantrelLocale::ru, 21 * 60, u"Обновлено 21 минуту назад", 60},
        {VantrelLocale::ru, 22 * 3600, u"Обновлено 22 часа назад", 3600},
        {VantrelLocale::pl, 5 * 60, u"Zaktualizowano 5 minut temu", 60},
        {VantrelLocale::ja, 120, u"2 分前に更新", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(readAgo(appExtraStringsFor(c.locale), NumberFormat(c.locale), c.seconds),
                  QString::fromUtf16(c.text));
        // An age of -500 counts as 0, so the full 60 s remain.
        EXPECT_EQ(secondsUntilReadAgoChanges(c.seconds), c.untilChange);
    }
}

} // namespace
