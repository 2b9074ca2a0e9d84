/*
 * Converts the running game's tables to the bytes of a saved game and back, and handles the file
 * names around it. SavedGameBlocks walks the blocks in one order for both directions:
 * EncodeSavedGame gives it a RecordWriter and the live tables, ApplySavedGame a RecordReader and
 * staged copies. No record says what it is, its place alone does, so the order, the loop limits
 * and SavedGameRecordCount must change together. The checks look ids up in the live unit catalogue
 * and mission table, which stay untouched while a load is being checked.
 */
#include "game_files/save_game.h"

#include <algorithm>
#include <memory>

#include "game_files/record_walk.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform_base/files.h"
#include "platform_base/paths.h"
#include "platform_base/text_encoding.h"

namespace {

constexpr int MaxCountry = BuiltInCountryCount;
constexpr int PoliticalStateLimit = 5;
constexpr int SubTypeLimit = 10;
// The 1 is the header row and the rest rounds up: (243 + 1 + 3) / 4 is 61 records, whose 244
// entries are exactly rows 0 to 243.
constexpr int CargoRecordCount = (SavedCargoRows + 1 + CargoEntriesPerRecord - 1) / CargoEntriesPerRecord;
// (458 + 1 + 8) / 9 is 51 records, 459 entries for the header and events 1 to 458.
constexpr int EventRecordCount = (SavedEventCount + 1 + EventEntriesPerRecord - 1) / EventEntriesPerRecord;

// The highest id in use, as the catalogue's header holds it (never past the table).
int HighestId() { return std::min<int>(UnitCatalogue[0].Id, UnitCatalogueCapacity); }

// Counts slot by slot because ids may have gaps, so the highest id need not be the number of
// units. CatalogueRecords skips the same empty slots, which keeps this count equal to the unit
// records it walks.
int UnitsInCatalogue() {
    int count = 0;
    for (int id = 1; id <= HighestId(); ++id)
        if (UnitCatalogue[id].Id != 0) ++count;
    return count;
}

bool IsUnitIdOrZero(int32_t id) {
    if (id == 0) return true;
    // The range test comes first so that a wild id never indexes the catalogue. An id within the
    // range still fails when its slot is empty, since the slot's own id is then 0.
    return Between{1, HighestId()}(id) && UnitCatalogue[id].Id == id;
}

bool IsCountryOrZero(int32_t country) { return Between{0, MaxCountry}(country); }

bool IsMapView(int32_t view) { return Between{1, RegionCount}(view) || view == MapViewWorld; }

bool IsMissionNumber(int32_t mission) {
    // GameRecords and GroupRecords index Missions with an accepted number, so 0 and anything above
    // MissionCount must fail here.
    return Between{1, MissionCount}(mission) && Missions[mission].Number == mission;
}

// The goal target names a unit, a station type or a country, by the mission type.
bool IsGoalTarget(int32_t missionType, int32_t target) {
    switch (missionType) {
        case MissionFindAndDestroy:
        case MissionFindAndRescue:
            return IsUnitIdOrZero(target);
        case MissionEstablishBase:
            return Between{0, StationTypeCount}(target);
        case MissionRobBank:
        case MissionOverthrowGovernment:
            return IsCountryOrZero(target);
        default:
            // For the other types the target is looked up in no table; only its range is checked:
            // 65535 passes, 65536 and -1 are refused.
            return Between{0, UINT16_MAX}(target);
    }
}

// ---- The layout: one function a block, walked by the writer and by the reader ----------------

template <class File>
bool GameRecords(File& file, TGameState& g) {
    // The && walks record 2 only after record 1 has passed. Number 3 is unused: the writer leaves
    // it as ClearSaveRecord set it and the reader skips it.
    return file.Record("game record", 1, [&](auto& io) {
        io.I(1, g.CombatPhase);
        io.I(2, g.CurrentCountry, Between{1, MaxCountry}, "a current country of");
        io.I(4, g.MapView, IsMapView, "a map view of");
        io.I(5, g.Cash);
        io.I(6, g.TotalCargo);
        io.I(7, g.FreeCargo);
        io.I(8, g.TravelSpeed);
        for (int k = 0; k < 3; ++k) io.I(9 + k, g.Reserved1[std::size_t(k)]);
        // CountryRecords loops up to this count, so another value would shift every later record
        // and could index past the countries.
        io.I(12, g.CountryCount, Exactly{MaxCountry}, "a country count of");
        io.I(13, g.Day);
        io.I(14, g.Hour);
        io.I(15, g.Minute);
        io.I(16, g.InitialCapital);
        io.I(17, g.DaysAdvanced);
        io.S1(g.PlayerName);
        io.S2(g.AgencyName);
        io.B2(g.ActionsAllowed);
    }) && file.Record("game record", 2, [&](auto& io) {
        io.I(1, g.MapColouring);
        io.I(2, g.TravelTime.Days);
        io.I(3, g.TravelTime.Hours);
        io.I(4, g.TravelTime.Minutes);
        io.I(5, g.Reserved2);
        io.I(6, g.MessageRecord.MessageCode);
        io.I(7, g.MessageRecord.Arg1);
        io.I(8, g.MessageRecord.Arg2);
        io.I(9, g.MessageRecord.Arg3);
        io.I(10, g.Reserved3);
        io.I(11, g.Difficulty);
        io.I(12, g.MissionType, Between{MissionQuickProfit, MissionOverthrowGovernment}, "a mission type of");
        io.I(13, g.MissionResult);
        // Checked against the mission type read just before.
        io.I(
            14, g.GoalTarget, [&](int32_t target) { return IsGoalTarget(g.MissionType, target); }, "a goal target of");
        io.I(15, g.GoalAmount);
        io.I(16, g.TimeLimit);
        io.I(17, g.EncounterOutcome);
        io.I(18, g.AgencyStatus);
        io.I(19, g.MissionNumber, IsMissionNumber, "a mission number of");
        io.S1(g.MissionName);
        io.B1(g.DiagnosticSwitch);
        // Not in the file: the briefing variant belongs to the mission.
        io.OnLoad([&] { g.BriefingVariant = Missions[g.MissionNumber].BriefingVariant; });
    });
}

template <class File>
bool CountryRecords(File& file, int count, decltype(Countries)& countries) {
    // Entry 0 has no record; a load leaves it as it was captured.
    for (int c = 1; c <= count; ++c) {
        TCountry& country = countries[std::size_t(c)];
        const bool read = file.Record("country", c, [&](auto& io) {
            io.I(1, country.PoliticalState, Between{0, PoliticalStateLimit}, "a political state of");
            io.I(2, country.StateDay);
            io.I(3, country.StationSlot, Between{0, StationSlotCount}, "a station slot of");
            io.I(4, country.StationType, Between{0, StationTypeCount}, "a station type of");
            io.I(5, country.Attitude, Between{-100, 100}, "an attitude of");
            io.I(6, country.Trend, Between{-3, 3}, "a trend of");
            io.I(7, country.Partner, IsCountryOrZero, "a partner country of");
            io.B1(country.Active);
        });
        if (!read) return false;
    }
    return true;
}

// A unit's class and sub-type, at numbers k and k + 1.
template <class Io>
void UnitType(Io& io, int k, uint8_t& unitClass, uint8_t& subType) {
    // The check sees the file's 32-bit number before it is narrowed to uint8_t: 256 is refused
    // here, but would pass as 0 once narrowed.
    io.I(k, unitClass, Between{0, UsedUnitClassCount}, "a unit class of");
    io.I(k + 1, subType, Between{0, SubTypeLimit}, "a sub-type of");
}

template <class File>
bool AgencyRecords(File& file, decltype(AgencyUnits)& units) {
    // Empty slots are written too, so a slot is known by its place: slot 5 is the sixth record of
    // the block. Slots from 240 on are not in the file and keep the running game's values on a
    // load.
    for (int slot = 0; slot < SavedAgencySlots; ++slot) {
        TAgencyUnit& unit = units[std::size_t(slot)];
        const bool read = file.Record("agency slot", slot, [&](auto& io) {
            io.I(1, unit.Reserved);
            io.I(2, unit.UnitId, IsUnitIdOrZero, "a unit id of");
            // Strengths are indexed from 1, so they fill numbers 3 to 7 and Spare follows at 8.
            for (int k = 1; k <= 5; ++k) io.I(2 + k, unit.Strengths[std::size_t(k)]);
            io.I(8, unit.Spare);
            UnitType(io, 9, unit.Class, unit.SubType);
            io.I(11, unit.StationCountry, IsCountryOrZero, "a station country of");
            io.I(12, unit.Experience);
            io.I(13, unit.Level);
            io.I(14, unit.CargoCapacity);
            io.I(15, unit.Value);
        });
        if (!read) return false;
    }
    return true;
}

// Four rows a record. The header row holds the count, loaded alone. On loading, a row with a unit
// becomes a copy of that unit's catalogue record and a row without one keeps its other fields;
// both then take the file's prices and quantity.
template <class File>
bool CargoRecords(File& file, decltype(CargoLoad)& cargo, const decltype(UnitCatalogue)& catalogue) {
    for (int record = 0; record < CargoRecordCount; ++record) {
        const bool read = file.Record("cargo record", record + 1, [&](auto& io) {
            for (int e = 0; e < CargoEntriesPerRecord; ++e) {
                // Entry e is row 4 * record + e, at numbers 4e + 1 to 4e + 4. With record 1 and e
                // 2 that is row 6, at numbers 9 to 12.
                TUnitRecord& row = cargo[std::size_t(CargoEntriesPerRecord * record + e)];
                const int k = 4 * e;
                if (record == 0 && e == 0) {
                    // The writer caps the count at 243 and the reader refuses more, so a loaded
                    // count never reaches past the saved rows.
                    io.Count(k + 1, row.Id, SavedCargoRows, "a cargo count of");
                    io.Unloaded(k + 2, row.Price);
                    io.Unloaded(k + 3, row.OfferedPrice);
                    io.Unloaded(k + 4, row.Quantity);
                    continue;
                }
                io.I(k + 1, row.Id, IsUnitIdOrZero, "a cargo unit id of");
                // This must run between the id and the prices: the copy replaces the whole row, so
                // prices read earlier would be lost. OnLoad is skipped after a refusal, so the
                // index here has passed IsUnitIdOrZero.
                io.OnLoad([&] {
                    if (row.Id != 0) row = catalogue[row.Id];
                });
                io.I(k + 2, row.Price);
                io.I(k + 3, row.OfferedPrice);
                io.I(k + 4, row.Quantity);
            }
        });
        if (!read) return false;
    }
    return true;
}

template <class File>
bool StationRecords(File& file, decltype(Stations)& stations) {
    for (int slot = 1; slot <= StationSlotCount; ++slot) {
        TStation& station = stations[std::size_t(slot)];
        const bool read = file.Record("station", slot, [&](auto& io) {
            io.I(1, station.Country, IsCountryOrZero, "a station country of");
            io.I(2, station.Type, Between{0, StationTypeCount}, "a station type of");
            io.I(3, station.Reserved);
            // MaxStrengths fill numbers 4 to 8 and Strengths 9 to 13.
            for (int k = 1; k <= 5; ++k) io.I(3 + k, station.MaxStrengths[std::size_t(k)]);
            for (int k = 1; k <= 5; ++k) io.I(8 + k, station.Strengths[std::size_t(k)]);
        });
        if (!read) return false;
    }
    return true;
}

// Area and supplier are not in the file: a load takes them from the mission's own groups.
template <class File>
bool GroupRecords(File& file, decltype(MissionGroups)& groups, uint8_t mission) {
    for (int g = 1; g <= MissionGroupCount; ++g) {
        TMissionGroup& group = groups[std::size_t(g)];
        const bool read = file.Record("mission group", g, [&](auto& io) {
            io.I(1, group.Kind);
            io.I(2, group.Leader, IsUnitIdOrZero, "a group leader id of");
            io.I(3, group.Location);
            // Each force takes five numbers, starting at 4: force 1 has 4 to 8, force 2 has 9 to
            // 13, force 3 has 14 to 18. In force 2 the count is number 9, class and sub-type 10
            // and 11, the grade 12 and the unit id 13.
            for (int f = 1; f <= 3; ++f) {
                TGroupForce& force = group.Forces[std::size_t(f)];
                io.I(5 * f - 1, force.Count);
                UnitType(io, 5 * f, force.UnitClass, force.SubType);
                io.I(5 * f + 2, force.Grade);
                io.I(5 * f + 3, force.UnitId, IsUnitIdOrZero, "a group unit id of");
            }
            io.B1(group.Aggressive);
            // Does nothing when saving. When loading, `mission` is the number GameRecords has
            // already accepted, so it is a valid index.
            io.OnLoad([&] {
                group.Area = Missions[mission].Groups[std::size_t(g)].Area;
                group.Supplier = Missions[mission].Groups[std::size_t(g)].Supplier;
            });
        });
        if (!read) return false;
    }
    return true;
}

// The count record, then a record for each unit the catalogue holds: its changing fields.
template <class File>
bool CatalogueRecords(File& file, decltype(UnitCatalogue)& catalogue) {
    const bool read = file.Record("catalogue count record", 1, [&](auto& io) {
        // The unit records carry no id of their own; they are matched to units by position. A file
        // whose highest id differs from the running catalogue's could not be matched, so it is
        // refused before the first unit.
        io.I(1, catalogue[0].Id, Exactly{UnitCatalogue[0].Id}, "a catalogue count of");
    });
    if (!read) return false;
    for (int id = 1; id <= HighestId(); ++id) {
        TUnitRecord& unit = catalogue[std::size_t(id)];
        // An empty slot has no record: with ids 1, 2 and 4 in use, the third unit record belongs
        // to unit 4.
        if (unit.Id == 0) continue;
        const bool unitRead = file.Record("unit", id, [&](auto& io) {
            for (int k = 1; k <= 5; ++k)
                io.I(k, unit.MarketCountries[std::size_t(k)], IsCountryOrZero, "a market country of");
            io.I(6, unit.Availability);
            io.B1(unit.Unique);
        });
        if (!unitRead) return false;
    }
    return true;
}

// Nine entries a record; the header entry's value is the count.
template <class File>
bool EventRecords(File& file, decltype(MissionEvents)& events) {
    for (int record = 0; record < EventRecordCount; ++record) {
        const bool read = file.Record("event record", record + 1, [&](auto& io) {
            for (int e = 0; e < EventEntriesPerRecord; ++e) {
                // Entry e is event 9 * record + e, at numbers 2e + 1 and 2e + 2. The last one,
                // record 50 and e 8, is event 458 at numbers 17 and 18.
                TMissionEvent& event = events[std::size_t(EventEntriesPerRecord * record + e)];
                io.I(2 * e + 1, event.Code);
                if (record == 0 && e == 0)
                    io.Count(2 * e + 2, event.Value, SavedEventCount, "an event count of");
                else
                    io.I(2 * e + 2, event.Value);
            }
        });
        if (!read) return false;
    }
    return true;
}

// The whole file, block by block, between `file` and `tables` (the live tables or staged copies).
template <class File, class Tables>
bool SavedGameBlocks(File& file, Tables& tables) {
    TGameState& game = tables.template Of<GameState>();
    auto& catalogue = tables.template Of<UnitCatalogue>();
    // The && chain stops at the first refused block. The game records must come first: the country
    // count and the mission number that steer later blocks are taken from `game` only after
    // GameRecords has filled and checked them.
    return GameRecords(file, game) && CountryRecords(file, game.CountryCount, tables.template Of<Countries>()) &&
           AgencyRecords(file, tables.template Of<AgencyUnits>()) &&
           CargoRecords(file, tables.template Of<CargoLoad>(), catalogue) &&
           StationRecords(file, tables.template Of<Stations>()) &&
           GroupRecords(file, tables.template Of<MissionGroups>(), game.MissionNumber) &&
           CatalogueRecords(file, catalogue) && EventRecords(file, tables.template Of<MissionEvents>());
}

}  // namespace

// Adds up what SavedGameBlocks walks, block by block; the lone 1 is the catalogue count record. A
// block changed there but not here makes the expected size wrong, and ApplySavedGame relies on
// that size to keep the reader within the bytes.
std::size_t SavedGameRecordCount() {
    return 2 + std::size_t(MaxCountry) + SavedAgencySlots + CargoRecordCount + StationSlotCount + MissionGroupCount +
           1 + std::size_t(UnitsInCatalogue()) + EventRecordCount;
}

std::string ProposedSaveName() {
    // The 32-character limit covers the mission name and " T" alone; the clock's digits join an
    // ordinary string afterwards and are not cut.
    ShortString<32> name = GameState.MissionName;
    name += " T";
    return name.str() + std::to_string(GameState.Day) + std::to_string(GameState.Hour) +
           std::to_string(GameState.Minute);
}

std::string SaveFileName(std::string_view chosen) {
    const std::size_t folderEnd = chosen.find_last_of("/\\");
    // Without a separator the whole text is the file name. Only the part from here on is put in
    // lower case: "Games/Aus" becomes "Games/aus.sav".
    const std::size_t nameStart = folderEnd == std::string::npos ? 0 : folderEnd + 1;
    const std::string path =
        std::string(chosen.substr(0, nameStart)) + platform::LowerCaseName(chosen.substr(nameStart));
    // A saved game picked in the list keeps its name: "aus.sav" is written as "aus.sav", not "aus.sav.sav".
    const bool endsInSav = path.size() - nameStart > 4 && path.ends_with(".sav");
    // The length test wants at least one character before the ending, so a bare ".sav" becomes
    // ".sav.sav". That fits the "?*.sav" by which IsSavedGameFileName knows the game's own files.
    return endsInSav ? path : path + ".sav";
}

namespace {

// Control characters (C0, DEL and C1, where the five codes Windows-1252 leaves undefined fall).
bool IsNameCharacter(uint8_t c) {
    // The test is on the code point, not the byte, because most bytes from 0x80 to 0x9F are
    // printable in Windows-1252: 0x80 is the euro sign, U+20AC.
    const char32_t point = platform::Win1252CodePoint(c);
    return point >= 0x20 && !(point >= 0x7F && point <= 0x9F);
}

}  // namespace

ActionResult CheckSaveName(std::string_view name) {
    // SaveFileName keeps a folder part, so a separator here would lead the save elsewhere. Two
    // dots are refused anywhere in the name, so "a..b" fails as well.
    if (name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos || name == ".")
        return ActionResult::Refused("Please type a plain name for the saved game, without a folder.");
    for (const char c : name) {
        if (!IsNameCharacter(uint8_t(c)))
            return ActionResult::Refused("The name holds a character that a file name cannot have.");
    }
    // An empty name passes both tests above, and SaveFileName would turn it into ".sav".
    if (name.empty()) return ActionResult::Refused("Please type a name for the saved game.");
    // The limit holds for the name as it is written on disk, in UTF-8.
    if (platform::Win1252ToUtf8(name).size() > SaveNameLimit)
        return ActionResult::Refused("The name is too long: please use at most " + std::to_string(SaveNameLimit) +
                                     " letters.");
    return ActionResult::Done();
}

std::string SaveFolder() { return GameFilePath("\\SAVE"); }

namespace {

// The names the game writes in the saves' folder: a name of the player's and ".sav".
bool IsSavedGameFileName(std::string_view name) { return platform::MatchesPattern(name, "?*.sav"); }

// The names the game writes beside the score tables: SK<n>.OBJ and NAME.OBJ.
bool IsTableFileName(std::string_view name) {
    if (platform::MatchesPattern(name, "NAME.OBJ")) return true;
    if (!platform::MatchesPattern(name, "SK?*.OBJ")) return false;
    // Cuts off "SK" in front and ".OBJ" behind, six characters in all: "SK12.OBJ" leaves "12". The
    // pattern's "?" ensures that at least one character is left, and "SKY.OBJ" fails because Y is
    // not a digit.
    const std::string_view number = name.substr(2, name.size() - 6);
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void RemoveInterruptedWrites() {
    platform::RemoveTemporaryLeftovers(SaveFolder(), IsSavedGameFileName);
    platform::RemoveTemporaryLeftovers(GameFilePath("/BIN/BAZ"), IsTableFileName);
}

std::vector<uint8_t> EncodeSavedGame() {
    RecordWriter out(SavedGameRecordCount());
    LiveTables live;
    // The result needs no look, since RecordWriter::Record returns true each time and the walk
    // therefore reaches the last block.
    SavedGameBlocks(out, live);
    return out.Take();
}

namespace {

// The text is a clause without a full stop because LoadGame sets it after "is not a saved game: "
// and adds the stop itself.
ActionResult WrongSize(uint64_t size) {
    return ActionResult::Refused("its size is " + std::to_string(size) + " bytes, a saved game's is " +
                                 std::to_string(SavedGameRecordCount() * SaveRecordSize));
}

}  // namespace

ActionResult ApplySavedGame(std::span<const uint8_t> bytes) {
    const std::size_t expected = SavedGameRecordCount() * SaveRecordSize;
    // Must come before the walk: RecordReader cuts each record out of the bytes without testing
    // how many are left. Only the exact size passes, so a file with bytes to spare is refused too.
    if (bytes.size() != expected) return WrongSize(bytes.size());
    RecordReader in(bytes);
    auto staged = std::make_unique<SavedTables>();
    // The copies start from the running game because the file does not hold everything: whatever
    // the walk leaves alone, such as the header row's prices, goes back unchanged with Restore.
    staged->Capture();
    // On a refusal the half-filled copies are simply dropped, and `problem` holds the words for
    // the first bad record.
    if (!SavedGameBlocks(in, *staged)) return ActionResult::Refused(in.problem);
    staged->Restore();
    return ActionResult::Done();
}

ActionResult SaveGame(std::string_view chosen) {
    // The chosen name may carry a folder, which CheckSaveName would refuse, so that check is for
    // the typed name before a folder is joined to it.
    return WriteWholeFile(SaveFileName(chosen), EncodeSavedGame(), "saved game");
}

ActionResult LoadGame(const std::string& path) {
    const FileBytes file = ReadGameFile(path, SavedGameRecordCount() * SaveRecordSize);
    // A file over the expected length comes back without bytes but with its size. It then goes to
    // WrongSize and gets the same message as a short file, which ApplySavedGame refuses by itself.
    const bool tooLong = !file.bytes && file.size > 0;  // refused by its size, unread
    if (!file.bytes && !tooLong)
        return ActionResult::Refused("The saved game \"" + platform::ShownPath(path) + "\" could not be read (" +
                                     file.why + ").");
    const ActionResult applied = tooLong ? WrongSize(file.size) : ApplySavedGame(*file.bytes);
    if (applied.IsRefused())
        return ActionResult::Refused("The file \"" + platform::ShownPath(path) +
                                     "\" is not a saved game: " + applied.Text + ".");
    return ActionResult::Done();
}
