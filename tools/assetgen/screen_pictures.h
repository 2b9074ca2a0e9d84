// The screens' own pictures: backgrounds, frames, banknotes, plane formations, encounter scenes and
// the quick-help sketches. Each topic lists its pictures; this gathers them.
#pragma once

#include <vector>

#include "art.h"

namespace assetgen {

std::vector<art::Picture> ScreenTopPictures();   // QLR/SCR: the map column, headers, frames, category scenes
std::vector<art::Picture> BackgroundPictures();  // QLR/SCR/FULL and the encounter scenes of QLR/SCR/POR
std::vector<art::Picture> FramePictures();       // QLR/SCR/LABEL and the station screen's frames
std::vector<art::Picture> BanknotePictures();    // QLR/SCR/LOV
std::vector<art::Picture> PlanePictures();       // QLR/SCR/LET
std::vector<art::Picture> QuickHelpPictures();   // HELP

// Every picture above, in a fixed order.
std::vector<art::Picture> ScreenPictures();
void WriteScreenPictures(OutputFolder& out);

}  // namespace assetgen
