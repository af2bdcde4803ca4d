// What the results screen shows of a report: each battery as its card shows it, and its moment in words.
#include "l10n/momentary_phrases.h"
#include "test_support.h"
#include "ui/results_view/report_view.h"

using namespace ampora;

namespace {

using vantrel::VantrelLocale;

// What the cards bind to: every figure written, the grade and the unit as values, nothing left to QML.
TEST(ReportView, WritesEachBatteryAsItsCardShowsIt)
{
    // With no report at all the view must still be buildable, and simply says that there are no
    // batteries.
    EXPECT_FALSE(ReportView::of(std::nullopt).hasBatteries);

    BatteryReportData report;
    report.productName = QStringLiteral("X1");
    report.batteries.push_back(BatteryInfo{.manufacturer = QStringLiteral("S\u202EMP"),
                                           .chemistry = {},
                                           .designCapacity = 50000,
                                           .fullChargeCapacity = 43000,
                                           .cycleCount = 7});
    // This battery has a design capacity but no full charge and no cycle count, so nothing about
    // its health can be worked out. Its unit also differs from the first battery's.
    report.batteries.push_back(BatteryInfo{.manufacturer = {},
                                           .chemistry = QStringLiteral("LION"),
                                           .designCapacity = 5000,
                                           .fullChargeCapacity = {},
                                           .cycleCount = {},
                                           .capacityUnit = CapacityUnit::mAh});
    const ReportView view = ReportView::of(report);
    EXPECT_EQ(view.productName, QStringLiteral("X1"));
    EXPECT_TRUE(view.hasBatteries);
    ASSERT_EQ(view.batteries.size(), 2);

    // The list holds QVariants, as QML needs them, so a card has to be unpacked before its fields
    // can be read.
    const auto first = view.batteries.at(0).value<BatteryCardData>();
    EXPECT_EQ(first.manufacturer, QStringLiteral("S\\u202eMP")); // shown, not obeyed
    EXPECT_EQ(first.chemistry, QString());
    EXPECT_TRUE(first.hasHealth);
    // 43000 of 50000 is 0.86: the health text is 86 without a percent sign, and the wear is the
    // remaining 14 with one.
    EXPECT_EQ(first.healthText, QStringLiteral("86"));
    EXPECT_DOUBLE_EQ(first.healthFraction, 0.86);
    EXPECT_EQ(first.wearText, QStringLiteral("14 %"));
    EXPECT_EQ(first.grade, CardGrade::Excellent);
    // The thousands are grouped with U+202F, a narrow no-break space, so a plain space here would
    // not match.
    EXPECT_EQ(first.designCapacityText, QStringLiteral("50\u202F000 mWh"));
    EXPECT_EQ(first.fullChargeCapacityText, QStringLiteral("43\u202F000 mWh"));
    EXPECT_EQ(first.cycleCountText, QStringLiteral("7"));

    const auto second = view.batteries.at(1).value<BatteryCardData>();
    EXPECT_FALSE(second.hasHealth);
    // Unknown health and cycles are written as a dash, whereas an unknown full charge gives an
    // empty text.
    EXPECT_EQ(second.healthText, QStringLiteral("\u2014"));
    EXPECT_EQ(second.grade, CardGrade::Unknown);
    EXPECT_EQ(second.designCapacityText, QStringLiteral("5\u202F000 mAh"));
    EXPECT_EQ(second.fullChargeCapacityText, QString()); // the row is left out
    EXPECT_EQ(second.cycleCountText, QStringLiteral("\u2014"));
}

// Under the card's title: the model, and the slot only where there are several batteries to tell apart.
TEST(ReportView, TellsAlikeBatteriesApartByModelAndSlot)
{
    // The manufacturer is the same for all of them, which leaves the model and the slot as the
    // means to tell them apart.
    const auto battery = [](std::optional<QString> model, std::optional<QString> slot) {
        BatteryInfo info;
        info.manufacturer = QStringLiteral("SMP");
        info.model = std::move(model);
        info.slot = std::move(slot);
        return info;
    };
    const auto subtitles = [](std::vector<BatteryInfo> batteries) {
        BatteryReportData report;
        report.batteries = std::move(batteries);
        QStringList out;
        // The loop binds to a data member of the temporary view, which keeps that view alive until
        // the loop ends. If batteries became a function returning a reference, that would no
        // longer hold before C++23.
        for (const QVariant& card : ReportView::of(report).batteries) {
            out << card.value<BatteryCardData>().subtitle;
        }
        return out;
    };
    // A lone battery shows its model without the slot, and one that has only a slot gets an empty
    // subtitle.
    EXPECT_EQ(subtitles({battery(QStringLiteral("5B10W13930"), QStringLiteral("BAT0"))}),
              QStringList{QStringLiteral("5B10W13930")});
    EXPECT_EQ(subtitles({battery(std::nullopt, QStringLiteral("BAT0"))}), QStringList{QString()});
    // With several batteries the slot follows the model after a dot. Without a model the slot
    // stands alone with no dot before it, and its control character is spelt out like the
    // manufacturer's.
    EXPECT_EQ(subtitles({battery(QStringLiteral("5B10W13930"), QStringLiteral("BAT0")),
                         battery(QStringLiteral("5B10W13930"), QStringLiteral("BAT1")),
                         battery(std::nullopt, QStringLiteral("BAT2\u202E"))}),
              (QStringList{QStringLiteral("5B10W13930 · BAT0"), QStringLiteral("5B10W13930 · BAT1"),
                           QStringLiteral("BAT2\\u202e")}));
}

TEST(MomentaryFigures, TheLineSaysWhatIsKnownInTheInterfaceLanguage)
{
    struct Case {
        VantrelLocale locale;
        std::optional<int> level;
        ChargeStatus status;
        std::optional<bool> onMains;
        const char16_t* line;
        const char* icon;
    };
    // "Plugged in" is added for a full or idle battery but not for a charging one, where it would
    // say nothing new. With an unknown status the mains flag decides: false reads as discharging,
    // true as plugged in, and no value leaves the line empty.
    const Case cases[] = {
        {VantrelLocale::en, 44, ChargeStatus::charging, true, u"44% · Charging", "battery_charging_full"},
        {VantrelLocale::en, 80, ChargeStatus::notCharging, true, u"80% · Not charging · Plugged in",
         "battery_5_bar"},
        {VantrelLocale::en, 100, ChargeStatus::full, true, u"100% · Fully charged · Plugged in",
         "battery_full"},
        {VantrelLocale::en, 9, ChargeStatus::discharging, false, u"9% · Discharging", "battery_0_bar"},
        // A driver that says nothing of its state: the mains still tells.
        {VantrelLocale::en, 50, ChargeStatus::unknown, false, u"50% · Discharging", "battery_3_bar"},
        {VantrelLocale::en, std::nullopt, ChargeStatus::unknown, true, u"Plugged in", "power"},
        {VantrelLocale::en, std::nullopt, ChargeStatus::unknown, std::nullopt, u"", ""},
        {VantrelLocale::ru, 80, ChargeStatus::notCharging, true,
         u"80\u00a0% · Не заряжается · Подключено к сети", "battery_5_bar"},
        {VantrelLocale::tr, 44, ChargeStatus::charging, true, u"%44 · Şarj oluyor", "battery_charging_full"},
        {VantrelLocale::ja, 100, ChargeStatus::full, true, u"100% · フル充電済み · 電源に接続中",
         "battery_full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        const BatteryInfo battery{.manufacturer = {},
                                  .chemistry = {},
                                  .designCapacity = {},
                                  .fullChargeCapacity = {},
                                  .cycleCount = {},
                                  .chargePercent = c.level,
                                  .chargeStatus = c.status};
        // The locale picks both the words and the number format, since the percent sign moves with
        // the language: 44% in English, %44 in Turkish, and a no-break space before it in Russian.
        const QString line =
            momentaryLine(appExtraStringsFor(c.locale), NumberFormat(c.locale), battery, c.onMains);
        EXPECT_EQ(line, QString::fromUtf16(c.line));
        // The icon follows the level, with 80, 50 and 9 percent giving 5, 3 and 0 bars, but
        // charging takes precedence over the level. With no level it is the mains icon, or none
        // when the mains are unknown too.
        EXPECT_EQ(BatteryMomentData::of(battery, c.onMains, line).iconName, QString::fromLatin1(c.icon));
    }
}

} // namespace
