/*
 * Builds a black 800 x 600 form whose click and Escape handlers both call Close; other keys are
 * ignored.
 */
#include "screens/start/intro_slides.h"

TF_UVOD::TF_UVOD() : TForm("F_UVOD") {
    SetClientSize(800, 600);
    WindowState = platform::wsMaximized;
    Color = platform::clBlack;
    OnClick = [this] { Close(); };
    OnKeyDown = [this](int key, platform::TShiftState) {
        if (key == platform::VK_ESCAPE) Close();
    };
}
