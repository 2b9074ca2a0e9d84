#include "model/unit_derivation.h"

uint8_t MarketCountryCount = 5;
