// The shapes the unit pictures and the class symbols are made of: weapons, vehicles, aircraft, people
// and things, each drawn facing right into a 100 x 100 design square that the caller places.
#pragma once

#include <cstdint>

#include "painter.h"

namespace assetgen {

enum class Shape : uint8_t {
    Pistol,
    Rifle,
    SniperRifle,
    AssaultRifle,
    MachineGun,
    SamLauncher,
    Howitzer,
    WheeledCarrier,
    TrackedCarrier,
    Tank,
    CargoPlane,
    Helicopter,
    AttackHelicopter,
    Fighter,
    Attacker,
    Bomber,
    Secretary,
    Lawyer,
    Politician,
    Bodyguard,
    Criminal,
    Police,
    SpecialPolice,
    Soldier,
    SpecialSoldier,
    Agent,
    GangCar,
    PoliceCar,
    BioDrum,
    ChemicalDrum,
    NuclearBomb,
    Chip,
    SecretFolder,
    Papers,
    Rocket,
    Atom,
};

// The colours one drawing uses, and the small choices that make two units of one shape differ.
struct Look {
    platform::TColor body;    // the main colour: paint, clothes, casing
    platform::TColor dark;    // shadows, tyres, outlines
    platform::TColor light;   // highlights, windows
    platform::TColor accent;  // markings, ties, lights, seals
    platform::TColor skin{224, 180, 140};
    platform::TColor hair{70, 50, 35};
    uint32_t variant = 0;  // picks details (hair style, glasses, number of missiles ...)
};

// Draws the shape into the design square (0..100 both ways) as the painter's transform places it.
void DrawShape(Painter& p, Shape shape, const Look& look);

// Whether the shape is a person drawn as a bust (head and shoulders).
bool IsPerson(Shape shape);

}  // namespace assetgen
