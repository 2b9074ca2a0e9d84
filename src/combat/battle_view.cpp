/*
 * Holds the view battles draw on; null selects the silent one, and a view set here is not owned,
 * so it must outlive its use.
 */
#include "combat/battle_view.h"

namespace {
BattleView silentView;
BattleView* currentView = &silentView;
}  // namespace

BattleView& CurrentBattleView() { return *currentView; }

void SetBattleView(BattleView* view) { currentView = view ? view : &silentView; }
