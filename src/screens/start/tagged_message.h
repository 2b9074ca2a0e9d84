// The tagged message dialog: created at start-up and shown by no screen of the game. Its Tag carries
// code x 100000000 + country x 10000 + station type; shown, it writes the code's message into its labels,
// and a click on it or on a label closes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

class TF_POR_ost : public platform::TForm {
public:
    TF_POR_ost();

    platform::TLabel Label1, Label2, Label3, Label4, Label5, Label6;

private:
    void FormShow();
};

// The six lines of a Tag: code 1 the boss's death and the mission's end, code 2 a destroyed station; other
// codes leave every line empty.
std::array<std::string, 6> ComposeTagMessage(int32_t tag);
