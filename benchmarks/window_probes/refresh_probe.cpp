/*
 * Refreshes a loaded window a set number of times and reports how its resident memory moves. The
 * refreshes form a chain of callbacks, not a loop: probeRefreshes waits for the first result
 * frame, then each step samples memory if due, starts a load and registers the next step for the
 * frame that shows it. One shared Run carries the count and samples along that chain. The last
 * step prints the report and ends the application.
 */
#include "refresh_probe.h"

#include "di/ampora_providers.h"
#include "result_frame.h"
#include "ui/ui_scope.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickView>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace quillmoss {
namespace {

// Caches (glyphs, textures, the QML type data) fill during the first refreshes; growth is measured after.
constexpr int kWarmUp = 50;

// Resident memory in KiB, or -1 where it cannot be read.
[[nodiscard]] long residentKib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // The second field counts resident pages: 2560 pages of 4096 bytes give 2560 * 4 = 10240 KiB.
    // A missing or non-numeric field leaves ok false and yields -1.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    bool ok = false;
    const long pages = fields.size() > 1 ? fields[1].toLong(&ok) : 0;
    return ok ? pages * (::sysconf(_SC_PAGESIZE) / 1024) : -1;
}

struct Run {
    // Held by reference, so the view must outlive the whole chain of callbacks.
    QQuickView& view;
    int count;
    int done = 0;
    std::vector<std::pair<int, long>> samples; // after how many refreshes, resident KiB
};

[[nodiscard]] bool report(const Run& run)
{
    std::printf("%d refreshes, resident memory:\n", run.count);
    for (const auto& [after, kib] : run.samples) {
        std::printf("  after %5d: %8ld KiB\n", after, kib);
    }
    const auto warm = std::find_if(run.samples.begin(), run.samples.end(),
                                   [](const auto& s) { return s.first == kWarmUp; });
    // Requiring more than kWarmUp refreshes keeps the divisor below above zero. With 250
    // refreshes, growth of 400 KiB since the warm-up prints as +2.00 KiB per refresh.
    if (warm != run.samples.end() && run.count > kWarmUp) {
        const long growth = run.samples.back().second - warm->second;
        std::printf("  growth after the first %d: %+ld KiB (%+.2f KiB per refresh)\n", kWarmUp, growth,
                    static_cast<double>(growth) / (run.count - kWarmUp));
    }
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

void step(const std::shared_ptr<Run>& run)
{
    // Joined by "or", so points that coincide give one sample: a count of 200 samples at 0, 50,
    // 100 and 200, a count of 100 only at 0, 50 and 100.
    if (run->done == 0 || run->done == kWarmUp || run->done == run->count / 2 || run->done == run->count) {
        run->samples.emplace_back(run->done, residentKib());
    }
    if (run->done == run->count) {
        QCoreApplication::exit(report(*run) ? 0 : 1);
        return;
    }
    // Counted before the load starts, so the next step finds the number of refreshes shown by
    // then.
    ++run->done;
    vantrel::uiContainer().read(ampora::ampoProvider).startLoad();
    whenResultShown(run->view, [run](SwapTime) { step(run); });
}

} // namespace

void probeRefreshes(QQuickView& view, int count)
{
    whenResultShown(view, [run = std::make_shared<Run>(Run{view, count, 0, {}})](SwapTime) { step(run); });
}

} // namespace quillmoss
