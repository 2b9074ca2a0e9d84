// 24-bit RGB colours, the named colours the screens use, and the $BBGGRR form of stored colours.
#pragma once

#include <cstdint>

namespace platform {

struct TColor {
    uint8_t R = 0, G = 0, B = 0;

    constexpr TColor() = default;
    constexpr TColor(uint8_t r, uint8_t g, uint8_t b) : R(r), G(g), B(b) {}

    // The colour from a 24-bit $BBGGRR value (red in the low byte); the top byte is ignored.
    static constexpr TColor FromBGR(uint32_t bbggrr) {
        return TColor(uint8_t(bbggrr & 0xFF), uint8_t((bbggrr >> 8) & 0xFF), uint8_t((bbggrr >> 16) & 0xFF));
    }
    constexpr uint32_t ToBGR() const { return uint32_t(R) | uint32_t(G) << 8 | uint32_t(B) << 16; }

    // The packed form of a surface pixel: 0x00RRGGBB.
    static constexpr TColor FromPixel(uint32_t xrgb) {
        return TColor(uint8_t((xrgb >> 16) & 0xFF), uint8_t((xrgb >> 8) & 0xFF), uint8_t(xrgb & 0xFF));
    }
    constexpr uint32_t ToPixel() const { return uint32_t(R) << 16 | uint32_t(G) << 8 | uint32_t(B); }

    // The colour with every channel inverted (255 - value), as the "not" pen mode draws it.
    constexpr TColor Inverted() const { return TColor(uint8_t(255 - R), uint8_t(255 - G), uint8_t(255 - B)); }

    friend constexpr bool operator==(TColor, TColor) = default;
};

inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clYellow{255, 255, 0};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clLime{0, 255, 0};
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clNavy{0, 0, 128};
inline constexpr TColor clAqua{0, 255, 255};
inline constexpr TColor clFuchsia{255, 0, 255};
inline constexpr TColor clSilver{192, 192, 192};
inline constexpr TColor clGray{128, 128, 128};
inline constexpr TColor clGrey = clGray;
inline constexpr TColor clOlive{128, 128, 0};
inline constexpr TColor clPurple{128, 0, 128};
inline constexpr TColor clMaroon{128, 0, 0};
inline constexpr TColor clTeal{0, 128, 128};

// The face colour of forms and controls.
inline constexpr TColor clBtnFace = clSilver;

}  // namespace platform
