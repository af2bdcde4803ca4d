/*
 * Turns saved battery reports into a sorted, filtered table for QML, with its summary, thresholds
 * and exports. Outcomes from the reading are added to `rows_`, while `view_` holds indices into
 * `rows_` in display order, so a cell, a selection or an export goes from a place in view through
 * `view_` to its row. Sorting, filter and threshold changes rebuild `view_` in a model reset;
 * batches arriving during a reading are only appended, and the end of the reading puts them in
 * order. The summary text is cached and must be invalidated whenever rows, limits, filter or
 * language change. Both limits are set in the constructor and never emptied, which the
 * dereferences throughout rely on.
 */
#include "ui/fleet/fleet_model.h"

#include "app/app_providers.h"
#include "app/locale/vantrel_locale_controller.h"
#include "fleet/fleet_columns.h"
#include "l10n/cli_strings.h"
#include "l10n/fill_placeholders.h"
#include "l10n/number_format.h"
#include "logic/models/report_errors.h"
#include "logic/models/visible_text.h"
#include "logic/report/report_file.h"
#include "logic/report/report_page_store.h"
#include "services/settings/settings_service.h"
#include "ui/ui_scope.h"

#include <QDir>
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QtConcurrent/QtConcurrentRun>
#include <numeric>
#include <sstream>

namespace ampora {
namespace {

// What each reading of a list of reports came to; silent unless asked for (QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcFleetReads, "ampora.fleet.reads", QtWarningMsg)

const QString kWarnBelowKey = QStringLiteral("fleetWarnBelow");
const QString kMaxCyclesKey = QStringLiteral("fleetMaxCycles");
// Used when the settings hold no value for the threshold, or one the parsing rule refuses.
constexpr double kDefaultWarnBelow = 80;
constexpr int kDefaultMaxCycles = 1000;

[[nodiscard]] QString localPath(const QVariant& v)
{
    // A plain path, as the window's arguments give it; read as an address, "C:\\…" would have the scheme "c".
    if (v.typeId() == QMetaType::QString && !v.toString().startsWith(u"file:", Qt::CaseInsensitive)) {
        return v.toString();
    }
    const QUrl url = v.toUrl();
    // An address that isn't a local file gives an empty string, which open() skips.
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

[[nodiscard]] int alignmentOf(int column)
{
    // The alignment flags are returned as a plain int because the model hands them out in a
    // QVariant, for cells and headings alike.
    return int((kFleetColumns[std::size_t(column)].figure ? Qt::AlignRight : Qt::AlignLeft) |
               Qt::AlignVCenter);
}

} // namespace

FleetModel::FleetModel(vantrel::SettingsService& settings, const vantrel::VantrelLocaleController& locale,
                       QObject* parent)
    : QAbstractTableModel(parent), settings_(settings), locale_(locale), numbers_(locale.locale()),
      opened_(locale)
{
    // Kept as the field took them; a value the rule refuses (an edited file) gives the default.
    limits_.warnBelowPercent =
        warnBelowFrom(settings_.getString(kWarnBelowKey).value_or(QString())).value_or(kDefaultWarnBelow);
    limits_.maxCycles =
        maxCyclesFrom(settings_.getString(kMaxCyclesKey).value_or(QString())).value_or(kDefaultMaxCycles);
    summaryPending_.setSingleShot(true);
    // The timer is started only while it is idle, so a steady stream of batches can't keep pushing
    // it back: the summary is recounted at most about four times a second, 250 ms after the first
    // change.
    summaryPending_.setInterval(250);
    connect(&summaryPending_, &QTimer::timeout, this, &FleetModel::invalidateSummary);
    connect(&reading_, &FleetReading::outcomes, this, &FleetModel::takeOutcomes);
    connect(&reading_, &FleetReading::progressChanged, this, [this] {
        Q_EMIT progressChanged();
        // The summary counts the repeats and the HTML files too, which come without rows.
        if (reading_.running() && !summaryPending_.isActive()) {
            summaryPending_.start();
        }
    });
    connect(&reading_, &FleetReading::finished, this, [this](bool cancelled) {
        // Kept after the reading ends, so that progressText() can still say where it stopped.
        cancelled_ = cancelled;
        qCInfo(lcFleetReads) << "read" << reading_.filesRead() << "reports," << rows_.size() << "rows"
                             << (cancelled ? "(stopped)" : "");
        rebuildView(); // in its order now that all is in
        Q_EMIT progressChanged();
        invalidateSummary();
    });
    connect(&locale_, &vantrel::VantrelLocaleController::localeChanged, this, [this] {
        // Replaced before the signals go out, because the bindings they wake read texts and
        // numbers through it at once.
        numbers_ = NumberFormat(locale_.locale());
        Q_EMIT textsChanged();
        Q_EMIT progressChanged();
        invalidateSummary();
        // The notes and numbers of the rows speak the language too (an opened report's card follows it
        // itself).
        // The headings follow textsChanged, not headerDataChanged: Qt 6.4's header views stay connected
        // to that signal after they are gone, and the next one would crash.
        if (!view_.empty()) {
            // Cell texts are made in data() and not stored, so telling the view that all cells
            // changed is enough. With no rows the last index would be row -1, hence the check.
            Q_EMIT dataChanged(index(0, 0), index(int(view_.size()) - 1, kFleetColumnCount - 1));
        }
    });
}

FleetModel* FleetModel::create(QQmlEngine*, QJSEngine*)
{
    FleetModel* model = &vantrel::uiContainer().read(fleetModelProvider);
    // The provider's container holds the model in a shared_ptr; without this the QML engine could
    // take ownership of the singleton and delete it a second time.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

const FleetStrings& FleetModel::strings() const
{
    return fleetStringsFor(locale_.locale());
}

int FleetModel::rowCount(const QModelIndex& parent) const
{
    // A table has no children, so a valid parent, which is a cell, has zero rows. The same goes
    // for columns.
    return parent.isValid() ? 0 : int(view_.size());
}

int FleetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kFleetColumnCount;
}

QVariant FleetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(view_.size()) || index.column() >= kFleetColumnCount) {
        return {};
    }
    // The index gives a place in view; `view_` turns it into the row's index in `rows_`. With
    // `view_` {7, 2, 9}, table row 1 shows rows_ entry 2.
    const FleetRow& row = rows_.rows()[std::size_t(view_[std::size_t(index.row())])];
    const auto column = FleetColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // Made on each request from the current language and limits, so neither needs to be stored
        // with the row.
        return fleetColumn(column).text(row, {locale_.locale(), numbers_, limits_});
    case Qt::TextAlignmentRole:
        return alignmentOf(index.column());
    case GradeRole:
        // A row without a battery has no health to grade, so it gets the unknown grade rather than
        // a bad one.
        return row.battery ? int(gradeFor(row.battery->healthPercent())) : int(HealthGrade::unknown);
    case ReasonRole:
        // Beside the name, where it is seen before any scrolling, and again among the notes.
        return !row.battery && (column == FleetColumn::model || column == FleetColumn::notes);
    case FolderRole:
        // The folder goes through withVisibleControls because file names come from outside and may
        // hold control characters.
        return column == FleetColumn::computer && showsFileName(row)
                   ? withVisibleControls(QDir::toNativeSeparators(QFileInfo(row.report->source).path()))
                   : QString();
    case WhyRole:
        return row.battery ? QString() : whyEmpty(row, locale_.locale());
    default:
        return {};
    }
}

QVariant FleetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kFleetColumnCount) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return kFleetColumns[std::size_t(section)].heading(locale_.locale());
    case Qt::TextAlignmentRole:
        return alignmentOf(section);
    default:
        return {};
    }
}

int FleetModel::preferredWidth(int column)
{
    // QML may ask with any number; one outside the table gives 0 instead of reading past the
    // array.
    return column >= 0 && column < kFleetColumnCount ? kFleetColumns[std::size_t(column)].width : 0;
}

bool FleetModel::isFigure(int column)
{
    return column >= 0 && column < kFleetColumnCount && kFleetColumns[std::size_t(column)].figure;
}

QHash<int, QByteArray> FleetModel::roleNames() const
{
    // The base class's names are kept and extended, so QML delegates can still use "display" for
    // the cell's text.
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert({{Qt::TextAlignmentRole, "alignment"},
                  {GradeRole, "grade"},
                  {ReasonRole, "reason"},
                  {FolderRole, "folder"},
                  {WhyRole, "why"}});
    return names;
}

QString FleetModel::progressText() const
{
    // A reading stopped at the bound of rows says where it stopped, as a cancelled one does.
    if (!reading_.running() && !cancelled_ && !reading_.bounded()) {
        return {};
    }
    const FleetStrings& w = strings();
    // The plural form follows the total, not the number read: at 1 of 300 it is the form for 300.
    QString text = fillPlaceholders((reading_.running() ? w.reading : w.cancelled).form(totalCount()),
                                    {numbers_.integer(readCount()), numbers_.integer(totalCount())});
    if (const int repeats = reading_.repeatCount(); repeats > 0) {
        text += QStringLiteral(" · ") +
                fillPlaceholders(w.repeatsLeftOut.form(repeats), {numbers_.integer(repeats)});
    }
    return text;
}

void FleetModel::invalidateSummary()
{
    // A recount that was waiting is covered by this one, so the timer is stopped to avoid a second
    // signal for the same change.
    summaryPending_.stop();
    summaryText_.reset();
    Q_EMIT summaryChanged();
}

QString FleetModel::summaryText() const
{
    // Counted on the first read after an invalidation and then kept, since the count goes over all
    // rows and several bindings may read it.
    if (!summaryText_) {
        summaryText_ = buildSummaryText();
    }
    return *summaryText_;
}

QString FleetModel::buildSummaryText() const
{
    const FleetStrings& w = strings();
    // Counted over all rows read, not those in view: with a filter leaving 12 of 300, only the
    // first part mentions 12, and the other figures still describe the 300.
    const formats::FleetSummary s = rows_.summary(limits_);
    // Stands in for the totals when there are no groups yet. It is static because `all` is a
    // reference and needs something that outlives this line.
    static const formats::SummaryGroup none;
    const formats::SummaryGroup& all = s.groups.empty() ? none : s.groups.front();
    QStringList parts;
    // First, so that a one-line summary still says what the filter left.
    if (filtering()) {
        parts << fillPlaceholders(w.summaryShown.form(count()),
                                  {numbers_.integer(count()), numbers_.integer(qint64(rows_.size()))});
    }
    parts << fillPlaceholders(w.summaryReports.form(s.reportsRead), {numbers_.integer(s.reportsRead)})
          << fillPlaceholders(w.summaryBatteries.form(all.batteries), {numbers_.integer(all.batteries)});
    if (rows_.cut()) {
        const auto most = qint64(rows_.maxRows());
        parts << fillPlaceholders(w.summaryBounded.form(most), {numbers_.integer(most)});
    }
    // Left out altogether when there is no median to give, rather than shown as zero.
    if (const std::optional<double> median = all.median()) {
        parts << fillPlaceholders(w.summaryMedian.view(), {numbers_.percent(*median, 1)});
    }
    parts << fillPlaceholders(w.summaryBelow.view(), {numbers_.integer(all.belowThreshold),
                                                      numbers_.shortestPercent(*limits_.warnBelowPercent)});
    if (s.reportsUnreadable > 0) {
        parts << fillPlaceholders(w.summaryUnreadable.view(), {numbers_.integer(s.reportsUnreadable)});
    }
    if (const int html = reading_.htmlPassedOver(); html > 0) {
        parts << fillPlaceholders(w.htmlPassedOver.form(html), {numbers_.integer(html)});
    }
    if (const int repeats = reading_.repeatCount(); repeats > 0) {
        parts << fillPlaceholders(w.repeatsLeftOut.form(repeats), {numbers_.integer(repeats)});
    }
    return parts.join(QStringLiteral(" · "));
}

void FleetModel::setFilterBelow(bool on)
{
    // A value that is already set does nothing, which spares a full reset and stops a two-way QML
    // binding from going round.
    if (on != filter_.belowThreshold) {
        filter_.belowThreshold = on;
        rebuildView();
    }
}

void FleetModel::setFilterCycles(bool on)
{
    if (on != filter_.overCycleLimit) {
        filter_.overCycleLimit = on;
        rebuildView();
    }
}

void FleetModel::setFilterUnreadable(bool on)
{
    if (on != filter_.unreadable) {
        filter_.unreadable = on;
        rebuildView();
    }
}

void FleetModel::setSearch(const QString& text)
{
    // Compared exactly as typed, so a change of case or a space rebuilds the view too.
    if (text != filter_.search) {
        filter_.search = text;
        rebuildView();
    }
}

bool FleetModel::setWarnBelowText(const QString& text)
{
    const std::optional<double> percent = warnBelowFrom(text.trimmed(), true);
    // True means the text was accepted, not that something changed: typing 80 while the threshold
    // is 80 returns true, and setWarnBelow() returns early without a signal.
    if (percent) {
        setWarnBelow(*percent);
    }
    return percent.has_value();
}

bool FleetModel::setMaxCyclesText(const QString& text)
{
    const std::optional<std::int64_t> cycles = maxCyclesFrom(text.trimmed());
    if (cycles) {
        setMaxCycles(*cycles);
    }
    return cycles.has_value();
}

void FleetModel::setWarnBelow(double percent)
{
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(percent >= 0 && percent <= 100) || percent == *limits_.warnBelowPercent) {
        return;
    }
    // Set before the signals, since texts(), the summary and the view all read the new limit when
    // they are told.
    limits_.warnBelowPercent = percent;
    // Kept for the next start; a failed write keeps it for this run, as every setting.
    static_cast<void>(settings_.setString(kWarnBelowKey, QString::number(percent)));
    Q_EMIT limitsChanged();
    // The filter's label has the threshold in it, so the texts change along with the limit.
    Q_EMIT textsChanged();
    invalidateSummary();
    // Needed even with no filter on: the cells' texts are given the limits too, and the reset
    // makes the view fetch them again.
    rebuildView();
}

void FleetModel::setMaxCycles(qint64 cycles)
{
    // Zero is accepted and there is no upper bound here; a negative count is ignored without a
    // signal.
    if (cycles < 0 || cycles == *limits_.maxCycles) {
        return;
    }
    limits_.maxCycles = cycles;
    static_cast<void>(settings_.setString(kMaxCyclesKey, QString::number(cycles)));
    Q_EMIT limitsChanged();
    Q_EMIT textsChanged();
    invalidateSummary();
    rebuildView();
}

FleetTexts FleetModel::texts() const
{
    const FleetStrings& w = strings();
    FleetTexts t;
    t.openReports = w.openReports.toString();
    t.openFolder = w.openFolder.toString();
    t.openFiles = w.openFiles.toString();
    t.dialogFolderTitle = w.dialogFolderTitle.toString();
    t.dialogFilesTitle = w.dialogFilesTitle.toString();
    t.reportFilter = w.reportFilter.toString();
    t.dropHint = w.dropHint.toString();
    t.fleetTitle = w.fleetTitle.toString();
    t.backToThisPc = w.backToThisPc.toString();
    t.backToList = w.backToList.toString();
    t.cancel = w.cancel.toString();
    // This label and the next carry the current limits, which is why both limit setters emit
    // textsChanged.
    t.filterBelow =
        fillPlaceholders(w.filterBelow.view(), {numbers_.shortestPercent(*limits_.warnBelowPercent)});
    t.filterCycles = fillPlaceholders(w.filterCycles.view(), {numbers_.integer(*limits_.maxCycles)});
    t.filterUnreadable = w.filterUnreadable.toString();
    t.search = w.search.toString();
    t.warnBelow = w.warnBelow.toString();
    t.cycleLimit = w.cycleLimit.toString();
    t.noRows = w.noRows.toString();
    t.exportCsv = w.exportCsv.toString();
    t.exportJson = w.exportJson.toString();
    t.exportSummary = w.exportSummary.toString();
    t.exportMenu = w.exportMenu.toString();
    return t;
}

void FleetModel::openPaths(const QStringList& paths)
{
    QVariantList urls;
    for (const QString& path : paths) {
        // Stays a string in the QVariant, so localPath() takes it as a plain path and a drive
        // letter isn't read as a scheme.
        urls << path;
    }
    open(urls);
}

void FleetModel::open(const QVariantList& urls)
{
    QStringList paths;
    for (const QVariant& url : urls) {
        const QString path = localPath(url);
        // Always a file or folder: "-" would be the command's standard input, which a window never reads.
        if (!path.isEmpty()) {
            // Made absolute here, against the working directory of this moment, so later steps
            // don't depend on it.
            paths << QFileInfo(path).absoluteFilePath();
        }
    }
    // Nothing usable leaves the list already shown, and any reading under way, as they were.
    if (paths.isEmpty()) {
        return;
    }
    // Rows and view are emptied inside one reset: indices left in `view_` after `rows_` is cleared
    // would point at rows that are gone.
    beginResetModel();
    rows_.clear();
    view_.clear();
    currentRow_ = -1;
    endResetModel();
    // Cleared before the start, or progressText() could tell of the previous reading's
    // cancellation once this one ends.
    cancelled_ = false;
    opened_.close();
    reading_.start(paths, cliStringsFor(locale_.locale()), rows_.maxRows());
    if (!active_) {
        // Opening again while the fleet already shows isn't a change, so the signal goes out only
        // on the first.
        active_ = true;
        Q_EMIT activeChanged();
    }
    invalidateSummary();
}

void FleetModel::cancel()
{
    // `cancelled_` isn't set here but when the reading reports its end, so until then
    // progressText() still speaks of a running one.
    reading_.cancel();
}

void FleetModel::leave()
{
    // Only the opened card is closed. The rows stay, and a reading under way goes on.
    opened_.close(); // a row still being read is dropped with it
    if (active_) {
        active_ = false;
        Q_EMIT activeChanged();
    }
}

void FleetModel::sortBy(int column)
{
    // A column outside the table is brought to its nearest end: -1 sorts by column 0, and 99 by
    // the notes.
    const auto wanted = FleetColumn(std::clamp(column, 0, int(FleetColumn::notes)));
    if (wanted == column_) {
        ascending_ = !ascending_;
    } else {
        column_ = wanted;
        // Worst first for health; the others from the top of the alphabet or the smallest.
        ascending_ =
            wanted != FleetColumn::wear && wanted != FleetColumn::cycles && wanted != FleetColumn::notes;
    }
    rebuildView();
}

void FleetModel::takeOutcomes(const std::vector<reports::ReportOutcome>& batch)
{
    // Taken before the batch is added, because one outcome can give several rows and the batch's
    // size doesn't tell how many. With 500 rows before and 520 after, only 500 to 519 are tested
    // against the filter.
    const std::size_t from = rows_.size();
    for (const reports::ReportOutcome& outcome : batch) {
        rows_.add(outcome);
    }
    appendToView(from);
    // Told a few times a second while reading, not at every batch: it counts all the rows each time.
    if (!summaryPending_.isActive()) {
        summaryPending_.start();
    }
}

void FleetModel::rebuildView()
{
    // An index into `rows_`, not a place in view, so it still names the same battery after the
    // order changes.
    const int current = currentRow_;
    beginResetModel();
    view_ = rows_.view(column_, ascending_, filter_, limits_);
    endResetModel();
    // The row chosen stays chosen wherever the order puts it.
    const auto at = std::find(view_.begin(), view_.end(), current);
    // A chosen row that the filter hides is let go; lifting the filter later doesn't choose it
    // again.
    currentRow_ = at != view_.end() ? current : -1;
    Q_EMIT viewChanged();
    // Sent even when the same row stays chosen, since its place in view may have moved.
    Q_EMIT currentIndexChanged();
    invalidateSummary(); // it tells how many rows the filter leaves
}

bool FleetModel::filtering() const
{
    return filter_.belowThreshold || filter_.overCycleLimit || filter_.unreadable ||
           !filter_.search.isEmpty();
}

void FleetModel::appendToView(std::size_t from)
{
    // While reading, new rows join at the end in the order of reading, so that the list keeps its place;
    // the order comes when the reading ends.
    std::vector<int> added;
    for (std::size_t i = from; i < rows_.size(); ++i) {
        // The same filter and limits that rebuildView() passes on, so the rebuild at the end of a
        // reading changes the order and not which rows are shown.
        if (FleetRows::keeps(rows_.rows()[i], filter_, limits_)) {
            added.push_back(int(i));
        }
    }
    // With nothing to add, the range below would end before it begins, which beginInsertRows()
    // doesn't allow.
    if (added.empty()) {
        return;
    }
    // The last place is inclusive: 3 rows joining 40 are announced as 40 to 42. The call must come
    // before `view_` grows. Rows already shown keep their places, so currentIndex needs no signal.
    beginInsertRows({}, int(view_.size()), int(view_.size() + added.size()) - 1);
    view_.insert(view_.end(), added.begin(), added.end());
    endInsertRows();
    Q_EMIT viewChanged();
}

int FleetModel::currentIndex() const
{
    // Searched afresh on each call instead of kept in step with every sort. When no row is chosen,
    // -1 is never found in `view_`, so the result is -1 too.
    const auto at = std::find(view_.begin(), view_.end(), currentRow_);
    return at != view_.end() ? int(at - view_.begin()) : -1;
}

void FleetModel::setCurrentIndex(int index)
{
    // Turns the place in view into a `rows_` index; a place outside the view clears the choice.
    const int row = index >= 0 && index < int(view_.size()) ? view_[std::size_t(index)] : -1;
    if (row != currentRow_) {
        currentRow_ = row;
        Q_EMIT currentIndexChanged();
    }
}

void FleetModel::openRow(int row)
{
    if (row >= 0 && row < int(view_.size())) {
        // The row is only the starting point: its report is read again in the background, and the
        // card appears when that is done.
        opened_.open(rows_.rows()[std::size_t(view_[std::size_t(row)])]);
    }
}

void FleetModel::exportTo(const QUrl& url, const QString& format, bool summary)
{
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    // Anything but exactly "json" is written as CSV.
    const auto outputFormat =
        format == QStringLiteral("json") ? formats::OutputFormat::json : formats::OutputFormat::csv;
    // Written off the UI thread from rows of its own: 200,000 of them take a while, and the list may read,
    // sort or be left meanwhile.
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path] {
        // Deleted later, not at once, because this runs inside the watcher's own signal.
        watcher->deleteLater();
        // The worker returns an empty string for success and the reason otherwise.
        const QString failure = watcher->result();
        Q_EMIT exportDone(failure.isEmpty(),
                          failure.isEmpty()
                              ? fillPlaceholders(strings().exported.view(),
                                                 {withVisibleControls(QDir::toNativeSeparators(path))})
                              : fillPlaceholders(strings().exportFailed.view(),
                                                 {withVisibleControls(failure, LineFeeds::kept)}));
    });
    std::vector<int> all(view_.size());
    // These indices count within the copy that only() gives, not within `rows_`: a view of {7, 2,
    // 9} is written as {0, 1, 2}.
    std::iota(all.begin(), all.end(), 0);
    watcher->setFuture(QtConcurrent::run(
        [rows = rows_.only(view_), all = std::move(all), outputFormat, limits = limits_, summary, path] {
            // The whole output is built in memory first, so the file is written in a single step.
            std::ostringstream out;
            if (summary) {
                rows.writeSummary(all, outputFormat, limits, out);
            } else {
                rows.write(all, outputFormat, limits, out);
            }
            // Whole or not at all, and never through a link a script left at the name.
            try {
                writeFileAtomically(path, QByteArray::fromStdString(out.str()));
            } catch (const PlatformError& e) {
                // Handed back as text, so that the failure reaches exportDone on the UI thread
                // like any other result.
                return QString::fromUtf8(e.what());
            }
            return QString();
        }));
}

const vantrel::Provider<FleetModel> fleetModelProvider{[](vantrel::ProviderContainer& c) {
    // The model keeps references to both services, so they have to outlive it.
    return std::make_shared<FleetModel>(c.read(vantrel::settingsServiceProvider),
                                        c.read(vantrel::vantrelLocaleProvider));
}};

} // namespace ampora
