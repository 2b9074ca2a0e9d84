// The battle screen's paint and the pictures it is made of: the background, the field grid with its
// frames and chevrons, the field units, the headquarters boxes, the titles and the hover panel.
#include "combat/battle_fields.h"
#include "combat/battle_flow.h"
#include "combat/combat_common.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/settings.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform/fonts.h"
#include "screens/battle/battle.h"
#include "screens/battle/battle_geometry.h"
#include "ui/agency_panel.h"
#include "ui/data_pictures.h"
#include "ui/shared_pictures.h"
#include "ui/unit_card.h"

using namespace platform;
using namespace battle_layout;

namespace {

// DrawSideStrength uses all three colours, with the shadow under the text; the hover panel takes
// the box colour alone.
struct KindColours {
    TColor box, text, shadow;
};

// The headquarters strength box and the hover panel's header in the colours of a combat kind.
KindColours KindColour(uint8_t kind) {
    switch (kind) {
        case 1:
            return {clFuchsia, clYellow, clBlack};
        case 2:
            return {clWhite, clBlack, clSilver};
        case 3:
            return {clGreen, clYellow, clBlack};
        case 4:
            return {clSilver, clBlack, clYellow};
        case 5:
            return {clAqua, clNavy, clYellow};
        default:
            return {clSilver, clBlack, clBlack};
    }
}

// Kinds 1 and 5, like any value without a case, use the default picture, so the paint has a name
// to load for every kind.
const char* BackgroundName(uint8_t kind) {
    switch (kind) {
        case 2:
            return "city4orvek";
        case 3:
            return "ZEMazi";
        case 4:
            return "grad3";
        default:
            return "skyOrvek";
    }
}

// Numbers the fields 1 to 18, nine to a block and three to a depth: block 2, depth 1, lane 3 gives
// 9 + 3 + 3 = 15. MoveCard works out the same number by itself, so the two formulas must change
// together.
int TextureIndex(FieldPos p) { return (p.block - 1) * 9 + p.depth * 3 + p.lane; }

// The size passes through the player's font scale, so callers give the unscaled one. Any
// PixelHeight left on the canvas by earlier drawing is cleared.
void SetFont(TCanvas& c, const char* name, int size, TFontStyles style, TColor colour) {
    c.Font.Name = name;
    c.Font.Size = ScaledFontSize(Settings.FontScale, size);
    c.Font.Style = style;
    c.Font.Color = colour;
    c.Font.PixelHeight = 0;
}

// Leaves the brush solid. Text drawn after a fill needs the brush set to clear again, or it would
// paint a background of its own.
void Fill(TCanvas& c, const TRect& r, TColor colour) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = colour;
    c.FillRect(r);
}

// The kind a unit is best at, named in the hover panel's header.
uint8_t MainKind(const TUnitRecord& u) {
    if (u.Class == AirForceClass) return 5;
    if (u.Class == SoftHumanClass) return u.SubType <= 2 ? 1 : 2;
    // For this class sub-types 4 to 6 give kind 3 and the others kind 4: sub-type 5 is 3, sub-type
    // 7 is 4.
    if (u.Class == HardHumanClass) return (u.SubType >= 4 && u.SubType <= 6) ? 3 : 4;
    return 3;
}

// Indexed by combat kind, in the same order as the cases of KindColour; entry 0 is empty because
// kinds start at 1.
constexpr const char* KindLabels[] = {"", "Convert", "Legal", "Army", "Urban", "A i r"};

}  // namespace

void TF_COMBAT::FormPaint() {
    const uint8_t kind = CombatSetup.CombatKind;
    DrawDataPicture(Canvas, 0, 0, std::string("\\QLR\\SCR\\full\\") + BackgroundName(kind) + ".JPG");
    LayoutFieldGrid();
    // This must come after the background and the grid and before any card is drawn. Otherwise a
    // unit would become part of the saved empty field and reappear whenever RestoreField clears
    // that field.
    if (!texturesLoaded_) LoadFieldTextures();
    // A card that ran between fields is part of the picture no more: the paint has drawn over it.
    floating_.clear();
    DrawAllFieldUnits();
    DrawSideBox(1);
    DrawSideBox(2);
    Fill(Canvas, Rect(1, 465, Width(), Height()), clGray);
    TBitmap frame;
    if (LoadDataPicture(frame, "\\QLR\\SCR\\ramComDep.BMP")) {
        frame.Transparent = true;
        frame.SetTransparentColor(clWhite);
        Canvas.Draw(0, 448, frame);
    }
    // In later phases the tray is left out, so a repaint during the fight does not bring it back.
    if (GameState.CombatPhase == CombatPhaseCode::Deployment) DrawDeployTray();
    ::DrawStatusStrip(483, 535, 1, Canvas);
    TBitmap label;
    if (LoadDataPicture(label, "\\QLR\\SCR\\baz\\BZlabH.BMP")) {
        label.Transparent = true;
        label.SetTransparentColor(clWhite);
        Canvas.Draw(483, 464, label);
    }
    DrawDataPicture(Canvas, 566, 477, "\\QLR\\SCR\\COMram.JPG");
    DrawTitles();
    // The picture under the pointer is drawn again, so a paint neither hides the panel nor leaves a
    // drag rectangle to be erased where nothing is drawn any more.
    dragDrawn_ = false;
    // Splits the hover code into its digits: 213 is block 2, depth 1, lane 3.
    if (hover_ != 0) ShowHoverPanel({uint8_t(hover_ / 100), uint8_t(hover_ / 10 % 10), uint8_t(hover_ % 10)});
}

// Each text is drawn twice, first in black and then in yellow one pixel further left and up, which
// leaves a dark edge that keeps it readable on the picture. The clear brush keeps the background
// between the letters.
void TF_COMBAT::DrawTitles() {
    const CombatTitle t = GetCombatTitle();
    SetFont(Canvas, "Arial", 8, 0, clBlack);
    Canvas.Brush.Style = bsClear;
    Canvas.TextOut(8, 2, t.Title);
    Canvas.TextOut(474, 2, t.Line);
    Canvas.Font.Color = clYellow;
    Canvas.TextOut(7, 1, t.Title);
    Canvas.TextOut(473, 1, t.Line);
    Canvas.Brush.Style = bsSolid;
}

void TF_COMBAT::LayoutFieldGrid() {
    for (uint8_t b = 1; b <= 2; ++b)
        for (uint8_t d = 0; d <= 2; ++d)
            for (uint8_t l = 1; l <= LaneCount; ++l) OutlineField({b, d, l});
    // OutlineField ends with a solid brush, so it is cleared again here; a filled chevron would
    // cover the background.
    Canvas.Brush.Style = bsClear;
    for (uint8_t b = 1; b <= 2; ++b) {
        // The chevrons take their block's fixed colour, whereas a field's frame follows whoever
        // holds the field. The pen is set here because DrawFieldFrame leaves its colour to the
        // caller.
        Canvas.Pen.Color = b == 1 ? clBlue : clRed;
        for (const TPoint p : ChevronOrigins(b)) DrawFieldFrame(p.X, p.Y, ChevronDirection(b));
    }
    Canvas.Brush.Style = bsSolid;
}

// Leaves the brush clear; LayoutFieldGrid makes it solid again after the last chevron.
void TF_COMBAT::DrawFieldFrame(int x, int y, int direction) {
    const std::array<TPoint, 6> points = FieldFramePolygon(x, y, direction);
    Canvas.Pen.Mode = pmCopy;
    Canvas.Pen.Width = 1;
    Canvas.Brush.Style = bsClear;
    Canvas.Polygon(points);
}

void TF_COMBAT::OutlineField(FieldPos pos) {
    const TPoint p = FieldPlace(pos);
    Canvas.Pen.Mode = pmCopy;
    Canvas.Pen.Width = 1;
    // The colour follows the field's Holder, not the Owner of the unit standing on it, so the two
    // can differ.
    Canvas.Pen.Color = FieldAt(pos).Holder == PlayerSide ? clBlue : clRed;
    Canvas.Brush.Style = bsClear;
    Canvas.Rectangle(p.X - 1, p.Y - 1, p.X + FieldSize + 1, p.Y + FieldSize + 1);
    Canvas.Brush.Style = bsSolid;
}

// The clean background of every field as first painted, to draw a field empty again later.
void TF_COMBAT::LoadFieldTextures() {
    // One capture serves the whole showing, as later paints find the flag set; FormActivate clears
    // it when it creates new bitmaps.
    texturesLoaded_ = true;
    for (uint8_t b = 1; b <= 2; ++b)
        for (uint8_t d = 0; d <= 2; ++d)
            for (uint8_t l = 1; l <= LaneCount; ++l) {
                const FieldPos pos{b, d, l};
                TBitmap* t = fieldTextures_[size_t(TextureIndex(pos))].get();
                if (!t) continue;
                const TPoint p = FieldPlace(pos);
                // Copies from the form's own canvas, so it saves whatever is painted there at this
                // moment.
                t->Canvas.CopyRect(Rect(0, 0, FieldSize, FieldHeight), Canvas,
                                   Bounds(p.X, p.Y, FieldSize, FieldHeight));
            }
}

void TF_COMBAT::DrawAllFieldUnits() {
    // Until the flow has set the grid up, what it holds belongs to no battle on show.
    if (GameState.CombatPhase < CombatPhaseCode::Deployment) return;
    for (uint8_t b = 1; b <= 2; ++b)
        for (uint8_t d = 0; d <= 2; ++d)
            for (uint8_t l = 1; l <= LaneCount; ++l)
                if (BattleFields[b][d][l].UnitId != 0) DrawCardAt({b, d, l});
}

void TF_COMBAT::DrawCardAt(FieldPos pos) {
    const TBattleField& f = FieldAt(pos);
    // An empty field is left as it is; taking a card off the picture is RestoreField's work.
    if (f.UnitId == 0) return;
    RenderUnitCard(f.UnitId, f.Strength, uint8_t(f.AgencySlot), uint8_t(f.Owner == ComputerSide ? 1 : 0), 0);
    const TPoint p = FieldPlace(pos);
    // CardBitmap is shared by all card drawing, so it is copied to the screen before another card
    // is rendered into it.
    Canvas.Draw(p.X, p.Y, CardBitmap);
}

void TF_COMBAT::DrawFieldUnit(FieldPos pos) {
    // A background still kept for this spot would be pasted over the new card by the next
    // SettleFloatingCards.
    DropFloatingCardsAt(FieldPlace(pos));
    DrawCardAt(pos);
}

void TF_COMBAT::RestoreField(FieldPos pos) {
    // The kept background is dropped here too, since settling it later would bring an old picture
    // back onto the emptied field.
    DropFloatingCardsAt(FieldPlace(pos));
    const TBitmap* t = fieldTextures_[size_t(TextureIndex(pos))].get();
    const TPoint p = FieldPlace(pos);
    if (t) Canvas.Draw(p.X, p.Y, *t);
    // The texture holds the frame's lower edge in the colour it had at the first paint.
    OutlineField(pos);
}

// The yellow text goes first and the black one over it, a pixel further left and up, so the
// caption reads as black with a light edge, the reverse of the titles. The type name stands 8
// pixels below the name.
void TF_COMBAT::DrawUnitCaption(FieldPos pos, const std::string& name, const std::string& typeName) {
    const TPoint p = FieldPlace(pos);
    SetFont(Canvas, "Arial", 7, 0, clYellow);
    Canvas.Brush.Style = bsClear;
    Canvas.TextOut(p.X, p.Y + CardSize + 3, name);
    Canvas.TextOut(p.X, p.Y + CardSize + 11, typeName);
    Canvas.Font.Color = clBlack;
    Canvas.TextOut(p.X - 1, p.Y + CardSize + 2, name);
    Canvas.TextOut(p.X - 1, p.Y + CardSize + 10, typeName);
    Canvas.Brush.Style = bsSolid;
}

void TF_COMBAT::DrawSideBox(uint8_t side) {
    // Any side other than 2 is read as side 1, so the index stays on one of the two sides.
    const TCombatSide& s = CombatSetup.Sides[side == 2 ? 2 : 1];
    const int x = SideBoxX(side);
    const TColor colour = side == 2 ? clRed : clBlue;
    Fill(Canvas, Rect(x, BoxTop, x + BoxWidth, BoxTop + 52), colour);
    Fill(Canvas, Rect(x, 214, x + BoxWidth, 224), colour);
    // One long text changes both: with a name of 9 characters the title too is drawn in size 7
    // without bold, so the two lines match.
    const bool longText = s.Name.size() > 8 || s.Title.size() > 8;
    SetFont(Canvas, "ARIAL", longText ? 7 : 8, longText ? 0 : fsBold, clYellow);
    Canvas.Brush.Style = bsClear;
    Canvas.TextOut(x + 2, 212, s.Name.view());
    if (!s.Title.empty()) {
        Fill(Canvas, Rect(x, 226, x + BoxWidth, 236), colour);
        // Fill has just made the brush solid, so it is cleared once more before the title is
        // written.
        Canvas.Brush.Style = bsClear;
        Canvas.TextOut(x + 2, 224, s.Title.view());
    }
    Canvas.Brush.Style = bsSolid;
    DrawSideStrength(side);

    TBitmap picture;
    bool loaded = false;
    if (s.CommanderKind == 1) {
        loaded = LoadUnitPicture(picture, s.CommanderId, 2, 1, false);
    } else if (s.CommanderKind == 2) {
        const std::string path = "\\QLR\\SCR\\BAZ\\B" + std::to_string(s.CommanderId) + ".JPG";
        loaded = LoadDataPicture(picture, path);
        // A picture wider than the limit is loaded a second time with 2 as the last argument, and
        // the result of that second load decides whether anything is drawn.
        if (loaded && picture.Width() > WidePictureLimit) loaded = LoadDataPicture(picture, path, 2);
    }
    // Without its picture the box keeps its colour.
    if (!loaded) return;
    // Centres the picture in the 50 x 50 inside of the box. A width of 40 gives an offset of 5; a
    // width of 60 gives -5, so it starts left of the box and the clip below cuts off both edges.
    const int px = x + 1 + (50 - picture.Width()) / 2;
    const int py = BoxTop + 1 + (50 - picture.Height()) / 2;
    // The clip must be reset after drawing, or everything painted later would be confined to this
    // box.
    Canvas.SetClipRect(Bounds(x + 1, BoxTop + 1, 50, 50));
    if (side == 2) {
        const std::unique_ptr<TBitmap> mirrored = MirroredBitmap(false, true, picture);
        Canvas.Draw(px, py, *mirrored);
    } else {
        Canvas.Draw(px, py, picture);
    }
    Canvas.ResetClipRect();
}

void TF_COMBAT::DrawSideStrength(uint8_t side) {
    const int x = SideBoxX(side);
    const uint8_t kind = CombatSetup.CombatKind;
    const KindColours k = KindColour(kind);
    Fill(Canvas, Bounds(x, StrengthBoxTop, 22, 16), k.box);
    const uint8_t strength = CombatSetup.Sides[side == 2 ? 2 : 1].HQStrength;
    const std::string text = std::to_string(strength);
    // A single digit is moved 5 pixels right to sit nearer the middle: 7 starts at x + 5, 12 at x.
    const int tx = x + (strength < 10 ? 5 : 0);
    SetFont(Canvas, "ARIAL", 13, fsBold, k.shadow);
    Canvas.Brush.Style = bsClear;
    // Keeps wide numbers and the shadow inside the 22 x 16 box. This method can then redraw the
    // strength alone without touching the picture around it.
    Canvas.SetClipRect(Bounds(x, StrengthBoxTop, 22, 16));
    Canvas.TextOut(tx + 1, StrengthBoxTop - 3, text);
    Canvas.Font.Color = k.text;
    Canvas.TextOut(tx, StrengthBoxTop - 3, text);
    Canvas.ResetClipRect();
    Canvas.Brush.Style = bsSolid;
}

void TF_COMBAT::ClearHoverPanel() { Fill(Canvas, HoverArea, clSilver); }

void TF_COMBAT::ShowHoverPanel(FieldPos pos) {
    const TBattleField& f = FieldAt(pos);
    // Returns before clearing, so pointing at an empty field leaves the panel as it stands.
    if (f.UnitId == 0) return;
    ClearHoverPanel();
    RenderUnitCard(f.UnitId, f.Strength, uint8_t(f.AgencySlot), uint8_t(f.Owner == ComputerSide ? 1 : 0), 1);
    Canvas.Draw(HoverCardPoint.X, HoverCardPoint.Y, CardBitmap);
    DrawHoverInfo(pos, HoverInfoPoint.X, HoverInfoPoint.Y);
}

void TF_COMBAT::DrawHoverInfo(FieldPos pos, int x, int y) {
    const TBattleField& f = FieldAt(pos);
    const TUnitRecord& u = CatalogueUnit(f.UnitId);
    const bool own = f.Owner == PlayerSide;
    // The player's units with a valid slot are read from their agency record. All others, the
    // opponent's included, use the field's experience and the catalogue's strengths. The range
    // check also protects the AgencyUnits lookups below.
    const bool agencySlot = own && f.AgencySlot >= 1 && f.AgencySlot <= AgencyUnitSlotCount;
    Fill(Canvas, Bounds(x, y, 100, 75), own ? clBlue : clRed);
    Fill(Canvas, Rect(x + 1, y + 27, x + 99, y + 74), own ? clNavy : clMaroon);
    Fill(Canvas, Rect(x + 1, y + 1, x + 84, y + 12), KindColour(MainKind(u)).box);
    SetFont(Canvas, "Arial", 6, 0, clBlack);
    Canvas.Brush.Style = bsClear;
    Canvas.TextOut(x + 3, y + 1, UnitTypeOf(u.Class, u.SubType).Name.view());
    SetFont(Canvas, "Arial", 7, fsBold, clYellow);
    Canvas.TextOut(x + 3, y + 13, u.Name.view());
    SetFont(Canvas, "Arial", 6, 0, clWhite);
    int rowY = y + 28;
    // Cargo planes show their capacity in the row where other units show experience.
    if (UnitTypeCode(u) == CargoPlaneTypeCode) {
        Canvas.TextOut(x + 3, rowY, "Cargo: " + std::to_string(u.CargoCapacity) + " T");
    } else {
        const uint16_t experience = agencySlot ? AgencyUnits[f.AgencySlot].Experience : f.Experience;
        Canvas.TextOut(x + 3, rowY, "Experience: " + std::to_string(experience));
    }
    if (Settings.ReleaseFlag == 0) Canvas.TextOut(x + 70, rowY, "Cin: " + std::to_string(f.Level));
    const std::array<uint8_t, 6>& strengths = agencySlot ? AgencyUnits[f.AgencySlot].Strengths : u.Strengths;
    for (uint8_t k = 1; k <= 5; ++k) {
        // The kind being fought shows the strength the unit has on the field now, the other kinds
        // their recorded value. In a battle of kind 3, row 3 therefore follows the fight while the
        // rest stay put.
        const uint8_t value = k == CombatSetup.CombatKind ? f.Strength : strengths[k];
        // Skipped before rowY advances, so a kind without strength leaves no gap between the rows.
        if (value == 0) continue;
        rowY += 8;
        // DrawStrengthBoxes leaves the brush solid, so each row clears it before writing its text.
        Canvas.Brush.Style = bsClear;
        Canvas.TextOut(x + 3, rowY, KindLabels[k]);
        Canvas.TextOut(x + 38, rowY, std::to_string(value));
        // Bars are 2 wide with a gap of 1, so 16 of them end at x + 97, inside the 100 pixel
        // panel. A value of 40 is still printed as 40 but draws 16 bars.
        DrawStrengthBoxes(x + 50, rowY + 2, 2, 5, 1, std::min<int>(value, 16), KindColour(k).box);
    }
    Canvas.Brush.Style = bsSolid;
}

void TF_COMBAT::DrawStrengthBoxes(int x, int y, int width, int height, int gap, int count, TColor colour) {
    Canvas.Pen.Color = colour;
    Canvas.Pen.Mode = pmCopy;
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = colour;
    for (int i = 0; i < count; ++i) {
        // Each bar starts one width and one gap after the last: with 2 and 1, bar 2 begins at x +
        // 6. A count of 0 draws nothing.
        const int left = x + (width + gap) * i;
        Canvas.Rectangle(left, y, left + width, y + height);
    }
}
