// Pictures of the data folder as panels, cards and screens load them: decoded once and kept
// (platform/picture_cache.h), with one error box per showing of a form for a file that cannot be read,
// never one per paint; a failed file is not read again while it stays as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/bitmap.h"

// Loads AppFolder + appPath into the picture; true when it loaded. A file that cannot be read is
// reported in an error box (on stderr without a running application) the first time since the last
// NewPictureShowing(); after that the call only answers false, so a paint that runs again draws
// without the picture instead of raising another box.
bool LoadDataPicture(platform::TBitmap& picture, const std::string& appPath, int jpegScale = 1);
// Draws AppFolder + appPath with its top-left at (x, y), loaded as LoadDataPicture loads it; a
// transparent picture is drawn without the colour of its bottom-left pixel. False when it could not be read.
bool DrawDataPicture(platform::TCanvas& canvas, int x, int y, const std::string& appPath, int jpegScale = 1,
                     bool transparent = false);
// A form's first activation of a showing calls it: a picture still missing is reported once more.
void NewPictureShowing();

// The stand-in picture of a unit whose own file is missing.
inline constexpr const char* BlankUnitPicture = "\\QLR\\ROB\\BLANK.bin";
// Pictures wider than this are decoded at a smaller scale.
inline constexpr int WidePictureLimit = 55;

// "\QLR\ROB\" + picture folder + "\" + picture file + ".bin" of a catalogue unit (JPEG data).
std::string UnitPicturePath(uint16_t unitId);
bool UnitPictureExists(uint16_t unitId);
// Loads a unit's photograph, decoded at 1/wideScale when it is wider than 55 pixels and at
// 1/narrowScale otherwise. With blankWhenMissing, a unit without a picture file shows BLANK.bin.
bool LoadUnitPicture(platform::TBitmap& picture, uint16_t unitId, int wideScale, int narrowScale,
                     bool blankWhenMissing);
// The same at the JPEG scale that scaleFor picks from the width in the picture's header; the file is
// read once for both.
bool LoadUnitPicture(platform::TBitmap& picture, uint16_t unitId, const std::function<int(int width)>& scaleFor,
                     bool blankWhenMissing);
