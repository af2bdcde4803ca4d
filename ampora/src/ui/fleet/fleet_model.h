#pragma once

#include "app/provider_container.h"
#include "fleet/fleet_reading.h"
#include "fleet/fleet_rows.h"
#include "l10n/fleet_strings.h"
#include "l10n/number_format.h"
#include "ui/fleet/opened_report.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QLocale>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace vantrel {
class SettingsService;
class VantrelLocaleController;
} // namespace vantrel

namespace ampora {

// The columns as QML names them: FleetColumn.Computer … FleetColumn.Scanned.
namespace FleetColumnView {
Q_NAMESPACE
QML_NAMED_ELEMENT(FleetColumn)
enum Value {
    Computer = int(FleetColumn::computer),
    Model = int(FleetColumn::model),
    Battery = int(FleetColumn::battery),
    Health = int(FleetColumn::health),
    Wear = int(FleetColumn::wear),
    Cycles = int(FleetColumn::cycles),
    Design = int(FleetColumn::designCapacity),
    FullCharge = int(FleetColumn::fullChargeCapacity),
    Scanned = int(FleetColumn::scanTime),
    Notes = int(FleetColumn::notes),
};
Q_ENUM_NS(Value)
} // namespace FleetColumnView

// Every text the list and its dialogs show but its cells and headings, in the interface language.
struct FleetTexts {
    Q_GADGET
    QML_VALUE_TYPE(fleetTexts)
    Q_PROPERTY(QString openReports MEMBER openReports)
    Q_PROPERTY(QString openFolder MEMBER openFolder)
    Q_PROPERTY(QString openFiles MEMBER openFiles)
    Q_PROPERTY(QString dialogFolderTitle MEMBER dialogFolderTitle)
    Q_PROPERTY(QString dialogFilesTitle MEMBER dialogFilesTitle)
    Q_PROPERTY(QString reportFilter MEMBER reportFilter)
    Q_PROPERTY(QString dropHint MEMBER dropHint)
    Q_PROPERTY(QString fleetTitle MEMBER fleetTitle)
    Q_PROPERTY(QString backToThisPc MEMBER backToThisPc)
    Q_PROPERTY(QString backToList MEMBER backToList)
    Q_PROPERTY(QString cancel MEMBER cancel)
    Q_PROPERTY(QString filterBelow MEMBER filterBelow)
    Q_PROPERTY(QString filterCycles MEMBER filterCycles)
    Q_PROPERTY(QString filterUnreadable MEMBER filterUnreadable)
    Q_PROPERTY(QString search MEMBER search)
    Q_PROPERTY(QString warnBelow MEMBER warnBelow)
    Q_PROPERTY(QString cycleLimit MEMBER cycleLimit)
    Q_PROPERTY(QString noRows MEMBER noRows)
    Q_PROPERTY(QString exportCsv MEMBER exportCsv)
    Q_PROPERTY(QString exportJson MEMBER exportJson)
    Q_PROPERTY(QString exportSummary MEMBER exportSummary)
    Q_PROPERTY(QString exportMenu MEMBER exportMenu)
public:
    QString openReports;
    QString openFolder;
    QString openFiles;
    QString dialogFolderTitle;
    QString dialogFilesTitle;
    QString reportFilter;
    QString dropHint;
    QString fleetTitle;
    QString backToThisPc;
    QString backToList;
    QString cancel;
    QString filterBelow;  // with the threshold in it
    QString filterCycles; // with the cycle limit in it
    QString filterUnreadable;
    QString search;
    QString warnBelow;
    QString cycleLimit;
    QString noRows;
    QString exportCsv;
    QString exportJson;
    QString exportSummary;
    QString exportMenu;
};

// The view of many saved reports: what is read (a row per battery, in the order of the sort and the filter),
// the reading's progress, the summary, the thresholds kept in the settings, one report opened as its card,
// and the exports. Each column of FleetColumn is a column of the table, its heading its headerData; every
// cell's text is written here, so the view only places it. Everything heavy runs off the UI thread.
class FleetModel final : public QAbstractTableModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(Fleet)
    QML_SINGLETON
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool reading READ reading NOTIFY progressChanged)
    Q_PROPERTY(int readCount READ readCount NOTIFY progressChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY summaryChanged)
    // Rows in view, after the filter.
    Q_PROPERTY(int count READ count NOTIFY viewChanged)
    // The row chosen in the list, by its place in view; it stays the same battery through sorts, filters
    // and readings.
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY viewChanged)
    Q_PROPERTY(bool ascending READ ascending NOTIFY viewChanged)
    Q_PROPERTY(bool filterBelow READ filterBelow WRITE setFilterBelow NOTIFY viewChanged)
    Q_PROPERTY(bool filterCycles READ filterCycles WRITE setFilterCycles NOTIFY viewChanged)
    Q_PROPERTY(bool filterUnreadable READ filterUnreadable WRITE setFilterUnreadable NOTIFY viewChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY viewChanged)
    Q_PROPERTY(double warnBelow READ warnBelow WRITE setWarnBelow NOTIFY limitsChanged)
    Q_PROPERTY(qint64 maxCycles READ maxCycles WRITE setMaxCycles NOTIFY limitsChanged)
    Q_PROPERTY(ampora::FleetTexts texts READ texts NOTIFY textsChanged)
    // The report opened from a row: its cards and their stories, as the home shows them.
    Q_PROPERTY(ampora::OpenedReport* opened READ opened CONSTANT)
public:
    enum Role {
        // The grade of the row's health, for the colour of its figure (CardGrade's values).
        GradeRole = Qt::UserRole + 1,
        // Whether the cell tells why the row has no figures: an unreadable report, or one without a battery.
        ReasonRole,
        // The folder of the report when the computer column shows its file's name; empty otherwise.
        FolderRole,
        // Why the row has no figures, on every cell of its row; empty for a battery's row.
        WhyRole,
    };
    Q_ENUM(Role)

    FleetModel(vantrel::SettingsService& settings, const vantrel::VantrelLocaleController& locale,
               QObject* parent = nullptr);
    static FleetModel* create(QQmlEngine* engine, QJSEngine* js);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool active() const { return active_; }
    [[nodiscard]] bool reading() const { return reading_.running(); }
    [[nodiscard]] int readCount() const { return reading_.filesRead(); }
    [[nodiscard]] int totalCount() const { return reading_.filesToRead(); }
    [[nodiscard]] QString progressText() const;
    [[nodiscard]] QString summaryText() const;
    [[nodiscard]] int count() const { return int(view_.size()); }
    [[nodiscard]] int currentIndex() const;
    void setCurrentIndex(int index);
    [[nodiscard]] int sortColumn() const { return int(column_); }
    [[nodiscard]] bool ascending() const { return ascending_; }
    [[nodiscard]] bool filterBelow() const { return filter_.belowThreshold; }
    [[nodiscard]] bool filterCycles() const { return filter_.overCycleLimit; }
    [[nodiscard]] bool filterUnreadable() const { return filter_.unreadable; }
    [[nodiscard]] QString search() const { return filter_.search; }
    [[nodiscard]] double warnBelow() const { return *limits_.warnBelowPercent; }
    [[nodiscard]] qint64 maxCycles() const { return *limits_.maxCycles; }
    void setFilterBelow(bool on);
    void setFilterCycles(bool on);
    void setFilterUnreadable(bool on);
    void setSearch(const QString& text);
    void setWarnBelow(double percent);
    void setMaxCycles(qint64 cycles);
    // The thresholds as typed in their fields, by the command's rule (a comma for the point too); false,
    // and nothing changed, for a value it refuses.
    Q_INVOKABLE bool setWarnBelowText(const QString& text);
    Q_INVOKABLE bool setMaxCyclesText(const QString& text);
    [[nodiscard]] FleetTexts texts() const;
    // The room a column takes at least, in pixels; a heading that needs more gets it from the view.
    Q_INVOKABLE [[nodiscard]] static int preferredWidth(int column);
    // Whether a column holds figures, kept right: the alignment headerData gives, for views that ask once.
    Q_INVOKABLE [[nodiscard]] static bool isFigure(int column);
    [[nodiscard]] OpenedReport* opened() { return &opened_; }
    [[nodiscard]] const FleetRows& rows() const { return rows_; }

    // Reads the files and folders (local URLs or paths), in place of what was shown; the fleet view shows.
    Q_INVOKABLE void open(const QVariantList& urls);
    Q_INVOKABLE void cancel();
    // Sorts by `column`; the same column again turns the order round. Health first sorts worst first.
    Q_INVOKABLE void sortBy(int column);
    // Back to this PC; the fleet stays read for a return.
    Q_INVOKABLE void leave();
    Q_INVOKABLE void openRow(int row);
    // The rows in view (or their summary by model) into `url`: "csv" or "json". exportDone says how it went.
    Q_INVOKABLE void exportTo(const QUrl& url, const QString& format, bool summary);
    // Files or folders given to the window (its arguments, a file manager's "Open with").
    void openPaths(const QStringList& paths);

Q_SIGNALS:
    void activeChanged();
    void progressChanged();
    void summaryChanged();
    void viewChanged();
    void limitsChanged();
    void textsChanged();
    void currentIndexChanged();
    void exportDone(bool ok, const QString& message);

private:
    void rebuildView();
    // The summary is counted again on its next read, and the view told.
    void invalidateSummary();
    [[nodiscard]] QString buildSummaryText() const;
    // Whether a filter chip or the search keeps rows out of view.
    [[nodiscard]] bool filtering() const;
    void appendToView(std::size_t from);
    void takeOutcomes(const std::vector<reports::ReportOutcome>& batch);
    [[nodiscard]] const FleetStrings& strings() const;

    vantrel::SettingsService& settings_;
    const vantrel::VantrelLocaleController& locale_;
    // The language's numbers and dates, made once per language, not once per row.
    NumberFormat numbers_;
    FleetReading reading_;
    FleetRows rows_;
    std::vector<int> view_;
    FleetColumn column_ = FleetColumn::health;
    bool ascending_ = true;
    FleetFilter filter_;
    BatteryLimits limits_;
    bool active_ = false;
    bool cancelled_ = false;
    int currentRow_ = -1; // in rows_
    OpenedReport opened_;
    mutable std::optional<QString> summaryText_;
    QTimer summaryPending_;
};

extern const vantrel::Provider<FleetModel> fleetModelProvider;

} // namespace ampora
