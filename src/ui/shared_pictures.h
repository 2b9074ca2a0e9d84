// The pictures many screens share, loaded once at start-up: the unit-card drawing surfaces, the map's
// station-button glyphs, the price list's header and the image lists cut from the \QLR\IL\ strips.
#pragma once

#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "ui/picture_files.h"

// Side of one explosion frame, in pixels.
constexpr int ExplosionFrameSize = 42;

extern platform::TBitmap CardBitmap;       // 74 x 104, purple (128, 0, 128) transparent
extern platform::TBitmap FieldCardBitmap;  // 74 x 104, the battle's card moves
extern platform::TBitmap ExchangeBitmap;   // header of the station price list
extern platform::TBitmap EstablishButtonBitmap;
extern platform::TBitmap VisitButtonBitmap;

extern platform::TImageList SymbolImages;        // 20 of 28 x 20: unit-class symbols
extern platform::TImageList BlastImages;         // 24 of 42 x 42, white transparent: explosion frames
extern platform::TImageList RankImages;          // 12 of 15 x 31: level marks, player row then enemy row
extern platform::TImageList FlagImages;          // 119 of 20 x 13: flag number n is image n - 1
extern platform::TImageList ArrowImages;         // 4 of 20 x 20: region links left, up, right, down
extern platform::TImageList StationImages;       // 5 of 15 x 15, magenta transparent: station type - 1
extern platform::TImageList SmallStationImages;  // 5 of 12 x 12, magenta transparent

// Creates and loads every shared picture from the application folder. Throws platform::FileError
// naming the file when one is missing or unreadable.
void LoadSharedBitmaps();
