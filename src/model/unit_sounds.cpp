#include "model/unit_sounds.h"

#include "model/units.h"
#include "platform_base/paths.h"

namespace {
// The effect of a unit type code (class x 10 + sub-type); codes without one give "".
std::string_view TypeSoundFile(uint8_t typeCode) {
    switch (typeCode) {
        case 21:
            return "1_rafal.WAV";
        case 22:
            return "1_art20.WAV";
        case 23:
        case 24:
            return "1_art26.WAV";
        case 25:
            return "1_art25.WAV";
        case 26:
            return "1_art30.WAV";
        case 31:
        case 32:
        case 33:
            return "1_jet.WAV";
        case 34:
            return "1_MGun4.WAV";
        case 35:
        case 36:
            return "1_jetF.WAV";
        case 37:
            return "1_jetB.WAV";
        case 41:
        case 42:
            return "1_kiss.WAV";
        case 43:
            return "1_LAW.WAV";
        case 51:
        case 52:
            return "1_crimi.WAV";
        case 53:
            return "1_Mgun3.WAV";
        case 54:
        case 55:
            return "1_Mgun1.WAV";
        case 56:
            return "1_Mgun2.WAV";
        case 57:
            return "1_agent.WAV";
        case 58:
        case 59:
            return "1_art05.WAV";
        default:
            return {};
    }
}
}  // namespace

std::string_view UnitSoundFile(uint16_t soundCode) {
    if (soundCode == ClickSoundCode) return "1CLICK.wav";
    // Codes above the click, and ids past the catalogue's end, name no unit and have no sound.
    if (soundCode > UnitCatalogueCapacity) return {};
    return TypeSoundFile(UnitTypeCode(UnitCatalogue[soundCode]));
}

std::string UnitSoundPath(uint16_t soundCode) {
    return platform::AppFolder() + "\\EFF\\" + std::string(UnitSoundFile(soundCode));
}
