/*
 * Checks the data grid from outside: what it paints, which rows it lets be selected, how it
 * deletes and scrolls, and when it paints again. The tests share one fixture, which puts a small
 * filled grid on a shown form. Each test changes the grid directly or through scripted input, lets
 * the app process its pending messages so that the paint happens, and then reads pixels from the
 * composed screen or values from the grid. Handlers hooked to OnSelectCell and OnDrawCell record
 * calls, so the tests can also count events and paints.
 */
#include "platform/grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "headless_app.h"
#include "platform/form.h"

using namespace platform;

namespace {

struct GridTest : ::testing::Test {
    GridTest() {
        form.SetClientSize(800, 600);
        // The left and top of 10 return in the pixel checks, which add 10 to a cell's coordinates
        // to find it on the screen. Moving the grid means changing those sums too.
        grid.Place(&form, 10, 10, 340, 150);
        grid.SetColCount(4);
        grid.Column(0).Width = 10;
        grid.Column(1).Width = 40;
        grid.Column(2).Width = 140;
        grid.Column(3).Width = 130;
        grid.SetRowCount(4);
        for (int row = 1; row < 4; ++row) {
            grid.SetCell(1, row, std::to_string(row));
            grid.SetCell(2, row, "Mission " + std::to_string(row));
        }
        grid.SetCell(2, 0, "Mission Name");
        form.Show();
    }
    // The pixels of one cell as drawn, and as TextOut draws the same text at the given place on the cell colour.
    void ExpectCellText(int col, int row, TColor background, int textX, const TFont& font) {
        // Changes made by the test reach the screen only once the pending messages have run, so
        // this comes before the screen is read.
        h.app->ProcessPendingMessages();
        const TRect cell = grid.CellRect(col, row);
        // The expected picture is only as large as the cell, so its coordinates start at the
        // cell's own corner, and textX counts from the cell's left edge.
        Surface want(cell.Width(), cell.Height(), background);
        TCanvas canvas(&want);
        canvas.Font = font;
        canvas.Brush.Style = bsClear;
        canvas.TextOut(textX, 2, grid.Cell(col, row));
        // Read the cell back from the composed screen (the grid's picture is only shown there).
        const Surface& screen = h.app->ComposeScreen();
        int differences = 0;
        // The outermost pixel on each side is left out, so whatever is drawn on the cell's border
        // does not count as a difference.
        for (int y = 1; y < cell.Height() - 1; ++y) {
            for (int x = 1; x < cell.Width() - 1; ++x) {
                differences += screen.Pixel(10 + cell.Left + x, 10 + cell.Top + y) != want.Pixel(x, y);
            }
        }
        EXPECT_EQ(differences, 0) << "cell " << col << ", " << row;
    }

    // Members are built in this order and destroyed in reverse, so the app exists before the form
    // and the grid and outlives them both.
    HeadlessApp h;
    TForm form{"F_SCEN"};
    TDataGrid grid{"DG1"};
};

TEST_F(GridTest, ColumnsDrawTheirTextWithTheirOwnFontAndAlignment) {
    grid.Column(1).Alignment = taRightJustify;
    grid.Column(2).Font.Color = clRed;
    grid.Column(2).Font.Size = 10;
    grid.Column(3).Font.Style = 0;
    grid.SetCell(3, 2, "Quick Profit");
    // Selecting row 1 keeps row 2, which is compared below, in its ordinary colours.
    grid.SetRow(1);
    const TFont one = grid.Column(1).Font;
    // Right-aligned text ends two pixels before the cell's right edge. In a cell 40 wide, a text 6
    // wide would start at 40 - 2 - 6 = 32.
    const int rightX = grid.CellRect(1, 2).Width() - 2 - TextWidth(one, "2");
    ExpectCellText(1, 2, grid.Color, rightX, one);
    ExpectCellText(2, 2, grid.Color, 2, grid.Column(2).Font);
    ExpectCellText(3, 2, grid.Color, 2, grid.Column(3).Font);
    // The title row uses the title font, on the fixed row's face.
    ExpectCellText(2, 0, clBtnFace, 2, grid.Column(2).TitleFont);
    // A hidden column takes no room.
    grid.Column(0).Width = 0;
    EXPECT_TRUE(grid.CellRect(0, 1).Empty());
    EXPECT_EQ(grid.CellRect(1, 1).Left, 2);
}

TEST_F(GridTest, TheSelectedRowIsNavyWithWhiteText) {
    grid.SetRow(2);
    // This is a copy, so only the expected colour changes and the column keeps its own font for
    // the row 1 check.
    TFont white = grid.Column(2).Font;
    white.Color = clWhite;
    ExpectCellText(2, 2, clNavy, 2, white);
    ExpectCellText(2, 1, grid.Color, 2, grid.Column(2).Font);
}

TEST_F(GridTest, SelectionByProgramAlwaysRunsOnSelectCellAndByThePlayerOnlyOnChange) {
    std::vector<int> selected;
    grid.OnSelectCell = [&](int, int row, bool& canSelect) {
        // The row is recorded before it is judged, so a refused row 3 still appears in the list.
        selected.push_back(row);
        canSelect = row != 3;
    };
    grid.SetRow(1);
    grid.SetRow(1);
    EXPECT_EQ(selected, (std::vector<int>{1, 1})) << "the unchanged row is selected again";
    h.script()
        .SelectGridRow("F_SCEN", "DG1", 1)  // the current row: no event
        .SelectGridRow("F_SCEN", "DG1", 2)
        .Key(VK_DOWN)  // refused by the handler: the row stays 2
        .Key(VK_UP)
        .ClickAt("F_SCEN", 100, 20);  // the fixed title row is not selectable
    h.RunScript();
    // The two calls by program give 1, 1. The click on the current row adds nothing, the next
    // click adds 2, Down asks for 3 and is refused, Up goes from 2 to 1, and the title click adds
    // nothing.
    EXPECT_EQ(selected, (std::vector<int>{1, 1, 2, 3, 1}));
    EXPECT_EQ(grid.Row(), 1);
    // Rows outside the data rows are ignored by program.
    grid.SetRow(0);
    grid.SetRow(9);
    EXPECT_EQ(selected.size(), 5u);
}

TEST_F(GridTest, DeletingRows) {
    // Both row counts include the title row, and remove is a row index in which 0 is the title.
    struct Case {
        int rows, remove;
        int wantRows;
        std::vector<std::string> wantColumn2;
    };
    const Case cases[] = {
        {4, 2, 3, {"Mission Name", "Mission 1", "Mission 3"}},
        {4, 3, 3, {"Mission Name", "Mission 1", "Mission 2"}},
        {2, 1, 2, {"Mission Name", ""}},  // the only data row is blanked, the grid keeps it
        {4, 0, 4, {"Mission Name", "Mission 1", "Mission 2", "Mission 3"}},  // the title row stays
    };
    for (const Case& c : cases) {
        // The cases share one grid, so the rows and texts are restored before each one. Only then
        // is the grid cut to the case's size: with 2 rows, just the title and Mission 1 remain.
        grid.SetRowCount(4);
        for (int row = 1; row < 4; ++row) grid.SetCell(2, row, "Mission " + std::to_string(row));
        grid.SetRowCount(c.rows);
        grid.DeleteRow(c.remove);
        EXPECT_EQ(grid.RowCount(), c.wantRows);
        std::vector<std::string> column;
        for (int row = 0; row < grid.RowCount(); ++row) column.push_back(grid.Cell(2, row));
        EXPECT_EQ(column, c.wantColumn2) << "delete " << c.remove << " of " << c.rows;
    }
}

TEST_F(GridTest, ABackgroundPictureShowsUnderTheDataCellsOnly) {
    grid.Background.SetSize(400, 400);
    grid.Background.Canvas.Brush.Color = clOlive;
    grid.Background.Canvas.FillRect({0, 0, 400, 400});
    grid.SetRow(1);
    h.app->ProcessPendingMessages();
    const Surface& screen = h.app->ComposeScreen();
    const TRect data = grid.CellRect(3, 2);
    const TRect title = grid.CellRect(3, 0);
    const TRect chosen = grid.CellRect(3, 1);
    // Column 3 has no text in this test, so a pixel near its corner shows the cell's background
    // alone.
    EXPECT_EQ(screen.Pixel(10 + data.Right - 3, 10 + data.Bottom - 3), clOlive);
    EXPECT_EQ(screen.Pixel(10 + title.Right - 3, 10 + title.Bottom - 3), clBtnFace);
    EXPECT_EQ(screen.Pixel(10 + chosen.Right - 3, 10 + chosen.Bottom - 3), clNavy);
}

TEST_F(GridTest, OnDrawCellDrawsAfterTheDefaultClippedToTheCell) {
    std::vector<std::pair<int, int>> drawn;
    grid.OnDrawCell = [&](int col, int row, const TRect& r, TGridDrawState) {
        drawn.emplace_back(col, row);
        if (col == 2 && row == 2) {
            grid.Canvas.Brush.Color = clLime;
            // The fill reaches 20 pixels past the cell on each side, so only clipping can keep it
            // off the neighbours.
            grid.Canvas.FillRect({r.Left - 20, r.Top - 20, r.Right + 20, r.Bottom + 20});
        }
    };
    h.app->ProcessPendingMessages();
    const Surface& screen = h.app->ComposeScreen();
    const TRect cell = grid.CellRect(2, 2);
    EXPECT_EQ(screen.Pixel(10 + cell.Left + 1, 10 + cell.Top + 1), clLime);
    EXPECT_NE(screen.Pixel(10 + cell.Left + 1, 10 + cell.Top - 3), clLime) << "the row above is untouched";
    // The handler is called for title cells too, and a count of one also shows that the grid
    // painted once.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), std::pair{2, 0}), 1);
}

TEST_F(GridTest, RowsBeyondTheViewScrollIntoView) {
    grid.SetRowCount(30);
    for (int row = 1; row < 30; ++row) grid.SetCell(2, row, "Row " + std::to_string(row));
    // Of 30 rows, 29 are data rows. If they all fitted, nothing would need to scroll and the test
    // would prove nothing.
    ASSERT_LT(grid.VisibleDataRows(), 29);
    EXPECT_TRUE(grid.CellRect(2, 25).Empty());
    h.script().SelectGridRow("F_SCEN", "DG1", 25);
    h.RunScript();
    EXPECT_EQ(grid.Row(), 25);
    EXPECT_FALSE(grid.CellRect(2, 25).Empty());
    EXPECT_GT(grid.TopRow(), 1);
}

TEST_F(GridTest, KeysMoveTheSelectionThroughOnSelectCellAndTheWheelScrollsWithoutSelecting) {
    grid.SetRowCount(30);
    const int page = grid.VisibleDataRows();
    // Page Down from row 2 must land short of the last row, 29, or the expected 2 + page would be
    // cut off at the end.
    ASSERT_LT(page + 2, 29);
    std::vector<int> selected;
    grid.OnSelectCell = [&](int, int row, bool&) { selected.push_back(row); };
    const struct {
        int key, row;
    } keys[] = {{VK_DOWN, 2}, {VK_NEXT, 2 + page}, {VK_END, 29},  {VK_DOWN, 29}, {VK_PRIOR, 29 - page}, {VK_HOME, 1},
                {VK_UP, 1},   {VK_END, 29},        {VK_NEXT, 29}, {VK_HOME, 1},  {VK_PRIOR, 1}};
    std::vector<int> want;
    int row = 1;
    h.script().SelectGridRow("F_SCEN", "DG1", 1);
    for (const auto& k : keys) {
        // The check is queued and runs during RunScript, after this loop has ended, so k is
        // captured by copy.
        h.script().Key(k.key).Do([&, k] { EXPECT_EQ(grid.Row(), k.row) << "key " << k.key; });
        // Keys pressed at either end leave the row where it is and add nothing. The list becomes
        // 2, 2 + page, 29, 29 - page, 1, 29, 1.
        if (k.row != row) want.push_back(k.row);
        row = k.row;
    }
    const TPoint middle = grid.ScreenOrigin();
    h.script().Do(
        [&] { h.headless->Post({.Kind = EventKind::Wheel, .X = middle.X + 60, .Y = middle.Y + 60, .Delta = -1}); });
    h.RunScript();
    EXPECT_EQ(selected, want) << "only a move to another row runs OnSelectCell";
    EXPECT_EQ(grid.Row(), 1) << "the wheel does not select";
    // The last Home and Page Up leave the view at row 1, so three rows down makes the top row 4.
    EXPECT_EQ(grid.TopRow(), 4) << "a notch towards the player scrolls three rows";
}

}  // namespace

namespace {

// A grid draws its picture only when something it shows changed: its rows, columns, scroll, selection,
// size or background, or when a screen asks for it. A change that does not draw again leaves the old
// picture on the screen, so every kind of change is checked to draw again, and nothing else to.
TEST_F(GridTest, TheGridRendersAgainExactlyWhenWhatItShowsChanged) {
    grid.SetRowCount(30);
    int renders = 0;
    // Only the cell at column 0, row 0 is counted, so one paint adds one however many cells it
    // draws.
    grid.OnDrawCell = [&](int col, int row, const TRect&, TGridDrawState) { renders += col == 0 && row == 0; };
    grid.Invalidate();
    h.app->ProcessPendingMessages();
    ASSERT_EQ(renders, 1);
    // A picture as the cache of decoded pictures holds it: a bitmap loaded from it shares its pixels.
    const Surface kept(30, 30, clTeal);
    // The cases run in order on the same grid and build on each other: setting the same text or
    // the same picture again is no change only because the case before it set it.
    const struct {
        const char* change;
        std::function<void()> make;
        bool renders;
    } cases[] = {
        {"nothing", [] {}, false},
        {"a cell's text", [&] { grid.SetCell(2, 1, "Another"); }, true},
        {"a cell set to the text it holds", [&] { grid.SetCell(2, 1, "Another"); }, false},
        {"the selection", [&] { grid.SetRow(3); }, true},
        {"the scroll", [&] { grid.ScrollIntoView(29); }, true},
        {"a column's font", [&] { grid.Column(2).Font.Color = clRed; }, true},
        {"a row added", [&] { grid.AddRow(); }, true},
        {"a row deleted", [&] { grid.DeleteRow(2); }, true},
        {"the colour", [&] { grid.Color = clYellow; }, true},
        {"the size", [&] { grid.SetBounds(grid.Left, grid.Top, grid.Width + 8, grid.Height); }, true},
        {"the background picture", [&] { grid.Background.SetSize(20, 20); }, true},
        {"the background drawn into",
         [&] {
             // Drawing through the canvas leaves the bitmap's size as it was, so the grid has to
             // notice changed pixels as well as a changed size.
             grid.Background.Canvas.FillRect({0, 0, 5, 5});
         },
         true},
        {"a kept picture as the background", [&] { grid.Background.Pixels() = kept; }, true},
        {"the same kept picture again, as a paint loads it", [&] { grid.Background.Pixels() = kept; }, false},
        {"a screen's request", [&] { grid.Invalidate(); }, true},
        {"a pointer move over it",
         [&] {
             const TPoint o = grid.ScreenOrigin();
             h.app->PostEvent({.Kind = EventKind::MouseMove, .X = o.X + 30, .Y = o.Y + 40});
         },
         false},
    };
    for (const auto& c : cases) {
        const int before = renders;
        c.make();
        h.app->ProcessPendingMessages();
        // The second pass catches a paint that asks for another one, which would make the count 2
        // instead of 1.
        h.app->ProcessPendingMessages();
        EXPECT_EQ(renders - before, c.renders ? 1 : 0) << c.change;
    }
}

}  // namespace
