#pragma once

#include "fleet/fleet_rows.h"
#include "l10n/cli_strings.h"
#include "reports/report_outcome.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace ampora {

// Reads saved battery reports off the UI thread, as `ampora --recursive` reads them (the same links rule,
// GUID de-duplication and reasons), and hands the outcomes over in their order in batches, with how many of
// how many are read, so the window stays responsive whatever the fleet's size.
class FleetReading final : public QObject {
    Q_OBJECT
public:
    explicit FleetReading(QObject* parent = nullptr);
    ~FleetReading() override;

    // Starts reading `paths` (files and folders); a reading still running is dropped, what it had not handed
    // over with it. It stops after the report whose rows pass `maxRows` (FleetRows' bound), so that a folder
    // of any size costs the time and memory of that many rows.
    void start(const QStringList& paths, const CliStrings& strings,
               std::size_t maxRows = FleetRows::kMaxRows);
    // Stops as soon as the report in hand is read; what was read stays handed over.
    void cancel();

    [[nodiscard]] bool running() const { return running_; }
    // Whether the reading stopped at its bound of rows, the reports after left unread.
    [[nodiscard]] bool bounded() const { return bounded_; }
    // Files gone through: the reports handed over and the repeats left out.
    [[nodiscard]] int filesRead() const { return read_; }
    [[nodiscard]] int filesToRead() const { return total_; }
    // The reports left out as repeats of an earlier one: how many, and the first of them, one line each, in
    // the command's words.
    [[nodiscard]] int repeatCount() const { return repeatCount_; }
    [[nodiscard]] const QStringList& repeats() const { return repeats_; }
    // The HTML files the folders held, passed over as the command passes them over.
    [[nodiscard]] int htmlPassedOver() const { return htmlPassedOver_; }

    // Lines of repeats kept at most; the count goes on.
    static constexpr qsizetype kMaxRepeatLines = 1000;

    // What the reading thread and this object share.
    struct Shared;

Q_SIGNALS:
    void outcomes(const std::vector<ampora::reports::ReportOutcome>& batch);
    void progressChanged();
    void finished(bool cancelled);

private:
    void deliver();

    std::shared_ptr<Shared> shared_;
    QTimer pump_;
    bool running_ = false;
    bool bounded_ = false;
    int read_ = 0;
    int total_ = 0;
    int repeatCount_ = 0;
    int htmlPassedOver_ = 0;
    QStringList repeats_;
};

} // namespace ampora
