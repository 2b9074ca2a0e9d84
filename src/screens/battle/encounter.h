// The encounter dialog before a battle: up to five centred lines over a picture and the choice the
// encounter allows (fight or pay, fight or run away, attack or let them go, yes or no, or only OK).
// Accepting leads into the battle; declining closes it with Tag 100, and the battle ends there.
//
// The dialog's lines and buttons are a plain function of the set-up (encounter_text.h); the decline is settled by the
// battle flow once the dialog has closed, so a repaint of the dialog only shows its text.
#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "screens/battle/encounter_text.h"

class TF_poruka : public platform::TForm {
public:
    TF_poruka();

    platform::TLabel LB1{"LB1"}, LB2{"LB2"}, LB3{"LB3"}, LB4{"LB4"}, lb5{"lb5"};
    platform::TButton bt1{"bt1"}, bt2{"bt2"}, BT3{"BT3"};

    // Tag 100 when the player declined; 1 when the battle follows.
    bool Declined() const { return Tag == DeclinedTag; }
    // The player chose to fight without a unit to deploy: the battle starts at FIGHT.
    bool DeploymentSkipped() const { return deploymentSkipped_; }

    static constexpr int32_t DeclinedTag = 100;

private:
    enum class Mode : uint8_t { Shown = 1, Accepted = 2, Declined = 3 };

    void FormActivate();
    void FormPaint();
    void bt1Click();
    void bt2Click();
    void BT3Click();
    void CloseEncounterDialog();
    void AcceptEncounter();
    void DeclineEncounter();
    void ShowEncounterText(const EncounterText& text);
    void ColourEncounterText();

    Mode mode_ = Mode::Shown;
    bool declined_ = false;
    bool warned_ = false;
    bool deploymentSkipped_ = false;
};
