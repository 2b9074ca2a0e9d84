// Random catalogue units that a country can field: enemy persons and equipment, the forces of
// mission groups, the units a coup brings and the document an espionage steals.
#pragma once

#include <cstdint>

// A catalogue unit of the class and sub-type that the country can field; 0 when the catalogue
// holds no unit of that type at all.
uint16_t PickUnitForCountry(uint8_t unitClass, uint8_t subType, uint8_t country);
// Whether a country belongs to a location code.
bool CountryInGroup(uint8_t country, uint8_t code);
// A random free catalogue unit of the class with either sub-type; 0 when there is none.
uint16_t PickUnitTypeOfClass(uint8_t unitClass, uint8_t subType1, uint8_t subType2);
