/*
 * Draws a picture for each unit of the catalogue and stores it as JPEG data in a .bin file.
 * WriteUnitPictures settles the folder spellings first, then walks the catalogue by id.
 * DrawUnitPicture sends the boss characters to PaintBoss, with its fixed table of looks, and takes
 * the others through ShapeOf, LookOf and Paint. Their variety comes from the scrambled id, whose
 * bits choose colours, tilt, zoom and position, so a unit looks the same on every run. Changing a
 * shift, a palette's length or the scrambling changes existing pictures.
 */
#include "unit_pictures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

#include "painter.h"
#include "platform/fonts.h"
#include "platform/picture_io.h"
#include "silhouettes.h"

namespace assetgen {

using platform::TColor;

namespace {

constexpr int JpegQuality = 90;

// A well-mixed number from a unit id, so neighbouring units look different.
uint32_t Scramble(uint32_t x) {
    // Without this addition an id of 0 would stay 0 through all the steps. The sums rely on
    // unsigned wrap-around, and as each step can be undone, two different ids never give the same
    // number.
    x += 0x9E3779B9u;
    x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
    x = (x ^ (x >> 13)) * 0xC2B2AE35u;
    return x ^ (x >> 16);
}

// The value in 0..1 of a few bits of the scrambled id.
double Unit(uint32_t bits, int shift) { return ((bits >> shift) & 0xFF) / 255.0; }

// Picks only the outline; the colours follow from the unit's class in LookOf. Several codes share
// a shape, such as 12 and 18, and an unknown code gets papers, so each unit has something to show.
Shape ShapeOf(uint8_t typeCode) {
    switch (typeCode) {
        case 11:
            return Shape::Pistol;
        case 12:
        case 18:
            return Shape::Rifle;
        case 13:
            return Shape::SniperRifle;
        case 14:
        case 15:
            return Shape::AssaultRifle;
        case 16:
            return Shape::MachineGun;
        case 21:
            return Shape::SamLauncher;
        case 17:
        case 22:
        case 23:
            return Shape::Howitzer;
        case 24:
            return Shape::WheeledCarrier;
        case 25:
            return Shape::TrackedCarrier;
        case 26:
            return Shape::Tank;
        case 31:
            return Shape::Helicopter;
        case 32:
            return Shape::CargoPlane;
        case 34:
            return Shape::AttackHelicopter;
        case 33:
        case 35:
            return Shape::Fighter;
        case 36:
            return Shape::Attacker;
        case 37:
            return Shape::Bomber;
        case 41:
        case 42:
            return Shape::Secretary;
        case 43:
            return Shape::Lawyer;
        case 44:
            return Shape::Politician;
        case 51:
            return Shape::Bodyguard;
        case 52:
            return Shape::Criminal;
        case 53:
            return Shape::Police;
        case 54:
            return Shape::SpecialPolice;
        case 55:
            return Shape::Soldier;
        case 56:
            return Shape::SpecialSoldier;
        case 57:
            return Shape::Agent;
        case 58:
            return Shape::GangCar;
        case 59:
            return Shape::PoliceCar;
        case 61:
            return Shape::BioDrum;
        case 62:
            return Shape::ChemicalDrum;
        case 63:
            return Shape::NuclearBomb;
        case 71:
            return Shape::Chip;
        case 72:
            return Shape::SecretFolder;
        case 75:
            return Shape::Rocket;
        case 76:
            return Shape::Atom;
        default:
            return Shape::Papers;
    }
}

// The background gradient of each class (top, bottom); class 0 is the stand-in's grey.
struct ClassColours {
    TColor top, bottom;
};
// Indexed by the unit's class. Paint falls back on entry 0 for a class beyond the table.
constexpr std::array<ClassColours, 8> ClassBackground = {{
    {{180, 180, 180}, {110, 110, 110}},
    {{184, 166, 134}, {96, 84, 64}},    // small arms: warm sand
    {{158, 168, 114}, {66, 76, 44}},    // army: olive
    {{170, 206, 238}, {66, 108, 168}},  // air force: sky
    {{226, 182, 196}, {132, 72, 96}},   // women and lawyers: rose
    {{164, 174, 188}, {62, 68, 84}},    // mercenaries: steel
    {{238, 204, 112}, {142, 98, 36}},   // weapons of mass destruction: amber
    {{228, 216, 182}, {150, 128, 94}},  // documents: parchment
}};

template <size_t N>
TColor From(const std::array<TColor, N>& palette, uint32_t bits, int shift) {
    // The palette's length decides how many bits count: at shift 20 a palette of 4 looks at bits
    // 20 and 21 alone, while one of 5 depends on all the bits from 20 up. Different shifts keep
    // choices such as body and accent from moving in step.
    return palette[(bits >> shift) % N];
}

constexpr std::array<TColor, 5> Skins = {
    {{240, 204, 172}, {226, 182, 142}, {200, 152, 112}, {160, 112, 78}, {112, 78, 54}}};
constexpr std::array<TColor, 6> Hairs = {
    {{34, 28, 24}, {74, 52, 36}, {124, 82, 42}, {210, 178, 104}, {156, 62, 32}, {120, 120, 120}}};

// Skin and hair are chosen for each unit, even where the shape shows neither. The class then
// decides the other colours, and for some classes the shape refines them.
Look LookOf(Shape shape, uint8_t unitClass, uint32_t bits) {
    Look l;
    // The whole scrambled id travels on in the variant: DrawShape gets it with the look, and Paint
    // reads it back for the background and placing.
    l.variant = bits;
    l.skin = From(Skins, bits, 9);
    l.hair = From(Hairs, bits, 12);
    // Runs from 0 to 0.3 and is used only by classes 6 and 7, as a measure of how far a colour
    // drifts.
    const double t = Unit(bits, 16) * 0.3;
    switch (unitClass) {
        case 1: {
            constexpr std::array<TColor, 4> metal = {{{74, 78, 86}, {52, 54, 58}, {96, 92, 86}, {70, 74, 66}}};
            l.body = From(metal, bits, 20);
            l.dark = TColor{28, 28, 30};
            l.light = TColor{180, 186, 192};
            l.accent = TColor{150, 40, 30};
            break;
        }
        case 2: {
            constexpr std::array<TColor, 5> paint = {
                {{98, 110, 66}, {152, 138, 96}, {112, 114, 104}, {84, 98, 70}, {126, 120, 78}}};
            l.body = From(paint, bits, 20);
            l.dark = TColor{36, 38, 30};
            l.light = TColor{196, 206, 170};
            l.accent = TColor{200, 60, 40};
            break;
        }
        case 3: {
            constexpr std::array<TColor, 5> paint = {
                {{152, 160, 168}, {122, 132, 142}, {176, 174, 164}, {104, 116, 98}, {136, 142, 160}}};
            l.body = From(paint, bits, 20);
            l.dark = TColor{44, 48, 56};
            l.light = TColor{150, 210, 240};
            l.accent = From(std::array<TColor, 3>{{{200, 40, 40}, {40, 70, 180}, {240, 200, 40}}}, bits, 24);
            break;
        }
        case 6:
            // The colour tells the two drums apart, so it is tied to the shape and not to the id.
            // Any other shape of this class gets the grey-green.
            l.body = shape == Shape::BioDrum        ? TColor{232, 190, 40}
                     : shape == Shape::ChemicalDrum ? TColor{84, 142, 64}
                                                    : TColor{120, 126, 110};
            // At most 0.15 of the brown is mixed in, so units differ a little while a yellow drum
            // stays yellow and a green one green.
            l.body = Mix(l.body, TColor{180, 120, 60}, t * 0.5);
            l.dark = TColor{40, 36, 30};
            l.light = TColor{244, 226, 80};
            l.accent = TColor{30, 30, 30};
            if (shape == Shape::NuclearBomb) l.accent = TColor{240, 200, 30};
            break;
        case 7:
            l.body = shape == Shape::Chip           ? TColor{44, 48, 56}
                     : shape == Shape::SecretFolder ? TColor{214, 178, 108}
                                                    : TColor{90, 100, 120};
            // Here the drift is stretched to 0..0.9, so atoms range from blue almost all the way
            // to green.
            if (shape == Shape::Atom) l.body = Mix(TColor{60, 150, 220}, TColor{40, 180, 120}, t * 3);
            l.dark = shape == Shape::Atom ? TColor{30, 60, 100} : TColor{60, 52, 40};
            l.light = shape == Shape::Chip ? TColor{210, 182, 90} : TColor{250, 248, 240};
            // Only papers take their accent from the id. The other shapes get the fixed red, which
            // the atom replaces below.
            l.accent = shape == Shape::Papers
                           ? From(std::array<TColor, 3>{{{190, 40, 40}, {40, 90, 170}, {40, 140, 80}}}, bits, 22)
                           : TColor{184, 32, 32};
            if (shape == Shape::Atom) l.accent = TColor{240, 80, 50};
            break;
        // Takes classes 4 and 5 and any class without a case of its own.
        default: {
            // People and their cars: clothes by trade.
            l.dark = TColor{34, 34, 40};
            l.light = TColor{200, 220, 236};
            constexpr std::array<TColor, 6> bright = {
                {{200, 60, 80}, {60, 110, 190}, {230, 230, 236}, {40, 150, 140}, {220, 150, 60}, {160, 70, 150}}};
            constexpr std::array<TColor, 5> suits = {
                {{40, 44, 60}, {70, 70, 76}, {90, 70, 56}, {30, 34, 40}, {56, 66, 90}}};
            constexpr std::array<TColor, 5> ties = {
                {{170, 30, 40}, {40, 70, 150}, {190, 150, 40}, {40, 110, 70}, {120, 40, 90}}};
            // A starting value: lawyers, politicians, special police, agents and the shapes of the
            // inner default keep this tie colour, and the other cases overwrite it.
            l.accent = From(ties, bits, 24);
            switch (shape) {
                case Shape::Secretary:
                    l.body = From(bright, bits, 20);
                    l.accent = TColor{240, 230, 200};
                    break;
                case Shape::Lawyer:
                case Shape::Politician:
                    l.body = From(suits, bits, 20);
                    break;
                case Shape::Criminal:
                    l.body = From(std::array<TColor, 4>{{{70, 50, 40}, {40, 40, 44}, {90, 96, 110}, {110, 40, 30}}},
                                  bits, 20);
                    l.accent = From(std::array<TColor, 3>{{{170, 40, 40}, {40, 40, 140}, {30, 30, 30}}}, bits, 24);
                    break;
                case Shape::Police:
                    // The uniform is the same for all police, so two of them differ only by skin,
                    // hair, variant and background.
                    l.body = TColor{50, 70, 130};
                    l.accent = TColor{220, 190, 70};
                    break;
                case Shape::SpecialPolice:
                    l.body = TColor{40, 46, 70};
                    break;
                case Shape::Soldier:
                case Shape::SpecialSoldier:
                    l.body = From(std::array<TColor, 3>{{{96, 108, 66}, {150, 136, 100}, {80, 90, 80}}}, bits, 20);
                    l.accent = From(std::array<TColor, 3>{{{150, 30, 40}, {40, 80, 50}, {40, 40, 44}}}, bits, 24);
                    break;
                case Shape::Agent:
                    l.body = From(std::array<TColor, 3>{{{150, 126, 90}, {70, 72, 78}, {48, 52, 62}}}, bits, 20);
                    l.dark = TColor{44, 40, 38};
                    break;
                case Shape::GangCar:
                    l.body = From(std::array<TColor, 4>{{{30, 30, 34}, {96, 24, 24}, {40, 44, 74}, {120, 120, 124}}},
                                  bits, 20);
                    l.light = TColor{60, 70, 80};
                    l.accent = TColor{190, 160, 60};
                    break;
                case Shape::PoliceCar:
                    l.body = TColor{236, 236, 240};
                    l.accent = TColor{40, 70, 170};
                    break;
                // Shapes not named above, such as the bodyguard, wear one of the suits.
                default:
                    l.body = From(suits, bits, 20);
                    break;
            }
            break;
        }
    }
    return l;
}

// Paints one picture: the class's gradient turned a little, then the shape turned and placed by the bits.
platform::Surface Paint(Shape shape, const Look& look, uint8_t unitClass, int size, double tilt) {
    // Needs the full 32-bit scrambled id. With a small number the high shifts yield zero: below 2
    // to the 26th the tint would always be the first one.
    const uint32_t bits = look.variant;
    Painter p(size, size);
    // The check keeps a class above 7 from reading past the table and gives it the grey of class
    // 0.
    const ClassColours& c = ClassBackground[unitClass < ClassBackground.size() ? unitClass : 0];
    const TColor tint =
        From(std::array<TColor, 4>{{{255, 230, 200}, {200, 220, 255}, {220, 255, 220}, {255, 255, 255}}}, bits, 26);
    // The tint makes up a fifth of the top colour and a tenth of the bottom one, so the class can
    // still be told by its hue. The angle runs from 60 to 120, up to 30 degrees either side of 90.
    p.Gradient(Mix(c.top, tint, 0.2), Mix(c.bottom, tint, 0.1), 60 + Unit(bits, 3) * 60);
    // A soft spot of light behind the subject.
    p.Ellipse({size * 0.5, size * 0.45}, size * 0.34, size * 0.3, Mix(c.top, TColor{255, 255, 255}, 0.18));
    // Scales the 100-unit design square to the picture: 0.5 for a 50 pixel one.
    const double s = size / 100.0;
    // People stay upright at full size and shift only sideways, by at most 2 design units, so the
    // tilt passed in has no effect on them.
    if (IsPerson(shape)) {
        p.SetTransform({50, 50}, 0, s, false, {(size - 100) / 2.0 + (Unit(bits, 5) - 0.5) * 4 * s, (size - 100) / 2.0});
    } else {
        // Objects are drawn at 0.86 to 0.98 of full size, which leaves a margin for the tilt and
        // for a shift of up to 2 design units each way.
        const double zoom = s * (0.86 + Unit(bits, 7) * 0.12);
        p.SetTransform(
            {50, 50}, tilt, zoom, false,
            {(size - 100) / 2.0 + (Unit(bits, 1) - 0.5) * 4 * s, (size - 100) / 2.0 + (Unit(bits, 11) - 0.5) * 4 * s});
    }
    DrawShape(p, shape, look);
    platform::Surface out = p.Result();
    // The card's transparent colour must never appear in a picture.
    AvoidColour(out, platform::clPurple);
    return out;
}

// The random part r lies in -0.5..0.5. Planes therefore tilt between -50 and -10 degrees and are
// never level, guns up to 12 degrees either way, helicopters 8, flat items 10 and the rest 3.
// Paint ignores the result for people.
double TiltOf(Shape shape, uint32_t bits) {
    const double r = Unit(bits, 14) - 0.5;
    switch (shape) {
        case Shape::Fighter:
        case Shape::Attacker:
        case Shape::Bomber:
        case Shape::CargoPlane:
            return -30 + r * 40;
        case Shape::Pistol:
        case Shape::Rifle:
        case Shape::SniperRifle:
        case Shape::AssaultRifle:
        case Shape::MachineGun:
            return r * 24;
        case Shape::Helicopter:
        case Shape::AttackHelicopter:
            return r * 16;
        case Shape::Chip:
        case Shape::SecretFolder:
        case Shape::Papers:
            return r * 20;
        default:
            return r * 6;
    }
}

// The boss characters' own faces: fixed looks and backgrounds, so no two portraits are alike.
struct BossLook {
    // These colours replace the ones LookOf picks; the dark and light tones have no field here and
    // stay as LookOf sets them.
    TColor skin, hair, clothes, accent, background;
    uint32_t variant;
};
// Indexed by unit id, with an empty entry 0 so that id 1 finds the first boss. The shape is not
// stored here but comes from the unit's type code, so the trades named beside the rows hold only
// as long as the catalogue agrees.
constexpr std::array<BossLook, 14> Bosses = {{
    {},
    {{226, 182, 142}, {40, 32, 28}, {40, 46, 70}, {220, 190, 70}, {120, 140, 170}, 0x00},    // 1 lieutenant
    {{240, 204, 172}, {210, 170, 90}, {50, 50, 60}, {150, 40, 60}, {190, 150, 170}, 0x80},   // 2 lawyer, fair
    {{200, 152, 112}, {30, 26, 22}, {130, 110, 80}, {140, 30, 30}, {160, 140, 110}, 0x28},   // 3 agent, coat
    {{240, 204, 172}, {130, 130, 130}, {60, 62, 70}, {40, 60, 140}, {110, 120, 150}, 0x48},  // 4 agent, bare head, grey
                                                                                             // hair
    {{160, 112, 78}, {30, 26, 22}, {110, 40, 30}, {170, 40, 40}, {150, 110, 90}, 0x20},      // 5 criminal, bandana
    {{200, 152, 112}, {30, 26, 22}, {96, 108, 66}, {150, 30, 40}, {120, 130, 90}, 0x20},     // 6 commando, beret
    {{240, 204, 172}, {150, 60, 30}, {200, 60, 80}, {240, 230, 200}, {220, 160, 170}, 0x20},  // 7 secretary, red hair
    {{226, 182, 142}, {74, 52, 36}, {48, 52, 62}, {40, 40, 40}, {90, 100, 120}, 0x00},        // 8 agent, dark hat
    {{112, 78, 54}, {34, 28, 24}, {150, 136, 100}, {40, 80, 50}, {170, 150, 110}, 0x00},      // 9 soldier
    {{240, 204, 172}, {210, 178, 104}, {70, 72, 78}, {190, 150, 40}, {130, 150, 130}, 0x20},  // 10 agent, shades
    {{226, 182, 142}, {34, 28, 24}, {60, 110, 190}, {240, 230, 200}, {150, 170, 210}, 0x10},  // 11 secretary, bun
    {{160, 112, 78}, {120, 120, 120}, {150, 126, 90}, {120, 40, 90}, {170, 130, 120}, 0x68},  // 12 agent, bare head,
                                                                                              // shades
    {{240, 204, 172}, {34, 28, 24}, {30, 34, 40}, {190, 150, 40}, {140, 120, 150}, 0xA0},     // 13 lawyer, dark hair,
                                                                                              // glasses
}};

// The id is used as an index without a check, so it must lie in 1..13; DrawUnitPicture sees to
// that before calling.
platform::Surface PaintBoss(const TUnitRecord& unit) {
    const BossLook& b = Bosses[unit.Id];
    const Shape shape = ShapeOf(UnitTypeCode(unit));
    // LookOf supplies the dark and light tones for the class, and the lines below overwrite
    // everything else it chose, the variant included.
    Look l = LookOf(shape, unit.Class, Scramble(unit.Id));
    l.skin = b.skin;
    l.hair = b.hair;
    l.body = b.clothes;
    l.accent = b.accent;
    l.variant = b.variant;
    Painter p(BossPictureSize, BossPictureSize);
    // The gradient turns 3 degrees per id, from 73 for boss 1 to 109 for boss 13, so neighbouring
    // portraits differ in their lighting too.
    p.Gradient(Shade(b.background, 1.25), Shade(b.background, 0.6), 70 + unit.Id * 3);
    // No transform is set, so one design unit is one pixel here. This ellipse and the shape are
    // laid out for a picture of 100 pixels; another BossPictureSize would need a scale.
    p.Ellipse({50, 44}, 36, 32, Shade(b.background, 1.4));
    DrawShape(p, shape, l);
    platform::Surface out = p.Result();
    AvoidColour(out, platform::clPurple);
    return out;
}

// Folder spellings by their lower-case form: the spelling most units use, the first seen on a tie.
std::map<std::string, std::string> FolderSpellings() {
    // Counts how many units use each spelling, grouped under the folder's lower-case form.
    std::map<std::string, std::map<std::string, int>> counts;
    std::map<std::string, std::string> first;
    for (const TUnitRecord& unit : UnitCatalogue) {
        // Slot 0 is no unit: its Id field serves WriteUnitPictures as the upper limit of the ids.
        // Records with id 0 are unused slots.
        if (unit.Id == 0 || &unit == &UnitCatalogue[0]) continue;
        const std::string folder(unit.PictureFolder.view());
        std::string lower = folder;
        // The cast matters because tolower is undefined for negative values, which a plain char
        // above 127 can be.
        for (char& ch : lower) ch = char(std::tolower(uint8_t(ch)));
        ++counts[lower][folder];
        // Does nothing if the key is already there, so the spelling met first in the catalogue
        // stays.
        first.emplace(lower, folder);
    }
    std::map<std::string, std::string> chosen;
    for (const auto& [lower, spellings] : counts) {
        std::string best = first[lower];
        for (const auto& [spelling, n] : spellings)
            if (n > spellings.at(best)) best = spelling;
        chosen[lower] = best;
    }
    return chosen;
}

}  // namespace

// The result's size depends on the unit: boss characters come in BossPictureSize, all others in
// UnitPictureSize.
platform::Surface DrawUnitPicture(const TUnitRecord& unit) {
    // Two upper limits apply: the table's size guards the lookup in PaintBoss, and CharacterCount
    // keeps ordinary units from getting a boss's face.
    if (unit.Id >= 1 && unit.Id < Bosses.size() && unit.Id <= CharacterCount) return PaintBoss(unit);
    const Shape shape = ShapeOf(UnitTypeCode(unit));
    // One scrambled number feeds both the look and the tilt, and Paint gets it again through the
    // look's variant.
    const uint32_t bits = Scramble(unit.Id);
    return Paint(shape, LookOf(shape, unit.Class, bits), unit.Class, UnitPictureSize, TiltOf(shape, bits));
}

// Laid out directly in pixels for a 50 x 50 picture and mirrored about x = 25: the shoulders run
// from 4 to 46.
platform::Surface DrawBlankPicture() {
    Painter p(UnitPictureSize, UnitPictureSize);
    p.Gradient(TColor{150, 150, 156}, TColor{86, 86, 92});
    // A figure in outline only, symmetric so that a mirrored card shows the same.
    const TColor figure{196, 196, 202};
    p.Ellipse({25, 18}, 10, 11.5, figure);
    p.Poly({{4, 50}, {7, 39}, {16, 32.5}, {34, 32.5}, {43, 39}, {46, 50}}, figure);
    platform::TFont font;
    font.Name = "Arial";
    font.PixelHeight = 18;
    font.Style = platform::fsBold;
    font.Color = TColor{104, 104, 112};
    // The glyph's measured width is halved to centre it on the head at x = 25, whichever font is
    // really used.
    p.Text(25 - p.TextWidth("?", font) / 2.0, 8, "?", font);
    platform::Surface out = p.Result();
    AvoidColour(out, platform::clPurple);
    return out;
}

namespace {
// Builds the path with the folder's agreed spelling, so units that write one folder in different
// cases end up in a single folder. A folder missing from the map keeps the unit's own spelling,
// and an empty one adds no second slash.
std::string PictureFileIn(const TUnitRecord& unit, const std::map<std::string, std::string>& spellings) {
    std::string lower(unit.PictureFolder.view());
    for (char& ch : lower) ch = char(std::tolower(uint8_t(ch)));
    const auto found = spellings.find(lower);
    const std::string folder = found != spellings.end() ? found->second : std::string(unit.PictureFolder.view());
    return "QLR/ROB/" + (folder.empty() ? "" : folder + "/") + std::string(unit.PictureFile.view()) + ".bin";
}
}  // namespace

// Both the unit pictures and the blank pass through here, so they share one format and quality.
std::vector<uint8_t> EncodeUnitPicture(const platform::Surface& picture) {
    return platform::EncodeJpeg(picture, JpegQuality);
}

void WriteUnitPictures(OutputFolder& out) {
    // Must be complete before the loop, since the choice for a folder depends on all the units
    // that name it.
    const std::map<std::string, std::string> spellings = FolderSpellings();
    std::set<std::string> written;
    // Slot 0's Id gives the last id in use, and the capacity check keeps the index within the
    // array if that number is too large.
    for (int id = 1; id <= UnitCatalogue[0].Id && id <= UnitCatalogueCapacity; ++id) {
        const TUnitRecord& unit = UnitCatalogue[size_t(id)];
        if (unit.Id == 0 || unit.PictureFile.view().empty()) continue;
        std::string file = PictureFileIn(unit, spellings);
        // Compared in lower case, so two names that differ only in case count as the same file.
        // The file itself is written in the spelling built above.
        std::string key = file;
        for (char& ch : key) ch = char(std::tolower(uint8_t(ch)));
        // Units that share a file show the picture of the first of them.
        if (!written.insert(key).second) continue;
        // Reached only for the first unit of each file, so units sharing a picture cost no drawing
        // or encoding.
        out.Write(file, EncodeUnitPicture(DrawUnitPicture(unit)));
    }
    // The blank belongs to no catalogue unit, so the loop cannot produce it and it is written on
    // its own.
    out.Write("QLR/ROB/BLANK.bin", EncodeUnitPicture(DrawBlankPicture()));
}

}  // namespace assetgen
