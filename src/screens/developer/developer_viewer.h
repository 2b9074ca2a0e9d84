// The developer's viewer of the unit types' prices by level, one line a type of classes 1 to 3; closing it
// opens the catalogue and market lists. Reached only with the release flag off.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

// A list whose even lines stand out, blue on silver behind a flag, its odd lines black on white.
class TStripedList : public platform::TListBox {
public:
    using TListBox::TListBox;
    void Paint(platform::TCanvas& canvas) override;
};

class TF_SPY : public platform::TForm {
public:
    TF_SPY();

    TStripedList LB1;

private:
    void FormActivate();
    void FillUnitTypeValueList();
};

// The lines of every unit type of classes 1 to 3: the name padded to 20, then a price and its level label
// for levels 0..3, and a fifth label left without a price.
std::vector<std::string> UnitTypeValueLines();
