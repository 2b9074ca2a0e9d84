// The escort screen: the units that travel with the agency as cards in a scrolling grid of two columns,
// the selected unit's card and strengths, and its repair or sale.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/form.h"

class TF_pratnja : public platform::TForm {
public:
    TF_pratnja();

    platform::TLabel Label1{"Label1"};
    platform::TLabel lbNatpis{"lbNatpis"};
    platform::TSpeedButton sbtREPAIR{"sbtREPAIR"};
    platform::TSpeedButton sbtProdaj{"sbtProdaj"};
    platform::TButton btGORE{"btGORE"};
    platform::TButton btDOLE{"btDOLE"};
    platform::TButton Button1{"Button1"};
    platform::TButton btMINIMIZE{"btMINIMIZE"};

    // Puts "UP" and "Down" below the grid; the map calls it before showing the screen.
    void PlaceEscortButtons();
    void CollectEscortUnits();
    void DrawEscortGrid();
    // 1 down, 255 up.
    void ScrollEscortGrid(uint8_t direction);
    void ClearEscortSlot(int index);
    void ShowEscortUnit(uint16_t slot);

    // Entry 1.. of the list: its AgencyUnits slot, 0 for an empty entry or one past the list's end.
    uint16_t EntrySlot(int entry) const;
    int EscortCount() const { return count_; }
    int ScrollRow() const { return scrollRow_; }
    uint16_t SelectedSlot() const { return selectedSlot_; }

private:
    void FormActivate();
    void FormPaint();
    void FormMouseDown(int x, int y);
    void FormClose();
    void btGOREClick();
    void btDOLEClick();
    void sbtREPAIRClick();
    void sbtProdajClick();
    void btCLOSEClick();
    void btMINIMIZEClick();
    void DrawEntryCard(platform::TCanvas& canvas, int x, int y, int entry);

    std::vector<uint16_t> entries_;  // entry k is entries_[k - 1]; a sold unit leaves a 0
    int count_ = 0;
    int scrollRow_ = 0;
    int selectedEntry_ = 0;
    uint16_t selectedSlot_ = 0;
    bool detailCleared_ = false;  // a sale blacked out the detail area
    platform::TBitmap work_;
    int scrollOffset_ = -1;  // while the grid scrolls: the row of the work bitmap at the grid's top
};
