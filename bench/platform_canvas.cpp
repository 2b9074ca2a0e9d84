// Canvas speed: the world map's 117 border flood fills per paint, against a plain copy of the same
// picture, and drawing 100 text labels.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/canvas.h"

namespace {

using namespace platform;

// Times three kinds of drawing on in-memory surfaces, with no window involved. RegionPicture draws
// a white grid closed by black lines, RegionCentre gives a seed point inside each cell, and
// FillAll floods the cells one after another up to those lines. The fill benchmark also times a
// plain copy of the same picture, so its counter compares the two on the same machine and run. The
// label benchmark stands apart and shares no picture with the others.
constexpr int kW = 600, kH = 552, kColumns = 13, kRows = 9;  // 117 regions

// A map-like picture: 117 white regions closed by black borders, with a few diagonal steps.
Surface RegionPicture() {
    Surface s(kW, kH, clWhite);
    TCanvas c(&s);
    c.Pen.Color = clBlack;
    for (int i = 0; i <= kColumns; ++i) {
        // The last border would fall at 600, outside the surface, so it is pulled back to column
        // 599; without it the last regions would have no right edge to stop a fill.
        const int x = std::min(i * kW / kColumns, kW - 1);
        c.MoveTo(x, 0);
        c.LineTo(x, kH);
    }
    for (int j = 0; j <= kRows; ++j) {
        const int y = std::min(j * kH / kRows, kH - 1);
        c.MoveTo(0, y);
        c.LineTo(kW, y);
    }
    return s;
}

TPoint RegionCentre(int k) {
    const int i = k % kColumns, j = k / kColumns;
    // The midpoint in whole numbers: k = 14 gives i = 1, j = 1 and the point (69, 92), between the
    // borders at 46 and 92 across and 61 and 122 down.
    return {(2 * i + 1) * kW / (2 * kColumns), (2 * j + 1) * kH / (2 * kRows)};
}

void FillAll(TCanvas& c) {
    for (int k = 0; k < kColumns * kRows; ++k) {
        // Over k = 0 to 116 red runs to 232 and green down to 139, so neither wraps, and no fill
        // takes the black of the border.
        c.Brush.Color = TColor(uint8_t(k * 2), uint8_t(255 - k), 128);
        const TPoint p = RegionCentre(k);
        c.FloodFill(p.X, p.Y, clBlack, fsBorder);
    }
}

void BM_PlainCopy(benchmark::State& state) {
    Surface source = RegionPicture(), target(kW, kH);
    TCanvas from(&source), to(&target);
    for (auto _ : state) {
        to.CopyRect(Rect(0, 0, kW, kH), from, Rect(0, 0, kW, kH));
        benchmark::DoNotOptimize(target.Data());
    }
}
BENCHMARK(BM_PlainCopy);

void BM_BorderFloodFill117(benchmark::State& state) {
    const Surface source = RegionPicture();
    Surface target = source;
    TCanvas c(&target);
    // The plain copy, timed here as well, so the report carries the ratio of fills to copy.
    Surface copyTarget(kW, kH);
    TCanvas from(const_cast<Surface*>(&source)), to(&copyTarget);
    const auto copyStart = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i) to.CopyRect(Rect(0, 0, kW, kH), from, Rect(0, 0, kW, kH));
    const double copySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - copyStart).count() / 50;

    double fillSeconds = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A copy shares the pixels until it is written: the copy is made here, not by the first fill.
        target = source;
        benchmark::DoNotOptimize(target.Data());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        FillAll(c);
        fillSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++rounds;
        benchmark::DoNotOptimize(target.Data());
    }
    if (rounds > 0 && copySeconds > 0)
        state.counters["fills_per_copy_time"] = fillSeconds / double(rounds) / copySeconds;
}
BENCHMARK(BM_BorderFloodFill117)->Unit(benchmark::kMillisecond);

void BM_TextLabels100(benchmark::State& state) {
    Surface target(800, 600, clSilver);
    TCanvas c(&target);
    c.Font.Name = "ARIAL";
    c.Font.Size = 8;
    c.Brush.Style = bsClear;
    std::string labels[100];
    for (int i = 0; i < 100; ++i) labels[i] = "Country " + std::to_string(i + 1);
    for (auto _ : state) {
        // Five columns by twenty rows; the last label starts at (610, 542), still on the surface.
        for (int i = 0; i < 100; ++i) c.TextOut(10 + (i % 5) * 150, 10 + (i / 5) * 28, labels[i]);
        benchmark::DoNotOptimize(target.Data());
    }
}
BENCHMARK(BM_TextLabels100)->Unit(benchmark::kMicrosecond);

}  // namespace
