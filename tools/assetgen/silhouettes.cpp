/*
 * Draws weapons, vehicles, aircraft, people and goods as stacked polygons, ellipses and lines, on
 * a grid of about 100 by 100 units with y growing downward. DrawShape picks the drawing function
 * for a shape and passes the shapes it has no case for to Person. Colours come from the Look, and
 * many functions also read bits of its variant number to choose details, so equal Looks give equal
 * drawings. Later strokes cover earlier ones, so the order of calls inside a function decides what
 * is seen and can't be shuffled freely.
 */
#include "silhouettes.h"

#include <cmath>
#include <vector>

namespace assetgen {

using platform::TColor;

namespace {

// Reads one yes-or-no choice from the variant. Variant 40 is binary 101000, so bits 3 and 5 are
// set and the others are clear.
bool Bit(const Look& l, int n) { return (l.variant >> n) & 1; }
// Gives a number from 0 to count - 1; count must be above zero, as it is the divisor. The shift
// drops the low bits but all higher ones still take part, so choices read from overlapping bits
// are linked. For variant 40, shift 3 and count 3, 40 >> 3 is 5 and 5 % 3 is 2.
int Pick(const Look& l, int shift, int count) { return int((l.variant >> shift) % uint32_t(count)); }

// ---- small arms (side view, muzzle to the right) ----

void Pistol(Painter& p, const Look& l) {
    p.Poly({{22, 34}, {82, 34}, {84, 38}, {82, 48}, {22, 48}}, l.body, l.dark, 1.5);              // slide
    p.Poly({{26, 47}, {46, 47}, {40, 84}, {22, 84}, {20, 80}}, Shade(l.body, 0.8), l.dark, 1.5);  // grip
    // Angles from 0 to 180 trace the lower half of the circle because y grows downward; 180 to 360
    // would be the upper half.
    p.Arc({52, 52}, 7, 0, 180, 2.5, l.dark);                                                      // trigger guard
    p.Line({50, 47}, {49, 55}, 2, l.dark);
    p.Box(76, 31, 80, 34, l.dark);  // front sight
    for (int i = 0; i < 3; ++i) p.Line({28 + i * 4.0, 37}, {28 + i * 4.0, 45}, 1, Shade(l.body, 0.7));
    // Bit 0 is set for odd variants. The box starts at x = 84, where the slide ends, so it extends
    // the muzzle.
    if (Bit(l, 0)) p.Box(84, 36, 94, 46, l.dark);  // a silencer on some
}

// The four guns share stock, receiver, barrel, grip and front sight, and kind adds the parts that
// tell them apart. Stock and grip use one colour: a darkened body tone for kinds 2 and 3, a
// brownish mix for 0 and 1.
void LongGun(Painter& p, const Look& l, int kind) {
    // kind: 0 rifle, 1 sniper rifle, 2 assault rifle, 3 machine gun
    const TColor wood = kind == 2 || kind == 3 ? Shade(l.body, 0.6) : Mix(l.body, TColor{140, 90, 50}, 0.7);
    p.Poly({{6, 50}, {34, 44}, {34, 58}, {10, 66}, {5, 62}}, wood, l.dark, 1.2);  // stock
    p.Poly({{32, 43}, {70, 43}, {70, 54}, {32, 56}}, l.body, l.dark, 1.2);        // receiver
    p.Line({70, 47}, {97, 47}, kind == 3 ? 4.5 : 3, l.dark);                      // barrel
    p.Poly({{42, 55}, {50, 55}, {46, 68}, {39, 68}}, wood, l.dark, 1);            // grip
    if (kind == 2) p.Poly({{54, 54}, {62, 54}, {66, 72}, {58, 74}}, l.dark);      // curved magazine
    if (kind == 1) {
        // The scope ends at y = 40 and the receiver begins at y = 43, so the two short posts below
        // bridge that gap.
        p.Box(40, 34, 64, 40, l.dark);  // scope
        p.Ellipse({64, 37}, 2.5, 4, l.light);
        p.Line({46, 40}, {46, 43}, 2, l.dark);
        p.Line({58, 40}, {58, 43}, 2, l.dark);
    }
    if (kind == 3) {
        p.Box(50, 54, 62, 64, Shade(l.body, 0.7), l.dark, 1);  // box magazine
        p.Line({84, 48}, {78, 66}, 2, l.dark);                 // bipod
        p.Line({84, 48}, {92, 66}, 2, l.dark);
        // Painted after the barrel and the bipod, so it covers the barrel between x = 72 and 86 as
        // well as the point where the legs join.
        p.Box(72, 44, 86, 50, Shade(l.body, 0.8));  // barrel jacket
    } else if (kind == 0 && Bit(l, 1)) {
        // Plain rifles show a straight magazine when bit 1 is set; otherwise they have none.
        p.Poly({{60, 54}, {66, 54}, {66, 66}, {60, 66}}, l.dark);
    }
    p.Line({90, 44}, {90, 47}, 1.5, l.dark);  // front sight
}

// ---- ground vehicles (side view, front to the right) ----

void Tracks(Painter& p, const Look& l, double left, double right, double top, double bottom, int wheels) {
    // Half the height serves as the length of the slanted ends, which meet in a point at
    // mid-height, and as the inset of the first and last wheel.
    const double r = (bottom - top) / 2;
    p.Poly(
        {{left + r, top}, {right - r, top}, {right, top + r}, {right - r, bottom}, {left + r, bottom}, {left, top + r}},
        Shade(l.dark, 1.1), l.dark, 1.5);
    for (int i = 0; i < wheels; ++i) {
        // Spreads the wheel centres evenly between the two insets. The tank passes 8, 90, 62, 82
        // and 6 wheels, so r is 10 and the centres run from 18 to 80 in steps of 12.4, just twice
        // the wheel radius of 6.2. At least two wheels are needed, since the divisor is wheels -
        // 1.
        const double x = left + r + (right - left - 2 * r) * i / double(wheels - 1);
        p.Ellipse({x, top + r}, r * 0.62, r * 0.62, Shade(l.body, 0.55), l.dark, 1);
        p.Ellipse({x, top + r}, r * 0.2, r * 0.2, Shade(l.body, 0.85));
    }
}

void Camouflage(Painter& p, const Look& l, double left, double top, double right, double bottom) {
    // Without bit 2 the vehicle keeps its plain body colour.
    if (!Bit(l, 2)) return;
    const TColor spot = Shade(l.body, 0.78);
    for (int i = 0; i < 4; ++i) {
        // Multiplying by 37 and taking the remainder scatters the spots without a random
        // generator: with an offset of 5 they sit at 5, 42, 79 and 16 percent of the width. The
        // row below does the same with 53. A centre may fall on the left or top edge and its
        // ellipse then spills over, so callers pass a box set in from the hull.
        const double x = left + (right - left) * ((i * 37 + Pick(l, 4, 13)) % 100) / 100.0;
        const double y = top + (bottom - top) * ((i * 53 + Pick(l, 8, 17)) % 100) / 100.0;
        p.Ellipse({x, y}, (right - left) * 0.09, (bottom - top) * 0.18, spot);
    }
}

void Tank(Painter& p, const Look& l) {
    // The tracks come first because the hull reaches down to y = 64 and has to cover their top
    // edge at 62.
    Tracks(p, l, 8, 90, 62, 82, 6);
    p.Poly({{6, 62}, {12, 52}, {84, 52}, {94, 60}, {90, 64}, {8, 64}}, l.body, l.dark, 1.5);
    p.Poly({{30, 52}, {34, 38}, {62, 36}, {70, 44}, {68, 52}}, Shade(l.body, 1.08), l.dark, 1.5);
    Camouflage(p, l, 14, 54, 84, 62);
    // Raises the muzzle by 0, 2 or 4 units while the breech stays in the turret, so the gun's
    // angle varies from tank to tank.
    const double lift = Pick(l, 0, 3) * 2.0;
    p.Line({66, 43}, {98, 42 - lift}, 4, l.dark);
    p.Box(40, 33, 48, 37, l.dark);                         // hatch
    if (Bit(l, 3)) p.Line({36, 36}, {30, 22}, 1, l.dark);  // aerial
}

void TrackedCarrier(Painter& p, const Look& l) {
    Tracks(p, l, 8, 88, 64, 82, 5);
    p.Poly({{8, 64}, {8, 44}, {60, 42}, {92, 58}, {90, 66}}, l.body, l.dark, 1.5);
    Camouflage(p, l, 14, 46, 70, 62);
    p.Box(38, 34, 54, 43, Shade(l.body, 1.1), l.dark, 1.2);
    // The gun starts inside the small turret, whose box spans x = 38 to 54, so no gap shows
    // between them.
    p.Line({52, 38}, {82, 36}, 2.5, l.dark);
    for (int i = 0; i < 3; ++i) p.Box(16 + i * 9.0, 48, 21 + i * 9.0, 52, l.dark);  // ports
}

void WheeledCarrier(Painter& p, const Look& l) {
    p.Poly({{8, 70}, {8, 46}, {64, 44}, {90, 56}, {92, 70}}, l.body, l.dark, 1.5);
    Camouflage(p, l, 12, 48, 70, 66);
    // An even variant gives three wheels at x = 20, 50 and 80; an odd one gives four at 20, 40, 60
    // and 80. The outer wheels stay in place either way.
    const int wheels = 3 + Pick(l, 0, 2);
    for (int i = 0; i < wheels; ++i) {
        const double x = 20 + 60.0 * i / (wheels - 1);
        p.Ellipse({x, 72}, 8, 8, Shade(l.dark, 1.1), l.dark, 1);
        p.Ellipse({x, 72}, 3, 3, Shade(l.body, 0.8));
    }
    p.Box(70, 50, 80, 55, l.light);  // vision slit
    // Bit 3 chooses between a closed turret with a gun and a thin gun on an open post.
    if (Bit(l, 3)) {
        p.Box(34, 36, 48, 45, Shade(l.body, 1.1), l.dark, 1.2);
        p.Line({46, 40}, {72, 38}, 2.2, l.dark);
    } else {
        p.Line({40, 44}, {40, 36}, 2, l.dark);
        p.Line({40, 38}, {58, 38}, 2, l.dark);
    }
}

void Howitzer(Painter& p, const Look& l) {
    p.Line({10, 80}, {50, 66}, 4, l.dark);                                  // trail
    p.Poly({{40, 48}, {50, 44}, {56, 70}, {46, 72}}, l.body, l.dark, 1.2);  // shield
    // The lift is 14, 19 or 24, which puts the muzzle at y = 41.8, 35.3 or 28.8.
    const double lift = 14 + Pick(l, 0, 3) * 5.0;
    p.Line({48, 60}, {96, 60 - lift * 1.3}, 5, l.dark);
    // The thick lower part must follow the thin barrel. Its rise of 0.6 over 22 units nearly
    // equals the barrel's 1.3 over 48, so the two stay in line at each lift; change one factor and
    // the other has to follow.
    p.Line({48, 60}, {70, 60 - lift * 0.6}, 8, l.body);
    // The wheel is painted late so that it hides where trail, shield and barrel come together.
    p.Ellipse({52, 72}, 12, 12, Shade(l.dark, 1.1), l.dark, 1.5);
    p.Ellipse({52, 72}, 4, 4, l.body);
}

void SamLauncher(Painter& p, const Look& l) {
    p.Box(8, 58, 92, 68, l.body, l.dark, 1.5);                                                     // chassis
    p.Poly({{72, 58}, {72, 40}, {86, 40}, {94, 50}, {94, 58}}, Shade(l.body, 1.08), l.dark, 1.5);  // cab
    p.Poly({{78, 44}, {85, 44}, {90, 51}, {78, 51}}, l.light);
    for (const double x : {20.0, 36.0, 80.0}) {
        p.Ellipse({x, 72}, 7, 7, Shade(l.dark, 1.1), l.dark, 1);
        p.Ellipse({x, 72}, 2.5, 2.5, Shade(l.body, 0.8));
    }
    // Two to four missiles are stacked upwards, 7 units apart. The fourth has y = 29 and its nose
    // reaches 12, still inside the drawing area.
    const int missiles = 2 + Pick(l, 0, 3);
    for (int i = 0; i < missiles; ++i) {
        const double y = 50 - i * 7.0;
        p.Line({16, y + 6}, {60, y - 14}, 4.5, l.light);
        p.Poly({{60, y - 16}, {66, y - 17}, {61, y - 12}}, l.accent);
        // The tail band drops 2.3 over 5 units, close to the missile's own slope of 20 over 44, so
        // it lies along the body.
        p.Line({17, y + 6}, {22, y + 3.7}, 5, l.accent);
    }
    // The prop runs from the chassis top up into the lowest missile, which passes x = 34 at about
    // y = 48.
    p.Line({30, 58}, {34, 46}, 3, l.dark);
}

void Car(Painter& p, const Look& l, bool police) {
    p.Poly({{6, 68}, {8, 56}, {26, 52}, {36, 40}, {66, 40}, {78, 52}, {94, 56}, {94, 68}}, l.body, l.dark, 1.5);
    p.Poly({{39, 44}, {51, 44}, {51, 52}, {32, 52}}, l.light);
    p.Poly({{55, 44}, {64, 44}, {72, 52}, {55, 52}}, l.light);
    for (const double x : {24.0, 76.0}) {
        p.Ellipse({x, 69}, 9, 9, Shade(l.dark, 1.1), l.dark, 1);
        p.Ellipse({x, 69}, 4, 4, Shade(l.light, 0.9));
    }
    p.Box(88, 58, 94, 62, TColor{250, 240, 170});  // headlamp
    // A police car gets two roof lamps, standing on the roof line at y = 40, and a broad stripe.
    // Other cars get a thin stripe when the variant is odd.
    if (police) {
        p.Box(46, 35, 52, 40, TColor{40, 90, 250});
        p.Box(52, 35, 58, 40, TColor{240, 40, 40});
        p.Box(10, 58, 90, 62, l.accent);  // stripe
    } else if (Bit(l, 0)) {
        p.Line({10, 60}, {88, 60}, 1.5, l.accent);
    }
}

// ---- aircraft ----

void Fighter(Painter& p, const Look& l, bool attacker) {
    // Seen from above, nose to the right.
    const double sweep = attacker ? 6 : 18;
    // A larger sweep moves the front of the wingtip back: x is 26.4 for a fighter and 28.8 for an
    // attacker. The two wings mirror each other about y = 50, so a change to one needs the same
    // change in the other.
    p.Poly({{50, 48}, {30 - sweep * 0.2, 12}, {22, 12}, {28, 48}}, Shade(l.body, 0.92), l.dark, 1.2);
    p.Poly({{50, 52}, {30 - sweep * 0.2, 88}, {22, 88}, {28, 52}}, Shade(l.body, 0.92), l.dark, 1.2);
    p.Poly({{14, 47}, {6, 34}, {2, 34}, {4, 47}}, l.body, l.dark, 1);
    p.Poly({{14, 53}, {6, 66}, {2, 66}, {4, 53}}, l.body, l.dark, 1);
    // The fuselage follows the wings and tailplanes because it hides their inner ends.
    p.Poly({{2, 46}, {70, 44}, {96, 50}, {70, 56}, {2, 54}}, l.body, l.dark, 1.2);
    p.Ellipse({70, 50}, 8, 3, l.light, l.dark, 0.8);  // canopy
    if (attacker) {
        // Four stores hang in mirrored pairs, 16 and 26 units from the centre line.
        for (const double y : {24.0, 34.0, 66.0, 76.0}) p.Ellipse({36, y}, 6, 2.2, l.dark);
    } else if (Bit(l, 0)) {
        p.Line({22, 14}, {34, 14}, 1.5, l.dark);  // wingtip missiles
        p.Line({22, 86}, {34, 86}, 1.5, l.dark);
    }
    p.Ellipse({26, 30}, 2, 2, l.accent);
    p.Ellipse({26, 70}, 2, 2, l.accent);
}

// Nothing here reads the variant, so two bombers differ by their colours alone.
void Bomber(Painter& p, const Look& l) {
    p.Poly({{56, 46}, {22, 6}, {14, 6}, {30, 46}}, Shade(l.body, 0.92), l.dark, 1.2);
    p.Poly({{56, 54}, {22, 94}, {14, 94}, {30, 54}}, Shade(l.body, 0.92), l.dark, 1.2);
    p.Poly({{2, 46}, {72, 44}, {96, 50}, {72, 56}, {2, 54}}, l.body, l.dark, 1.2);
    // The engines shift back with their distance from the centre line to follow the swept wing: at
    // y = 32 x is 31, and at y = 22 it is 26.
    for (const double y : {22.0, 32.0, 68.0, 78.0}) p.Ellipse({40 - std::abs(y - 50) * 0.5, y}, 5, 2, l.dark);
    p.Poly({{12, 47}, {4, 36}, {0, 36}, {2, 47}}, l.body, l.dark, 1);
    p.Poly({{12, 53}, {4, 64}, {0, 64}, {2, 53}}, l.body, l.dark, 1);
    p.Ellipse({82, 50}, 5, 2.5, l.light);
}

void CargoPlane(Painter& p, const Look& l) {
    p.Poly({{46, 46}, {42, 4}, {36, 4}, {34, 46}}, Shade(l.body, 0.92), l.dark, 1.2);
    p.Poly({{46, 54}, {42, 96}, {36, 96}, {34, 54}}, Shade(l.body, 0.92), l.dark, 1.2);
    p.Poly({{4, 44}, {82, 42}, {97, 50}, {82, 58}, {4, 56}}, l.body, l.dark, 1.2);
    p.Poly({{14, 46}, {6, 30}, {2, 30}, {4, 46}}, l.body, l.dark, 1);
    p.Poly({{14, 54}, {6, 70}, {2, 70}, {4, 54}}, l.body, l.dark, 1);
    // Odd variants have four engines. The loop places one mirrored pair per pass, at y = 36 and 64
    // and then at 22 and 78.
    const int engines = Bit(l, 0) ? 4 : 2;
    for (int i = 0; i < engines / 2; ++i) {
        const double d = 14 + i * 14.0;
        p.Ellipse({44, 50 - d}, 6, 2.6, l.dark);
        p.Ellipse({44, 50 + d}, 6, 2.6, l.dark);
    }
    p.Line({10, 50}, {80, 50}, 1.2, l.accent);
    p.Ellipse({88, 50}, 4, 2.5, l.light);
}

void Helicopter(Painter& p, const Look& l, bool attack) {
    // Side view, nose to the right.
    p.Line({8, 44}, {44, 50}, attack ? 4 : 5, l.body);                  // tail boom
    p.Poly({{4, 34}, {10, 34}, {12, 46}, {6, 46}}, l.body, l.dark, 1);  // tail fin
    p.Ellipse({8, 42}, 5, 5, Shade(l.light, 0.9), l.dark, 0.8);         // tail rotor
    if (attack) {
        // A slim gunship: two cockpits one behind the other, stub wings with rocket pods, a chin gun.
        p.Poly({{38, 48}, {54, 40}, {80, 44}, {97, 55}, {82, 60}, {42, 58}}, Shade(l.body, 0.85), l.dark, 1.5);
        const TColor glass = Mix(l.light, TColor{30, 50, 70}, 0.45);
        // Upper half-ellipses laid over the hull form the canopies. The front one is centred 4
        // units lower than the rear one, which gives the stepped profile.
        p.Poly(EllipsePoints({65, 44}, 7, 6, 12, 180, 360), glass, l.dark, 0.8);
        p.Poly(EllipsePoints({80, 48}, 8, 7, 12, 190, 360), glass, l.dark, 0.8);
        // The mast fills the space between the rotor line at y = 29 and the hull, so moving one of
        // them means adjusting the others.
        p.Box(54, 30, 60, 40, l.dark);
        p.Line({44, 61}, {68, 61}, 2.5, l.dark);
        p.Box(46, 62, 58, 68, l.dark);  // rocket pod
        p.Ellipse({58, 65}, 1.5, 3, l.accent);
        p.Line({60, 68}, {72, 68}, 2.2, l.accent);  // missile
        p.Line({84, 60}, {94, 66}, 2, l.dark);      // chin gun
        p.Line({14, 29}, {98, 29}, 2.2, l.dark);    // rotor blades
    } else {
        p.Poly({{36, 44}, {52, 34}, {78, 36}, {94, 52}, {84, 64}, {40, 62}}, l.body, l.dark, 1.5);
        p.Poly({{66, 40}, {80, 42}, {90, 52}, {72, 52}}, l.light, l.dark, 0.8);  // canopy
        p.Box(54, 28, 60, 36, l.dark);
        p.Line({14, 27}, {98, 27}, 2.2, l.dark);  // rotor blades
        p.Line({44, 70}, {84, 70}, 2, l.dark);    // skids
        p.Line({52, 62}, {50, 70}, 1.5, l.dark);
        p.Line({76, 62}, {78, 70}, 1.5, l.dark);
    }
}

// ---- people (head and shoulders) ----

void Shoulders(Painter& p, const Look&, TColor clothes) {
    // The clothes colour is a separate argument because the bodyguard's suit does not come from
    // the Look.
    p.Poly({{6, 100}, {12, 78}, {32, 68}, {68, 68}, {88, 78}, {94, 100}}, clothes, Shade(clothes, 0.6), 1.2);
}

// Spans from y = 54, under the chin, to y = 70, over the shoulder line at 68. It therefore belongs
// after Shoulders and before Face, whose lower edge at 58 covers its top.
void Neck(Painter& p, const Look& l) { p.Box(43, 54, 57, 70, Shade(l.skin, 0.9)); }

// Paints a complete bare head; hair, hats, helmets and masks are laid over it afterwards by the
// caller.
void Face(Painter& p, const Look& l, bool eyesHidden) {
    p.Ellipse({50, 40}, 15, 18, l.skin, Shade(l.skin, 0.7), 1);
    p.Ellipse({35.5, 42}, 2.5, 4, Shade(l.skin, 0.9));
    p.Ellipse({64.5, 42}, 2.5, 4, Shade(l.skin, 0.9));
    if (eyesHidden) {
        // One polygon makes both lenses: its lower edge rises to (50, 40) over the nose and leaves
        // a narrow bridge.
        p.Poly({{36, 36}, {64, 36}, {62, 43}, {53, 43}, {50, 40}, {47, 43}, {38, 43}}, TColor{20, 24, 30});
    } else {
        p.Ellipse({44, 39}, 1.8, 1.8, TColor{40, 34, 30});
        p.Ellipse({56, 39}, 1.8, 1.8, TColor{40, 34, 30});
        p.Line({41, 34}, {47, 34}, 1.2, Shade(l.hair, 0.9));
        p.Line({53, 34}, {59, 34}, 1.2, Shade(l.hair, 0.9));
    }
    p.Line({50, 41}, {49, 47}, 1.2, Shade(l.skin, 0.75));
    p.Line({45, 51}, {55, 51}, 1.4, Shade(l.skin, 0.6));
}

void ShortHair(Painter& p, const Look& l) {
    // Style 0 is a full half-ellipse, 1 an angular cut that comes down at the sides, and 2 a
    // shallower cap. The choice includes the higher bits that also select accessories: variant 32
    // gives style 1 and sets bit 5.
    const int style = Pick(l, 3, 3);
    if (style == 0)
        p.Poly(EllipsePoints({50, 36}, 16, 16, 20, 180, 360), l.hair);
    else if (style == 1)
        p.Poly({{34, 38}, {34, 28}, {42, 20}, {58, 20}, {66, 28}, {66, 38}, {60, 28}, {46, 29}}, l.hair);
    else
        p.Poly(EllipsePoints({50, 33}, 15, 11, 20, 180, 360), l.hair);
}

void SuitAndTie(Painter& p, const Look& l, TColor suit, TColor tie) {
    Shoulders(p, l, suit);
    // The white shirt goes on first, then the tie, and last the two lapel lines along the shirt's
    // slanted edges.
    p.Poly({{40, 68}, {60, 68}, {50, 92}}, TColor{240, 240, 236});
    p.Poly({{48, 70}, {52, 70}, {54, 88}, {50, 94}, {46, 88}}, tie);
    p.Line({40, 68}, {48, 90}, 1.5, Shade(suit, 0.6));
    p.Line({60, 68}, {52, 90}, 1.5, Shade(suit, 0.6));
}

// Builds each portrait from back to front: hair behind the head where there is any, clothes, neck,
// face, and then whatever covers the face or the top of the head.
void Person(Painter& p, Shape shape, const Look& l) {
    const TColor clothes = l.body;
    switch (shape) {
        case Shape::Secretary: {
            const int hairStyle = Pick(l, 3, 3);
            // Long hair has to come before the shoulders and face, or it would cover them. The
            // style with a bun leaves it out.
            if (hairStyle != 2) p.Poly({{30, 40}, {34, 22}, {50, 16}, {66, 22}, {70, 40}, {72, 72}, {28, 72}}, l.hair);
            Shoulders(p, l, clothes);
            p.Poly({{40, 68}, {60, 68}, {50, 82}}, l.skin);
            Neck(p, l);
            Face(p, l, false);
            if (hairStyle == 2) {
                // Running from 170 to 370 degrees carries the hair slightly below the ellipse's
                // centre at both temples.
                p.Poly(EllipsePoints({50, 34}, 17, 15, 20, 170, 370), l.hair);
                p.Ellipse({50, 18}, 8, 6, l.hair);  // bun
            } else {
                p.Poly(EllipsePoints({50, 36}, 17, 17, 20, 180, 360), l.hair);
            }
            // Laid over the plain mouth line that Face draws at the same height.
            p.Ellipse({50, 51}, 3.5, 1.6, TColor{200, 40, 70});         // lips
            if (Bit(l, 5)) p.Arc({50, 70}, 9, 20, 160, 1.4, l.accent);  // necklace
            break;
        }
        case Shape::Lawyer:
            // Bit 7 selects a complete portrait of its own, which ends with its own break. The
            // other lawyers go on to the politician's suit.
            if (Bit(l, 7)) {
                // A woman lawyer: long hair, a dark jacket over a light blouse.
                p.Poly({{30, 40}, {34, 22}, {50, 16}, {66, 22}, {70, 40}, {70, 66}, {30, 66}}, l.hair);
                Shoulders(p, l, clothes);
                p.Poly({{40, 68}, {60, 68}, {50, 90}}, TColor{236, 236, 240});
                Neck(p, l);
                Face(p, l, false);
                p.Poly(EllipsePoints({50, 35}, 17, 16, 20, 180, 360), l.hair);
                p.Ellipse({50, 51}, 3.2, 1.4, TColor{190, 60, 70});
                if (Bit(l, 5)) {
                    // Full circles centred on the two eye positions used in Face, so moving the
                    // eyes means moving the glasses too.
                    p.Arc({44, 39}, 4, 0, 360, 1, TColor{40, 40, 40});
                    p.Arc({56, 39}, 4, 0, 360, 1, TColor{40, 40, 40});
                }
                break;
            }
            // Lawyers without bit 7 share the suit, face and hair below; the later tests on shape
            // add glasses to the one and the lectern to the other.
            [[fallthrough]];
        case Shape::Politician:
            SuitAndTie(p, l, clothes, l.accent);
            Neck(p, l);
            // The neck box has just covered the top of the shirt, so the white collar is restored
            // over it.
            p.Poly({{40, 68}, {60, 68}, {50, 76}}, TColor{240, 240, 236});
            Face(p, l, false);
            ShortHair(p, l);
            if (shape == Shape::Lawyer && Bit(l, 5)) {
                p.Arc({44, 39}, 4, 0, 360, 1, TColor{40, 40, 40});  // glasses
                p.Arc({56, 39}, 4, 0, 360, 1, TColor{40, 40, 40});
            }
            if (shape == Shape::Politician) {
                // The lectern is painted after the suit and hides the chest from y = 84 down. The
                // microphone rises from its top edge.
                p.Box(20, 84, 80, 100, Shade(l.dark, 1.3), l.dark, 1.2);  // lectern
                p.Line({50, 84}, {58, 66}, 1.5, TColor{50, 50, 50});      // microphone
                p.Ellipse({58, 65}, 2.5, 2.5, TColor{50, 50, 50});
                p.Ellipse({36, 76}, 2.2, 2.2, l.light);  // lapel pin
            }
            break;
        case Shape::Bodyguard:
            // Fixed dark colours replace the Look's body and accent, so bodyguards vary in skin
            // and hair but not in dress.
            SuitAndTie(p, l, TColor{30, 32, 38}, TColor{20, 20, 24});
            Neck(p, l);
            Face(p, l, true);
            ShortHair(p, l);
            // The sweep passes 360 to give the right half of the circle, from (68, 46) to (68,
            // 54), just below the ear.
            p.Arc({68, 50}, 4, 270, 450, 1, TColor{220, 220, 220});  // earpiece cord
            break;
        case Shape::Agent:
            Shoulders(p, l, clothes);
            p.Poly({{30, 70}, {44, 68}, {50, 96}}, Shade(clothes, 1.15));  // coat collar
            p.Poly({{70, 70}, {56, 68}, {50, 96}}, Shade(clothes, 1.15));
            Neck(p, l);
            Face(p, l, Bit(l, 5));
            // Bit 6 settles the headgear independently of the dark glasses from bit 5, which gives
            // four combinations. Under the hat no hair is drawn, since brim and crown cover the
            // top of the head.
            if (Bit(l, 6)) {
                ShortHair(p, l);  // bare-headed, with a moustache
                p.Poly({{43, 48}, {57, 48}, {59, 51}, {50, 49.5}, {41, 51}}, l.hair);
            } else {
                p.Ellipse({50, 26}, 26, 5, Shade(l.dark, 1.2));  // hat brim
                p.Poly({{36, 26}, {38, 12}, {62, 12}, {64, 26}}, Shade(l.dark, 1.2));
                p.Box(36, 21, 64, 25, l.accent);
            }
            break;
        case Shape::Criminal:
            Shoulders(p, l, clothes);
            Neck(p, l);
            Face(p, l, false);
            if (Bit(l, 5)) {
                // The bandana covers the face from y = 44 down past the chin, including the mouth.
                p.Poly({{35, 44}, {65, 44}, {62, 56}, {50, 60}, {38, 56}}, l.accent);  // bandana
                p.Poly(EllipsePoints({50, 33}, 16, 12, 20, 180, 360), l.dark);         // cap
                p.Poly({{50, 30}, {74, 31}, {72, 34}, {50, 34}}, l.dark);
            } else {
                ShortHair(p, l);
                p.Line({38, 52}, {44, 56}, 2, Shade(l.skin, 0.7));  // scar and stubble
                p.Line({55, 28}, {60, 36}, 1, TColor{160, 60, 60});
                // The hat comes last, over the crown of the hair and the upper end of the scar.
                p.Ellipse({50, 26}, 24, 4.5, l.dark);
                p.Poly({{37, 26}, {39, 14}, {61, 14}, {63, 26}}, l.dark);
            }
            break;
        case Shape::Police:
            Shoulders(p, l, clothes);
            p.Poly({{42, 68}, {58, 68}, {50, 80}}, Shade(clothes, 1.3));
            p.Poly({{62, 76}, {70, 76}, {70, 84}, {66, 88}, {62, 84}}, l.accent);  // badge
            Neck(p, l);
            Face(p, l, false);
            // The cap covers the head above y = 28, so this portrait needs no hair.
            p.Poly({{32, 28}, {36, 16}, {64, 16}, {68, 28}}, Shade(clothes, 0.8));  // peaked cap
            p.Poly({{34, 28}, {66, 28}, {70, 32}, {30, 32}}, TColor{20, 20, 26});
            p.Ellipse({50, 22}, 3, 3, l.accent);
            break;
        case Shape::SpecialPolice:
            Shoulders(p, l, clothes);
            p.Box(30, 74, 70, 100, Shade(clothes, 0.8), Shade(clothes, 0.5), 1);  // vest
            Neck(p, l);
            Face(p, l, false);
            p.Poly(EllipsePoints({50, 36}, 19, 20, 24, 180, 360), Shade(clothes, 0.7), l.dark, 1);       // helmet
            // The visor begins where the helmet ends, at y = 36, and covers the eyes that Face has
            // drawn at 39.
            p.Poly({{33, 36}, {67, 36}, {66, 46}, {34, 46}}, Mix(l.light, TColor{120, 160, 200}, 0.5));  // visor
            break;
        case Shape::Soldier:
        case Shape::SpecialSoldier: {
            Shoulders(p, l, clothes);
            // Five spots alternate between y = 84 and 92. The variant shifts the whole row by 0 to
            // 4 units, so with a shift of 2 the first lies at x = 20.
            for (int i = 0; i < 5; ++i)
                p.Ellipse({18 + i * 16.0 + Pick(l, 6, 5), 84 + (i % 2) * 8.0}, 6, 3.5, Shade(clothes, 0.75));
            Neck(p, l);
            Face(p, l, false);
            if (shape == Shape::Soldier) {
                p.Poly(EllipsePoints({50, 34}, 20, 18, 24, 180, 360), Shade(clothes, 0.9), l.dark, 1);
                p.Box(30, 33, 70, 36, Shade(clothes, 0.7));
            } else if (Bit(l, 5)) {
                p.Poly({{32, 32}, {36, 20}, {58, 16}, {70, 24}, {66, 32}}, l.accent);  // beret
                p.Ellipse({38, 26}, 3, 3, TColor{230, 200, 80});
            } else {
                // The lower edge is notched: the mask covers the crown and both sides but leaves
                // the middle of the face open below y = 36.
                p.Poly({{34, 46}, {34, 26}, {42, 20}, {58, 20}, {66, 26}, {66, 46}, {58, 36}, {42, 36}},
                       TColor{40, 44, 40});                           // balaclava
                p.Line({66, 36}, {70, 56}, 1.5, TColor{30, 30, 30});  // headset
                p.Ellipse({67, 40}, 3, 4, TColor{30, 30, 30});
            }
            break;
        }
        default:
            break;
    }
}

// ---- things ----

void Drum(Painter& p, const Look& l, bool biological) {
    p.Box(26, 22, 74, 84, l.body, l.dark, 1.5);
    p.Ellipse({50, 84}, 24, 6, Shade(l.body, 0.8), l.dark, 1.5);
    // The same box again without an outline wipes out the upper half of the base ellipse, so just
    // its lower curve remains as the rounded bottom. The lid follows because it overlaps the box's
    // top edge.
    p.Box(26, 22, 74, 84, l.body);
    p.Ellipse({50, 22}, 24, 6, Shade(l.body, 1.15), l.dark, 1.5);
    p.Ellipse({60, 22}, 3, 1.5, l.dark);
    p.Line({26, 40}, {74, 40}, 2, Shade(l.body, 0.75));
    p.Line({26, 70}, {74, 70}, 2, Shade(l.body, 0.75));
    if (biological) {
        // Three linked rings round a small centre.
        for (int i = 0; i < 3; ++i) {
            // The ring centres sit 7 units from (50, 55) at -90, 30 and 150 degrees; the first is
            // at (50, 48).
            const double a = (-90 + i * 120) * 3.14159265 / 180;
            p.Arc({50 + 7 * std::cos(a), 55 + 7 * std::sin(a)}, 6, 0, 360, 2.5, l.accent);
        }
        p.Arc({50, 55}, 3, 0, 360, 1.5, l.accent);
    } else {
        p.Poly({{50, 43}, {62, 55}, {50, 67}, {38, 55}}, l.light, l.accent, 1.5);  // hazard diamond
        p.Poly({{50, 48}, {54, 56}, {50, 60}, {46, 56}}, l.accent);                // drop
    }
}

void NuclearBomb(Painter& p, const Look& l) {
    p.Ellipse({48, 50}, 34, 16, l.body, l.dark, 1.5);
    p.Poly({{10, 50}, {2, 36}, {2, 64}}, Shade(l.body, 0.8), l.dark, 1.2);
    p.Box(2, 38, 8, 62, Shade(l.body, 0.8));
    // The three blades of the radiation sign.
    for (int i = 0; i < 3; ++i) {
        // Each blade spans 60 degrees with a gap of equal width after it: -120 to -60, 0 to 60 and
        // 120 to 180. Adding the centre point turns the arc into a wedge; without it the fill
        // would be a thin sliver.
        std::vector<Vec> blade = EllipsePoints({52, 50}, 11, 11, 8, -90 + i * 120 - 30, -90 + i * 120 + 30);
        blade.push_back({52, 50});
        p.Poly(blade, l.accent);
    }
    p.Ellipse({52, 50}, 3, 3, l.accent);
}

void Chip(Painter& p, const Look& l) {
    // Full-length lines are drawn both ways and the chip body then covers their middle. What
    // remains is six pins of 8 units on each of the four sides.
    for (int i = 0; i < 6; ++i) {
        const double at = 28 + i * 8.8;
        p.Line({at, 14}, {at, 86}, 3, l.light);
        p.Line({14, at}, {86, at}, 3, l.light);
    }
    p.Box(22, 22, 78, 78, l.body, l.dark, 1.5);
    p.Box(36, 36, 64, 64, Shade(l.body, 1.25), l.dark, 1);
    p.Ellipse({28, 28}, 2, 2, l.accent);
}

void SecretFolder(Painter& p, const Look& l) {
    // The back cover with its tab comes first, and the front cover starts 4 units below its edge,
    // so a strip of it stays visible.
    p.Poly({{12, 24}, {40, 24}, {46, 30}, {88, 30}, {88, 82}, {12, 82}}, Shade(l.body, 0.85), l.dark, 1.5);
    p.Box(12, 34, 88, 82, l.body, l.dark, 1.5);
    p.Line({12, 58}, {88, 58}, 4, l.accent);                         // ribbon
    p.Ellipse({66, 58}, 9, 9, l.accent, Shade(l.accent, 0.6), 1.5);  // seal
    p.Ellipse({66, 58}, 4, 4, Shade(l.accent, 0.75));
    p.Line({20, 42}, {46, 42}, 2, Shade(l.body, 0.7));
}

void Papers(Painter& p, const Look& l) {
    // Counts down so that the rearmost sheet is painted first and the front one, with no offset,
    // ends on top. The rear sheets are shifted by 10 and 5 units and are slightly darker.
    for (int i = 2; i >= 0; --i) {
        const double d = i * 5.0;
        p.Poly({{18 + d, 12 + d}, {68 + d, 12 + d}, {82 + d, 26 + d}, {82 + d, 88 - d * 0.2}, {18 + d, 88 - d * 0.2}},
               Shade(l.light, 1.0 - i * 0.06), l.dark, 1.2);
    }
    // Seven lines of writing from y = 34 to 76; the last stops at x = 60 like the end of a
    // paragraph.
    for (int k = 0; k < 7; ++k)
        p.Line({30, 34 + k * 7.0}, {k == 6 ? 60.0 : 74.0, 34 + k * 7.0}, 1.6, Shade(l.body, 0.8));
    p.Box(30, 20, 50, 28, l.accent);
}

void Rocket(Painter& p, const Look& l) {
    p.Poly({{50, 4}, {60, 20}, {60, 72}, {40, 72}, {40, 20}}, l.light, l.dark, 1.5);
    p.Poly({{40, 56}, {28, 78}, {40, 72}}, l.accent, l.dark, 1);
    p.Poly({{60, 56}, {72, 78}, {60, 72}}, l.accent, l.dark, 1);
    p.Ellipse({50, 34}, 4.5, 4.5, l.body, l.dark, 1);
    p.Poly({{43, 72}, {57, 72}, {54, 84}, {46, 84}}, TColor{255, 170, 40});
    p.Box(14, 88, 86, 96, l.dark);
    // The tower stands at x = 76, clear of the right fin, whose tip reaches 72.
    p.Line({76, 88}, {76, 30}, 2.5, l.dark);  // launch tower
}

// Points of an ellipse turned by the angle about its centre.
std::vector<Vec> TurnedEllipse(Vec c, double rx, double ry, double angleDeg) {
    std::vector<Vec> points = EllipsePoints(c, rx, ry, 40);
    const double a = angleDeg * 3.14159265358979 / 180, ca = std::cos(a), sa = std::sin(a);
    for (Vec& v : points) {
        // Both offsets are taken before the point is overwritten, as each new coordinate needs the
        // two old ones. A turn of 90 degrees moves the point at (c.x + rx, c.y) to (c.x, c.y +
        // rx).
        const double x = v.x - c.x, y = v.y - c.y;
        v = {c.x + x * ca - y * sa, c.y + x * sa + y * ca};
    }
    return points;
}

void Atom(Painter& p, const Look& l) {
    for (int i = 0; i < 3; ++i) {
        const std::vector<Vec> orbit = TurnedEllipse({50, 50}, 38, 12, i * 60.0);
        // The remainder joins the last point back to the first and closes the orbit.
        for (size_t k = 0; k < orbit.size(); ++k) p.Line(orbit[k], orbit[(k + 1) % orbit.size()], 3.5, l.body);
        // Each orbit reads its own two bits, starting at bits 2, 4 and 6, to put the electron on
        // one of four places a quarter turn apart. The index can reach 30, so the 40 points asked
        // for in TurnedEllipse can't be cut below 31 without changing this step.
        p.Ellipse(orbit[size_t(Pick(l, 2 + i * 2, 4)) * 10], 4, 4, l.light);
    }
    // The nucleus goes last to cover the crossing of the orbits.
    p.Ellipse({50, 50}, 8, 8, l.accent, Shade(l.accent, 0.6), 1);
}

}  // namespace

// Relies on the order of the enumerators: people must stay together between Secretary and Agent,
// both included.
bool IsPerson(Shape shape) { return shape >= Shape::Secretary && shape <= Shape::Agent; }

void DrawShape(Painter& p, Shape shape, const Look& l) {
    switch (shape) {
        case Shape::Pistol:
            Pistol(p, l);
            break;
        case Shape::Rifle:
            // The last argument is LongGun's kind, from 0 to 3 in these four cases.
            LongGun(p, l, 0);
            break;
        case Shape::SniperRifle:
            LongGun(p, l, 1);
            break;
        case Shape::AssaultRifle:
            LongGun(p, l, 2);
            break;
        case Shape::MachineGun:
            LongGun(p, l, 3);
            break;
        case Shape::SamLauncher:
            SamLauncher(p, l);
            break;
        case Shape::Howitzer:
            Howitzer(p, l);
            break;
        case Shape::WheeledCarrier:
            WheeledCarrier(p, l);
            break;
        case Shape::TrackedCarrier:
            TrackedCarrier(p, l);
            break;
        case Shape::Tank:
            Tank(p, l);
            break;
        case Shape::CargoPlane:
            CargoPlane(p, l);
            break;
        case Shape::Helicopter:
            Helicopter(p, l, false);
            break;
        case Shape::AttackHelicopter:
            Helicopter(p, l, true);
            break;
        case Shape::Fighter:
            Fighter(p, l, false);
            break;
        case Shape::Attacker:
            Fighter(p, l, true);
            break;
        case Shape::Bomber:
            Bomber(p, l);
            break;
        case Shape::GangCar:
            Car(p, l, false);
            break;
        case Shape::PoliceCar:
            Car(p, l, true);
            break;
        case Shape::BioDrum:
            Drum(p, l, true);
            break;
        case Shape::ChemicalDrum:
            Drum(p, l, false);
            break;
        case Shape::NuclearBomb:
            NuclearBomb(p, l);
            break;
        case Shape::Chip:
            Chip(p, l);
            break;
        case Shape::SecretFolder:
            SecretFolder(p, l);
            break;
        case Shape::Papers:
            Papers(p, l);
            break;
        case Shape::Rocket:
            Rocket(p, l);
            break;
        case Shape::Atom:
            Atom(p, l);
            break;
        // The people arrive here, and so does a shape without a case above. Person switches on the
        // shape again and draws nothing for one it doesn't list, so a new shape needs a case in
        // one of the two.
        default:
            Person(p, shape, l);
            break;
    }
}

}  // namespace assetgen
