// The developer's lists of the catalogue and the market: every unit's name, the level-0 units that wait in
// a country, the current market with its quantities and prices, and the market rows on show. Reached only
// with the release flag off.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

class TF2_SERVIS : public platform::TForm {
public:
    TF2_SERVIS();

    platform::TListBox LB1, lb2, lb3, LB4, LB5;

private:
    void FormActivate();
    void FillServiceLists();
    void FillMarketViewList();
};
