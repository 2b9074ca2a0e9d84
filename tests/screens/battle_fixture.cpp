/*
 * Readies a started game for scripted battles and queues the player's input for them. SetUp puts a
 * still clock and a fixed draw sequence in the platform's place, and TearDown takes both out. The
 * helpers from OpenBattle on only queue script steps, so a test calls them in playing order and
 * then runs the game.
 */
#include "battle_fixture.h"

#include <memory>

#include "model/agency.h"
#include "platform/message_box.h"
#include "screens/battle/battle.h"
#include "screens/coded_message.h"
#include "screens/forms.h"
#include "screens/navigator.h"

using platform::ScriptStep;
using platform::TPoint;

namespace {
// Kept for the whole run: the clock and the generator outlive each case's application.
std::unique_ptr<StillTicks> ticks;
OneSequence draws;
}  // namespace

void BattleScreenTest::SetUp() {
    GameTest::SetUp();
    ticks = std::make_unique<StillTicks>(game.Headless().Clock());
    stillTicks = ticks.get();
    // Assigning in place rewinds the sequence while its address, handed to the platform below,
    // stays the same.
    draws = OneSequence();
    sequence = &draws;
    platform::SetClock(stillTicks);
    platform::SetRandom(sequence);
}

void BattleScreenTest::TearDown() {
    platform::SetRandom(nullptr);
    platform::SetClock(&game.Headless().Clock());
}

void BattleScreenTest::HireEscort(const std::vector<uint16_t>& unitIds) {
    AddAgencyUnit(1, BossSlotMode, 0);
    for (const uint16_t id : unitIds) AddAgencyUnit(id, 0, 0);
}

void BattleScreenTest::OpenBattle() {
    script().Do([] { ShowBattleScreen(); });
    script().Wait(500);
}

void BattleScreenTest::DragTrayTo(int k, FieldPos field) {
    const TPoint from = TrayCentre(k), to = FieldCentre(field);
    script().Drag("F_COMBAT", from.X, from.Y, to.X, to.Y);
}

void BattleScreenTest::FightToTheEnd() {
    fightStep_ = [this] {
        platform::Application& app = game.App();
        // Tested before the count rises, so a battle that never ends gets at most 201 presses.
        if (!F_COMBAT->Visible() || fightPresses > 200) return;
        platform::TForm* top = app.ModalStack().empty() ? nullptr : app.ModalStack().back();
        ScriptStep again;
        again.kind = ScriptStep::Kind::Do;
        again.action = fightStep_;
        // Queued before the click below, which then goes in front of it: the press runs first,
        // then this step looks again.
        script().PushFront(again);
        if (auto* box = dynamic_cast<platform::TMessageBoxForm*>(top)) {
            box->Answer("OK");
        } else if (top == F_COMBAT) {
            ScriptStep fight;
            fight.kind = ScriptStep::Kind::Click;
            fight.form = "F_COMBAT";
            fight.control = "sbtAttack";
            script().PushFront(fight);
            ++fightPresses;
        } else if (top) {
            top->Close();
        }
    };
    script().Do(fightStep_);
}
