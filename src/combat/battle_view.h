// What a battle shows while its rules run: units drawn on their fields, the blast, hit and
// capture animations, cards running between places of the grid, the headquarters boxes, sounds,
// message boxes, the coded message dialog and the map's station button. Every call speaks of the
// grid (blocks, depths, lanes, sides), never of pixels: the battle screen turns those into its
// layout. The default of every call does nothing, so the rules run without a screen; the battle
// screen implements the calls as part of its BattlePlayer (combat/battle_runner.h), and tests
// record them.
//
// A card runs between CardPlaces: on a field, one card short of a field it attacks, beside and below a field in a
// swap, beside a side's headquarters box, off the battlefield.
#pragma once

#include <cstdint>
#include <string>

#include "model/coded_answer.h"

// A place on the battle grid: block 1 (the player's) or 2, depth 0 (front) .. 2, lane 1..3.
struct FieldPos {
    uint8_t block = 0;
    uint8_t depth = 0;
    uint8_t lane = 0;
    friend bool operator==(const FieldPos&, const FieldPos&) = default;
};

// Where a unit card stands during a run across the battle screen.
struct CardPlace {
    enum class Kind : uint8_t {
        Field,           // on the field
        ShortOfField,    // one card short of the field, on the side a unit of `side` attacks from
        BesideField,     // beside the field, where a unit of `side` waits while two units swap
        BelowField,      // one card below the field: the unit that steps aside in a swap
        Headquarters,    // beside the headquarters box of `side`, where a striking unit stops
        OffBattlefield,  // past the right edge of the screen, level with the field it left
    };
    Kind kind = Kind::Field;
    FieldPos field;    // every kind but Headquarters
    uint8_t side = 0;  // ShortOfField, BesideField: the moving unit's side; Headquarters: whose box

    static CardPlace On(FieldPos f) { return {Kind::Field, f, 0}; }
    static CardPlace ShortOf(FieldPos f, uint8_t attackerSide) { return {Kind::ShortOfField, f, attackerSide}; }
    static CardPlace Beside(FieldPos f, uint8_t moverSide) { return {Kind::BesideField, f, moverSide}; }
    static CardPlace Below(FieldPos f) { return {Kind::BelowField, f, 0}; }
    static CardPlace AtHeadquarters(uint8_t side) { return {Kind::Headquarters, {}, side}; }
    static CardPlace OffBattlefield(FieldPos left) { return {Kind::OffBattlefield, left, 0}; }
    friend bool operator==(const CardPlace&, const CardPlace&) = default;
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
    // A unit's card runs from one place to another; a run off the battlefield is the quicker one.
    virtual void MoveCard(uint16_t /*unitId*/, CardPlace /*from*/, CardPlace /*to*/) {}
    // Redraws a side's headquarters box (picture, names, strength).
    virtual void DrawSideBox(uint8_t /*side*/) {}
    // Redraws only the strength number of a side's headquarters box.
    virtual void DrawSideStrength(uint8_t /*side*/) {}
    // The turn label and the status strip after the clock moved.
    virtual void ShowTurn(uint8_t /*turn*/) {}
    virtual void DrawStatusStrip() {}
    // Plays the sound of a unit id, or ClickSoundCode for the click.
    virtual void PlaySound(uint16_t /*soundCode*/) {}
    // A plain message box with its text.
    virtual void ShowMessage(const std::string& /*text*/) {}
    // The coded message dialog for GameState's MessageRecord, and its answer.
    virtual CodedAnswer ShowCodedMessage() { return CodedAnswer::None; }
    // Switches on the world map's station button of the current country.
    virtual void EnableStationButton() {}
};
