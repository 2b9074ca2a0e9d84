// Composing and presenting a full screen on the headless back end: a maximised form with its picture,
// a panel of speed buttons, labels, buttons and a grid of 15 rows, with a smaller form above it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

using namespace platform;

namespace {

// Builds one 800 by 600 screen in the constructor, outside the timed loops, and measures two ways
// of bringing it up to date. The first benchmark presents and composes windows that nothing in its
// loop has invalidated. The second invalidates the large form and lets the message pump do the
// painting, so the cost of OnPaint is included.
struct Screen {
    Screen() : app(std::make_unique<HeadlessBackend>()) {
        map.WindowState = wsMaximized;
        // The handler holds this, so a Screen must stay at the address where it was built.
        map.OnPaint = [this] {
            for (int y = 0; y < 600; y += 20) {
                map.Canvas.Brush.Color = TColor(uint8_t(y / 3), 96, 160);
                map.Canvas.FillRect({0, y, 800, y + 20});
            }
        };
        panel.Place(&map, 600, 0, 200, 600);
        for (int i = 0; i < 12; ++i) {
            // The reference is used only before the next emplace_back, which may move the vector's
            // pointers; the buttons themselves stay put on the heap.
            auto& b = speed.emplace_back(std::make_unique<TSpeedButton>("sbt" + std::to_string(i)));
            b->Place(&panel, 10, 10 + 40 * i, 180, 32, "ACTION " + std::to_string(i));
            b->Flat = i % 2 == 0;
        }
        for (int i = 0; i < 10; ++i) {
            auto& l = labels.emplace_back(std::make_unique<TLabel>("lb" + std::to_string(i)));
            l->Place(&map, 20, 20 + 24 * i);
            l->Caption = "Country " + std::to_string(i) + ": 1,234,567";
            l->Font.Name = "Arial";
            l->Font.Size = 10;
        }
        grid.Place(&map, 20, 300, 400, 280);
        grid.SetColCount(4);
        grid.SetRowCount(16);
        // Row 0 and column 0 get no text here, so 16 rows leave 15 filled ones; the last cell
        // reads "Cell 153".
        for (int row = 1; row < 16; ++row) {
            for (int col = 1; col < 4; ++col) grid.SetCell(col, row, "Cell " + std::to_string(row * 10 + col));
        }
        dialog.SetClientSize(356, 240);
        dialog.Position = poScreenCenter;
        ok.Place(&dialog, 140, 190, 75, 25, "OK");
        map.Show();
        dialog.Show();
        // Handles what showing the two forms has queued, so that the first timed round does not
        // pay for it.
        app.ProcessPendingMessages();
    }
    // Members are built in this order and destroyed in reverse: the application exists before any
    // form and outlives them all, and each control goes before the form or panel it was placed on.
    Application app;
    TForm map{"F_mapa"};
    TPanel panel{"Panel1"};
    std::vector<std::unique_ptr<TSpeedButton>> speed;
    std::vector<std::unique_ptr<TLabel>> labels;
    TDataGrid grid{"DG1"};
    TForm dialog{"F_poruka"};
    TButton ok{"btOK"};
};

void BM_ComposeAndPresent(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        screen.app.Present();
        benchmark::DoNotOptimize(screen.app.ComposeScreen().Data());
    }
}
BENCHMARK(BM_ComposeAndPresent)->Unit(benchmark::kMillisecond);

// A full repaint: the form's OnPaint, the grid's own drawing, then the presentation.
void BM_RepaintAndPresent(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        screen.map.Invalidate();
        screen.app.ProcessPendingMessages();
    }
}
BENCHMARK(BM_RepaintAndPresent)->Unit(benchmark::kMillisecond);

}  // namespace
