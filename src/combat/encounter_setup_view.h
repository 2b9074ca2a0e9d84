// The notes the set-up of an encounter shows when it is given a country of 0, which the game never
// gives: plain message boxes. The set-up and the encounter rolls run outside any battle, deep in the
// day cycle and the journey, so their view is registered (SetEncounterSetupView) rather than passed;
// tests register recorders. The game keeps the default, which shows nothing.
#pragma once

#include <string>

class EncounterSetupView {
public:
    virtual ~EncounterSetupView() = default;
    virtual void ShowMessage(const std::string& /*text*/) {}
};

// nullptr restores the silent default.
void SetEncounterSetupView(EncounterSetupView* view);
// The registered view, or the silent default.
EncounterSetupView& CurrentEncounterSetupView();
