// The mission briefing: the mission's name, objective, time and goal picture, and the briefing text
// of its type and variant. A click anywhere closes it.
#pragma once

#include "platform/form.h"

class TF_misija : public platform::TForm {
public:
    TF_misija();

    void DrawBriefing();

private:
    void FormPaint();
    void FormClick();
};
