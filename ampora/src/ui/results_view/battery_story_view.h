#pragma once

#include "logic/history/battery_story.h"
#include "ui/history_chart/chart_series.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace ampora {

// What a card's story shows, as QML names it: Story.Unknown while the history is read, then why there is
// no outlook, or Story.Falling with one.
namespace StoryState {
Q_NAMESPACE
QML_NAMED_ELEMENT(Story)
enum Value { Unknown, NoHistory, TooFew, TooShort, NotFalling, Falling };
Q_ENUM_NS(Value)
} // namespace StoryState

// One card's story in the interface language: its chart, the wear rate and the outlook in the words of
// `ampora --history`, why there is no outlook yet, the notes that qualify its numbers and its age.
struct BatteryStoryData {
    Q_GADGET
    Q_PROPERTY(ampora::StoryState::Value state MEMBER state)
    Q_PROPERTY(ampora::HistoryChartData chart MEMBER chart)
    Q_PROPERTY(QString heading MEMBER heading)
    Q_PROPERTY(QString rate MEMBER rate)
    Q_PROPERTY(QStringList outlook MEMBER outlook)
    Q_PROPERTY(QString reason MEMBER reason)
    Q_PROPERTY(QString hint MEMBER hint)
    Q_PROPERTY(QString several MEMBER several)
    Q_PROPERTY(QString leftOut MEMBER leftOut)
    Q_PROPERTY(QString summary MEMBER summary)
    Q_PROPERTY(QStringList notes MEMBER notes)
    Q_PROPERTY(QString age MEMBER age)
public:
    StoryState::Value state = StoryState::Unknown;
    HistoryChartData chart;
    QString heading;     // "Capacity history"
    QString rate;        // "Health -0.90% per month · -5.80% per 100 cycles"; empty without a fit
    QStringList outlook; // one line for 80 %, one for 70 %
    QString reason;      // why there is no outlook, or that there is no history yet
    QString hint;        // how the history grows, with no history or too little
    QString several;     // the report's history sums several batteries
    QString leftOut;     // readings dated after the history was read, which the chart leaves out
    QString summary;     // one sentence of the trend, for screen readers
    QStringList notes;   // the battery's flags in words
    QString age;         // "Manufactured March 2021 · 5 years ago"; empty without a date

    // Where the history comes from: this machine's log, which grows, or a report file, which is as it is.
    enum class Source { thisMachine, reportFile };

    // `story` none: the history is still being read.
    [[nodiscard]] static BatteryStoryData of(const BatteryInfo& battery, const BatteryStory* story,
                                             vantrel::VantrelLocale locale, const QDate& today,
                                             Source source = Source::thisMachine);
    // One for each of the report's batteries, from `told` in the same order; without histories read yet
    // (null), each says only its notes and age.
    [[nodiscard]] static QVariantList listOf(const BatteryReportData& report,
                                             const std::vector<BatteryStory>* told,
                                             vantrel::VantrelLocale locale, const QDate& today,
                                             Source source = Source::thisMachine);
};

} // namespace ampora
