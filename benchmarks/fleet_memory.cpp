// What a row of the list of many reports costs: the heap its rows hold once a folder is read as the window
// reads it, and the index of its sorted view, each per row; then the peak of the whole run.
//   fleet_memory [REPORTS [BATTERIES]]   (40 reports of 4,096 batteries by default)
#include "fleet/fleet_reading.h"
#include "fleet/fleet_rows.h"
#include "peak_memory.h"
#include "report_generator.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>

using namespace ampora;

namespace {

// The bytes in use in every arena, mapped chunks included: mallinfo2 sees the main arena only, while the
// reports are parsed, and their texts allocated, on the reading threads.
[[nodiscard]] long long heapInUse()
{
    char* text = nullptr;
    std::size_t size = 0;
    FILE* stats = open_memstream(&text, &size);
    FILE* const console = stderr;
    stderr = stats;
    malloc_stats();
    stderr = console;
    std::fclose(stats);
    const QByteArray all(text, qsizetype(size));
    std::free(text);
    // The last "in use bytes = N" is that of the total.
    const qsizetype total = all.lastIndexOf("in use bytes");
    const qsizetype equals = all.indexOf('=', total);
    return total < 0 || equals < 0 ? -1 : all.mid(equals + 1).split('\n').value(0).trimmed().toLongLong();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int reports = argc > 1 ? std::atoi(argv[1]) : 40;
    const int batteries = argc > 2 ? std::atoi(argv[2]) : 4096;
    QTemporaryDir dir;
    for (int i = 0; i < reports; ++i) {
        std::ofstream out(
            dir.filePath(QStringLiteral("report-%1.xml").arg(i, 5, 10, QChar(u'0'))).toStdString(),
            std::ios::binary);
        bench::writeFleetReport(out, i, batteries);
    }

    const long long before = heapInUse();
    FleetRows rows;
    FleetReading reading;
    QObject::connect(&reading, &FleetReading::outcomes,
                     [&](const std::vector<reports::ReportOutcome>& batch) {
                         for (const reports::ReportOutcome& outcome : batch) {
                             rows.add(outcome);
                         }
                     });
    QObject::connect(&reading, &FleetReading::finished, &app, [&] { app.quit(); });
    reading.start({dir.path()}, cliStringsEn);
    app.exec();
    const long long held = heapInUse();
    const BatteryLimits limits{.warnBelowPercent = 80, .maxCycles = 1000};
    const std::vector<int> view = rows.view(FleetColumn::health, true, {}, limits);
    const long long withView = heapInUse();

    const auto perRow = [&](long long bytes) {
        return double(bytes) / double(std::max<std::size_t>(1, rows.size()));
    };
    std::printf("rows %zu, held %.0f B a row, view %.0f B a row, peak RSS %.1f MiB\n", rows.size(),
                perRow(held - before), perRow(withView - held), double(peakKiB()) / 1024);
    return 0;
}
