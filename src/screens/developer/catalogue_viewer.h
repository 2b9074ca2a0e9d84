// The developer's catalogue viewer: the catalogue units of one class (and sub-type) with their pictures,
// index, name, level, price and market countries. Reached only with the release flag off.
#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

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
