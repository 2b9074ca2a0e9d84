/*
 * Values what the agency owns and what it destroyed, then turns profit, destroyed value and time
 * into a score. ScoreTheGame runs the whole chain and stores the score in GameState, from where
 * the score table takes it, so it has to run before the insertion.
 */
#include "mission_flow/mission_score.h"

#include <algorithm>

#include "model/agency.h"
#include "model/game_state.h"
#include "model/mission_events.h"
#include "model/missions.h"
#include "model/money.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/units.h"

ResultFigures ComputeResultFigures() {
    ResultFigures f;
    f.InitialCapital = GameState.InitialCapital;
    f.Cash = GameState.Cash;

    Money64 cargo = 0;
    // Row 0 holds the number of lots instead of a lot; the loop also stops at the list's capacity.
    const int lots = CargoLoad[0].Id;
    for (int row = 1; row <= lots && row <= UnitListCapacity; ++row)
        cargo += MoneyTimes(CargoLoad[row].Price, CargoLoad[row].Quantity);
    f.CargoValue = ClampMoney(cargo);

    Money64 stations = 0;
    for (int slot = 1; slot <= StationSlotCount; ++slot)
        if (Stations[slot].Type != 0) stations += StationPrice(Stations[slot].Country, Stations[slot].Type, 0);
    f.StationsValue = ClampMoney(stations);

    Money64 units = 0;
    for (int slot = 1; slot <= AgencyUnitSlotCount; ++slot)
        if (AgencyUnits[slot].UnitId != 0) units += AgencyUnits[slot].Value;
    f.UnitsValue = ClampMoney(units);

    f.Profit = AgencyProfit();

    // The walk over the destroyed units ends with the first one past those shown, which still counts.
    Money64 destroyed = 0;
    int destroyedCount = 0;
    const int events = std::min<int>(MissionEventCount(), MissionEventCapacity);
    for (int n = 1; n <= events; ++n) {
        const TMissionEvent& event = MissionEvents[n];
        if (event.Code != EventUnitDestroyed) continue;
        // An id past the catalogue adds no value but still counts as a destroyed unit and is
        // listed.
        if (event.Value <= UnitCatalogueCapacity) destroyed += UnitCatalogue[event.Value].Price;
        // With 150 destroyed units, 141 prices are added and 140 ids listed.
        if (++destroyedCount > DestroyedUnitsShown) break;
        f.DestroyedUnits.push_back(event.Value);
    }
    f.DestroyedValue = ClampMoney(destroyed);

    for (int n = 1; n <= events && int(f.RobbedBanks.size()) < RobbedBanksShown; ++n)
        if (MissionEvents[n].Code == EventBankRobbed) f.RobbedBanks.push_back(uint8_t(MissionEvents[n].Value));
    return f;
}

int32_t TimeBonus(uint8_t missionType, uint16_t timeLimit, uint16_t day, uint8_t hour) {
    // Day 3 at hour 6 is 54 hours. Quick Profit then gives -162; another type with a limit of 10
    // days has 186 hours left and gives 930.
    const int64_t elapsed = (int64_t(day) - 1) * 24 + hour;
    if (missionType == MissionQuickProfit) return ClampMoney(-3 * elapsed);
    const int64_t left = int64_t(timeLimit) * 24 - elapsed;
    return left < 0 ? 0 : ClampMoney(5 * left);
}

int32_t MissionScore(int32_t profit, int32_t destroyedValue, int32_t timeBonus, bool withBonus) {
    // Each quotient is truncated before the sum: a profit of 1234567 gives 123, a destroyed value
    // of 250000 gives 2, and with a bonus of 930 the score is 1055.
    int64_t score = profit / 10000 + destroyedValue / 100000;
    if (withBonus) score += timeBonus;
    return ClampMoney(score);
}

ResultSheet ScoreTheGame(bool withBonus) {
    const TGameState& s = GameState;
    ResultSheet sheet;
    sheet.Figures = ComputeResultFigures();
    sheet.TimeBonus = TimeBonus(s.MissionType, s.TimeLimit, s.Day, s.Hour);
    sheet.WithBonus = withBonus;
    sheet.Score = MissionScore(sheet.Figures.Profit, sheet.Figures.DestroyedValue, sheet.TimeBonus, withBonus);
    // Stored without the bonus too, so a call for the statistics also replaces the score.
    GameState.Score = sheet.Score;
    return sheet;
}
