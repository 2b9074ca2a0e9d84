/*
 * Lists the unit types with their price at each level, one line a type, and paints a striped list
 * with flags. UnitTypeValueLines builds the text from UnitClasses, and the form puts it into its
 * list again on every activation. The columns line up only in a fixed-width font, which is why the
 * form sets Courier New.
 */
#include "screens/developer/developer_viewer.h"

#include <array>

#include "model/text_formats.h"
#include "model/unit_classes.h"
#include "screens/developer/developer_form.h"
#include "screens/navigator.h"
#include "ui/shared_pictures.h"

namespace {

constexpr size_t NameWidth = 20;
constexpr size_t PriceWidth = 14;
constexpr int LevelGroups = 5;

// Text already at or over the width comes back uncut, so a long name pushes its line's columns to
// the right.
std::string Padded(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

std::vector<std::string> UnitTypeValueLines() {
    std::vector<std::string> lines;
    for (int c = 1; c <= 3; ++c) {
        for (int s = 1; s <= 10; ++s) {
            const TUnitType& type = UnitClasses[size_t(c)].Types[size_t(s)];
            // A type without a name is an unused slot.
            if (type.Name.str().empty()) continue;
            std::string line = Padded(type.Name.str(), NameWidth);
            for (int level = 0; level < LevelGroups; ++level) {
                // Levels from UnitLevelCount on have no price to read; they keep their label and
                // an empty price.
                const std::string price = level < UnitLevelCount ? FormatMoney(type.Prices[size_t(level)]).str() : "";
                const std::string label = std::to_string(level) + "*";
                // The padding counts the price alone: a price of 6 characters, the 2 of the label
                // and 8 spaces make 16. A price of 14 or more still gets one space.
                line += price + label + std::string(price.size() < PriceWidth ? PriceWidth - price.size() : 1, ' ');
            }
            lines.push_back(line);
        }
    }
    return lines;
}

void TStripedList::Paint(platform::TCanvas& canvas) {
    const int h = std::max(ItemHeightPx(), FlagImages.Height());
    // Every line's text starts right of the flags' room, so the columns of the lines stand one under another.
    const int textLeft = 2 + FlagImages.Width() + 4;
    canvas.Font = Font;
    // A row is drawn as long as its top is inside the list, so the last one may be cut.
    for (int row = 0; TopIndex() + row < int(Items.size()) && row * h < Height; ++row) {
        const int i = TopIndex() + row;
        // Parity follows the item, not the screen row, so a line keeps its colours while
        // scrolling.
        const bool even = i % 2 == 0;
        canvas.Brush.Color = even ? platform::clSilver : platform::clWhite;
        canvas.Brush.Style = platform::bsSolid;
        canvas.FillRect({0, row * h, Width, (row + 1) * h});
        canvas.Font.Color = even ? platform::clBlue : platform::clBlack;
        if (even && i < FlagImages.Count()) FlagImages.Draw(canvas, 2, row * h, i);
        canvas.Brush.Style = platform::bsClear;
        canvas.TextOut(textLeft, row * h, Items[size_t(i)]);
    }
    canvas.Brush.Style = platform::bsSolid;
}

TF_SPY::TF_SPY() : TForm("F_SPY") {
    MakeDeveloperWindow(*this);
    LB1.Name = "LB1";
    LB1.Place(this, 8, 8, 784, 584);
    LB1.Font.Name = "Courier New";
    LB1.Font.PixelHeight = 13;
    OnActivate = [this] { FormActivate(); };
}

void TF_SPY::FormActivate() {
    SetActiveControl(nullptr);
    FillUnitTypeValueList();
    // Later activations of the same showing only refill the list and do not call for the other
    // lists again.
    if (FirstActivationSinceShow()) ShowDeveloperLists();
}

void TF_SPY::FillUnitTypeValueList() {
    LB1.Items = UnitTypeValueLines();
    Invalidate();
}
