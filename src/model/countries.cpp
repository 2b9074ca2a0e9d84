#include "model/countries.h"

std::array<TCountry, CountryCapacity + 1> Countries;
std::array<TCountryGroup, CountryGroupCapacity + 1> CountryGroups;
