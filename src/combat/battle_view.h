// What the combat rules ask of the screen around them: drawing field units, the blast, hit and
// capture animations, cards running along a path, the headquarters boxes, sounds, message boxes,
// the coded message dialog and the map's station button. The battle screen implements it; the
// rules run unchanged without a screen (every call of the default view does nothing), and tests
// install a recording view.
#pragma once

#include <cstdint>
#include <string>

// A place on the battle grid: block 1 (the player's) or 2, depth 0 (front) .. 2, lane 1..3.
struct FieldPos {
    uint8_t block = 0;
    uint8_t depth = 0;
    uint8_t lane = 0;
    friend bool operator==(const FieldPos&, const FieldPos&) = default;
};

class BattleView {
public:
    virtual ~BattleView() = default;

    // Renders the unit standing on the field and draws it there.
    virtual void DrawFieldUnit(FieldPos) {}
    // Draws the field's clean background over it (the field shows empty).
    virtual void RestoreField(FieldPos) {}
    // Redraws the field's frame in the colour of its holder.
    virtual void OutlineField(FieldPos) {}
    // Writes the name and type lines under an enemy unit placed on the field.
    virtual void DrawUnitCaption(FieldPos, const std::string& /*name*/, const std::string& /*typeName*/) {}
    // The six blast frames of an attack on the defender's card; slow is the longer pause of the lawyers.
    virtual void AnimateBlast(FieldPos /*attacker*/, FieldPos /*defender*/, uint8_t /*blastKind*/, bool /*slow*/) {}
    // The six blast frames on the headquarters box of the side opposite the striking unit's owner.
    virtual void AnimateHQStrike(FieldPos /*striker*/, uint8_t /*struckSide*/, uint8_t /*blastKind*/) {}
    // The six frames of a capture attempt on the target's card.
    virtual void AnimateCaptureAttempt(FieldPos /*attacker*/, FieldPos /*target*/, uint8_t /*blastKind*/) {}
    // A unit card runs from one screen point to another in steps of the given length.
    virtual void MoveCard(uint16_t /*unitId*/, int /*x0*/, int /*y0*/, int /*x1*/, int /*y1*/, int /*step*/) {}
    // Redraws a side's headquarters box (picture, names, strength).
    virtual void DrawSideBox(uint8_t /*side*/) {}
    // Redraws only the strength number of a side's headquarters box.
    virtual void DrawSideStrength(uint8_t /*side*/) {}
    // The turn label and the status strip after the clock moved.
    virtual void ShowTurn(uint8_t /*turn*/) {}
    virtual void DrawStatusStrip() {}
    // Plays the sound of a unit id, or 60000 for the click.
    virtual void PlaySound(uint16_t /*soundCode*/) {}
    // A plain message box with its text.
    virtual void ShowMessage(const std::string& /*text*/) {}
    // The coded message dialog for GameState's MessageRecord; answers 1 yes, 2 no, 0 OK.
    virtual int ShowCodedMessage() { return 0; }
    // Switches on the world map's station button of the current country.
    virtual void EnableStationButton() {}
};

// The view in use; a view that does nothing until a screen or a test installs its own.
BattleView& CurrentBattleView();
// nullptr restores the silent view.
void SetBattleView(BattleView* view);
