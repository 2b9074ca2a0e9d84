// The quick help: one help picture for the screen that opens it, chosen by the Tag (1 the world map,
// 2 the battle, 3 the trade screen, 4 the result screen). A click closes it; "MORE HELP" opens the
// help pages.
#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform_base/color.h"

struct QuickHelpPicture {
    platform::TColor background;
    const char* file;  // below the application folder; nullptr: a Tag that paints nothing
};
QuickHelpPicture QuickHelpFor(int32_t tag);

class TF_QHELP : public platform::TForm {
public:
    TF_QHELP();

    platform::TSpeedButton sbtMoreHelp{"sbtMoreHelp"};

private:
    void FormPaint();
    void FormClick();
    void sbtMoreHelpClick();
};
