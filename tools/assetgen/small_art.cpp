/*
 * Fills the unit tables first, since the picture names come from them, then runs three writers on
 * one folder.
 */
#include "small_art.h"

#include "model/unit_classes.h"
#include "model/units.h"
#include "station_pictures.h"
#include "strips.h"
#include "unit_pictures.h"

namespace assetgen {

void WriteSmallArt(OutputFolder& out) {
    InitUnitClasses();
    InitUnitCatalogue();
    WriteStrips(out);
    WriteUnitPictures(out);
    WriteStationPictures(out);
}

}  // namespace assetgen
