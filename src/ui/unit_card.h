// The card every screen shows a unit with: 74 x 104 pixels with the photograph on the side's colour,
// the class symbol, the level marks, the strengths (or the one strength of the battle) and, unless
// asked not to, the name and type. Drawn into CardBitmap, which the caller copies where it wants.
#pragma once

#include <cstdint>
#include <memory>

#include "model/short_string.h"
#include "platform/bitmap.h"
#include "platform_base/color.h"

inline constexpr int CardSize = 74;           // unit card width and grid cell size, pixels
inline constexpr int CardCaptionHeight = 30;  // height of a card's caption strip, pixels

// Draws the card of catalogue unit unitId into CardBitmap. slot tells where the strengths and the
// level come from: 1..239 an agency slot, 240..255 a computer unit of level slot - 240, 0 the
// catalogue. side 0 is the player (blue), 1 the enemy (red, photograph and symbol mirrored).
// strength is the number shown while a battle is set up; noCaption 1 leaves out the name lines.
// A card drawn once is kept by everything it is drawn from and copied when asked again.
void RenderUnitCard(uint16_t unitId, uint8_t strength, uint8_t slot, uint8_t side, uint8_t noCaption);
// Drops the kept cards.
void ForgetDrawnCards();

// A new bitmap of the source's size holding the source flipped as asked.
std::unique_ptr<platform::TBitmap> MirroredBitmap(bool flipVertical, bool flipHorizontal,
                                                  const platform::TBitmap& source);

struct UnitNameAndType {
    ShortString<25> Name;
    ShortString<25> TypeName;
};
// The catalogue name of a unit and the name of its type among the unit classes.
UnitNameAndType GetUnitNameAndType(uint16_t unitId);

// Count filled boxes of width x height in the colour on CardBitmap, box i from x + (width + gap) i.
void DrawBoxRow(int x, int y, int width, int height, int gap, int count, platform::TColor colour);

// The SymbolImages picture of a UnitTypeCode; -1 for the codes without a symbol.
int CardSymbolIndex(uint8_t unitTypeCode);
// The level whose marks a card shows, held to the six pictures a side has (0..5).
int CardLevel(uint16_t unitId, uint8_t slot);
