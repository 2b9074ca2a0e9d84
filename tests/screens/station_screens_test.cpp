// The station purchase, the station screen's transfers, the stations overview and the escort screen's
// repair and sale, played through the headless game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/settings.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform/application.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "screens/stations/escort.h"
#include "screens/stations/station.h"
#include "screens/stations/station_layout.h"
#include "screens/stations/station_purchase.h"
#include "screens/stations/stations_overview.h"
#include "trade/escort_rules.h"
#include "ui/shared_pictures.h"
#include "ui/unit_card.h"

namespace {

using namespace platform;

// The country the agency is in during these tests. The unit and station checks below compare with
// it, while a unit's StationCountry of 0 means that it travels with the escort.
constexpr uint8_t Country = 3;

// Empties the hired slots; the boss in slot 0 is drawn by the agency panel.
void ClearHiredUnits() {
    for (uint16_t slot = 1; slot <= AgencyUnitSlotCount; ++slot) AgencyUnits[slot] = EmptyAgencyUnit;
}

// Finds the lowest catalogue id of an ordinary unit of the class, passing over empty records,
// unique units and cargo planes. If there is none, it records a failure that does not stop the
// test and returns 0.
uint16_t UnitOfClass(uint8_t unitClass) {
    // Record 0 is no unit here: its Id holds the last id to look at.
    for (uint16_t id = 1; id <= UnitCatalogue[0].Id; ++id) {
        const TUnitRecord& u = UnitCatalogue[id];
        if (u.Id != 0 && u.Class == unitClass && u.Unique == 0 && !IsCargoPlane(u.Class, u.SubType)) return id;
    }
    ADD_FAILURE() << "no unit of class " << int(unitClass);
    return 0;
}

class StationScreensTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ClearHiredUnits();
        if (AgencyUnits[0].UnitId == 0) AddAgencyUnit(1, BossSlotMode, 0);
        for (int s = 1; s <= StationSlotCount; ++s) FreeStation(uint8_t(s));
        GameState.CurrentCountry = Country;
        GameState.Cash = 20'000'000;
        GameState.TotalCargo = GameState.FreeCargo = 500'000;
        GameState.MissionType = MissionMakeProfit;
        GameState.TimeLimit = 1000;
        GameState.MissionResult = MissionResultRunning;
    }
    // The form point of a station screen cell: escort cells lie in IM1, station cells in Im2.
    static TPoint EscortCellOnForm(int cell) {
        const TPoint p = StationCellPlace(cell - 1);
        return {602 + 14 + p.X + 30, 0 + 15 + p.Y + 30};
    }
    static TPoint StationCellOnForm(int cell) {
        const TPoint p = StationCellPlace(cell - 1);
        return {300 + p.X + 30, 15 + p.Y + 30};
    }
    // Whether every pixel of the area on the composed screen has the colour.
    bool AreaIs(const TRect& area, TColor colour) {
        const Surface& screen = App().ComposeScreen();
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                if (screen.Pixel(x, y) != colour) return false;
        return true;
    }
    // A close request in a game: the quit question comes over the screen, answered No, and the question
    // below is then answered with Escape.
    std::function<void(Script&)> CloseRequest() {
        return [this](Script& s) {
            s.Do([this] { game.Headless().Post({.Kind = EventKind::CloseRequest}); })
                .AnswerMessageBox("Are you sure you want to quit the game?", "No")
                .Do([] { EXPECT_TRUE(App().FindForm("F_PORraz")->Visible()); })
                .Key(VK_ESCAPE);
        };
    }
};

TEST_F(StationScreensTest, PurchaseEstablishesImprovesAndKeepsABase) {
    const int32_t cellPrice = StationPrice(Country, 1, 0);
    bool bought = false;
    // A new station: the Cell is selected at first; a click on the Building selects it instead.
    const TRect building = StationTypePictureRect(3);
    script().Do([&] { bought = ShowStationPurchase(); });
    script().Do([&] {
        EXPECT_EQ(F_BaKu->lbNaslov.Caption, "Establish Agency Station");
        EXPECT_EQ(F_BaKu->btBUY.Caption, "BUY");
        EXPECT_EQ(F_BaKu->SelectedType(), 1);
    });
    script().ClickAt("F_BaKu", building.Left + 10, building.Top + 10).Do([&] { EXPECT_EQ(F_BaKu->SelectedType(), 3); });
    script().ClickAt("F_BaKu", StationTypePictureRect(1).Left + 10, 40).Do([&] {
        EXPECT_EQ(F_BaKu->SelectedType(), 1) << "with no station every type can be chosen";
    });
    script().Click("F_BaKu", "btBUY");
    RunGame();
    EXPECT_TRUE(bought);
    EXPECT_EQ(GameState.Cash, 20'000'000 - cellPrice);
    EXPECT_EQ(Countries[Country].StationType, 1);

    // Improving: the Cell can no longer be chosen; the House is.
    script().Do([&] { bought = ShowStationPurchase(); });
    script().ClickAt("F_BaKu", StationTypePictureRect(1).Left + 10, 40).Do([&] {
        EXPECT_EQ(F_BaKu->lbNaslov.Caption, "Improve Agency Station");
        EXPECT_EQ(F_BaKu->btBUY.Caption, "IMPROVE");
        EXPECT_EQ(F_BaKu->SelectedType(), 2) << "a type at or below the owned one is not chosen";
    });
    script().Click("F_BaKu", "btBUY");
    RunGame();
    EXPECT_EQ(Countries[Country].StationType, 2);
    EXPECT_EQ(GameState.Cash, 20'000'000 - StationPrice(Country, 2, 0));

    // Too little money: the box, the screen stays open, nothing is paid.
    GameState.Cash = 1;
    script().Do([&] { bought = ShowStationPurchase(); });
    script().Click("F_BaKu", "btBUY").AnswerMessageBox("Not enough money", "OK").Do([&] {
        EXPECT_TRUE(F_BaKu->Visible());
    });
    script().Click("F_BaKu", "btCANCEL");
    RunGame();
    EXPECT_FALSE(bought);
    EXPECT_EQ(GameState.Cash, 1);

    // A Base: nothing to buy.
    OccupyStation(Country, 5, 0);
    Stations[Countries[Country].StationSlot].Strengths[1] = 2;
    script().Do([&] { bought = ShowStationPurchase(); });
    script().Do([&] { EXPECT_FALSE(F_BaKu->btBUY.Enabled); }).Click("F_BaKu", "btCANCEL");
    RunGame();
    EXPECT_EQ(Stations[Countries[Country].StationSlot].Strengths[1], 2);
}

TEST_F(StationScreensTest, TransfersOnTheStationScreenAndAnImprovementThatWins) {
    OccupyStation(Country, 1, 0);
    const uint8_t troop = AddAgencyUnit(UnitOfClass(5), 0, 0);
    const uint8_t army = AddAgencyUnit(UnitOfClass(2), 0, 0);
    const int32_t freeCargo = GameState.FreeCargo;
    script().Do([] { ShowStationScreen(); });
    script().Do([] { EXPECT_EQ(F_BAZA->btMOVE.Caption, "Move to station") << "escort cell 1 is chosen on opening"; });
    script().Click("F_BAZA", "sbtTransferUnits").Do([] {
        EXPECT_TRUE(F_BAZA->TransferMode());
        EXPECT_TRUE(F_BAZA->pn0.Visible);
        EXPECT_EQ(F_BAZA->SelectedEscortCell(), 1) << "escort cell 1 is selected on opening";
        EXPECT_EQ(F_BAZA->btMOVE.Caption, "") << "the panel opens with the move button blank, after its paint too";
        EXPECT_FALSE(F_BAZA->btStationDown.Visible) << "a station within its places needs no scrolling";
    });
    // Move right after opening moves escort cell 1.
    script().Click("F_BAZA", "btMOVE").Do([&] {
        EXPECT_EQ(AgencyUnits[troop].StationCountry, Country);
        EXPECT_EQ(F_BAZA->Cells().Station[1], troop);
        EXPECT_EQ(GameState.FreeCargo, freeCargo + UnitCatalogue[AgencyUnits[troop].UnitId].Weight);
    });
    const TPoint armyCell = EscortCellOnForm(2);
    script().ClickAt("F_BAZA", armyCell.X, armyCell.Y).Do([] {
        EXPECT_EQ(F_BAZA->SelectedEscortCell(), 2);
        EXPECT_EQ(F_BAZA->btMOVE.Caption, "Move to station");
    });
    script().Click("F_BAZA", "btMOVE").AnswerMessageBox("You can`t have Army unit in Cell", "OK").Do([&] {
        EXPECT_EQ(AgencyUnits[army].StationCountry, 0);
    });
    // Back to the escort.
    const TPoint kept = StationCellOnForm(1);
    script().ClickAt("F_BAZA", kept.X, kept.Y).Do([] {
        EXPECT_EQ(F_BAZA->SelectedStationCell(), 1);
        EXPECT_EQ(F_BAZA->btMOVE.Caption, "Move to escort");
    });
    script().Click("F_BAZA", "btMOVE").Do([&] {
        EXPECT_EQ(AgencyUnits[troop].StationCountry, 0);
        EXPECT_EQ(GameState.FreeCargo, freeCargo);
    });
    // An improvement that reaches the goal of an "establish" mission wins it.
    script().Do([] {
        GameState.MissionType = MissionEstablishBase;
        GameState.GoalTarget = 2;
        GameState.GoalAmount = 1;
    });
    script().Click("F_BAZA", "sbtImproveBase").Click("F_BaKu", "btBUY").Do([] {
        EXPECT_EQ(GameState.MissionResult, MissionResultWon);
        EXPECT_FALSE(F_BAZA->TransferMode()) << "an improvement leaves transfer mode";
    });
    script().Click("F_BAZA", "sbtClose");
    RunGame();
    EXPECT_EQ(Countries[Country].StationType, 2);
    EXPECT_EQ(App().BoxLog.size(), 1u) << "the one refused move";
}

// A Base keeping thirteen units (a coup at a Complex of eight): its Up and Down show, scroll while units
// lie below the five rows in view, and the thirteenth unit is chosen and taken into the escort.
TEST_F(StationScreensTest, EveryUnitKeptAtAStationBeyondItsPlacesCanBeSeenAndMoved) {
    OccupyStation(Country, 5, 0);
    std::vector<uint8_t> kept;
    for (int i = 0; i < 13; ++i) kept.push_back(AddAgencyUnit(UnitOfClass(5), 0, Country));
    script().Do([] { ShowStationScreen(); });
    script().Click("F_BAZA", "sbtTransferUnits").Do([&] {
        EXPECT_TRUE(F_BAZA->btStationUp.Visible);
        EXPECT_TRUE(F_BAZA->btStationDown.Visible);
        for (int c = 1; c <= 13; ++c) EXPECT_EQ(F_BAZA->Cells().Station[c], kept[size_t(c - 1)]) << c;
    });
    for (const int row : {1, 2, 2}) {
        script().Click("F_BAZA", "btStationDown").Do([row] {
            EXPECT_EQ(F_BAZA->StationScrollRow(), row) << "the last row in view holds cell 13";
            EXPECT_EQ(F_BAZA->Im2.Top, -84 * row);
        });
    }
    const TPoint last = StationCellOnForm(13);
    script().ClickAt("F_BAZA", last.X, last.Y - 2 * 84).Do([] {
        EXPECT_EQ(F_BAZA->SelectedStationCell(), 13);
        EXPECT_EQ(F_BAZA->btMOVE.Caption, "Move to escort");
    });
    script().Click("F_BAZA", "btMOVE").Do([&] {
        EXPECT_EQ(AgencyUnits[kept.back()].StationCountry, 0) << "the thirteenth unit travels with the agency";
        EXPECT_EQ(F_BAZA->Cells().Escort[1], kept.back());
    });
    script().Click("F_BAZA", "btStationUp").Do([] { EXPECT_EQ(F_BAZA->StationScrollRow(), 1); });
    script().Click("F_BAZA", "sbtClose");
    RunGame();
}

// The name lines of a card in the last row of the station's places run over the grey cells below them,
// as the grey cells lie under every place the station has.
TEST_F(StationScreensTest, TheLastPlacesCardsNameLinesShowOverTheGreyCellsBelow) {
    OccupyStation(Country, 3, 0);
    ASSERT_EQ(StationTypes[3].Capacity, 6);
    std::vector<uint8_t> kept;
    for (int i = 0; i < 6; ++i) kept.push_back(AddAgencyUnit(UnitOfClass(5), 0, Country));
    script().Do([] { ShowStationScreen(); }).Do([&] {
        for (const int cell : {5, 6}) {
            const uint8_t slot = kept[size_t(cell - 1)];
            RenderUnitCard(AgencyUnits[slot].UnitId, AgencyUnits[slot].Strengths[CombatKindWomen], slot, 1, 0);
            const TPoint p = StationCellPlace(cell - 1), below = StationCellPlace(cell + 1);
            int lineDots = 0, shown = 0;
            for (int y = below.Y; y < p.Y + CardSize + CardCaptionHeight; ++y)
                for (int x = 0; x < CardSize; ++x) {
                    const TColor dot = CardBitmap.Canvas.Pixel(x, y - p.Y);
                    if (dot == clPurple) continue;
                    ++lineDots;
                    shown += F_BAZA->Im2.Canvas.Pixel(p.X + x, y) == dot;
                }
            EXPECT_GT(lineDots, 0) << cell;
            EXPECT_EQ(shown, lineDots) << "cell " << cell << ": the type line is drawn over the cell below";
        }
    });
    script().Click("F_BAZA", "sbtClose");
    RunGame();
}

TEST_F(StationScreensTest, AStationThatReachesTheGoalEndsTheMissionThroughTheMap) {
    GameState.MissionType = MissionEstablishBase;
    GameState.GoalTarget = 1;
    GameState.GoalAmount = 1;
    script().Do([] {
        // The menu is hidden by hand because the test opens the map directly and not through the
        // menu's own path.
        App().FindForm("F_MENI")->Hide();
        ShowWorldMap(false);
    });
    script().Click("f_mapa", "sbtBAZA").Click("F_BaKu", "btBUY").Do([] {
        EXPECT_EQ(GameState.MissionResult, MissionResultWon);
        EXPECT_EQ(Countries[Country].StationType, 1);
        EXPECT_TRUE(App().FindForm("F_pobeda")->Visible()) << "the mission's end is on show";
        EXPECT_FALSE(App().FindForm("f_mapa")->Visible());
    });
    script().Click("F_pobeda", "btClose");
    RunGame();
}

TEST_F(StationScreensTest, TheEscortSaleHappensOnlyOnYes) {
    const uint16_t unitId = UnitOfClass(5);
    const int32_t price = PriceAtPercent(UnitCatalogue[unitId].Price, 70);
    const auto click = [](const char* button) { return [button](Script& s) { s.Click("F_PORraz", button); }; };
    const auto escape = [](Script& s) { s.Key(VK_ESCAPE); };
    const struct {
        const char* what;
        std::function<void(Script&)> answer;
        bool sold;
    } cases[] = {
        {"NO", click("BT2"), false},
        {"Escape", escape, false},
        {"a close request, its quit question answered No, then Escape", CloseRequest(), false},
        {"YES", click("BT1"), true},
    };
    Settings.MapActivated = 1;  // a game under way: a close request asks whether to quit it
    int ran = 0;
    for (const auto& c : cases) {
        ClearHiredUnits();
        AddAgencyUnit(unitId, 0, 0);
        const uint8_t slot = AddAgencyUnit(unitId, 0, 0);
        GameState.Cash = 1000;
        script().Do([] { ShowEscortScreen(); });
        // The second card: column 2 of the first row.
        script().ClickAt("F_pratnja", 150, 60).Do([&] { EXPECT_EQ(F_pratnja->SelectedSlot(), slot) << c.what; });
        script().Click("F_pratnja", "sbtProdaj");
        c.answer(script());
        script().Do([&] {
            EXPECT_EQ(AgencyUnits[slot].UnitId, c.sold ? 0 : unitId) << c.what;
            EXPECT_EQ(GameState.Cash, c.sold ? 1000 + price : 1000) << c.what;
            EXPECT_EQ(F_pratnja->EntrySlot(2), c.sold ? 0 : slot) << c.what;
            EXPECT_EQ(AreaIs(Rect(244, 130, 434, 207), clBlack), c.sold)
                << c.what << ": the detail area after the paints";
        });
        script().Click("F_pratnja", "Button1").Do([&] { ++ran; });
        RunGame();
    }
    EXPECT_EQ(ran, int(std::size(cases)));
    EXPECT_FALSE(game.App().Terminated());
}

TEST_F(StationScreensTest, RepairAsksItsCostAndRestoresTheStrengths) {
    const uint16_t unitId = UnitOfClass(5);
    const uint8_t slot = AddAgencyUnit(unitId, 0, 0);
    // With all strengths at 0 the unit is as damaged as it can be, which makes the repair cost
    // more than nothing.
    AgencyUnits[slot].Strengths.fill(0);
    const int32_t cost = RepairCost(slot);
    ASSERT_GT(cost, 0);
    script().Do([] { ShowEscortScreen(); });
    script().ClickAt("F_pratnja", 50, 60).Do([&] { EXPECT_TRUE(F_pratnja->sbtREPAIR.Enabled); });
    script().Click("F_pratnja", "sbtREPAIR").Do([&] {
        // The question form gets its text from the message record, so the code and the cost are
        // checked there before YES is clicked.
        EXPECT_EQ(GameState.MessageRecord.MessageCode, MessageRepairUnit);
        EXPECT_EQ(GameState.MessageRecord.Arg2, cost);
    });
    script().Click("F_PORraz", "BT1").Do([&] {
        EXPECT_EQ(AgencyUnits[slot].Strengths, UnitCatalogue[unitId].Strengths);
        EXPECT_EQ(GameState.Cash, 20'000'000 - cost);
        // Nothing is left to repair, so the button must go off without the screen being opened
        // again.
        EXPECT_FALSE(F_pratnja->sbtREPAIR.Enabled);
    });
    script().Click("F_pratnja", "Button1");
    RunGame();
}

// "Down" and "UP" on the escort screen show three frames of the grid on their way: the grid's picture
// moves 34, 52 and then 104 pixels up (down) or down (up).
TEST_F(StationScreensTest, TheEscortGridScrollsInThreeFramesEachWay) {
    // Twelve different units, so that no row of cards looks like another.
    int hired = 0;
    for (uint16_t id = 1; id <= UnitCatalogue[0].Id && hired < 12; ++id) {
        const TUnitRecord& u = UnitCatalogue[id];
        if (u.Class == 5 && u.Unique == 0 && AddAgencyUnit(id, 0, 0) != 0) ++hired;
    }
    ASSERT_EQ(hired, 12);
    static constexpr int Left = 17, Top = 17, Width = 192, Height = 530;
    using Grid = std::vector<uint32_t>;
    const auto gridOf = [](const Surface& screen) {
        Grid g;
        for (int y = Top; y < Top + Height; ++y)
            for (int x = Left; x < Left + Width; ++x) g.push_back(screen.Pixel(x, y).ToPixel());
        return g;
    };
    // How far the shown grid stands moved against the reference: row t shows the reference's row t + shift
    // wherever both are inside the grid; 999 when no step of the scroll fits. Moving down, the cards that
    // come in (drawn from row 10 with their captions, 104 high) reach 10 rows over the old grid's top line.
    const auto shiftOf = [](const Grid& shown, const Grid& ref) {
        for (const int shift : {0, 34, 52, 104, -34, -52, -104}) {
            bool fits = true;
            const int first = shift < 0 ? -shift + 10 : 0;
            for (int t = first; t < std::min(Height, Height - shift) && fits; ++t)
                fits = std::equal(shown.begin() + t * Width, shown.begin() + (t + 1) * Width,
                                  ref.begin() + (t + shift) * Width);
            if (fits) return shift;
        }
        return 999;
    };
    Grid before;
    std::vector<int> seen;
    const auto record = [&] {
        before = gridOf(App().ComposeScreen());
        seen.clear();
        game.Headless().OnPresent = [&](const Surface& screen) {
            const int shift = shiftOf(gridOf(screen), before);
            if (seen.empty() || seen.back() != shift) seen.push_back(shift);
        };
    };
    const auto stop = [&] {
        game.Headless().OnPresent = nullptr;
        if (!seen.empty() && seen.front() == 0) seen.erase(seen.begin());
    };
    script().Do([] { ShowEscortScreen(); });
    script().Do(record).Click("F_pratnja", "btDOLE").Do([&] {
        stop();
        EXPECT_EQ(F_pratnja->ScrollRow(), 1);
        EXPECT_EQ(seen, (std::vector<int>{34, 52, 104, 999})) << "down: three frames, then the grid drawn anew";
    });
    script().Do(record).Click("F_pratnja", "btGORE").Do([&] {
        stop();
        EXPECT_EQ(F_pratnja->ScrollRow(), 0);
        EXPECT_EQ(seen, (std::vector<int>{-34, -52, -104, 999})) << "up";
    });
    script().Click("F_pratnja", "Button1");
    RunGame();
}

TEST(EscortGrid, DownScrollsWhileRowsRemainAndClicksNameEntries) {
    // Count of travelling units: how many times "Down" scrolls.
    const struct { int count, scrolls; } cases[] = {{0, 0}, {9, 0}, {10, 1}, {11, 1}, {12, 2}, {239, 115}};
    // Two entries share a row and five rows are in view. Scrolling goes on until a free place
    // shows, so 10 units already scroll once; from 8 units on the number is count / 2 - 4, as in
    // 239 / 2 - 4 = 115.
    for (const auto& c : cases) {
        int row = 0;
        while (EscortCanScrollDown(row, c.count)) ++row;
        EXPECT_EQ(row, c.scrolls) << c.count << " units";
    }
    const struct {
        int x, y, scrollRow, entry;
    } clicks[] = {
        {17, 17, 0, 1}, {112, 120, 0, 1}, {113, 121, 0, 4}, {209, 536, 0, 10}, {50, 17, 3, 7},
        {16, 50, 0, 0}, {210, 50, 0, 0},  {50, 16, 0, 0},   {50, 537, 0, 0},   {50, 640, 0, 0},
    };
    // The first column covers x 17 to 112 and a row is 104 pixels high, so (113, 121) is row 2,
    // column 2: entry 4. A scroll row of 3 skips six entries, so the first place is entry 7.
    // Points just outside the grid give 0.
    for (const auto& c : clicks)
        EXPECT_EQ(EscortEntryAt(c.x, c.y, c.scrollRow), c.entry) << c.x << ", " << c.y << " at row " << c.scrollRow;
}

// A long strip of kept units in a row beside the agency panel stops at the panel.
TEST_F(StationScreensTest, TheOverviewsLongStripLeavesTheAgencyPanelAlone) {
    // The set-up freed the station slots, so each of the 20 countries can get one; a result of 0
    // would mean that no station was occupied.
    for (uint8_t c = 1; c <= 20; ++c) ASSERT_NE(OccupyStation(c, 1, 1), 0);
    // Twenty stations use the narrow spacing, which gives 40 + 22 * 20 = 480; the pixels are read
    // at 488.
    const int y = 40 + StationsOverviewRowHeight(20) * 20;  // the 20th row, at the height of the panel
    ASSERT_GE(y + 21, 415);
    std::vector<TColor> without, with;
    // Repaints before reading, because the units are added while the screen is already open and
    // the canvas would still hold the old picture.
    const auto panelRow = [y](std::vector<TColor>& pixels) {
        F_Baza3->Repaint();
        for (int x = 600; x < 790; ++x) pixels.push_back(F_Baza3->Canvas.Pixel(x, y + 8));
    };
    script().Do([] { ShowStationsOverview(); });
    script().Do([&] { panelRow(without); });
    script().Do([&] {
        // The last argument is the country that keeps the unit, so all 15 land in the strip of the
        // 20th station.
        for (int i = 0; i < 15; ++i) AddAgencyUnit(UnitOfClass(5), 0, 20);
        panelRow(with);
    });
    script().Click("F_Baza3", "btClose");
    RunGame();
    // x runs from 600 to 789, which is 190 pixels. Without this check two empty vectors would also
    // compare equal.
    ASSERT_EQ(with.size(), 190u);
    EXPECT_EQ(with, without);
}

// The spacing depends on the count alone: 18 rows take 18 * 26 = 468 pixels, while 19 rows take 19
// * 22 = 418.
TEST(StationsOverview, RowsAre26PixelsApartUpTo18StationsElse22) {
    EXPECT_EQ(StationsOverviewRowHeight(18), 26);
    EXPECT_EQ(StationsOverviewRowHeight(19), 22);
}

}  // namespace
