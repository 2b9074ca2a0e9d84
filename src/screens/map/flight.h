// The flight animation: the agency's planes cross the sky from left to right, meet the enemy when the
// flight is intercepted, and fly back after a forced return. The Tag is phase x 10 + part.
#pragma once

#include <string>

#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/timer.h"

// "AV" (phases 1..3) or "RAV" (phase 4) + cargo planes + other aircraft + ".BMP".
std::string PlanePictureName(int phase, int cargoPlanes, int others);

// Where the plane starts and how many steps of 10 pixels it moves, right (phases 1..3) or left (4).
struct FlightPath {
    int StartX = 20;
    int Steps = 0;
};
FlightPath FlightPathFor(int phase, int part);

class TF_LET : public platform::TForm {
public:
    TF_LET();

    platform::TTimer Timer1{50, false};

    // The plane's picture at (x, y) over the sky saved from under it.
    void DrawPlaneSprite(int x, int y, int width, int height);
    void AnimateFlight(int phase, int part);

private:
    void FormActivate();
    void FormPaint();
    void Timer1Timer();

    platform::TBitmap plane_, saved_, enemy_;
};
