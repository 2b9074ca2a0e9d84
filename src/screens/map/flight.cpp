/*
 * Plays one flight and closes itself. Activation starts a timer, whose first tick on a visible
 * form splits the Tag into phase and part and runs the whole animation in one call, paced by
 * delays. The plane moves by putting back the sky saved under it, then saving and drawing at the
 * next place, so the sky painted by FormPaint must be on the canvas first.
 */
#include "screens/map/flight.h"

#include "mission_flow/journey.h"
#include "model/delay.h"
#include "platform_base/clock.h"
#include "platform_base/paths.h"
#include "ui/panel_drawing.h"

using namespace platform;

namespace {

constexpr int SpriteWidth = 110, SpriteHeight = 140, SpriteTop = 20;
// The whole way across the window in steps of 10 pixels.
constexpr int WholeWaySteps = 30;

// Parts 1 to 3 are the points where a flight can be stopped; any other value means the whole way.
int StepsOfPart(int part) {
    switch (part) {
        case 1:
            return 8;
        case 2:
            return 15;
        case 3:
            return 24;
        default:
            return WholeWaySteps;
    }
}

std::string FlightFolder() { return AppFolder() + "\\QLR\\SCR\\LET\\"; }

void LoadKeyed(TBitmap& bitmap, const std::string& file) {
    bitmap.LoadFromFile(file);
    bitmap.Transparent = true;
}

}  // namespace

// The two counts stand side by side: 1 cargo plane and 3 others give "AV13.BMP", or "RAV13.BMP" in
// phase 4.
std::string PlanePictureName(int phase, int cargoPlanes, int others) {
    return std::string(phase == 4 ? "RAV" : "AV") + std::to_string(cargoPlanes) + std::to_string(others) + ".BMP";
}

// For part 2, phase 2 flies 15 steps from 20 to 170, phase 3 goes on from 170 to 320, and phase 4
// flies from 170 back to 20.
FlightPath FlightPathFor(int phase, int part) {
    const int steps = StepsOfPart(part);
    if (phase == 1 || phase == 2) return {20, steps};
    // After the battle the plane flies the rest of the way from where it was stopped, so it lands at
    // the right edge as an uninterrupted flight does and never leaves the window.
    if (phase == 3) return {steps * 10 + 20, WholeWaySteps - steps};
    return {steps * 10 + 20, steps};
}

TF_LET::TF_LET() : TForm("F_LET") {
    SetClientSize(451, 285);
    Position = poScreenCenter;
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF_LET::FormActivate() { Timer1.SetEnabled(true); }

void TF_LET::FormPaint() {
    TBitmap sky;
    sky.LoadFromFile(AppFolder() + "\\QLR\\SCR\\NEBO.jpg");
    Canvas.Draw(0, 0, sky);
    Canvas.Pen.Color = clBlack;
    Canvas.Pen.Width = 3;
    Canvas.MoveTo(0, ClientHeight() - 2);
    Canvas.LineTo(ClientWidth(), ClientHeight() - 2);
    Canvas.MoveTo(ClientWidth() - 2, 0);
    Canvas.LineTo(ClientWidth() - 2, ClientHeight());
    Canvas.Pen.Width = 1;
}

void TF_LET::Timer1Timer() {
    if (!Visible()) return;
    // Stopped before the animation, so that no tick during its delays can start a second one. A
    // Tag of 32 gives phase 3, part 2.
    Timer1.SetEnabled(false);
    AnimateFlight(Tag / 10, Tag % 10);
}

void TF_LET::DrawPlaneSprite(int x, int y, int width, int height) {
    // The sky must be saved before the plane covers it.
    saved_.Canvas.CopyRect(Bounds(0, 0, width, height), Canvas, Bounds(x, y, width, height));
    Canvas.CopyMode = cmMergeCopy;
    Canvas.Draw(x, y, plane_);
}

void TF_LET::AnimateFlight(int phase, int part) {
    const FlyingAircraft aircraft = CountFlyingAircraft();
    LoadKeyed(plane_, FlightFolder() + PlanePictureName(phase, aircraft.CargoPlanes, aircraft.Others));
    saved_.SetSize(SpriteWidth, SpriteHeight);
    LoadKeyed(enemy_, FlightFolder() + "EN" + std::to_string(PlatformRandom(3) + 1) + ".BMP");

    const FlightPath path = FlightPathFor(phase, part);
    const int x0 = path.StartX;
    const int direction = phase == 4 ? -1 : 1;
    DrawPlaneSprite(x0, SpriteTop, SpriteWidth, SpriteHeight);
    if (phase == 4) {
        Canvas.Draw(x0 + SpriteWidth - 20, SpriteTop, enemy_);
        DelayMs(75);
    }
    for (int t = 0; t < path.Steps; ++t) {
        // Neighbouring places overlap by 100 pixels, so the old one must be restored before the
        // next is saved, or the plane would be saved as sky.
        Canvas.Draw(x0 + direction * 10 * t, SpriteTop, saved_);
        DrawPlaneSprite(x0 + direction * 10 * (t + 1), SpriteTop, SpriteWidth, SpriteHeight);
        DelayMs(40);
    }
    if (phase == 2) {
        // For part 2 this is 20 + 110 + 150 - 20 = 260, the same place where phase 4 draws the
        // enemy.
        Canvas.Draw(x0 + SpriteWidth + path.Steps * 10 - 20, SpriteTop, enemy_);
        DelayMs(75);
        SetPanelFont(Canvas, "ARIAL", 12, fsBold, clRed);
        Canvas.Brush.Style = bsClear;
        Canvas.TextOut(160, 10, "INTERCEPT!");
        DelayMs(5);
        Canvas.Brush.Style = bsSolid;
        DelayMs(1100);
    }
    // The form outlives the flight, so the pictures are emptied here.
    plane_.SetSize(0, 0);
    saved_.SetSize(0, 0);
    enemy_.SetSize(0, 0);
    Close();
}
