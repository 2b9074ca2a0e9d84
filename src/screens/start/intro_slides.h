// The intro slides' form: created with the other forms at start-up; no screen of the game opens it. Shown,
// it is a plain black screen that a click or Escape closes.
#pragma once

#include "platform/form.h"

class TF_UVOD : public platform::TForm {
public:
    TF_UVOD();
};
