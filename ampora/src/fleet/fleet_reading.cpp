#include "fleet/fleet_reading.h"

#include "l10n/fill_placeholders.h"
#include "reports/ordered_reader.h"
#include "reports/report_inputs.h"

#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

namespace ampora {

// What the reading thread and the UI thread share; the thread keeps it alive after a cancel.
struct FleetReading::Shared {
    std::mutex mutex;
    std::vector<reports::ReportOutcome> pending;
    QStringList repeats; // the first lines on repeated GUIDs not yet delivered
    std::atomic<int> repeatCount = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> bounded = false;
    std::atomic<bool> done = false;
    std::atomic<int> read = 0;
    std::atomic<int> total = 0;
    std::atomic<int> htmlPassedOver = 0;
};

namespace {

// One copy of each text that many rows repeat (makers, chemistries, models, products, reasons), shared by
// them all instead of one a row. Bounded: only short texts are kept, and no more than kMaxTexts of them;
// past that a text stays as it came.
class SharedTexts {
public:
    // Gives back the room a text was made with beyond its size.
    static void fit(std::optional<QString>& text)
    {
        if (text && text->capacity() > text->size()) {
            text->squeeze();
        }
    }

    void share(QString& text)
    {
        if (text.capacity() > text.size()) {
            text.squeeze();
        }
        if (text.isEmpty() || text.size() > kMaxLength) {
            return;
        }
        if (const auto at = texts_.constFind(text); at != texts_.cend()) {
            text = *at;
        } else if (texts_.size() < kMaxTexts) {
            texts_.insert(text);
        }
    }

    void share(std::optional<QString>& text)
    {
        if (text) {
            share(*text);
        }
    }

private:
    static constexpr qsizetype kMaxLength = 128;
    static constexpr qsizetype kMaxTexts = 4096;
    QSet<QString> texts_;
};

// What the list keeps of an outcome: all but the history, which no row shows, its texts shared.
[[nodiscard]] reports::ReportOutcome forTheList(const reports::ReportOutcome& outcome, SharedTexts& texts)
{
    reports::ReportOutcome kept{outcome.source, {}};
    if (const auto* error = std::get_if<ReadFailure>(&outcome.result)) {
        ReadFailure reason = *error;
        texts.share(reason.detail);
        kept.result = std::move(reason);
        return kept;
    }
    const auto& data = std::get<BatteryReportData>(outcome.result);
    BatteryReportData listed{.batteries = data.batteries,
                             .productName = data.productName,
                             .computerName = data.computerName,
                             .systemManufacturer = data.systemManufacturer,
                             .scanTime = data.scanTime,
                             .reportGuid = data.reportGuid,
                             .onMains = data.onMains};
    texts.share(listed.productName);
    texts.share(listed.systemManufacturer);
    SharedTexts::fit(listed.computerName);
    SharedTexts::fit(listed.scanTime);
    SharedTexts::fit(listed.reportGuid);
    for (BatteryInfo& battery : listed.batteries) {
        texts.share(battery.manufacturer);
        texts.share(battery.chemistry);
        texts.share(battery.model);
        texts.share(battery.manufactureDate);
        SharedTexts::fit(battery.serialNumber);
    }
    kept.result = std::move(listed);
    return kept;
}

} // namespace

FleetReading::FleetReading(QObject* parent) : QObject(parent)
{
    // A frame's worth: the list grows while the window keeps drawing.
    pump_.setInterval(50);
    connect(&pump_, &QTimer::timeout, this, &FleetReading::deliver);
}

FleetReading::~FleetReading()
{
    // Stops the thread without handing anything over: whoever listened may be going too.
    if (shared_) {
        shared_->cancelled = true;
    }
}

void FleetReading::start(const QStringList& paths, const CliStrings& strings, std::size_t maxRows)
{
    // What the reading before had not handed over belongs to a list that is gone.
    if (shared_) {
        shared_->cancelled = true;
    }
    shared_ = std::make_shared<Shared>();
    running_ = true;
    bounded_ = false;
    read_ = 0;
    total_ = 0;
    repeatCount_ = 0;
    htmlPassedOver_ = 0;
    repeats_.clear();
    Q_EMIT progressChanged();
    pump_.start();
    // The thread holds its own share: a cancel leaves it to end on its own, its results going nowhere.
    static_cast<void>(QtConcurrent::run([shared = shared_, paths, strings = &strings, maxRows] {
        // First the count, for a bar that says how far it is; listing is cheap beside reading.
        {
            reports::ReportInputs inputs(paths, true, reports::ReportInputs::Opening::listOnly);
            int count = 0;
            while (!shared->cancelled && inputs.next()) {
                shared->total = ++count;
            }
            shared->htmlPassedOver = inputs.htmlPassedOver();
        }
        const auto repeated = [&](const QString& source, const QString& earlier) {
            ++shared->repeatCount;
            const std::lock_guard lock(shared->mutex);
            if (shared->repeats.size() < FleetReading::kMaxRepeatLines) {
                shared->repeats << fillPlaceholders(strings->sameReport.view(), {source, earlier});
            }
        };
        std::size_t rows = 0;
        SharedTexts texts;
        reports::readReportsInOrder(
            reports::ReadPlan{.arguments = paths, .recursive = true, .jobs = 0, .onRepeat = repeated},
            [&](const reports::ReportOutcome& outcome) {
                reports::ReportOutcome kept = forTheList(outcome, texts);
                {
                    const std::lock_guard lock(shared->mutex);
                    shared->pending.push_back(std::move(kept));
                }
                ++shared->read;
                // The report that crosses the bound goes over whole, for the rows to cut and say so; those
                // after it would cost time for rows the list leaves out.
                rows += FleetRows::rowsOf(outcome);
                if (rows > maxRows) {
                    shared->bounded = true;
                }
                return !shared->cancelled.load() && !shared->bounded.load();
            });
        shared->done = true;
    }));
}

void FleetReading::cancel()
{
    if (shared_) {
        shared_->cancelled = true;
    }
    if (running_) {
        deliver();
    }
}

void FleetReading::deliver()
{
    if (!shared_) {
        return;
    }
    // Before the batch is taken: the thread hands its last reports over before it says it is done, so an end
    // seen here has nothing left behind the batch.
    const bool ended = shared_->done;
    std::vector<reports::ReportOutcome> batch;
    QStringList repeats;
    {
        const std::lock_guard lock(shared_->mutex);
        batch.swap(shared_->pending);
        repeats.swap(shared_->repeats);
    }
    for (QString& line : repeats) {
        if (repeats_.size() < kMaxRepeatLines) {
            repeats_ << std::move(line);
        }
    }
    repeatCount_ = shared_->repeatCount;
    htmlPassedOver_ = shared_->htmlPassedOver;
    const bool done = ended || shared_->cancelled;
    // The bar counts files, as its total does: a folder of copies is gone through though it adds no row.
    read_ = shared_->read + repeatCount_;
    total_ = std::max(shared_->total.load(), read_);
    // Repeats are gone through without being handed over: a reading that ended went through them all.
    if (ended && !shared_->cancelled && !shared_->bounded) {
        read_ = total_;
    }
    if (!batch.empty()) {
        Q_EMIT outcomes(batch);
    }
    Q_EMIT progressChanged();
    if (done && running_) {
        const bool cancelled = shared_->cancelled;
        bounded_ = shared_->bounded;
        running_ = false;
        pump_.stop();
        shared_.reset();
        Q_EMIT finished(cancelled);
    }
}

} // namespace ampora
