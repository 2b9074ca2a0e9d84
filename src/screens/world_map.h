// The world map, the game's central screen; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class Tf_mapa : public PendingForm {
public:
    Tf_mapa() : PendingForm("f_mapa", 800, 600, FormPlace::Maximised) {}
};
