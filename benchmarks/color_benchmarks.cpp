#include "ui/theme/color/color_scheme.h"
#include "ui/theme/color/hct.h"

#include <benchmark/benchmark.h>

namespace {

// A whole scheme: 35 roles, each one HCT solve. Built at every theme switch.
void BM_TonalSpotScheme(benchmark::State& state)
{
    const bool dark = state.range(0) != 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vantrel::tonalSpotScheme(0xFF3D5AFE, dark));
    }
}
BENCHMARK(BM_TonalSpotScheme)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Colour to HCT and back across the sRGB cube.
void BM_HctRoundTrip(benchmark::State& state)
{
    vantrel::Argb rgb = 0;
    for (auto _ : state) {
        rgb = (rgb + 0x010307) & 0xFFFFFF;
        const vantrel::Hct hct = vantrel::hctFromArgb(0xFF000000u | rgb);
        benchmark::DoNotOptimize(vantrel::argbFromHct(hct.hue, hct.chroma, hct.tone));
    }
}
BENCHMARK(BM_HctRoundTrip)->Unit(benchmark::kNanosecond);

} // namespace
