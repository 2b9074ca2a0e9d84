#include "screens/start/display_check.h"

#include "model/settings.h"
#include "platform/application.h"
#include "platform/display.h"
#include "ui/display_mode.h"

using namespace platform;

TF0_KARA::TF0_KARA() : TForm("F0_KARA") {
    SetClientSize(800, 600);
    WindowState = wsMaximized;
    OnActivate = [this] { FormActivate(); };
    Timer1.Name = "Timer1";
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF0_KARA::FormActivate() {
    // The layer draws at 96 pixels per inch on every screen, so the font scale stays 1.0.
    Settings.FontScale = PixelsPerInch > 96 && PixelsPerInch <= 120 ? 96.0 / PixelsPerInch : 1.0;
    BringToFront();
    Settings.DisplayChecked = 1;
    CheckDisplayMode();
}

void TF0_KARA::CheckDisplayMode() {
    Canvas.Font.Name = "CURIER NEW";
    Canvas.Font.Size = 8;
    Canvas.Font.PixelHeight = 0;
    Canvas.Font.Color = clBlack;
    Canvas.Font.Style = fsBold;
    Canvas.Brush.Style = bsClear;
    const TDisplayMode mode = DesktopMode();
    Settings.ScreenWidth = mode.Width;
    Settings.ScreenHeight = mode.Height;
    Settings.ScreenColours = ScreenColours();
    Settings.ScreenBits = mode.BitsPerPixel;
    Settings.DisplayModeChanged = 0;
    if ((mode.Width == 800 && mode.Height == 600) || WindowKept()) return;
    Canvas.TextOut(10, 15, "CHANGING SCREEN RESOLUTION TO 800x600....");
    PresentAndWait(1000);
    // The window goes full screen at once; where that is refused the game stays in its window.
    EnterFullScreen();
}

void TF0_KARA::Timer1Timer() {
    if (!Active() || !Enabled()) return;
    Timer1.SetEnabled(false);
    PresentAndWait(250);
    Close();
}
