// The developer's catalogue viewer: the catalogue units of one class (and sub-type) with their pictures,
// index, name, level, price and market countries. Reached only with the release flag off.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/controls.h"
#include "platform/form.h"

// Where the list puts its n-th entry (1, 2, ...): columns at x 2, 160, 320, 480 and 640, rows 22 apart
// from y 22. A column takes 23 entries; the entry after them, the one that moves the list on, stands at
// the bottom, y 528, of the next column, whose rows then fill from the top. None past the fifth column.
std::optional<platform::TPoint> CatalogueEntryPlace(int n);

class TF_ALL : public platform::TForm {
public:
    TF_ALL();

    platform::TButton btArmy, btAir, btSec, btLaw, btPol, btBIO, BTspy, btKri, btVOJ, Button1;

    // Selects the class and sub-type (0: every sub-type) and draws them.
    void ListCatalogueItems(uint8_t unitClass, uint8_t subType);
    uint8_t SelectedClass() const { return class_; }
    uint8_t SelectedSubType() const { return subType_; }

private:
    void FormActivate();
    void FormPaint();
    void Select(uint8_t unitClass, uint8_t subType);

    uint8_t class_ = 5;
    uint8_t subType_ = 2;
};
