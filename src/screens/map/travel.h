// The travel dialog: the destination's card, the agency's station there, the distance and the flight
// time from the current country, and TRAVEL. Its Tag carries the destination in and 0 out when the
// player chose to travel.
#pragma once

#include <string>

#include "model/game_state.h"
#include "platform/controls.h"
#include "platform/form.h"

// The flight time as the dialog writes it after "FLIGHT TIME:  ": "2 Days 1 Hour 5 Min.", empty for none.
std::string FlightTimeText(const TTravelTime& time);

class TF_PUT : public platform::TForm {
public:
    TF_PUT();

    platform::TSpeedButton sbtPUTUJ{"sbtPUTUJ"};

    // Whether the player pressed TRAVEL in the last showing: TRAVEL sets the Tag to 0, a cancel
    // leaves the destination in it.
    bool TravelChosen() const { return Tag <= 0; }

private:
    void FormActivate();
    void FormPaint();
    void sbtPUTUJClick();

    bool destinationReported_ = false;
};
