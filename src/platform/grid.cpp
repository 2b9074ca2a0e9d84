/*
 * Keeps a table of strings under a title row and draws it into a picture of its own, which Paint
 * only copies out. Changes to cells and columns raise version_; Render builds a key from that
 * count and the rest of the drawing state and redraws when it differs from the last picture's key.
 * Row 0 holds the titles, so the current row and the top row start at 1, while the scroll position
 * starts at 0. Keys and clicks pass through MoveTo to Select, which asks OnSelectCell before the
 * row changes.
 */
#include "platform/grid.h"

#include <algorithm>

#include "platform/application.h"

namespace platform {

TDataGrid::TDataGrid() : TDataGrid(std::string()) {}

TDataGrid::TDataGrid(std::string name) : TScrollingControl(std::move(name)) {
    Font.Name = "ARIAL";
    Font.Size = 9;
    Font.Style = fsBold;
    Color = clBtnFace;
    Canvas.SetSurface(&picture_);
    // The font is set above because SetColCount copies it into new columns; columns come before
    // rows because new rows are sized by columns_.size().
    SetColCount(5);
    SetRowCount(5);
}

void TDataGrid::SetColCount(int count) {
    ++version_;
    count = std::max(1, count);
    TGridColumn fresh;
    fresh.Font = Font;
    fresh.TitleFont = Font;
    // Columns that stay keep their settings, and only added ones start from fresh; shrinking also
    // drops the text of the cells cut off.
    columns_.resize(size_t(count), fresh);
    for (auto& row : cells_) row.resize(size_t(count));
}

void TDataGrid::SetRowCount(int count) {
    ++version_;
    // The title row and one data row are the least, which also keeps the upper bound of the clamps
    // below from falling under 1.
    count = std::max(2, count);
    cells_.resize(size_t(count), std::vector<std::string>(columns_.size()));
    row_ = std::clamp(row_, 1, count - 1);
    top_ = std::clamp(top_, 1, count - 1);
    UpdateScroll();
}

int TDataGrid::AddRow() {
    ++version_;
    cells_.emplace_back(columns_.size());
    UpdateScroll();
    return RowCount() - 1;
}

void TDataGrid::DeleteRow(int row) {
    ++version_;
    if (row < 1 || row >= RowCount()) return;
    if (RowCount() == 2) {
        for (auto& cell : cells_[1]) cell.clear();
        return;
    }
    cells_.erase(cells_.begin() + row);
    // The current row keeps its number unless it was past the new end: of 5 rows with row 4
    // current, deleting one leaves row 3 current. OnSelectCell is not asked.
    row_ = std::min(row_, RowCount() - 1);
    UpdateScroll();
}

std::string TDataGrid::Cell(int col, int row) const {
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return {};
    return cells_[size_t(row)][size_t(col)];
}

void TDataGrid::SetCell(int col, int row, std::string text) {
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return;
    if (cells_[size_t(row)][size_t(col)] == text) return;
    cells_[size_t(row)][size_t(col)] = std::move(text);
    ++version_;
}

int TDataGrid::VisibleDataRows() const {
    // Each row takes its height plus one grid line, and the title row is taken off first: Height
    // 150 with rows of 20 gives (150 - 4 - 21) / 21 = 5.
    const int rows = (Height - 2 * kBorder - (DefaultRowHeight + 1)) / (DefaultRowHeight + 1);
    return std::max(1, rows);
}

void TDataGrid::UpdateScroll() {
    scroll_.Count = RowCount() - 1;
    scroll_.Page = VisibleDataRows();
    // The last page stays full: 11 rows with 4 visible stop at top row 7, showing rows 7 to 10.
    top_ = std::clamp(top_, 1, std::max(1, RowCount() - VisibleDataRows()));
    scroll_.Position = top_ - 1;
}

bool TDataGrid::Select(int row) {
    bool canSelect = true;
    const int col = std::min(FixedCols, ColCount() - 1);
    if (OnSelectCell) OnSelectCell(col, row, canSelect);
    if (!canSelect) return false;
    // RowCount() is read after the handler has run, so row_ stays in range even if the handler
    // removed rows.
    row_ = std::clamp(row, 1, RowCount() - 1);
    ScrollIntoView(row_);
    return true;
}

void TDataGrid::SetRow(int row) {
    // A row out of range is ignored here, where MoveTo clamps it.
    if (row < 1 || row >= RowCount()) return;
    Select(row);
}

void TDataGrid::MoveTo(int row) {
    row = std::clamp(row, 1, RowCount() - 1);
    if (row != row_) Select(row);
}

void TDataGrid::ScrollIntoView(int row) {
    UpdateScroll();
    if (row < top_) top_ = row;
    // Scrolls just far enough to make the row the last visible one: row 6 with 4 visible gives top
    // row 3. The second UpdateScroll passes the new top on to the scroll bar.
    if (row >= top_ + VisibleDataRows()) top_ = row - VisibleDataRows() + 1;
    UpdateScroll();
}

int TDataGrid::ColumnLeft(int col) const {
    int x = kBorder;
    for (int c = 0; c < col; ++c) {
        // A hidden column takes no grid line either: widths 64, 0, 64 put column 2 at 2 + 65 = 67.
        if (columns_[size_t(c)].Width > 0) x += columns_[size_t(c)].Width + 1;
    }
    return x;
}

TRect TDataGrid::CellRect(int col, int row) const {
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount() || columns_[size_t(col)].Width <= 0) return {};
    int y = kBorder;
    if (row > 0) {
        if (row < top_ || row >= top_ + VisibleDataRows()) return {};
        // The 1 stands for the title row: with rows of 20, the top row starts at 2 + 21 = 23.
        y += (DefaultRowHeight + 1) * (1 + row - top_);
    }
    const int x = ColumnLeft(col);
    return {x, y, x + columns_[size_t(col)].Width, y + DefaultRowHeight};
}

TRect TDataGrid::RowScreenRect(int row) const {
    TRect all{};
    for (int c = FixedCols; c < ColCount(); ++c) {
        const TRect r = CellRect(c, row);
        if (r.Empty()) continue;
        all = all.Empty() ? r : TRect{all.Left, all.Top, r.Right, r.Bottom};
    }
    const TRect visible = Intersect(all, {0, 0, Width - kBorder - (scroll_.Needed() ? ScrollBar::Width : 0), Height});
    const TPoint o = ScreenOrigin();
    return visible.Empty() ? TRect{} : visible.Offset(o.X, o.Y);
}

TDataGrid::RenderKey TDataGrid::Key() const {
    // The braces fill RenderKey by position, so the order must match its members; drawing state
    // left out of both would not cause a redraw when it changes.
    return {version_,
            Width,
            Height,
            DefaultRowHeight,
            FixedCols,
            row_,
            top_,
            scroll_.Position,
            scroll_.Count,
            scroll_.Page,
            scroll_.Dragging(),
            Color,
            Background.Pixels().Stamp(),
            Background.Transparent,
            Background.TransparentColor()};
}

void TDataGrid::Render() {
    // Comes before Key, since DefaultRowHeight can be set directly and top_ and the scroll values
    // must follow it first.
    UpdateScroll();
    const RenderKey key = Key();
    if (key == rendered_ && picture_.Width() == Width && picture_.Height() == Height) return;
    // Stored before drawing, so an OnDrawCell that raises version_ gets another drawing at the
    // next Render.
    rendered_ = key;
    if (picture_.Width() != Width || picture_.Height() != Height) {
        picture_.Resize(Width, Height, Color);
        Canvas.SetSurface(&picture_);
    }
    TCanvas& c = Canvas;
    c.ResetClipRect();
    c.Brush.Style = bsSolid;
    c.Brush.Color = Color;
    c.FillRect({0, 0, Width, Height});
    const int right = Width - kBorder - (scroll_.Needed() ? ScrollBar::Width : 0);
    const TRect client{kBorder, kBorder, right, Height - kBorder};
    if (!Background.Empty()) {
        c.SetClipRect(client);
        c.Draw(kBorder, kBorder, Background);
        c.ResetClipRect();
    }
    const int lastRow = std::min(RowCount(), top_ + VisibleDataRows() + 1);
    // Jumps from the title row to the top row: with top_ at 7 it visits 0, 7, 8 and so on.
    for (int row = 0; row < lastRow; row = row == 0 ? top_ : row + 1) {
        for (int col = 0; col < ColCount(); ++col) {
            const TRect cell = CellRect(col, row);
            if (cell.Empty()) continue;
            const TGridColumn& column = columns_[size_t(col)];
            const bool fixed = row == 0 || col < FixedCols;
            const bool selected = !fixed && row == row_;
            // The clip is one pixel wider for the grid lines, then narrows to the cell so that
            // text cannot run over them.
            c.SetClipRect(Intersect(client, {cell.Left, cell.Top, cell.Right + 1, cell.Bottom + 1}));
            // The one-pixel grid lines right of and below the cell.
            c.Pen.Color = clBlack;
            c.MoveTo(cell.Left, cell.Bottom);
            c.LineTo(cell.Right, cell.Bottom);
            c.LineTo(cell.Right, cell.Top - 1);
            c.SetClipRect(Intersect(client, cell));
            c.Brush.Style = bsSolid;
            if (fixed) {
                c.Brush.Color = clBtnFace;
                c.FillRect(cell);
                DrawBevel(c, cell, true, 1);
            } else if (selected) {
                c.Brush.Color = clNavy;
                c.FillRect(cell);
            } else if (Background.Empty()) {
                c.Brush.Color = Color;
                c.FillRect(cell);
            }
            // Set anew for each cell, so the white of a selected cell does not carry over to the
            // next.
            c.Font = row == 0 ? column.TitleFont : column.Font;
            if (selected) c.Font.Color = clWhite;
            const std::string& text = cells_[size_t(row)][size_t(col)];
            const int x = column.Alignment == taRightJustify ? cell.Right - 2 - c.TextWidth(text) : cell.Left + 2;
            c.Brush.Style = bsClear;
            c.TextOut(x, cell.Top + 2, text);
            c.Brush.Style = bsSolid;
            if (OnDrawCell) {
                TGridDrawState state = 0;
                if (selected) state |= gdSelected;
                if (fixed) state |= gdFixed;
                OnDrawCell(col, row, cell, state);
            }
        }
    }
    // The last cell's clip would otherwise cut off the scroll bar and the outer bevel.
    c.ResetClipRect();
    if (scroll_.Needed()) scroll_.Paint(c, ScrollBarRect());
    DrawBevel(c, {0, 0, Width, Height}, false, 2);
}

void TDataGrid::Paint(TCanvas& canvas) {
    if (picture_.Width() != Width || picture_.Height() != Height) return;  // drawn at the next paint phase
    const TRect r{0, 0, Width, Height};
    // Copy the grid's own picture as it is.
    TCanvas own(&picture_);
    canvas.CopyRect(r, own, r);
}

void TDataGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // A press taken by the scroll bar neither selects a row nor reaches TControl::MouseDown.
    if (PressScrollBar(button, x, y)) return;
    if (button == mbLeft) {
        for (int row = top_; row < std::min(RowCount(), top_ + VisibleDataRows()); ++row) {
            const TRect r = CellRect(FixedCols < ColCount() ? FixedCols : 0, row);
            // The grid line below counts as part of the row, leaving no gap between rows; x is not
            // held to the cell, so fixed columns select too.
            if (!r.Empty() && y >= r.Top && y < r.Bottom + 1 && x >= kBorder) {
                MoveTo(row);
                break;
            }
        }
    }
    TControl::MouseDown(button, shift, x, y);
}

void TDataGrid::KeyDown(int key, TShiftState) {
    const int page = VisibleDataRows();
    // MoveTo clamps the target, so paging up by 5 from row 3 lands on row 1.
    if (key == VK_UP) MoveTo(row_ - 1);
    if (key == VK_DOWN) MoveTo(row_ + 1);
    if (key == VK_PRIOR) MoveTo(row_ - page);
    if (key == VK_NEXT) MoveTo(row_ + page);
    if (key == VK_HOME) MoveTo(1);
    if (key == VK_END) MoveTo(RowCount() - 1);
}

}  // namespace platform
