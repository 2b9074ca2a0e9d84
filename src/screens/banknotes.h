// The banknotes of a sale's profit; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_DOLAR : public PendingForm {
public:
    TF_DOLAR() : PendingForm("F_DOLAR", 50, 115, 450, 155) {}
};
