// The dialog that asks before a market unit is hired for the agency's forces: the unit's card and
// strengths over a sky, its name and price. In: Tag = the unit id. Out: Tag 1 for "Buy", 0 for
// "Cancel" or a click on the dialog; the trade rules then hire the unit.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

class TF_kupisebi : public platform::TForm {
public:
    TF_kupisebi();

    platform::TLabel lb01{"lb01"}, LB02{"LB02"}, LB03{"LB03"}, Label1{"Label1"};
    platform::TButton btKUPI{"btKUPI"}, btCancel{"btCancel"};

    // Whether the player chose "Buy" in the last showing (its Tag 1 or more).
    bool BuyChosen() const { return Tag >= 1; }

private:
    void FormActivate();
    void FormPaint();
    void btKUPIClick();
    void btCancelClick();
    void FormClick();

    // The unit asked about, kept from the Tag it came with: the answer overwrites the Tag.
    uint16_t unitId_ = 0;
};
