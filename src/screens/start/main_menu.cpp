/*
 * Runs the main menu, from the display check on its first activation to the clean-up when the
 * program ends. The constructor lays out the titles and buttons and ties each button to its
 * handler, while FormPaint draws the background, gallery, logo, version and unit strip straight on
 * the canvas. The display check sets Settings values that painting uses later, such as the font
 * scale. The functions that choose strip units and report gaps take the picture test as a
 * parameter, so the form supplies UnitPictureExists.
 */
#include "screens/start/main_menu.h"

#include <string>

#include "game_files/names_file.h"
#include "game_files/save_game.h"
#include "game_files/score_table.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/settings.h"
#include "model/units.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "trade/market.h"
#include "ui/data_pictures.h"
#include "ui/display_mode.h"
#include "ui/shared_pictures.h"
#include "ui/unit_sound.h"

using namespace platform;

namespace {

// The gallery's units, found by name.
constexpr const char* GalleryUnits[] = {"F-16A Falcon", "Commando", "Schulz",     "Christina", "Springf. 1911",
                                        "SAM-6",        "LAV 300",  "Learjet 35", "Ms. White"};

// A title label yellow over a blue copy of itself set right and below.
void PlaceTitle(TForm* form, TLabel& shadow, TLabel& label, const char* caption, int x, int y, int px, int offset,
                TFontStyles style) {
    // Both labels must get the same caption and font, or the blue copy would no longer match the
    // yellow text it sits behind; only colour and place differ.
    for (TLabel* l : {&shadow, &label}) {
        l->Caption = caption;
        l->Font.Name = "Arial";
        l->Font.PixelHeight = px;
        l->Font.Style = style;
        l->Transparent = true;
    }
    shadow.Font.Color = clBlue;
    label.Font.Color = clYellow;
    shadow.Place(form, x + offset, y + offset);
    label.Place(form, x, y);
}

void PlaceMenuButton(TForm* form, TSpeedButton& button, int y, const char* caption) {
    button.Flat = true;
    button.Font.Name = "Arial";
    button.Font.PixelHeight = 16;
    button.Font.Style = fsBold;
    button.Font.Color = clYellow;
    button.Place(form, 24, y, 129, 33, caption);
}

}  // namespace

// Unit 5 has k - 1 = 4, so it lands in column 4 / 3 = 1 and row 4 % 3 = 1, which is (x + 53, y +
// 53).
TPoint MenuGalleryPlace(int x, int y, int k) { return {x + 53 * ((k - 1) / 3), y + 53 * ((k - 1) % 3)}; }

uint16_t StripUnit(int box, const std::function<bool(uint16_t)>& hasPicture) {
    // Box 0 starts at id 50 and box 1 at 62, but the search does not stop at the next box's start.
    // If ids 50 to 61 have no picture and 62 has one, both boxes show unit 62. Entry 0 of the
    // catalogue holds the last id in its Id field.
    for (int id = 12 * box + 50; id <= UnitCatalogue[0].Id; ++id)
        if (hasPicture(uint16_t(id))) return uint16_t(id);
    return 0;
}

std::string MissingPictureReport(const std::function<bool(uint16_t)>& hasPicture) {
    std::string lines;
    int missing = 0;
    // The second bound keeps the index inside the array even if the last id noted in entry 0 is
    // larger than the catalogue.
    for (int id = 1; id <= UnitCatalogue[0].Id && id < int(UnitCatalogue.size()); ++id) {
        const TUnitRecord& u = UnitCatalogue[size_t(id)];
        // An entry whose Id is 0 is an unused slot, not a missing picture.
        if (u.Id == 0 || hasPicture(uint16_t(id))) continue;
        // The counter goes up before the limit is tested, so the total covers every gap although
        // only the first ones get a line.
        if (++missing <= MissingPictureLines)
            lines += "\n" + std::to_string(id) + " " + u.Name.str() + "  " + UnitPicturePath(uint16_t(id));
    }
    if (missing == 0) return "";
    if (missing > MissingPictureLines) lines += "\n...";
    return "NEMA SLIKE JEDINICA: " + std::to_string(missing) + lines;
}

TF_MENI::TF_MENI() : TForm("F_MENI") {
    SetClientSize(800, 600);
    WindowState = wsMaximized;
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };

    PlaceTitle(this, lbTitleShadow, lbTitle, "Kavrano", 368, 40, 29, 3, fsBold);
    PlaceTitle(this, lbEditionShadow, lbEdition, "Tessaly Edition", 456, 71, 21, 2, fsBold);
    PlaceTitle(this, lbMakerShadow, lbMaker, "Morvell", 474, 390, 16, 1, fsBold | fsItalic);

    PlaceMenuButton(this, sbtNEW, 41, "New Game");
    PlaceMenuButton(this, sbtLOAD, 97, "Load Game");
    PlaceMenuButton(this, sbtScore, 212, "Score Tables");
    PlaceMenuButton(this, sbtHelp, 271, "Help");
    PlaceMenuButton(this, sbtABOUT, 329, "About");
    PlaceMenuButton(this, sbtEXIT, 384, "Exit");
    // PlaceMenuButton puts each button at x = 24, so this one is moved afterwards. The left column
    // ends at 24 + 129 = 153, which leaves 6 pixels before 159.
    PlaceMenuButton(this, sbtFamous, 246, "Get Famous");
    sbtFamous.Left = 159;
    sbtFamous.Visible = false;
    BTNAPRAVIZAPIS.Place(this, 24, 440, 129, 25, "BTNAPRAVIZAPIS");

    sbtNEW.OnClick = [this] { sbtNEWClick(); };
    sbtLOAD.OnClick = [this] { sbtLOADClick(); };
    sbtScore.OnClick = [this] { sbtScoreClick(); };
    sbtHelp.OnClick = [this] { sbtHelpClick(); };
    sbtABOUT.OnClick = [this] { sbtABOUTClick(); };
    sbtEXIT.OnClick = [this] { sbtEXITClick(); };
    sbtFamous.OnClick = [this] { sbtFamousClick(); };
    BTNAPRAVIZAPIS.OnClick = [this] { BTNAPRAVIZAPISClick(); };
}

void TF_MENI::FormActivate() {
    // Activation also happens when a box or another form closes over the menu, so work meant for
    // once a showing hangs on this answer.
    const bool showing = FirstActivationSinceShow();
    if (showing) NewPictureShowing();
    // TF0_KARA sets DisplayChecked when it activates, so the activation that follows its closing
    // does not open it again.
    if (Settings.DisplayChecked == 0) ShowDisplayCheck();
    if (Settings.ReleaseFlag) BTNAPRAVIZAPIS.Visible = false;
    // Once a showing: the box's closing activates the menu again.
    if (showing && Settings.ReleaseFlag == 0)
        if (const std::string report = MissingPictureReport(UnitPictureExists); !report.empty()) ShowMessage(report);
}

// Drawn from back to front: the full background comes first, since it would cover anything painted
// before it. A picture that fails to load is left out and the rest is still drawn.
void TF_MENI::FormPaint() {
    TBitmap picture;
    if (LoadDataPicture(picture, "\\QLR\\SCR\\FULL\\paris.bmp")) Canvas.Draw(0, 0, picture);
    DrawMenuGallery(477, 140);
    TBitmap logo;
    if (LoadDataPicture(logo, "\\QLR\\SCR\\LABEL\\LOGO.BMP")) {
        logo.Transparent = true;
        Canvas.Draw(523, 345, logo);
    }

    Canvas.Font.Name = "ARIAL";
    Canvas.Font.Style = fsBold;
    Canvas.Font.Color = clRed;
    Canvas.Font.PixelHeight = 0;
    Canvas.Font.Size = ScaledFontSize(Settings.FontScale, 9);
    Canvas.Brush.Style = bsClear;
    Canvas.TextOut(
        670, 3,
        "Version: " + Settings.VersionText.str() + Settings.VersionSuffix.str() + std::to_string(Settings.BuildNumber));
    // The version text needed a clear brush to leave the picture visible behind it. DrawUnitStrip
    // sets only the brush colour, so the solid style for its filled boxes is put back here.
    Canvas.Brush.Style = bsSolid;
    DrawUnitStrip();
}

void TF_MENI::DrawMenuGallery(int x, int y) {
    for (int k = 1; k <= 9; ++k) {
        const uint16_t unit = FindOrPickUnit(GalleryUnits[k - 1], 2, 2, 0, 0, 3, 0, 0);
        TBitmap picture;
        // A missing picture leaves its cell empty. The place depends on k alone, so the other
        // units do not move up.
        if (!LoadUnitPicture(picture, unit, 2, 1, false)) continue;
        const TPoint at = MenuGalleryPlace(x, y, k);
        Canvas.Draw(at.X, at.Y, picture);
    }
}

void TF_MENI::DrawUnitStrip() {
    for (int i = 0; i < StripBoxes; ++i) {
        const uint16_t unit = StripUnit(i, UnitPictureExists);
        if (unit == 0) continue;
        // Boxes are 25 pixels wide on a pitch of 27, which leaves a gap of 2: box 0 starts at x =
        // 2, box 1 at 29.
        const int x = 27 * i + 2;
        TBitmap picture;
        if (!LoadUnitPicture(picture, unit, 4, 2, false)) continue;
        Canvas.Brush.Color = clBlack;
        Canvas.FillRect(Bounds(x, 560, 25, 25));
        // Centres the picture in its box: one 21 pixels wide gets (25 - 21) / 2 = 2 pixels on the
        // left. A picture larger than 25 gets a negative offset and hangs over the edges.
        Canvas.Draw(x + (25 - picture.Width()) / 2, 560 + (25 - picture.Height()) / 2, picture);
    }
}

void TF_MENI::sbtNEWClick() {
    PlayUnitSound(ClickSoundCode);
    StartNewGame();
}

void TF_MENI::sbtLOADClick() {
    PlayUnitSound(ClickSoundCode);
    // When no game was loaded, the handler stops before touching GameState and the menu stays up.
    // After a load, the market is built before the map opens.
    if (!LoadGameFromMenu()) return;
    GameState.LoadedFromFile = 1;
    BuildCountryMarket();
    ShowWorldMap(true);
}

void TF_MENI::sbtScoreClick() { ShowScoreTables(ScoreTablesMode::FromMenu); }

void TF_MENI::sbtHelpClick() { OpenHelpPages(); }

void TF_MENI::sbtABOUTClick() {
    PlayUnitSound(ClickSoundCode);
    AskCodedMessage(MessageAbout);
}

void TF_MENI::sbtEXITClick() {
    PlayUnitSound(ClickSoundCode);
    Close();
}

// Every way out of the program closes the main form: the Exit button, the window's close, Alt+F4.
void TF_MENI::FormClose() {
    // Undoes the full screen that the display check may have entered, then empties the shared
    // exchange bitmap.
    LeaveFullScreen();
    ExchangeBitmap.SetSize(0, 0);
}

void TF_MENI::sbtFamousClick() { OpenHelpPage("\\help\\submit.htm"); }

void TF_MENI::BTNAPRAVIZAPISClick() {
    // The two writes do not depend on each other: a refused names file is reported, and the score
    // tables are still created.
    if (const ActionResult names = WriteDefaultNameFile(); names.IsRefused()) ShowMessage(names.Text);
    if (const ActionResult tables = CreateBlankScoreTables(); tables.IsRefused()) ShowMessage(tables.Text);
}
