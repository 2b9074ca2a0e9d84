// The main menu, the program's main window; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_MENI : public PendingForm {
public:
    TF_MENI() : PendingForm("F_MENI", 800, 600, FormPlace::Maximised) {}
};
