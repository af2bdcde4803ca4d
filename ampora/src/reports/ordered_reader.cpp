/*
 * Turns a plan's arguments into a stream of outcomes, parsing reports on worker threads or, for
 * small jobs, on the caller's. Either way an input goes through readInput, which makes a failed
 * read an outcome, and then through Handover, which drops repeats before emitting. In the threaded
 * path a ring of slots links the two sides: workers number the inputs as they take them and store
 * results by number, and the calling thread empties the slots in that order. One mutex and one
 * condition variable guard the ring, its two counters and the end flags.
 */
#include "reports/ordered_reader.h"

#include "logic/parser/battery_report_parser.h"
#include "logic/report/battery_report_service.h"
#include "logic/report/report_file.h"
#include "reports/named_report.h"
#include "reports/read_reasons.h"
#include "reports/report_guids.h"
#include "reports/report_inputs.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace ampora::reports {
namespace {

[[noreturn]] void fail(ReadFailure failure)
{
    // Worded before the throw moves the failure away.
    const QString english = readFailureText(failure, cliStringsEn);
    throw ReportReadFailure(std::move(failure), english);
}

BatteryReportData readDevice(QIODevice& device)
{
    try {
        return readBatteryReport(device, ReportRoot::batteryReport);
    } catch (const ReportReadError&) {
        // The parser only knows that reading stopped; the device knows why, such as a stream that
        // ran out of time.
        fail(readFailureOf(device));
    }
}

BatteryReportData readNamed(ReportInput& input)
{
    switch (input.kind) {
    case ReportInput::Kind::opened:
        return readDevice(*input.device);
    case ReportInput::Kind::failed:
        fail(input.error);
    case ReportInput::Kind::path:
    case ReportInput::Kind::listed:
    case ReportInput::Kind::standardInput:
        break;
    }
    OpenedReport opened = input.kind == ReportInput::Kind::standardInput ? openStandardInputReport()
                                                                         : openNamedReport(input.source);
    if (auto* error = std::get_if<ReadFailure>(&opened)) {
        fail(std::move(*error));
    }
    // `opened` owns the device, so it stays open until parsing is done.
    return readDevice(*std::get<std::unique_ptr<QIODevice>>(opened));
}

// Hands outcomes over in order, leaving out repeated reports; false once `emit` wants no more.
class Handover {
public:
    Handover(const ReadPlan& plan, const std::function<bool(const ReportOutcome&)>& emit)
        : plan_(plan), emit_(emit)
    {}

    bool operator()(const ReportOutcome& outcome)
    {
        // Asked in handover order on one thread, so the report that counts as first doesn't depend
        // on which worker finished sooner.
        if (const std::optional<QString> first = guids_.repeats(outcome)) {
            if (plan_.onRepeat) {
                plan_.onRepeat(outcome.source, *first);
            }
            // A repeat doesn't end the run: true asks for the next outcome.
            return true;
        }
        return emit_(outcome);
    }

private:
    const ReadPlan& plan_;
    const std::function<bool(const ReportOutcome&)>& emit_;
    ReportGuids guids_;
};

void readOnThisThread(ReportInputs& inputs, Handover& handover)
{
    while (std::optional<ReportInput> input = inputs.next()) {
        if (!handover(readInput(*input))) {
            return;
        }
    }
}

// Workers take the inputs in order and read them; the calling thread hands the outcomes over in the same
// order. A worker waits while its next input would be a whole window ahead of the one handed over next.
class ReadQueue {
public:
    // The window is four slots a job and at least 16: 2 jobs get 16, 8 jobs get 32.
    ReadQueue(ReportInputs& inputs, int jobs)
        : inputs_(inputs), slots_(static_cast<std::size_t>(std::max(16, 4 * jobs)))
    {
        workers_.reserve(static_cast<std::size_t>(jobs));
        // A system out of threads gives fewer workers, never an abort; with none, the caller reads alone.
        try {
            for (int i = 0; i < jobs; ++i) {
                workers_.emplace_back([this] { work(); });
            }
        } catch (const std::system_error&) {
        }
    }

    [[nodiscard]] bool working() const { return !workers_.empty(); }

    // Workers look at the flag only between inputs, so a read under way runs to its end before the
    // join returns.
    ~ReadQueue()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        changed_.notify_all();
        for (std::thread& worker : workers_) {
            worker.join();
        }
    }

    ReadQueue(const ReadQueue&) = delete;
    ReadQueue& operator=(const ReadQueue&) = delete;

    void handOver(Handover& handover)
    {
        while (true) {
            Slot slot;
            {
                std::unique_lock lock(mutex_);
                Slot& next = slots_[handedOver_ % slots_.size()];
                // An empty slot alone doesn't mean the end: after the last input is taken, a
                // worker may still be reading it. Only when the counters meet is nothing
                // outstanding.
                changed_.wait(lock, [&] {
                    return !std::holds_alternative<std::monostate>(next) ||
                           (finished_ && handedOver_ == taken_);
                });
                if (std::holds_alternative<std::monostate>(next)) {
                    // Rethrown only here, so every outcome taken before the walk failed is handed
                    // over first.
                    if (walkFailure_) {
                        std::rethrow_exception(walkFailure_);
                    }
                    return;
                }
                // Emptying the slot and raising the counter under one lock frees the place for the
                // input a whole window later. With 16 slots, input 16 shares slot 0 with input 0
                // and can be taken only once handedOver_ is 1.
                slot = std::exchange(next, std::monostate{});
                ++handedOver_;
            }
            changed_.notify_all();
            // Standard input is read here, in its place: only this thread may own it.
            ReportOutcome outcome = std::holds_alternative<ReportInput>(slot)
                                        ? readInput(std::get<ReportInput>(slot))
                                        : std::get<ReportOutcome>(std::move(slot));
            if (!handover(outcome)) {
                return;
            }
        }
    }

private:
    using Slot = std::variant<std::monostate, ReportOutcome, ReportInput>;

    void work()
    {
        while (true) {
            std::optional<ReportInput> input;
            std::uint64_t index = 0;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock,
                              [&] { return stopped_ || finished_ || taken_ < handedOver_ + slots_.size(); });
                if (stopped_ || finished_) {
                    return;
                }
                try {
                    // Called under the lock, so one worker at a time walks the inputs and the
                    // index below matches their order. The slow part, reading, happens after the
                    // lock is released.
                    input = inputs_.next();
                } catch (...) {
                    // An exception leaving a thread would end the program; kept here, it reaches
                    // the caller through handOver. `input` stays empty, so the walk also ends.
                    walkFailure_ = std::current_exception();
                }
                if (!input) {
                    finished_ = true;
                    lock.unlock();
                    changed_.notify_all();
                    return;
                }
                index = taken_++;
            }
            Slot done = input->kind == ReportInput::Kind::standardInput ? Slot(std::move(*input))
                                                                        : Slot(readInput(*input));
            input.reset(); // closes the file before the next one is opened
            {
                const std::lock_guard lock(mutex_);
                slots_[index % slots_.size()] = std::move(done);
            }
            changed_.notify_all();
        }
    }

    ReportInputs& inputs_;
    std::mutex mutex_;
    // Both sides wait on this one, workers for room and the caller for a result, hence notify_all:
    // a single wake-up could go to the wrong side.
    std::condition_variable changed_;
    std::vector<Slot> slots_;
    std::uint64_t taken_ = 0;      // inputs taken by the workers
    std::uint64_t handedOver_ = 0; // outcomes handed over
    bool finished_ = false;        // no input is left
    bool stopped_ = false;
    std::exception_ptr walkFailure_;
    std::vector<std::thread> workers_; // last: they start once everything above is ready
};

} // namespace

ReportOutcome readInput(ReportInput& input)
{
    try {
        return {input.source, readNamed(input)};
    } catch (const ReportReadFailure& e) {
        return {input.source, e.failure()};
    } catch (...) {
        return {input.source, ReadFailure::text(failureText(std::current_exception()))};
    }
}

void readReportsInOrder(const ReadPlan& plan, const std::function<bool(const ReportOutcome&)>& emit)
{
    ReportInputs inputs(plan.arguments, plan.recursive);
    Handover handover(plan, emit);
    // Reading is parsing: threads beyond the cores only take turns on them.
    const int cores = std::max(1, QThread::idealThreadCount());
    // On 4 cores, 8 requested jobs become 4, and 0 becomes 4 too.
    const int jobs = plan.jobs > 0 ? std::min(plan.jobs, cores) : cores;
    // One file named alone gains nothing from a thread.
    if (jobs <= 1 || (plan.arguments.size() == 1 && !QFileInfo(plan.arguments[0]).isDir())) {
        readOnThisThread(inputs, handover);
        return;
    }
    // Declared after `inputs`, which its workers use, so it is destroyed first and joins them
    // while `inputs` still exists.
    ReadQueue queue(inputs, jobs);
    // Without workers nothing has been taken from `inputs`, so reading here starts at the first
    // one.
    if (!queue.working()) {
        readOnThisThread(inputs, handover);
        return;
    }
    queue.handOver(handover);
}

} // namespace ampora::reports
