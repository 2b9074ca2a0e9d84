#include "ui/panel_drawing.h"

#include <string>

#include "model/settings.h"
#include "platform/fonts.h"

void SetPanelFont(platform::TCanvas& canvas, std::string_view name, int size, platform::TFontStyles style,
                  platform::TColor colour) {
    canvas.Font.Name = std::string(name);
    canvas.Font.Size = platform::ScaledFontSize(Settings.FontScale, size);
    canvas.Font.PixelHeight = 0;
    canvas.Font.Style = style;
    canvas.Font.Color = colour;
}

void FilledRectangle(platform::TCanvas& canvas, const platform::TRect& r, platform::TColor colour) {
    canvas.Pen.Color = colour;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = platform::psSolid;
    canvas.Pen.Mode = platform::pmCopy;
    canvas.Brush.Color = colour;
    canvas.Brush.Style = platform::bsSolid;
    // A one-pixel pen of the brush's colour draws the rectangle's own edge pixels again: the brush alone
    // paints the same, once. A rectangle given with its corners swapped is left to the canvas to order.
    if (r.Left <= r.Right && r.Top <= r.Bottom) {
        canvas.FillRect(r);
    } else {
        canvas.Rectangle(r);
    }
}

void FillArea(platform::TCanvas& canvas, const platform::TRect& r, platform::TColor colour) {
    canvas.Brush.Color = colour;
    canvas.Brush.Style = platform::bsSolid;
    canvas.FillRect(r);
}

void PlainText(platform::TCanvas& canvas, int x, int y, std::string_view text) {
    // The brush stays clear afterwards, so a later fill has to make it solid again, as FillArea
    // and FilledRectangle do.
    canvas.Brush.Style = platform::bsClear;
    canvas.TextOut(x, y, text);
}

void ShadowedText(platform::TCanvas& canvas, int x, int y, std::string_view text, platform::TColor colour,
                  platform::TColor shadow, int dx, int dy) {
    canvas.Font.Color = shadow;
    PlainText(canvas, x + dx, y + dy, text);
    canvas.Font.Color = colour;
    PlainText(canvas, x, y, text);
}

int CentredTextLeft(const platform::TCanvas& canvas, int left, int width, std::string_view text) {
    // A 31-pixel text in a width of 100 starts 34 pixels in; a text wider than the space starts
    // left of it.
    return left + (width - canvas.TextWidth(text)) / 2;
}
