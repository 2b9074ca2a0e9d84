/*
 * Renders unit cards into the shared CardBitmap and checks their colours, mirroring, strengths and
 * level marks, then how often a photograph is read and when a kept card is drawn anew. A card
 * depends on its arguments and also on shared state: the battle kind, the agency's units, the
 * catalogue, the settings and the picture files. The tests therefore set that state first, render,
 * and copy the pixels before the next render overwrites them.
 */
#include "ui/unit_card.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "drawing_world.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/settings.h"
#include "model/units.h"
#include "platform/picture_cache.h"
#include "platform/picture_io.h"
#include "platform_base/files.h"
#include "platform_base/paths.h"
#include "ui/data_pictures.h"
#include "ui/shared_pictures.h"

namespace {

using platform::TColor;

// The fixture hands these type codes to DrawingWorld, which writes photographs for the types it is
// given. A test that needs another unit's own picture has to add its type there as well.
constexpr int SurfaceToAir = 21, CargoPlane = 32, Secretary = 41;

class UnitCardTest : public ::testing::Test {
protected:
    UnitCardTest()
        : world({SurfaceToAir, CargoPlane, Secretary}),
          army(FirstUnitOfType(SurfaceToAir)),
          plane(FirstUnitOfType(CargoPlane)),
          secretary(FirstUnitOfType(Secretary)) {}
    // CombatSetup outlives the fixture, so a battle kind left set would change the cards of
    // whichever test runs next.
    void TearDown() override { CombatSetup.CombatKind = 0; }

    // The battle kind is set before the call because RenderUnitCard reads it from CombatSetup and
    // does not take it as an argument. The surface is returned by value, so two results can be
    // held and compared although both were drawn into CardBitmap.
    static platform::Surface Render(uint16_t unit, uint8_t strength, uint8_t slot, uint8_t side, uint8_t battleKind) {
        CombatSetup.CombatKind = battleKind;
        RenderUnitCard(unit, strength, slot, side, 1);
        return CardBitmap.Pixels();
    }

    // This member must stay declared before the ids: members are initialised in declaration order,
    // and the lookups need the catalogue that its constructor builds.
    DrawingWorld world;
    uint16_t army, plane, secretary;
};

// One probe of a card; the reason is printed with the position and the colour found when the probe
// fails.
struct CardPixel {
    int x, y;
    TColor colour;
    const char* why;
};

struct CardCase {
    const char* what;
    int typeCode;
    uint8_t side, battleKind, strength;
    std::vector<CardPixel> pixels;
};

TEST_F(UnitCardTest, SideColoursStrengthBoxesAndBattleMarks) {
    using namespace platform;
    // Strength boxes stand 14 pixels apart, probed at x 13, 27 and 41. Battle marks are two wide
    // with a gap of one, starting at x 1: the twelfth covers 1 + 11 * 3 = 34 and 35, so 36 is the
    // gap and 37 is where a thirteenth would begin. With strength 3 the third mark starts at 7 and
    // a fourth would start at 10.
    const CardCase cases[] = {
        {"a player's army unit outside battle",
         SurfaceToAir,
         0,
         0,
         0,
         {{0, 30, clBlue, "the side colour left of the picture is blue for the player"},
          {65, 56, clNavy, "the caption strip is navy for the player"},
          {13, 71, clGreen, "the army box comes first"},
          {27, 71, clSilver, "the urban box second"},
          {41, 71, clAqua, "the air box third"},
          {73, 90, clPurple, "below the card the picture is transparent"}}},
        {"an enemy's army unit outside battle",
         SurfaceToAir,
         1,
         0,
         0,
         {{0, 30, clRed, "the side colour is red for the enemy"},
          {65, 56, clRed, "the caption strip is red for the enemy"},
          {13, 71, clGreen, "the strength boxes keep their kinds' colours"}}},
        {"a secretary shows only her convert strength",
         Secretary,
         0,
         0,
         0,
         {{13, 71, clFuchsia, "the convert box"}, {27, 71, clBlack, "no urban box"}, {41, 71, clBlack, "no air box"}}},
        {"a cargo plane shows only its air strength, in the first place",
         CargoPlane,
         0,
         0,
         0,
         {{13, 71, clAqua, "the air box in the first place"}, {41, 71, clBlack, "nothing in the air box's own place"}}},
        {"in an army battle, twelve strength marks and the army box",
         SurfaceToAir,
         0,
         3,
         12,
         {{1, 64, clYellow, "the first mark"},
          {34, 67, clYellow, "the twelfth mark, two wide and four high"},
          {36, 64, clNavy, "the gap after the twelfth mark"},
          {37, 64, clNavy, "no thirteenth mark"},
          {1, 68, clNavy, "marks are four pixels high"},
          {64, 70, clGreen, "the battle box in the army colour"},
          {13, 71, clBlack, "no strength boxes in battle"}}},
        {"an enemy in an urban battle",
         SurfaceToAir,
         1,
         4,
         3,
         {{7, 64, clYellow, "the third mark"}, {10, 64, clRed, "no fourth mark"}, {64, 70, clSilver, "urban colour"}}},
        {"a unit that converts shows fuchsia in any battle",
         Secretary,
         0,
         3,
         5,
         {{64, 70, clFuchsia, "the convert gift wins over the army colour"}}},
    };
    for (const CardCase& c : cases) {
        // Slot 0 stands for no particular agency unit here, so outside battle the strengths shown
        // come from the catalogue.
        const platform::Surface card = Render(FirstUnitOfType(c.typeCode), c.strength, 0, c.side, c.battleKind);
        EXPECT_EQ(card.Width(), 74);
        EXPECT_EQ(card.Height(), 104);
        for (const CardPixel& p : c.pixels)
            EXPECT_EQ(card.Pixel(p.x, p.y), p.colour) << c.what << ": " << p.why << " at (" << p.x << ", " << p.y
                                                      << "), found " << ColourText(card.Pixel(p.x, p.y));
    }
}

TEST_F(UnitCardTest, EnemyCardMirrorsPhotographAndSymbol) {
    // The two renders differ in the side alone, so any difference between them comes from it.
    const platform::Surface player = Render(army, 0, 0, 0, 0);
    const platform::Surface enemy = Render(army, 0, 0, 1, 0);
    // The photograph fills the 50 x 50 well at (1, 4); its rows 20 .. 50 lie below the symbol and above
    // the strength label. The symbol is 28 x 20 at (43, 0).
    struct Area {
        int left, top, width, height;
    };
    for (const Area a : {Area{1, 20, 50, 31}, Area{43, 0, 28, 20}}) {
        int mismatches = 0, asymmetric = 0;
        for (int y = a.top; y < a.top + a.height; ++y) {
            for (int i = 0; i < a.width; ++i) {
                // The mirror runs within the area and not across the whole card: column 1 of the
                // photograph pairs with 50, and column 43 of the symbol with 70.
                const int x = a.left + i, mirrored = a.left + a.width - 1 - i;
                if (enemy.Pixel(mirrored, y) != player.Pixel(x, y)) ++mismatches;
                // Counts where the player's own picture differs from its mirror image. Without
                // such pixels the first count would be zero even if the enemy's card were not
                // mirrored at all.
                if (player.Pixel(mirrored, y) != player.Pixel(x, y)) ++asymmetric;
            }
        }
        EXPECT_EQ(mismatches, 0) << "the enemy's area at (" << a.left << ", " << a.top << ") is the player's mirrored";
        EXPECT_GT(asymmetric, 0) << "the picture itself is not symmetric, so the mirror shows";
    }
}

TEST_F(UnitCardTest, AnAgencyUnitShowsItsOwnStrengthsOutsideBattle) {
    const uint8_t slot = AddAgencyUnit(army, 0, 0);
    // A returned slot of 0 means the unit was not added, and the writes below would then land on
    // the boss.
    ASSERT_NE(slot, 0);
    const platform::Surface catalogue = Render(army, 0, 0, 0, 0);
    // The unit's own strengths are made equal to the catalogue's, so this card must match the one
    // drawn for slot 0.
    AgencyUnits[slot].Strengths = UnitCatalogue[army].Strengths;
    EXPECT_EQ(Render(army, 0, slot, 0, 0), catalogue) << "unharmed, the unit shows what the catalogue says";
    AgencyUnits[slot].Strengths[5] = 0;
    EXPECT_NE(Render(army, 0, slot, 0, 0), catalogue) << "its air strength lost shows";
    // The unit's air strength is still 0 here, yet both cards agree, because in battle the
    // strength argument of 7 takes the place of the unit's own numbers.
    EXPECT_EQ(Render(army, 7, slot, 0, 5), Render(army, 7, 0, 0, 5)) << "in battle the strength given is shown";
}

TEST_F(UnitCardTest, LevelMarksBySlotHeldToTheHighestPicture) {
    AddAgencyUnit(FirstUnitOfType(SurfaceToAir), 0, 0);  // slot 1
    struct Case {
        uint16_t experience;
        uint8_t slot, side;
        int picture;
    };
    // The picture number is the level, held to 5, plus 6 for the enemy's side. Level 7 becomes 5
    // for the player and 5 + 6 = 11 for the enemy; a computer unit of level 3 on the enemy's side
    // gets 3 + 6 = 9.
    const Case cases[] = {
        {45, 1, 0, 2},    // 45 experience points are level 2
        {150, 1, 0, 5},   // level 7 has no picture: the highest, 5
        {150, 1, 1, 11},  // the enemy's row of pictures
        {0, 243, 1, 9},   // a computer unit of level 3
        {0, 250, 0, 5},   // a computer unit beyond level 5
    };
    for (const Case& c : cases) {
        // The points always go to slot 1. The cases with slots 243 and 250 do not draw that unit;
        // their level follows from the slot number.
        AgencyUnits[1].Experience = c.experience;
        const platform::Surface card = Render(army, 0, c.slot, c.side, 0);
        platform::TBitmap marks;
        ASSERT_TRUE(RankImages.GetBitmap(c.picture, marks));
        int mismatches = 0;
        // The mark must be found pixel for pixel in the 15 x 31 area at (51, 21), so a
        // neighbouring level's picture does not pass.
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 15; ++x) mismatches += card.Pixel(51 + x, 21 + y) != marks.Pixels().Pixel(x, y);
        EXPECT_EQ(mismatches, 0) << "slot " << int(c.slot) << " with " << c.experience << " points shows picture "
                                 << c.picture;
    }
}

}  // namespace

// A unit's photograph is read from disk once: its header's width picks the scale it is decoded at
// from the same bytes.
TEST_F(UnitCardTest, AUnitPictureIsReadOnceAndDecodedAtTheScaleItsWidthPicks) {
    // Type 11 is not among those the fixture writes pictures for; the assertion below makes sure
    // the case really takes the blank picture.
    const uint16_t withoutPicture = FirstUnitOfType(11);
    ASSERT_FALSE(UnitPictureExists(withoutPicture));
    const struct Case {
        const char* what;
        uint16_t unit;
        std::string file;
    } cases[] = {
        {"a unit's own picture", plane, UnitPicturePath(plane)},
        {"the blank picture of a unit without one", withoutPicture, BlankUnitPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The header is read here, before the counter is noted, so this opening does not count
        // towards the one allowed below.
        const platform::PictureSize full = platform::ReadPictureSize(platform::AppFolder() + c.file);
        // The unit cards' rule (wider than 55 pixels: the wide scale) and the result screen's (narrower
        // than 55: half scale, else a quarter), each from a cold start.
        for (const auto& [wide, narrow] : {std::pair{2, 4}, {4, 1}}) {
            const int scale = full.Width > WidePictureLimit ? wide : narrow;
            platform::TBitmap picture;
            // A cached picture would be served without opening a file, and the count would be 0
            // and not 1.
            platform::ForgetCachedPictures();
            // The counter keeps running through the whole process, so only its difference across
            // the load tells anything.
            const uint64_t opened = platform::FilesOpenedForReading();
            ASSERT_TRUE(LoadUnitPicture(picture, c.unit, wide, narrow, true));
            EXPECT_EQ(platform::FilesOpenedForReading() - opened, 1u);
            EXPECT_EQ(picture.Width(), platform::ScaledJpegSize(full, scale).Width);
            EXPECT_EQ(picture.Height(), platform::ScaledJpegSize(full, scale).Height);
        }
        platform::TBitmap icon;
        platform::ForgetCachedPictures();
        const uint64_t opened = platform::FilesOpenedForReading();
        // This form takes a function from width to scale, so the loader must know the width before
        // it decodes and still open the file only once. A width of exactly 55 gives a quarter.
        ASSERT_TRUE(LoadUnitPicture(
            icon, c.unit, [](int width) { return width < 55 ? 2 : 4; }, true));
        EXPECT_EQ(platform::FilesOpenedForReading() - opened, 1u);
        EXPECT_EQ(icon.Width(), platform::ScaledJpegSize(full, full.Width < 55 ? 2 : 4).Width);
    }
}

namespace {

// A card drawn once is kept and copied when asked again. Every input a card is drawn from must draw it
// anew, or a screen would show the card as it was: each change below is drawn as a card drawn fresh,
// with nothing kept, draws it, and differently from before the change.
TEST_F(UnitCardTest, AKeptCardIsDrawnAnewWhenAnythingItShowsChanged) {
    const uint8_t slot = AddAgencyUnit(army, 0, 0);
    ASSERT_GE(slot, 1);
    struct Card {
        // Holds the arguments of RenderUnitCard in their order, so that a case can be rendered
        // several times in the same way.
        uint16_t unit;
        uint8_t strength, slot, side, noCaption;
    };
    // The cases run in order and their changes stay in force: the battle begun by the first is
    // still on for the second. The strengths case sets the kind back to 0, because in battle the
    // card would not show the unit's own strengths, and the cases after it rely on that too.
    // Experience grows by three whole levels so that the mark moves to another picture.
    const struct {
        const char* change;
        Card card;
        std::function<void()> make;
    } cases[] = {
        {"a battle begun", {army, 7, slot, 0, 0}, [] { CombatSetup.CombatKind = 3; }},
        {"the battle's kind", {army, 7, slot, 0, 0}, [] { CombatSetup.CombatKind = 5; }},
        {"the agency unit's strengths",
         {army, 7, slot, 0, 0},
         [slot] {
             CombatSetup.CombatKind = 0;
             AgencyUnits[slot].Strengths[4] = uint8_t(AgencyUnits[slot].Strengths[4] + 3);
         }},
        {"the agency unit's experience",
         {army, 7, slot, 0, 0},
         [slot] { AgencyUnits[slot].Experience = uint16_t(AgencyUnits[slot].Experience + 3 * ExperiencePerLevel); }},
        {"the catalogue's name", {plane, 0, 0, 1, 0}, [this] { UnitCatalogue[plane].Name = "Another plane"; }},
        {"the release flag", {secretary, 0, 0, 0, 0}, [] { Settings.ReleaseFlag = uint8_t(!Settings.ReleaseFlag); }},
        // Written past the game's writers, as a test or a benchmark lays out a new game's folder.
        {"the unit's picture in an application folder set anew",
         {plane, 0, 0, 1, 0},
         [this] {
             const std::string folder = platform::AppFolder();
             std::filesystem::copy_file(platform::ResolvePath(folder + UnitPicturePath(secretary)),
                                        platform::ResolvePath(folder + UnitPicturePath(plane)),
                                        std::filesystem::copy_options::overwrite_existing);
             // The folder is set to the path it already has. Setting it is what makes the kept
             // cards and pictures give way, even though the path is the same.
             platform::SetAppFolder(folder);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const Card& k = c.card;
        RenderUnitCard(k.unit, k.strength, k.slot, k.side, k.noCaption);
        const platform::Surface before = CardBitmap.Pixels();
        // Nothing has changed since the last render, so whether the card is copied or redrawn, the
        // pixels must be the same.
        RenderUnitCard(k.unit, k.strength, k.slot, k.side, k.noCaption);
        EXPECT_TRUE(CardBitmap.Pixels() == before) << "the kept card is the card";
        c.make();
        RenderUnitCard(k.unit, k.strength, k.slot, k.side, k.noCaption);
        const platform::Surface after = CardBitmap.Pixels();
        // With nothing kept, the next render is drawn from the current state and serves as the
        // measure for the card taken just before.
        ForgetDrawnCards();
        RenderUnitCard(k.unit, k.strength, k.slot, k.side, k.noCaption);
        EXPECT_TRUE(after == CardBitmap.Pixels()) << "drawn as a fresh card draws it";
        // Guards the case itself: a change that did not alter the card would let the check above
        // pass with an outdated one.
        EXPECT_FALSE(after == before) << "the change shows";
    }
    // The arguments are inputs too: each draws its own card (the strength is shown in battle).
    CombatSetup.CombatKind = 3;
    RenderUnitCard(army, 7, slot, 0, 0);
    const platform::Surface player = CardBitmap.Pixels();
    // Each card differs from the reference in one argument: strength 8 for 7, side 1 for 0, or
    // noCaption 1 for 0. An argument left out of the comparison with kept cards would bring back
    // the reference.
    for (const Card& k : {Card{army, 8, slot, 0, 0}, Card{army, 7, slot, 1, 0}, Card{army, 7, slot, 0, 1}}) {
        RenderUnitCard(k.unit, k.strength, k.slot, k.side, k.noCaption);
        EXPECT_FALSE(CardBitmap.Pixels() == player);
    }
}

}  // namespace
