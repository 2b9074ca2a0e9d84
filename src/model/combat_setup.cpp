/*
 * Holds the shared battle record and builds its starting template at compile time.
 */
#include "model/combat_setup.h"

TCombatSetup CombatSetup;

namespace {
constexpr TCombatSetup MakeNewCombatSetup() {
    TCombatSetup setup;
    setup.Turn = 1;
    return setup;
}
}  // namespace

constexpr TCombatSetup NewCombatSetup = MakeNewCombatSetup();
