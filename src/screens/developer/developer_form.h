// What the developer screens share: a window of the whole 800 x 600 screen, captioned with its form's
// name, that Escape closes.
#pragma once

#include "platform/form.h"

inline void MakeDeveloperWindow(platform::TForm& form) {
    form.SetClientSize(800, 600);
    form.WindowState = platform::wsMaximized;
    form.Caption = form.Name;
    form.OnKeyDown = [&form](int key, platform::TShiftState) {
        if (key == platform::VK_ESCAPE) form.Close();
    };
}
