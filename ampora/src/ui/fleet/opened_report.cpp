#include "ui/fleet/opened_report.h"

#include "app/locale/vantrel_locale_controller.h"
#include "l10n/cli_strings.h"
#include "l10n/fill_placeholders.h"
#include "l10n/fleet_strings.h"
#include "logic/history/battery_story.h"
#include "logic/models/visible_text.h"
#include "reports/ordered_reader.h"
#include "reports/read_reasons.h"
#include "reports/report_inputs.h"
#include "ui/results_view/battery_story_view.h"
#include "ui/results_view/report_view.h"

#include <QFutureWatcher>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

namespace ampora {

OpenedReport::OpenedReport(const vantrel::VantrelLocaleController& locale, QObject* parent)
    : QObject(parent), locale_(locale)
{
    // The cards' stories and the date speak the language.
    connect(&locale_, &vantrel::VantrelLocaleController::localeChanged, this, [this] {
        if (shown()) {
            buildStories();
        }
    });
}

QString OpenedReport::made() const
{
    if (!shown() || !scanned_.isValid()) {
        return {};
    }
    const QLocale qtLocale(vantrel::localeCode(locale_.locale()));
    // The language joins the date and its time: "am Mittwoch, 2. Dezember 2026 um 09:30".
    return fillPlaceholders(fleetStringsFor(locale_.locale()).openedMade.view(),
                            {qtLocale.toString(scanned_.date(), QLocale::LongFormat),
                             qtLocale.toString(scanned_.time(), QLocale::ShortFormat)});
}

void OpenedReport::open(const FleetRow& row)
{
    const QString path = row.report->source;
    // The computer first, then the product: what the technician picked the row by.
    QStringList title{FleetRows::computerOf(row)};
    if (row.report->productName && *row.report->productName != title.front()) {
        title << *row.report->productName;
    }
    const QString heading = withVisibleControls(title.join(QStringLiteral(" · ")));
    const std::optional<QString> serial = row.battery ? row.battery->serialNumber : std::nullopt;
    const QDateTime scanned = row.report->scanTime
                                  ? QDateTime::fromString(*row.report->scanTime, Qt::ISODate).toLocalTime()
                                  : QDateTime();
    // A row opened or closed since makes this reading's result no one's.
    const quint64 wanted = ++openings_;
    auto* watcher = new QFutureWatcher<reports::ReportOutcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, serial, heading, scanned, wanted] {
        watcher->deleteLater();
        if (wanted != openings_) {
            return;
        }
        reports::ReportOutcome outcome = watcher->result();
        if (auto* data = std::get_if<BatteryReportData>(&outcome.result)) {
            // The row's battery first, so the card opened is the one chosen.
            std::stable_partition(data->batteries.begin(), data->batteries.end(),
                                  [&](const BatteryInfo& b) { return b.serialNumber == serial; });
            data_ = std::move(*data);
            report_ = QVariant::fromValue(ReportView::of(*data_));
            title_ = heading;
            scanned_ = scanned;
            buildStories();
            return;
        }
        // Shown as the row shows it: words from outside with their controls visible, not obeyed.
        const QString reason = withVisibleControls(
            reports::readFailureText(std::get<ReadFailure>(outcome.result), cliStringsFor(locale_.locale())));
        Q_EMIT failed(fillPlaceholders(fleetStringsFor(locale_.locale()).openFailed.view(), {reason}));
    });
    // Read again as the list read it: the file may have changed since, and its reason is told as the list
    // tells it.
    watcher->setFuture(QtConcurrent::run([path] {
        reports::ReportInput input;
        input.source = path;
        return reports::readInput(input);
    }));
}

void OpenedReport::buildStories()
{
    const std::vector<BatteryStory> stories =
        batteryStories(*data_, data_->history, QDateTime::currentDateTimeUtc());
    stories_ = BatteryStoryData::listOf(*data_, &stories, locale_.locale(), QDate::currentDate(),
                                        BatteryStoryData::Source::reportFile);
    Q_EMIT changed();
}

void OpenedReport::close()
{
    ++openings_;
    if (shown()) {
        data_.reset();
        report_ = {};
        stories_.clear();
        Q_EMIT changed();
    }
}

} // namespace ampora
