// drawing_shots <data folder> <output folder>: draws unit cards, the panels and the coded message
// dialog as a game in progress shows them, and writes each as a PNG.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/units.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform/picture_io.h"
#include "platform/screenshot.h"
#include "platform_base/files.h"
#include "platform_base/paths.h"
#include "screens/coded_message.h"
#include "ui/agency_panel.h"
#include "ui/country_panels.h"
#include "ui/panel_shapes.h"
#include "ui/shared_pictures.h"
#include "ui/unit_card.h"
#include "ui/unit_panels.h"

namespace {

using namespace platform;

// The lowest matching id wins, so the pictures stay the same as long as the catalogue does.
// Entries with Id 0 are empty and skipped, and the search starts at 1, which leaves 0 free to mean
// that no unit has this type code.
uint16_t FirstOfType(int typeCode) {
    for (int id = 1; id <= HighestUnitId; ++id)
        if (UnitCatalogue[size_t(id)].Id != 0 && UnitTypeCode(UnitCatalogue[size_t(id)]) == typeCode)
            return uint16_t(id);
    return 0;
}

void WritePng(const std::string& path, const Surface& s) {
    const std::vector<uint8_t> png = EncodePng(s);
    WriteFileAtomic(path, std::span<const uint8_t>(png));
}

// A game in progress: a boss, a cargo plane, a few escort units, a station's units, a day and a time.
void SetUpGame() {
    BuildWorld();
    LoadSharedBitmaps();
    // The boss goes in first because the next two lines write to slot 0 of the agency's units.
    AddAgencyUnit(3, BossSlotMode, 0);
    AgencyUnits[0].Experience = 45;
    AgencyUnits[0].Level = 2;
    GameState.PlayerName = "Alex Marlow";
    GameState.AgencyName = "Northwind";
    GameState.Cash = 1250000;
    GameState.InitialCapital = 1000000;
    // Country 9 is used throughout: the two units kept there, its political state and the panels
    // drawn later. Change them together.
    GameState.CurrentCountry = 9;
    GameState.Day = 12;
    GameState.Hour = 14;
    GameState.Minute = 5;
    GameState.MapView = MapViewWorld;
    // The last argument is the place: 0 puts these units in the escort, while the next loop keeps
    // its two at country 9's station.
    for (const int type : {32, 41, 43, 51, 53, 54, 56}) AddAgencyUnit(FirstOfType(type), 0, 0);
    for (const int type : {24, 55}) AddAgencyUnit(FirstOfType(type), 0, 9);
    Countries[9].PoliticalState = StateColdWar;
    Countries[9].Partner = 26;
    Countries[9].Attitude = 40;
}

// A row of cards of each unit on a grey sheet: player and enemy, outside battle and in one.
Surface CardSheet() {
    // Each unit takes two neighbouring cells of 80 by 112, player then enemy, with battle as the
    // lower row. Unit 2 as enemy in battle lands at x = 10 + 5 * 80 = 410, y = 10 + 112 = 122.
    const int types[] = {21, 32, 41, 43, 54, 56};
    TBitmap sheet(6 * 2 * 80 + 10, 2 * 112 + 10);
    sheet.Canvas.Brush.Color = clGrey;
    sheet.Canvas.FillRect(Rect(0, 0, sheet.Width(), sheet.Height()));
    for (int battle = 0; battle < 2; ++battle) {
        // Battle is shared state and not an argument of the card, so it has to be set before the
        // cards of the row are rendered.
        CombatSetup.CombatKind = uint8_t(battle ? 3 : 0);
        for (int i = 0; i < 6; ++i) {
            for (int side = 0; side < 2; ++side) {
                RenderUnitCard(FirstOfType(types[i]), uint8_t(battle ? 12 - 2 * i : 0), uint8_t(side ? 242 : 0),
                               uint8_t(side), 0);
                // CardBitmap is shared by all cards, so each is copied to the sheet before the
                // next one is rendered.
                sheet.Canvas.Draw(10 + (2 * i + side) * 80, 10 + battle * 112, CardBitmap);
            }
        }
    }
    // Back to no battle, since the panels and dialogs drawn afterwards use the same game state.
    CombatSetup.CombatKind = 0;
    return sheet.Pixels();
}

// The map's corner as the world map shows it: country card, legend, agency panel and escort strip.
Surface PanelSheet() {
    TBitmap sheet(800, 600);
    TCanvas& c = sheet.Canvas;
    c.Brush.Color = TColor(40, 70, 110);
    c.FillRect(Rect(0, 0, 800, 600));
    DrawCountryPanel(9, 618, 128, c, 1, 0);
    DrawStatusLegend(0, c);
    DrawTransportPanel(c, 600, 415);
    DrawEscortStrip(c, 0, 565, 0);
    DrawUnitStats(20, 20, 0, 1, c);
    DrawUnitStats(130, 20, 0, 4, c);
    DrawUnitStats(240, 20, FirstOfType(41), 0, c);
    DrawPlayerPanel(350, 20, 3, 0, c);
    // One text panel per state, 16 pixels apart, from y = 120 for state 0 to y = 200 for state 5.
    for (int state = 0; state <= 5; ++state) DrawTextPanel(uint8_t(state), c, 20, uint16_t(120 + 16 * state), 0);
    DrawStatusBadge(9, 3, c, 120, 120, 0);
    // A negative value travels as its byte: -60 is passed as 196.
    DrawStatusBadge(9, uint8_t(int8_t(-60)), c, 120, 140, 1);
    DrawArrow(330, 200, 10, 1, c, clRed);
    DrawArrow(350, 200, 10, 2, c, clRed);
    for (int kind = 1; kind <= 5; ++kind)
        DrawImageCredit(20, uint16_t(250 + 12 * kind), c, clYellow, clGrey, uint8_t(kind));
    return sheet.Pixels();
}

// The rectangle must lie within the picture. Its Right and Bottom edges are left out, and its top
// left corner becomes 0, 0 of the result.
Surface Crop(const Surface& s, const TRect& r) {
    Surface out(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) out.SetPixel(x, y, s.Pixel(r.Left + x, r.Top + y));
    return out;
}

// The dialog shown over an empty main form, for each code.
void DialogShots(const std::string& out) {
    auto backend = std::make_unique<HeadlessBackend>();
    // The application takes ownership of the backend, so this plain pointer keeps the script
    // within reach and is good only while app lives.
    HeadlessBackend* headless = backend.get();
    Application app(std::move(backend));
    TForm menu("F_MENI");
    menu.SetClientSize(800, 600);
    menu.Color = clNavy;
    TF_PORraz dialog;
    F_PORraz = &dialog;
    menu.Show();
    const struct {
        int32_t code, arg1, arg2;
        const char* file;
    } shots[] = {{100, 0, 0, "coded-message-about.png"},
                 {10, FirstOfType(21), 70000, "coded-message-sell.png"},
                 {16, FirstOfType(32), 0, "coded-message-only-plane.png"}};
    for (const auto& shot : shots) {
        GameState.MessageRecord = {shot.code, shot.arg1, shot.arg2, 0};
        // ShowModal holds the first step until the dialog closes, so the picture and the Escape
        // key are played from inside its modal loop. Escape ends that loop and lets RunScript
        // return, before the captured references go out of scope.
        headless->GetScript()
            .Do([&] { dialog.ShowModal(); })
            .Do([&] {
                const Surface& screen = app.ComposeScreen();
                WritePng(out + "/" + shot.file, Crop(screen, dialog.BoundsRect()));
            })
            .Key(VK_ESCAPE);
        headless->RunScript();
    }
    // The global pointer must not outlive the local dialog it points to.
    F_PORraz = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: drawing_shots <data folder> <output folder>\n");
        return 2;
    }
    SetAppFolder(argv[1]);
    const std::string out = argv[2];
    try {
        // The game must be set up before anything is drawn. The two sheets are painted straight
        // into bitmaps; only the dialogs need an application and its event loop.
        SetUpGame();
        WritePng(out + "/unit-cards.png", CardSheet());
        WritePng(out + "/panels.png", PanelSheet());
        DialogShots(out);
    } catch (const std::exception& e) {
        // Pictures written before the failure stay in the output folder; exit code 1 tells this
        // from the 2 of wrong arguments.
        std::fprintf(stderr, "drawing_shots: %s\n", e.what());
        return 1;
    }
    return 0;
}
