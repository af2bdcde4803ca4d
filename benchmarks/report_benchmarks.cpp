// Parse throughput against xmllint's streaming reader on the same file, memory as the file grows,
// and the command over a fleet of real-size reports.
#include "cli/cli.h"
#include "logic/report/report_file.h"
#include "report_generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <sys/resource.h>

namespace {

QTemporaryDir& workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// History rows needed for a file of about `megabytes`.
constexpr int kRowsPerMegabyte = 1900;

QString reportOfSize(int megabytes)
{
    const QString path = workDir().filePath(QStringLiteral("report_%1mb.xml").arg(megabytes));
    if (!QFile::exists(path)) {
        std::ofstream out(path.toStdString(), std::ios::binary);
        ampora::bench::writeReport(out, 1, megabytes * kRowsPerMegabyte);
    }
    return path;
}

double peakRssMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ParseReport(benchmark::State& state)
{
    const QString path = reportOfSize(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ampora::readBatteryReportFile(path, ampora::ReportRoot::any));
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.counters["peak_rss_MB"] = peakRssMegabytes();
}
// Smaller first: peak RSS only grows, so an unchanged figure at 50 MB shows memory does not follow size.
BENCHMARK(BM_ParseReport)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// A report with ten years of daily capacity history against the same report with the history passed over
// (the same bytes, another element name) and without it.
void BM_ParseHistoryReport(benchmark::State& state)
{
    const auto form = static_cast<ampora::bench::HistoryForm>(state.range(0));
    const auto days = static_cast<int>(state.range(1));
    const QString path =
        workDir().filePath(QStringLiteral("history_%1_%2.xml").arg(state.range(0)).arg(days));
    if (!QFile::exists(path)) {
        std::ofstream out(path.toStdString(), std::ios::binary);
        ampora::bench::writeHistoryReport(out, days, form);
    }
    std::size_t samples = 0;
    for (auto _ : state) {
        const ampora::BatteryReportData data = ampora::readBatteryReportFile(path, ampora::ReportRoot::any);
        samples = 0;
        for (const auto& h : data.history) {
            samples += h.samples.size();
        }
        benchmark::DoNotOptimize(samples);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.counters["samples_kept"] = static_cast<double>(samples);
    state.counters["file_kB"] = static_cast<double>(QFileInfo(path).size()) / 1000.0;
    state.counters["peak_rss_MB"] = peakRssMegabytes();
}
// Absent, renamed, read; then 25 years, whose peak memory shows that the kept samples do not grow.
BENCHMARK(BM_ParseHistoryReport)
    ->ArgNames({"form", "days"})
    ->Args({2, 3650})
    ->Args({1, 3650})
    ->Args({0, 3650})
    ->Args({0, 9000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_XmllintStream(benchmark::State& state)
{
    const QString path = reportOfSize(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"),
                      {QStringLiteral("--stream"), QStringLiteral("--noout"), path});
        if (!xmllint.waitForFinished(-1) || xmllint.exitCode() != 0) {
            state.SkipWithError("xmllint failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_XmllintStream)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliJsonFleet(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    const QString folder = workDir().filePath(QStringLiteral("fleet"));
    QStringList arguments{QStringLiteral("--json")};
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QStringLiteral("/machine_%1.xml").arg(i);
        if (!QFile::exists(path)) {
            std::ofstream out(path.toStdString(), std::ios::binary);
            ampora::bench::writeReport(out, 1 + i % 2, 150); // about 80 KB, like a real report
        }
        arguments << path;
    }
    for (auto _ : state) {
        QProcess ampora;
        ampora.setStandardOutputFile(QProcess::nullDevice());
        ampora.start(QStringLiteral(AMPORA_BIN), arguments);
        if (!ampora.waitForFinished(-1) || ampora.exitCode() != 0) {
            state.SkipWithError("ampora failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CliJsonFleet)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The command runs here too: it must never record into the user's own capacity log.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
