// Fonts: the families the screens name, served by free stand-ins found through fontconfig, measured and
// drawn as solid (not anti-aliased) glyphs from Windows-1252 text.
//
// Arial and its spellings map to Liberation Sans, Courier New to Liberation Mono, DejaVu last. Size n points is an em
// of round(n x 96 / 72) pixels. Each string is rendered once per font and kept as a mask in a bounded cache (the
// colour is applied when drawn), since every paint draws its captions again; widths are sums of hinted advances
// without kerning, heights the font's cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "platform_base/color.h"
#include "platform_base/text_encoding.h"

namespace platform {

using TFontStyles = uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;

// A font as a canvas or control holds it. Size is in points at 96 pixels per inch; a PixelHeight above 0
// gives the em in pixels directly and wins over Size (component fonts written "N px").
struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8;
    int PixelHeight = 0;
    TColor Color = clBlack;
    TFontStyles Style = 0;

    // The em in pixels the font is drawn at: round(points x 96 / 72), or PixelHeight.
    int EmPixels() const;
    bool Bold() const { return Style & fsBold; }
    bool Italic() const { return Style & fsItalic; }
    bool Underline() const { return Style & fsUnderline; }

    friend bool operator==(const TFont&, const TFont&) = default;
};

// The font scale of the game settings applied to a size n: the nearest whole number, halves to even.
int ScaledFontSize(double fontScale, int size);

// The file of the face that stands in for a family: "Arial" and its spellings, "small fonts", "MS Sans Serif"
// and unknown names -> Liberation Sans; "Courier New" and its spellings -> Liberation Mono; DejaVu when
// neither is installed. Throws std::runtime_error when no usable face is found at all.
std::string FontFileFor(std::string_view family, bool bold, bool italic);

// The kept masks of drawn texts, in bytes, and their bound. A screen's captions and figures take some tens
// of KiB; a whole mission draws up to 8 MiB of texts, most of them once (a day's dates, cash and counts),
// which a bound by the number of texts let stay from mission to mission. 1 MiB holds what the screens
// draw again and again; past it every mask goes and the texts are rendered anew as they are drawn.
inline constexpr size_t RenderedTextsBudgetBytes = size_t(1) << 20;
size_t RenderedTextBytes();

// Measures: TextWidth is the sum of the glyph advances (no kerning), TextHeight ascent + descent.
int TextWidth(const TFont& font, std::string_view text1252);
int TextHeight(const TFont& font);
int TextAscent(const TFont& font);

// Draws the text with the top of its cell at (x, y) in the font's colour, pixels outside clip untouched;
// returns the rectangle it may have written into.
TRect DrawText(Surface& target, const TRect& clip, int x, int y, const TFont& font, std::string_view text1252);

}  // namespace platform
