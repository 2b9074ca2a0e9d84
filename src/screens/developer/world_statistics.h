// The developer's world statistics (Tag 1: the countries with their state and numbers, and the agency's
// units sorted into boxes that a click inspects) and tenders (Tag 2: random offers of expensive
// catalogue items in strong countries). Reached only with the release flag off.
#pragma once

#include <string>

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "screens/developer/world_statistics_layout.h"

class TF_HQ : public platform::TForm {
public:
    TF_HQ();

    platform::TButton btNOVITENDER, BTobrisisve;
    platform::TListBox lbTENDER;

    void btNOVITENDERClick();
    void BTobrisisveClick();
    void FormMouseDown(int x, int y);
    const StatsBoxes& Boxes() const { return boxes_; }

private:
    void FormActivate();
    void FormPaint();
    void FillTenderList();
    void PaintCountryList();

    StatsBoxes boxes_ = EmptyStatsBoxes();
    platform::TBitmap picture_;
    bool hasPicture_ = false;
    // The unit a click last inspected, drawn by every paint until the next click.
    uint16_t inspectedSlot_ = 0;
};

// One line of the tender list for tender 1..10.
std::string TenderLine(int tender);
