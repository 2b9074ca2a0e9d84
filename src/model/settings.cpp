/*
 * Gives the shared Settings object its starting values in two independent steps, the map colours
 * and then the version, font scale and display flags; neither step writes the screen size and
 * colour-depth fields.
 */
#include "model/settings.h"

TSettings Settings;

void SetDefaultColours() {
    using platform::TColor;
    Settings.StateColours = {TColor(0, 128, 0),    TColor(201, 209, 46),  TColor(192, 192, 192),
                             TColor(214, 113, 12), TColor(253, 131, 113), TColor(255, 0, 0)};
    const TColor yellow(255, 255, 0), black(0, 0, 0);
    // The green of state 0 and the red of state 5 carry yellow text.
    Settings.StateTextColours = {yellow, black, black, black, black, yellow};
    Settings.BandColours = {TColor(), TColor(65, 65, 65), TColor(147, 147, 147), TColor(224, 224, 224)};
    Settings.BandTextColours = {TColor(), TColor(255, 0, 0), TColor(0, 255, 0), TColor(0, 0, 128)};
}

void SetStartSettings() {
    Settings.VersionText = "1.06";
    Settings.VersionSuffix = ".0.";
    Settings.BuildNumber = 1;
    Settings.ReleaseFlag = 1;
    Settings.FontScale = 1.0;
    Settings.DisplayModeChanged = 0;
    Settings.DisplayChecked = 0;
    Settings.MapActivated = 0;
}
