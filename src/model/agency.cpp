#include "model/agency.h"

std::array<TAgencyUnit, AgencyUnitTableSize + 1> AgencyUnits;
constexpr TAgencyUnit EmptyAgencyUnit{};

void ResetAgencyUnits() { AgencyUnits.fill(EmptyAgencyUnit); }
