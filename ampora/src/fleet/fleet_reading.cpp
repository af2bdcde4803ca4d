#include "fleet/fleet_reading.h"

#include "cli/ordered_reader.h"
#include "cli/report_inputs.h"

#include <QtConcurrent/QtConcurrentRun>
#include <sstream>

namespace ampora {

// What the reading thread and the UI thread share; the thread keeps it alive after a cancel.
struct FleetReading::Shared {
    std::mutex mutex;
    std::vector<cli::ReportOutcome> pending;
    std::vector<std::string> repeats; // the reader's first lines on repeated GUIDs
    std::atomic<int> repeatCount = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> bounded = false;
    std::atomic<bool> done = false;
    std::atomic<int> read = 0;
    std::atomic<int> total = 0;
    std::atomic<int> htmlPassedOver = 0;
};

namespace {

// The reader's error stream: each line it writes on a repeat is counted as it comes, and the first of them
// kept for the UI thread.
class RepeatsBuffer final : public std::streambuf {
public:
    explicit RepeatsBuffer(std::shared_ptr<FleetReading::Shared> shared) : shared_(std::move(shared)) {}

protected:
    int_type overflow(int_type c) override
    {
        if (c != traits_type::eof()) {
            take(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        for (std::streamsize i = 0; i < n; ++i) {
            take(s[i]);
        }
        return n;
    }

private:
    // Bytes of a line kept at most; the count goes on.
    static constexpr std::size_t kMaxLine = 1024;

    void take(char c)
    {
        if (c != '\n') {
            if (line_.size() < kMaxLine) {
                line_ += c;
            }
            return;
        }
        ++shared_->repeatCount;
        {
            const std::lock_guard lock(shared_->mutex);
            if (shared_->repeats.size() < std::size_t(FleetReading::kMaxRepeatLines)) {
                shared_->repeats.push_back(std::move(line_));
            }
        }
        line_.clear();
    }

    std::shared_ptr<FleetReading::Shared> shared_;
    std::string line_;
};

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

void FleetReading::start(const QStringList& paths, const CliStrings& words, std::size_t maxRows)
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
    static_cast<void>(QtConcurrent::run([shared = shared_, paths, words = &words, maxRows] {
        // First the count, for a bar that says how far it is; listing is cheap beside reading.
        {
            cli::ReportInputs inputs(paths, true, *words);
            int count = 0;
            while (!shared->cancelled && inputs.next()) {
                shared->total = ++count;
            }
            shared->htmlPassedOver = inputs.htmlPassedOver();
        }
        std::ostream err(nullptr);
        RepeatsBuffer buffer(shared);
        err.rdbuf(&buffer);
        std::size_t rows = 0;
        cli::readReportsInOrder(
            cli::ReadPlan{.arguments = paths, .recursive = true, .jobs = 0, .words = words}, err,
            [&](const cli::ReportOutcome& outcome) {
                {
                    const std::lock_guard lock(shared->mutex);
                    shared->pending.push_back(outcome);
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
        err.flush();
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
    std::vector<cli::ReportOutcome> batch;
    std::vector<std::string> repeats;
    {
        const std::lock_guard lock(shared_->mutex);
        batch.swap(shared_->pending);
        repeats.swap(shared_->repeats);
    }
    for (const std::string& line : repeats) {
        if (repeats_.size() < kMaxRepeatLines) {
            repeats_ << QString::fromStdString(line);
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
