/*
 * Draws small panel decorations and the credit line straight onto the caller's canvas. The segment
 * bar and the credit line save the canvas attributes they promise to keep and put them back at the
 * end, while the arrow and the frame corner leave their pen and brush settings behind.
 */
#include "ui/panel_shapes.h"

#include <array>

#include "ui/panel_drawing.h"

void DrawArrow(uint16_t x, uint16_t y, uint8_t size, uint8_t direction, platform::TCanvas& canvas,
               platform::TColor colour) {
    // Any direction other than 1 points right.
    const int tipX = direction == 1 ? x - size : x + size;
    const std::array<platform::TPoint, 3> points = {{{x, y}, {x, y + 2 * size}, {tipX, y + size}}};
    canvas.Pen.Width = 1;
    canvas.Pen.Color = colour;
    canvas.Brush.Color = colour;
    canvas.Brush.Style = platform::bsSolid;
    canvas.Polygon(points);
}

void DrawSegmentBar(uint16_t x, uint16_t y, uint8_t width, uint8_t height, uint8_t gap, uint8_t count,
                    platform::TColor colour, platform::TCanvas& canvas) {
    const platform::TBrush savedBrush = canvas.Brush;
    const platform::TColor savedPen = canvas.Pen.Color;
    for (int i = 0; i < count; ++i) {
        const int left = x + i * (width + gap);
        // The shadow goes first so that its segment covers all but the right column and bottom
        // row. With width 3 and gap 1 the segments start every 4 pixels and the shadow fills the
        // gap.
        FillArea(canvas, platform::Rect(left + 1, y + 1, left + width + 1, y + height + 1), platform::clBlack);
        FillArea(canvas, platform::Rect(left, y, left + width, y + height), colour);
    }
    canvas.Brush = savedBrush;
    canvas.Pen.Color = savedPen;
}

void DrawFrameCorner(platform::TCanvas& canvas, uint16_t width, uint16_t height) {
    canvas.Pen.Color = platform::clBlack;
    canvas.Pen.Width = 3;
    // A 3-pixel pen centred on height - 2 covers the form's last three rows.
    canvas.MoveTo(0, height - 2);
    canvas.LineTo(width - 2, height - 2);
    canvas.LineTo(width - 2, 0);
}

std::string_view ImageCreditText(uint8_t kind) {
    // The background pictures are drawn by the game's own picture generator.
    static constexpr std::array<std::string_view, 6> lines = {
        "",
        "Result screen picture: drawn for this game",
        "Mission list picture: drawn for this game",
        "Escort screen picture: drawn for this game",
        "Boss picture: drawn for this game",
        "Briefing picture: drawn for this game",
    };
    return kind < lines.size() ? lines[kind] : std::string_view{};
}

void DrawImageCredit(uint16_t x, uint16_t y, platform::TCanvas& canvas, platform::TColor textColour,
                     platform::TColor brushColour, uint8_t kind) {
    const platform::TBrush savedBrush = canvas.Brush;
    const platform::TColor savedFontColour = canvas.Font.Color;
    canvas.Brush.Color = brushColour;
    // The font's name, size and style stay at this setting after the call.
    SetPanelFont(canvas, "ARIAL", 7, 0, textColour);
    PlainText(canvas, x, y, ImageCreditText(kind));
    canvas.Brush = savedBrush;
    canvas.Font.Color = savedFontColour;
}
