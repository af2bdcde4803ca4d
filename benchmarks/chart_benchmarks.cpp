// What a card's history costs the window: reading the log, making its story and chart series, and painting
// the chart at a pixel ratio of two, for a ten-year daily history and a 100,000-reading log.
#include "logic/history/battery_story.h"
#include "logic/history/history_log.h"
#include "ui/history_chart/chart_series.h"
#include "ui/history_chart/history_chart_item.h"
#include "ui/results_view/battery_story_view.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace ampora;

namespace {

const QDateTime kNow(QDate(2027, 1, 2), QTime(9, 0), Qt::UTC);

[[nodiscard]] BatteryInfo theBattery()
{
    BatteryInfo b;
    b.serialNumber = QStringLiteral("1187");
    b.model = QStringLiteral("LC14D-24");
    b.designCapacity = 24000;
    b.fullChargeCapacity = 19680;
    b.cycleCount = 341;
    return b;
}

// `count` readings spread evenly over ten years, up to yesterday, falling with some noise.
[[nodiscard]] BatteryHistory tenYears(int count)
{
    BatteryHistory h;
    h.battery = batteryKey(theBattery());
    const qint64 span = qint64(3650) * 86'400;
    for (int i = 0; i < count; ++i) {
        const double f = double(i) / count;
        h.samples.push_back(
            CapacitySample{.time = kNow.addSecs(-86'400 - span + qint64(f * span)),
                           .designCapacity = 24000,
                           .fullChargeCapacity = qint64(24000 * (1.0 - 0.3 * f) - (i * 7919 % 200)),
                           .cycleCount = qint64(f * 900)});
    }
    return h;
}

void BM_BuildStory(benchmark::State& state)
{
    BatteryReportData data;
    data.batteries = {theBattery()};
    const std::vector<BatteryHistory> log = {tenYears(int(state.range(0)))};
    for (auto _ : state) {
        const std::vector<BatteryStory> stories = batteryStories(data, log, kNow);
        const BatteryStoryData story =
            BatteryStoryData::of(data.batteries[0], &stories[0], vantrel::VantrelLocale::en, kNow.date());
        benchmark::DoNotOptimize(story.chart.series->points.data());
    }
}
BENCHMARK(BM_BuildStory)->Arg(3650)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaintChart(benchmark::State& state)
{
    HistoryAnalysis analysis = analyseHistory(tenYears(int(state.range(0))));
    HistoryChart chart;
    chart.setSize(QSizeF(632, 168));
    chart.setChart(HistoryChartData{chartSeries(analysis, vantrel::VantrelLocale::en)});
    chart.setProperty("plotLeft", 40);
    chart.setProperty("plotBottom", 22);
    chart.setProperty("lineColor", QColor(0x4355b9));
    chart.setProperty("fitColor", QColor(0x765470));
    chart.setProperty("gridColor", QColor(0xc6c5d0));
    chart.setProperty("levelColor", QColor(0x767680));
    chart.setProperty("markColor", QColor(0xf5f2fa));
    chart.setCurrentIndex(int(state.range(0)) / 2);
    // As a window with a pixel ratio of two paints it; with no window the item paints at one.
    QImage image(632 * 2, 168 * 2, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(2, 2);
        chart.paint(&painter);
    }
}
BENCHMARK(BM_PaintChart)->Arg(3650)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadLog(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.jsonl"));
    BatteryReportData data;
    data.batteries = {theBattery()};
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const BatteryHistory h = tenYears(int(state.range(0)));
        for (const CapacitySample& s : h.samples) {
            file.write(
                QStringLiteral("{\"time\":\"%1\",\"battery\":\"%2\",\"designCapacity\":24000,"
                               "\"fullChargeCapacity\":%3,\"capacityUnit\":\"mWh\",\"cycleCount\":%4}\n")
                    .arg(s.time.toString(Qt::ISODate), *h.battery)
                    .arg(*s.fullChargeCapacity)
                    .arg(*s.cycleCount)
                    .toUtf8());
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(readHistoryLog(path));
    }
}
BENCHMARK(BM_ReadLog)->Arg(3650)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The chart is a Qt Quick item: it wants an application, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
