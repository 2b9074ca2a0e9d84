// The unit a drawing or screen test shows for a kind of unit.
#pragma once

#include <cstdint>

#include "model/units.h"

// The first catalogue unit of a UnitTypeCode; 0 when there is none.
inline uint16_t FirstUnitOfType(int typeCode) {
    for (int id = 1; id <= HighestUnitId; ++id)
        if (UnitCatalogue[size_t(id)].Id != 0 && UnitTypeCode(UnitCatalogue[size_t(id)]) == typeCode)
            return uint16_t(id);
    return 0;
}
