#include "ui/unit_card.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/settings.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform_base/paths.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"
#include "ui/shared_pictures.h"

using platform::TColor;

namespace {

constexpr int RankPicturesPerSide = 6;
constexpr uint8_t FirstComputerSlot = 240;

// Background, number and shadow colours of a kind's strength box, and where it stands outside battle.
struct KindLook {
    TColor background, number, shadow;
    int left;  // the box is left .. left + 13, 61 .. 72
};
// Entry 0 is a blank so that a combat kind indexes the table directly. Kinds 1 and 2 can share a
// position because a card outside battle shows at most one of them; kinds 3, 4 and 5 stand side by
// side, 14 pixels apart, with one pixel between their 13-pixel boxes.
constexpr std::array<KindLook, CombatKindCount + 1> KindLooks = {{
    {},
    {platform::clFuchsia, platform::clBlack, platform::clYellow, 1},
    {platform::clWhite, platform::clBlack, platform::clSilver, 1},
    {platform::clGreen, platform::clYellow, platform::clBlack, 1},
    {platform::clSilver, platform::clBlack, platform::clYellow, 15},
    {platform::clAqua, platform::clNavy, platform::clYellow, 29},
}};

// One strength box of the card outside battle, at the given left.
void DrawKindBox(platform::TCanvas& canvas, int kind, int left, int value, int catalogueValue) {
    const KindLook& look = KindLooks[size_t(kind)];
    FillArea(canvas, platform::Rect(left, 61, left + 13, 72), look.background);
    SetPanelFont(canvas, "ARIAL", 9, platform::fsBold, look.number);
    // The catalogue value chooses the indent, so a strength that has dropped from 12 to 8 keeps
    // its two-digit starting position.
    PlainText(canvas, left + (catalogueValue >= 10 ? 0 : 3), 59, std::to_string(value));
}

void DrawStrengthsOutsideBattle(platform::TCanvas& canvas, const TUnitRecord& unit, const std::array<int, 6>& s) {
    if (UnitTypeCode(unit) == CargoPlaneTypeCode) {
        DrawKindBox(canvas, CombatKindAir, 1, s[CombatKindAir], unit.Strengths[CombatKindAir]);
        SetPanelFont(canvas, "ARIAL", 7, 0, platform::clYellow);
        PlainText(canvas, 30, 52, "speed");
        SetPanelFont(canvas, "ARIAL", 8, 0, platform::clYellow);
        PlainText(canvas, 30, 60, std::to_string(unit.Speed));
        SetPanelFont(canvas, "ARIAL", 7, 0, platform::clYellow);
        PlainText(canvas, 49, 62, "mph");
        return;
    }
    if (unit.Class == SoftHumanClass) {
        const int kind = unit.SubType == 3 ? 2 : 1;
        DrawKindBox(canvas, kind, KindLooks[size_t(kind)].left, s[size_t(kind)], unit.Strengths[size_t(kind)]);
        return;
    }
    for (const int kind : {3, 4, 5})
        DrawKindBox(canvas, kind, KindLooks[size_t(kind)].left, s[size_t(kind)], unit.Strengths[size_t(kind)]);
}

void DrawBattleStrength(platform::TCanvas& canvas, const TUnitRecord& unit, int kind, uint8_t strength) {
    KindLook look = KindLooks[size_t(kind)];
    // A unit that can convert fights with that gift whatever the battle's kind.
    if (unit.Strengths[CombatKindWomen] > 0) look = {platform::clFuchsia, platform::clYellow, platform::clBlack, 0};
    FillArea(canvas, platform::Rect(43, 55, 65, 71), look.background);
    SetPanelFont(canvas, "ARIAL", 13, platform::fsBold, look.number);
    const int shift = strength < 10 ? 5 : 0;
    ShadowedText(canvas, 43 + shift, 53, std::to_string(strength), look.number, look.shadow, 1, 1);
    DrawBoxRow(1, 64, 2, 4, 1, strength, platform::clYellow);
}

}  // namespace

std::unique_ptr<platform::TBitmap> MirroredBitmap(bool flipVertical, bool flipHorizontal,
                                                  const platform::TBitmap& source) {
    const int w = source.Width(), h = source.Height();
    auto mirrored = std::make_unique<platform::TBitmap>(w, h);
    // Reversed edges make CopyRect mirror the picture. The far edge is exclusive, hence -1: for a
    // width of 50 the destination runs from 49 down to 0, and source column 0 lands in column 49.
    const platform::TRect dest = {flipHorizontal ? w - 1 : 0, flipVertical ? h - 1 : 0, flipHorizontal ? -1 : w,
                                  flipVertical ? -1 : h};
    mirrored->Canvas.CopyRect(dest, source.Canvas, platform::Rect(0, 0, w, h));
    return mirrored;
}

UnitNameAndType GetUnitNameAndType(uint16_t unitId) {
    const TUnitRecord& unit = UnitCatalogue[unitId];
    UnitNameAndType names;
    names.Name = unit.Name.view();
    // Class and sub-type are both checked before they index the class table; when either is out of
    // range, TypeName is left as constructed.
    if (unit.Class <= UnitClassCapacity && unit.SubType < UnitClasses[unit.Class].Types.size())
        names.TypeName = UnitClasses[unit.Class].Types[unit.SubType].Name.view();
    return names;
}

void DrawBoxRow(int x, int y, int width, int height, int gap, int count, TColor colour) {
    for (int i = 0; i < count; ++i) {
        const int left = x + (width + gap) * i;
        FilledRectangle(CardBitmap.Canvas, platform::Rect(left, y, left + width, y + height), colour);
    }
}

// Several type codes share one symbol, so the mapping cannot be turned back into a code.
int CardSymbolIndex(uint8_t unitTypeCode) {
    switch (unitTypeCode) {
        case 21:
            return 4;
        case 22:
        case 23:
            return 1;
        case 24:
        case 58:
        case 59:
            return 0;
        case 25:
            return 3;
        case 26:
            return 2;
        case 32:
            return 9;
        case 34:
            return 8;
        case 35:
            return 7;
        case 36:
            return 6;
        case 37:
            return 5;
        case 41:
        case 42:
            return 15;
        case 43:
            return 16;
        case 51:
        case 52:
            return 13;
        case 53:
        case 57:
            return 14;
        case 54:
            return 12;
        case 55:
            return 11;
        case 56:
            return 10;
        default:
            return -1;
    }
}

int CardLevel(uint16_t unitId, uint8_t slot) {
    int level = 0;
    if (slot >= 1 && slot <= AgencyUnitSlotCount) {
        level = AgencyUnits[slot].Experience / ExperiencePerLevel;
    } else if (slot >= FirstComputerSlot) {
        // Slot 243 gives level 3; slot 250 gives 10, which the clamp below brings down to 5.
        level = slot - FirstComputerSlot;
    } else if (slot == 0 && unitId == AgencyUnits[0].UnitId) {
        // Slot 0 normally means a plain catalogue unit of level 0, but the unit held in agency
        // entry 0 still shows the level it has earned.
        level = AgencyUnits[0].Experience / ExperiencePerLevel;
    }
    // The strip holds levels 0..5 for each side; a seasoned unit beyond them shows the highest.
    return std::clamp(level, 0, RankPicturesPerSide - 1);
}

namespace {

// Everything a card is drawn from, as bytes: the arguments, the unit's catalogue record, the agency
// slot it is drawn for and the boss's, the battle's kind, the release flag and the type's name. Two
// equal keys draw the same card from the same application folder.
std::string CardInputs(uint16_t unitId, uint8_t strength, uint8_t slot, uint8_t side, uint8_t noCaption) {
    std::string key;
    auto put = [&key](const void* bytes, size_t size) { key.append(static_cast<const char*>(bytes), size); };
    const uint8_t args[] = {strength, slot, side, noCaption, CombatSetup.CombatKind, Settings.ReleaseFlag};
    put(&unitId, sizeof unitId);
    put(args, sizeof args);
    put(&UnitCatalogue[unitId], sizeof(TUnitRecord));
    if (slot >= 1 && slot <= AgencyUnitSlotCount) put(&AgencyUnits[slot], sizeof(TAgencyUnit));
    put(&AgencyUnits[0], sizeof(TAgencyUnit));
    key += GetUnitNameAndType(unitId).TypeName.view();
    return key;
}

struct DrawnCards {
    std::map<std::string, platform::Surface> cards;
    uint64_t generation = 0;
};

DrawnCards& Drawn() {
    static DrawnCards drawn;
    return drawn;
}

// The cards kept at most (30 KB each, 2 MB in all): more than any screen shows at once (a battle's
// 18 fields and its tray, a station's cells and its escort's). A card's inputs change as its unit
// does, so more kept from screen to screen would only grow over a session.
constexpr size_t DrawnCardsKept = 64;

// Draws the card into CardBitmap; false when its photograph could not be read.
bool DrawCard(uint16_t unitId, uint8_t strength, uint8_t slot, uint8_t side, uint8_t noCaption);

}  // namespace

void ForgetDrawnCards() { Drawn().cards.clear(); }

void RenderUnitCard(uint16_t unitId, uint8_t strength, uint8_t slot, uint8_t side, uint8_t noCaption) {
    if (unitId > UnitCatalogueCapacity) {
        DrawCard(unitId, strength, slot, side, noCaption);
        return;
    }
    DrawnCards& drawn = Drawn();
    // A file written through the game's writers may be a picture a card shows, and another application
    // folder has its own pictures: either moves the listings' generation.
    if (drawn.generation != platform::FolderListingsGeneration()) {
        drawn.cards.clear();
        drawn.generation = platform::FolderListingsGeneration();
    }
    std::string key = CardInputs(unitId, strength, slot, side, noCaption);
    if (const auto it = drawn.cards.find(key); it != drawn.cards.end()) {
        CardBitmap.Pixels() = it->second;
        return;
    }
    // A card whose photograph could not be read is not kept: its box comes again at the next showing.
    if (!DrawCard(unitId, strength, slot, side, noCaption)) return;
    if (drawn.cards.size() >= DrawnCardsKept) drawn.cards.clear();
    drawn.cards.emplace(std::move(key), CardBitmap.Pixels());
}

namespace {

bool DrawCard(uint16_t unitId, uint8_t strength, uint8_t slot, uint8_t side, uint8_t noCaption) {
    const TUnitRecord& unit = UnitCatalogue[unitId];
    std::array<int, 6> s{};
    for (int kind = 1; kind <= CombatKindCount; ++kind)
        s[size_t(kind)] = slot >= 1 && slot <= AgencyUnitSlotCount ? AgencyUnits[slot].Strengths[size_t(kind)]
                                                                   : unit.Strengths[size_t(kind)];
    const bool enemy = side == 1;
    const TColor sideColour = enemy ? platform::clRed : platform::clBlue;

    CardBitmap.SetSize(CardSize, CardSize + CardCaptionHeight);
    platform::TCanvas& canvas = CardBitmap.Canvas;
    FilledRectangle(canvas, platform::Rect(0, 0, 74, 104), platform::clPurple);
    FilledRectangle(canvas, platform::Rect(3, 3, 69, 74), platform::clBlack);
    FilledRectangle(canvas, platform::Rect(42, 3, 74, 23), platform::clBlack);
    FilledRectangle(canvas, platform::Rect(0, 3, 66, 71), sideColour);
    FilledRectangle(canvas, platform::Rect(1, 4, 50, 53), platform::clBlack);

    platform::TBitmap photo;
    const bool photographed = LoadUnitPicture(photo, unitId, 2, 1, true);
    if (photographed) {
        const std::unique_ptr<platform::TBitmap> mirrored = enemy ? MirroredBitmap(false, true, photo) : nullptr;
        const platform::TBitmap& shown = mirrored ? *mirrored : photo;
        canvas.Draw(1 + (50 - shown.Width()) / 2, 4 + (50 - shown.Height()) / 2, shown);
    }

    if (!Settings.ReleaseFlag) {
        SetPanelFont(canvas, "ARIAL", 8, 0, platform::clBlack);
        ShadowedText(canvas, 3, 3, std::to_string(slot), platform::clYellow, platform::clBlack, -1, -1);
    }

    platform::TBitmap symbol;
    if (SymbolImages.GetBitmap(CardSymbolIndex(UnitTypeCode(unit)), symbol))
        canvas.Draw(43, 0, enemy ? *MirroredBitmap(false, true, symbol) : symbol);
    RankImages.Draw(canvas, 51, 21, side * RankPicturesPerSide + CardLevel(unitId, slot));

    FilledRectangle(canvas, platform::Rect(1, 54, 66, 71), enemy ? platform::clRed : platform::clNavy);

    const int battleKind = CombatSetup.CombatKind;
    const bool battle = battleKind >= 1 && battleKind <= CombatKindCount;
    SetPanelFont(canvas, "small fonts", 7, platform::fsBold, platform::clYellow);
    PlainText(canvas, 1, 51, UnitTypeCode(unit) == CargoPlaneTypeCode || battle ? "str" : "strength");
    if (battle) {
        DrawBattleStrength(canvas, unit, battleKind, strength);
    } else {
        DrawStrengthsOutsideBattle(canvas, unit, s);
    }

    if (noCaption == 0) {
        const UnitNameAndType names = GetUnitNameAndType(unitId);
        SetPanelFont(canvas, "arial", 8, 0, platform::clYellow);
        PlainText(canvas, 1, 74, names.Name.view());
        PlainText(canvas, 1, 83, names.TypeName.view());
        canvas.Font.Color = platform::clBlack;
        PlainText(canvas, 0, 73, names.Name.view());
        PlainText(canvas, 0, 82, names.TypeName.view());
    }
    return photographed;
}

}  // namespace
