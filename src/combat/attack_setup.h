// The set-up of every encounter: CombatSetup filled from an attack code, the money at stake and
// the names and headquarters strengths of both sides.
#pragma once

#include <cstdint>

// Resets and fills CombatSetup, builds the enemy force and the side names. Returns the low byte of
// the code passed in, or 0 when a group encounter (44, 101) names a group without a leader; the
// record then stays as the template.
uint8_t SetupAttack(uint16_t attackCode, uint8_t country, uint8_t country2OrGroup);
// The tax, bribe or fee of an encounter: at least 1000 dollars.
int32_t MoneyAtStake(uint16_t attackCode, uint8_t country);
// The loot of a bank robbery or the fee of an elimination in the current country.
int32_t BankMoney();
// The agency slot of the cargo plane with the largest capacity (the first on ties); 0 for none.
uint8_t FindMainCargoPlane();
// Fills Sides from the other fields of CombatSetup.
void SetupSideNames();

// The map's negotiations are refused in a country that counts the agency an ally already.
bool NegotiationsRefused(uint8_t country);
// The map's coup is refused in a country where the agency keeps a Base already.
bool CoupRefused(uint8_t country);
