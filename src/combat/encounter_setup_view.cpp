/*
 * Keeps the registered view as a bare pointer, so a view must outlive its registration.
 */
#include "combat/encounter_setup_view.h"

namespace {
EncounterSetupView silentView;
EncounterSetupView* currentView = &silentView;
}  // namespace

EncounterSetupView& CurrentEncounterSetupView() { return *currentView; }

void SetEncounterSetupView(EncounterSetupView* view) { currentView = view ? view : &silentView; }
