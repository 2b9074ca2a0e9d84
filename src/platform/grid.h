// The data grid: titled columns with their own fonts and alignment, a fixed title row, whole-row selection,
// an optional picture under the cells, and a vertical scroll bar when the rows overflow.
//
// The grid draws into its own surface in the paint phase (OnDrawCell runs there, never during a pause); the selection
// is whole rows in navy.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/control.h"
#include "platform/controls.h"

namespace platform {

struct TGridColumn {
    int Width = 64;   // 0 hides the column
    TFont Font;       // the data cells
    TFont TitleFont;  // row 0
    // Left: text at (+2, +2) in the cell; right: the text ends 2 pixels inside the cell's right edge.
    TAlignment Alignment = taLeftJustify;
};

using TGridDrawState = uint8_t;
inline constexpr TGridDrawState gdSelected = 1;
inline constexpr TGridDrawState gdFixed = 2;

class TDataGrid : public TScrollingControl {
public:
    TDataGrid();
    explicit TDataGrid(std::string name);

    // The grid's font; new columns start with it for their cells and titles.
    int DefaultRowHeight = 20;
    int FixedCols = 1;
    // Drawn under the data cells at the grid's client origin, unscaled, not scrolling; empty for none.
    TBitmap Background;

    // Runs before the current row changes; clearing canSelect keeps the old row.
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    // Runs after a cell's default drawing, Canvas clipped to the cell.
    std::function<void(int col, int row, const TRect& rect, TGridDrawState state)> OnDrawCell;
    // The grid's own picture, drawn into before each presentation.
    TCanvas Canvas;

    int ColCount() const { return int(columns_.size()); }
    void SetColCount(int count);
    // A column to change: the grid renders again.
    TGridColumn& Column(int col) {
        ++version_;
        return columns_.at(size_t(col));
    }
    const TGridColumn& Column(int col) const { return columns_.at(size_t(col)); }
    int RowCount() const { return int(cells_.size()); }
    void SetRowCount(int count);
    // Appends an empty row and returns its index.
    int AddRow();
    // Removes row k, moving later rows up; on the only data row its cells are blanked instead.
    void DeleteRow(int row);

    std::string Cell(int col, int row) const;
    // Ignores cells outside the grid.
    void SetCell(int col, int row, std::string text);

    int Row() const { return row_; }
    // Selects a data row by program: OnSelectCell runs every time, also for the row already current.
    void SetRow(int row);
    int TopRow() const { return top_; }
    void ScrollIntoView(int row);
    // The data part of a row on the screen (empty when scrolled out of sight).
    TRect RowScreenRect(int row) const;
    // A cell in control coordinates (empty when hidden or out of sight).
    TRect CellRect(int col, int row) const;
    int VisibleDataRows() const;
    // Renders again at the next paint phase though no row, column, scroll or selection changed: for an
    // OnDrawCell that draws what the cells do not hold.
    void Invalidate() { ++version_; }

    // Draws the grid's picture when its rows, columns, scroll, selection, size or background changed.
    void Render() override;
    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(int key, TShiftState shift) override;

private:
    static constexpr int kBorder = 2;
    // Moves to a row by the player: OnSelectCell only when it changes.
    void MoveTo(int row);
    bool Select(int row);
    void UpdateScroll() override;
    void Scrolled() override { top_ = scroll_.Position + 1; }
    int ColumnLeft(int col) const;

    std::vector<TGridColumn> columns_;
    std::vector<std::vector<std::string>> cells_;
    int row_ = 1;
    int top_ = 1;
    Surface picture_;
    // Everything the picture is drawn from besides the cells and columns, whose changes count in version_.
    struct RenderKey {
        uint64_t version = 0;
        int width = 0, height = 0, rowHeight = 0, fixedCols = 0, row = 0, top = 0;
        int scrollPosition = 0, scrollCount = 0, scrollPage = 0;
        bool scrollDragging = false;
        TColor color;
        uint64_t background = 0;
        bool backgroundTransparent = false;
        TColor backgroundKey;
        friend bool operator==(const RenderKey&, const RenderKey&) = default;
    };
    RenderKey Key() const;
    uint64_t version_ = 1;
    RenderKey rendered_;
};

}  // namespace platform
