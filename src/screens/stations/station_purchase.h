// The purchase of a station in the current country, or of a bigger type for the one there. Tag 1 on
// return means that a station was bought.
#pragma once

#include <cstdint>

#include "model/unit_classes.h"
#include "platform/controls.h"
#include "platform/form.h"

class TF_BaKu : public platform::TForm {
public:
    TF_BaKu();

    platform::TLabel lbNaslov{"lbNaslov"};
    platform::TButton btBUY{"btBUY"};
    platform::TButton btCANCEL{"btCANCEL"};

    // Whether the last showing bought a station (its Tag 1).
    bool Bought() const { return Tag == 1; }

    // The type the details panel shows, 1..5.
    StationTypeCode SelectedType() const { return selected_; }

    void DrawStationTypeRow();
    void DrawStationTypeDetails(StationTypeCode type);
    // Index 101..105 frames type Index - 100 red (owned); else lime for the selection, silver when plain.
    void FrameStationType(int index, bool plain);

private:
    void FormActivate();
    void FormPaint();
    void FormMouseDown(int x, int y);
    void btBUYClick();
    void btCANCELClick();

    StationTypeCode selected_ = 1;
};
