/*
 * Turns the running game's global tables into the bytes of a saved game and back, and checks both
 * directions. Many tests build a world, start a mission and encode the tables, then read single
 * fields by record and offset, or load the bytes after a reset and encode again to compare. Spoilt
 * files and a full disk go through the same save and load calls, which must refuse and leave the
 * tables or the old file as they were. Separate tests cover the rules for file names.
 */
#include "game_files/save_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game_files/game_folder.h"
#include "game_files/names_file.h"
#include "game_files/played_game.h"
#include "game_files/save_record.h"
#include "game_files/score_table.h"
#include "platform_base/clock.h"
#include "platform_base/files.h"
#include "platform_base/paths.h"

namespace {

// Record numbers (0-based) of the blocks of a file written from the built-in content.
constexpr std::size_t FirstCountryRecord = 2;
constexpr std::size_t FirstAgencyRecord = FirstCountryRecord + 117;
// 61 records of four rows give 244 places; the first holds the header, which leaves 243 cargo
// rows.
constexpr std::size_t FirstCargoRecord = FirstAgencyRecord + 240;
constexpr std::size_t FirstStationRecord = FirstCargoRecord + 61;
constexpr std::size_t FirstGroupRecord = FirstStationRecord + 30;
constexpr std::size_t CatalogueCountRecord = FirstGroupRecord + 20;
// There is one record for each of the 577 defined units, although the highest id is 592. A unit's
// place therefore follows its rank among the defined units and not its id.
constexpr std::size_t FirstUnitRecord = CatalogueCountRecord + 1;
// Events start at record 1048 and fill the remaining 51 of the 1099 records. With nine pairs to a
// record that makes 459 pairs, the first being the header, so 458 events fit.
constexpr std::size_t FirstEventRecord = FirstUnitRecord + 577;

// Reads number k of a record, counted from 1 as in I1..I19, low byte first: number 12 of record 0
// lies at bytes 44 to 47. The bytes become unsigned before the shifts, and the last cast brings
// back the sign.
int32_t NumberAt(const std::vector<uint8_t>& file, std::size_t record, int k) {
    const std::size_t at = record * SaveRecordSize + 4 * std::size_t(k - 1);
    return int32_t(uint32_t(file[at]) | uint32_t(file[at + 1]) << 8 | uint32_t(file[at + 2]) << 16 |
                   uint32_t(file[at + 3]) << 24);
}

// Counterpart of NumberAt, used to plant bad values. The shifts run on the unsigned value, so 200
// is stored as C8 00 00 00 and -1 as four FF bytes. The record must lie within the file.
void SetNumber(std::vector<uint8_t>& file, std::size_t record, int k, int32_t value) {
    const std::size_t at = record * SaveRecordSize + 4 * std::size_t(k - 1);
    for (int i = 0; i < 4; ++i) file[at + std::size_t(i)] = uint8_t(uint32_t(value) >> (8 * i));
}

// Offsets count from the record's start: the 19 numbers take bytes 0 to 75, the two strings have
// their length bytes at 76 and 95, and the flags B1 and B2 are at 114 and 115.
uint8_t ByteAt(const std::vector<uint8_t>& file, std::size_t record, std::size_t offset) {
    return file[record * SaveRecordSize + offset];
}

class SavedGame : public ::testing::Test {
protected:
    void SetUp() override {
        BuildWorld();
        StartMission(1);
    }
    GameFolder folder;
};

TEST_F(SavedGame, NewGameIs1099RecordsWithItsFieldsInPlace) {
    const std::vector<uint8_t> file = EncodeSavedGame();
    EXPECT_EQ(SavedGameRecordCount(), 1099u);
    ASSERT_EQ(file.size(), 127484u);

    EXPECT_EQ(NumberAt(file, 0, 2), GameState.CurrentCountry);
    EXPECT_EQ(NumberAt(file, 0, 3), 0);
    EXPECT_EQ(NumberAt(file, 0, 4), 10) << "map view";
    EXPECT_EQ(NumberAt(file, 0, 5), GameState.Cash);
    EXPECT_EQ(NumberAt(file, 0, 8), GameState.TravelSpeed);
    EXPECT_EQ(NumberAt(file, 0, 16), GameState.InitialCapital);
    EXPECT_EQ(ByteAt(file, 0, 76), 4) << "player name length";
    EXPECT_EQ(ByteAt(file, 0, 77), 'V');
    EXPECT_EQ(ByteAt(file, 0, 95), 6) << "agency name length";
    EXPECT_EQ(NumberAt(file, 0, 12), 117) << "country count";
    EXPECT_EQ(NumberAt(file, 0, 13), 1) << "day";
    EXPECT_EQ(ByteAt(file, 0, 114), 1);
    EXPECT_EQ(ByteAt(file, 0, 115), 1) << "actions allowed";

    EXPECT_EQ(NumberAt(file, 1, 1), 1) << "map colouring";
    EXPECT_EQ(NumberAt(file, 1, 12), Missions[1].MissionType);
    EXPECT_EQ(NumberAt(file, 1, 19), 1) << "mission number";
    const std::string_view name = Missions[1].Name.view().substr(0, 18);
    EXPECT_EQ(ByteAt(file, 1, 76), name.size());
    // Record 1 begins at byte 116 and its first string at 76 within it; the text follows the
    // length byte, at 116 + 77 = 193.
    EXPECT_EQ(std::string(file.begin() + 77 + 116, file.begin() + 77 + 116 + std::ptrdiff_t(name.size())), name);
    EXPECT_EQ(ByteAt(file, 1, 95), 0);
    EXPECT_EQ(ByteAt(file, 1, 114), 0) << "diagnostic switch";

    EXPECT_EQ(ByteAt(file, FirstCountryRecord, 114), 1) << "country 1 is active";
    EXPECT_EQ(NumberAt(file, FirstAgencyRecord, 2), 1) << "the boss in slot 0";
    EXPECT_EQ(NumberAt(file, FirstCargoRecord, 1), 0) << "no cargo rows";
    EXPECT_EQ(NumberAt(file, CatalogueCountRecord, 1), 592);
    EXPECT_EQ(NumberAt(file, FirstUnitRecord, 6), AvailabilityOwned) << "unit 1, the boss, is owned";
    EXPECT_EQ(NumberAt(file, FirstEventRecord, 2), 0) << "no events";
    // Record 0 uses B2 for the allowed actions, so this check starts behind the two game records.
    for (std::size_t record = 2; record < 1099; ++record)
        ASSERT_EQ(ByteAt(file, record, 115), 1) << "record " << record << " keeps its cleared B2";
}

// Every field of one record of each block, at its place, from the played game of played_game.h.
TEST_F(SavedGame, PlayedGameRecordsHoldEveryFieldAtItsPlace) {
    PlaySomeDays();
    const std::vector<uint8_t> file = EncodeSavedGame();
    ASSERT_EQ(file.size(), 1099u * SaveRecordSize);
    const TGameState& g = GameState;
    const TUnitRecord& header = CargoLoad[0];
    const TUnitRecord& unit300 = UnitCatalogue[300];
    const TUnitRecord& unit592 = UnitCatalogue[592];
    struct Expected {
        const char* what;
        std::size_t record;
        // Numbers not listed are initialised to 0, so the loop also proves that unused fields are
        // written as zero. Country 88 lists seven values, hence I8 to I19 must be 0.
        std::array<int32_t, 19> numbers;  // I1..I19
        uint8_t b1, b2;
    };
    // The offset within a block depends on where its table starts counting. Country 88 is at
    // offset 87, because ids start at 1, while agency slot 2 is at offset 2, because slots start
    // at 0. Event n sits in record n / 9 of its block: event 8 closes the first record and event 9
    // opens the second.
    const Expected records[] = {
        {"game record 1",
         0,
         {1010, 117, 0, 4, -123456, 40000, -2500, 480, 1, 65535, 3, 117, 65535, 23, 59, 2000000, 4},
         1,
         0},
        {"game record 2",
         1,
         {102, 2, 5, 45, 200, 31, -7, 100000, INT32_MIN, 9, 3, g.MissionType, -1, g.GoalTarget, 65000, g.TimeLimit, 101,
          -100, 1},
         1,
         1},
        {"country 88", FirstCountryRecord + 87, {4, 44000, 8, 4, -12, 1, 30}, 0, 1},
        {"agency slot 2",
         FirstAgencyRecord + 2,
         {2, 300, 52, 102, 152, 202, 252, 4, unit300.Class, unit300.SubType, 88, 40, 2, 2, -2000},
         1,
         1},
        {"cargo record 1",
         FirstCargoRecord,
         {3, header.Price, header.OfferedPrice, header.Quantity, 41, 1500, -1, 1, 200, 3000, 0, 2, 592, 4500, -3, 255},
         1,
         1},
        {"cargo record 2", FirstCargoRecord + 1, {0, 0, 0, 0, 0, 77, -88, 9}, 1, 1},
        {"station slot 8", FirstStationRecord + 7, {88, 4, 77, 10, 20, 30, 40, 50, 2, 12, 22, 32, 42}, 1, 1},
        {"mission group 20", FirstGroupRecord + 19, {41, 497, 66, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 5, 7, 3, 350}, 0, 1},
        {"catalogue count", CatalogueCountRecord, {592}, 1, 1},
        // Ids 1..13, 21..32 and 41 are the first 26 defined units.
        {"unit 41",
         FirstUnitRecord + 25,
         {UnitCatalogue[41].MarketCountries[1], UnitCatalogue[41].MarketCountries[2],
          UnitCatalogue[41].MarketCountries[3], UnitCatalogue[41].MarketCountries[4],
          UnitCatalogue[41].MarketCountries[5], UnitCatalogue[41].Availability},
         1,
         1},
        {"unit 592", FirstUnitRecord + 576, {117, 1, 0, 50, 3, unit592.Availability}, 0, 1},
        {"event record 1",
         FirstEventRecord,
         {0, 458, 1, 143, 2, 286, 3, 429, 4, 572, 5, 715, 6, 858, 7, 1001, 8, 1144},
         1,
         1},
        {"event record 2",
         FirstEventRecord + 1,
         {9, 1287, 10, 1430, 11, 1573, 12, 1716, 13, 1859, 14, 2002, 15, 2145, 16, 2288, 17, 2431},
         1,
         1},
    };
    for (const Expected& e : records) {
        for (int k = 1; k <= 19; ++k)
            EXPECT_EQ(NumberAt(file, e.record, k), e.numbers[std::size_t(k - 1)]) << e.what << " I" << k;
        EXPECT_EQ(ByteAt(file, e.record, 114), e.b1) << e.what << " B1";
        EXPECT_EQ(ByteAt(file, e.record, 115), e.b2) << e.what << " B2";
        if (e.record >= 2) {
            EXPECT_EQ(ByteAt(file, e.record, 76), 0) << e.what << " S1 is empty";
            EXPECT_EQ(ByteAt(file, e.record, 95), 0) << e.what << " S2 is empty";
        }
    }

    // The texts of the game records: length, characters, zeros after them.
    const auto text = [&](std::size_t record, std::size_t at) {
        return std::string(file.begin() + std::ptrdiff_t(record * SaveRecordSize + at),
                           file.begin() + std::ptrdiff_t(record * SaveRecordSize + at + 19));
    };
    // The length 0x12 is 18. It stands in a literal of its own because a hex escape takes in every
    // hex digit that follows, and the letters a to f would be read as part of it.
    EXPECT_EQ(text(0, 76), std::string("\x12") + "abcdefghijklmnopqr");
    EXPECT_EQ(text(0, 95), std::string(19, '\0'));
    const std::string mission(Missions[1].Name.view().substr(0, 18));
    std::string storedMission(1, char(mission.size()));
    storedMission += mission;
    storedMission.resize(19, '\0');
    EXPECT_EQ(text(1, 76), storedMission);
    EXPECT_EQ(text(1, 95), std::string(19, '\0'));
}

// A negative value must fill the whole 32-bit number: -100 read as an unsigned byte would come out
// as 156. The encounter outcome goes the other way, where 200 with its sign extended would be -56.
TEST_F(SavedGame, SignedFieldsAreSignExtendedAndBytesZeroExtended) {
    GameState.MissionResult = -1;
    GameState.AgencyStatus = -100;
    GameState.EncounterOutcome = OutcomeStationNotFought;
    Countries[5].Attitude = -40;
    Countries[5].Trend = -3;
    Countries[5].PoliticalState = 5;
    const std::vector<uint8_t> file = EncodeSavedGame();
    EXPECT_EQ(NumberAt(file, 1, 13), -1);
    EXPECT_EQ(NumberAt(file, 1, 18), -100);
    EXPECT_EQ(NumberAt(file, 1, 17), 200);
    EXPECT_EQ(NumberAt(file, FirstCountryRecord + 4, 5), -40);
    EXPECT_EQ(NumberAt(file, FirstCountryRecord + 4, 6), -3);
    EXPECT_EQ(NumberAt(file, FirstCountryRecord + 4, 1), 5);
}

// Encoding again after the load covers the saved fields at once. The single checks that follow
// cover what those bytes cannot show: fields outside the file and values filled in again from the
// mission and unit tables.
TEST_F(SavedGame, PlayedGameComesBackFieldForField) {
    PlaySomeDays();
    AgencyUnits[1].CapturedMark = 1;
    const std::vector<uint8_t> saved = EncodeSavedGame();
    ASSERT_TRUE(SaveGame(folder.Path("SAVE/Round").string()).IsDone());
    EXPECT_EQ(folder.Read("SAVE/round.sav"), saved);

    // The reset comes first so that a value found after the load is not left over from the played
    // game. The score is set after it, because the load must leave that value alone.
    ResetGameData();
    GameState.Score = 4242;
    const std::string longName = GameState.MissionName.str();
    ASSERT_TRUE(LoadGame(folder.Path("SAVE/round.sav").string()).IsDone());

    EXPECT_EQ(EncodeSavedGame(), saved) << "every saved field is back";
    EXPECT_EQ(GameState.MissionResult, -1);
    EXPECT_EQ(GameState.AgencyStatus, -100);
    EXPECT_EQ(Countries[1].Attitude, -99);
    EXPECT_EQ(Countries[3].Trend, 0);
    EXPECT_EQ(GameState.MissionName.view(), Missions[1].Name.view().substr(0, 18));
    EXPECT_EQ(GameState.Score, 4242) << "the score is not in the file";
    EXPECT_EQ(AgencyUnits[1].CapturedMark, 0) << "the captured mark is not in the file";

    EXPECT_EQ(GameState.BriefingVariant, Missions[1].BriefingVariant);
    for (int g = 1; g <= MissionGroupCount; ++g) {
        EXPECT_EQ(MissionGroups[g].Area, Missions[1].Groups[g].Area) << "group " << g;
        EXPECT_EQ(MissionGroups[g].Supplier, Missions[1].Groups[g].Supplier) << "group " << g;
    }

    EXPECT_EQ(CargoLoad[0].Id, 3);
    EXPECT_TRUE(CargoLoad[0].Name.empty()) << "the header is never a catalogue record";
    // A cargo row stores an id, two prices and a quantity. Name and weight come from the catalogue
    // by id, while the price stays the one in the file: row 2 is unit 200 at 3000.
    EXPECT_EQ(CargoLoad[2].Name, UnitCatalogue[200].Name);
    EXPECT_EQ(CargoLoad[2].Weight, UnitCatalogue[200].Weight);
    EXPECT_EQ(CargoLoad[2].Price, 3000);
    EXPECT_EQ(CargoLoad[3].Quantity, 255);
}

TEST_F(SavedGame, EveryMissionsNewGameLoadsBackUnchanged) {
    platform::VirtualClock clock;  // the world's build pauses; a virtual clock does not wait
    platform::SetClock(&clock);
    for (uint8_t mission = 1; mission <= MissionCount; ++mission) {
        BuildWorld();
        StartMission(mission);
        const std::vector<uint8_t> file = EncodeSavedGame();
        // Without the reset, a load that wrote nothing would still pass the comparison below.
        ResetGameData();
        EXPECT_EQ(ApplySavedGame(file).Text, "") << "mission " << int(mission);
        EXPECT_EQ(EncodeSavedGame(), file) << "mission " << int(mission);
    }
    // The clock is a local object, so the global pointer has to go before it leaves scope. The
    // loop uses EXPECT, which does not return early, so a failed mission still reaches this line.
    platform::SetClock(nullptr);
}

// Fills both tables past what their blocks hold. The stored counts must be cut along with the
// rows, since the loader refuses a cargo count of 244 and an event count of 459.
TEST_F(SavedGame, LongTablesAreCappedAtWhatTheFileHoldsSoTheFileLoads) {
    CargoLoad[0].Id = 250;
    for (int row = 1; row <= 250; ++row) CargoLoad[row] = UnitCatalogue[41];
    MissionEvents[0].Value = 500;
    const std::vector<uint8_t> file = EncodeSavedGame();
    EXPECT_EQ(NumberAt(file, FirstCargoRecord, 1), 243);
    EXPECT_EQ(NumberAt(file, FirstEventRecord, 2), 458);
    ResetGameData();
    EXPECT_TRUE(ApplySavedGame(file).IsDone());
    EXPECT_EQ(CargoLoad[0].Id, 243);
    EXPECT_EQ(MissionEvents[0].Value, 458);
}

// Each case spoils a copy of a good file in one respect and loads it over a running game. A
// refused load must leave no trace in the tables, even when the bad value sits in a late block
// such as the events.
TEST_F(SavedGame, BadFilesAreRefusedAndChangeNothing) {
    PlaySomeDays();
    const std::vector<uint8_t> good = EncodeSavedGame();
    struct Case {
        const char* what;
        void (*spoil)(std::vector<uint8_t>&);
    };
    // Several values lie just past a limit: station slot 31 of 30, cargo count 244 of 243, string
    // length 19 of 18. Some sit in the last record of a block, such as agency slot 239, group 20
    // and unit 592, so a check that stops one record early is noticed.
    const Case cases[] = {
        {"empty", [](std::vector<uint8_t>& f) { f.clear(); }},
        {"one record short",
         [](std::vector<uint8_t>& f) { f.erase(f.end() - std::ptrdiff_t(SaveRecordSize), f.end()); }},
        {"one byte long", [](std::vector<uint8_t>& f) { f.push_back(0); }},
        {"one byte", [](std::vector<uint8_t>& f) { f.resize(1); }},
        {"country count 200", [](std::vector<uint8_t>& f) { SetNumber(f, 0, 12, 200); }},
        {"catalogue count 5000", [](std::vector<uint8_t>& f) { SetNumber(f, CatalogueCountRecord, 1, 5000); }},
        {"cargo id 9999", [](std::vector<uint8_t>& f) { SetNumber(f, FirstCargoRecord, 5, 9999); }},
        {"cargo id of an empty catalogue record",
         [](std::vector<uint8_t>& f) { SetNumber(f, FirstCargoRecord, 5, 15); }},
        {"cargo count 244", [](std::vector<uint8_t>& f) { SetNumber(f, FirstCargoRecord, 1, 244); }},
        {"station slot 31", [](std::vector<uint8_t>& f) { SetNumber(f, FirstCountryRecord + 6, 3, 31); }},
        {"station type 6", [](std::vector<uint8_t>& f) { SetNumber(f, FirstStationRecord, 2, 6); }},
        {"station country 118", [](std::vector<uint8_t>& f) { SetNumber(f, FirstStationRecord + 3, 1, 118); }},
        {"political state 6", [](std::vector<uint8_t>& f) { SetNumber(f, FirstCountryRecord + 9, 1, 6); }},
        {"attitude 127", [](std::vector<uint8_t>& f) { SetNumber(f, FirstCountryRecord + 9, 5, 127); }},
        {"string length 40", [](std::vector<uint8_t>& f) { f[76] = 40; }},
        {"string length 19 in a unit record", [](std::vector<uint8_t>& f) { f[FirstUnitRecord * 116 + 95] = 19; }},
        {"current country 0", [](std::vector<uint8_t>& f) { SetNumber(f, 0, 2, 0); }},
        {"map view 7", [](std::vector<uint8_t>& f) { SetNumber(f, 0, 4, 7); }},
        {"mission number 0", [](std::vector<uint8_t>& f) { SetNumber(f, 1, 19, 0); }},
        {"mission number 32", [](std::vector<uint8_t>& f) { SetNumber(f, 1, 19, 32); }},
        {"mission type 8", [](std::vector<uint8_t>& f) { SetNumber(f, 1, 12, 8); }},
        {"target unit 2000 of a Find and Destroy mission",
         [](std::vector<uint8_t>& f) {
             // What the target number means depends on the mission type, so the case sets both.
             // Here it is a unit id, and 2000 lies beyond 592; for a bank robbery it is a country.
             SetNumber(f, 1, 12, MissionFindAndDestroy);
             SetNumber(f, 1, 14, 2000);
         }},
        {"target country 150 of a bank robbery",
         [](std::vector<uint8_t>& f) {
             SetNumber(f, 1, 12, MissionRobBank);
             SetNumber(f, 1, 14, 150);
         }},
        {"agency unit id 40", [](std::vector<uint8_t>& f) { SetNumber(f, FirstAgencyRecord + 239, 2, 40); }},
        {"agency unit class 8", [](std::vector<uint8_t>& f) { SetNumber(f, FirstAgencyRecord + 5, 9, 8); }},
        {"group leader 70000", [](std::vector<uint8_t>& f) { SetNumber(f, FirstGroupRecord + 19, 2, 70000); }},
        {"group force unit -1", [](std::vector<uint8_t>& f) { SetNumber(f, FirstGroupRecord, 18, -1); }},
        {"market country 118", [](std::vector<uint8_t>& f) { SetNumber(f, FirstUnitRecord + 576, 3, 118); }},
        {"event count 459", [](std::vector<uint8_t>& f) { SetNumber(f, FirstEventRecord, 2, 459); }},
        {"event count -1", [](std::vector<uint8_t>& f) { SetNumber(f, FirstEventRecord, 2, -1); }},
    };
    // Each bad file meets the same running game: another mission, just started.
    BuildWorld();
    // The good file comes from mission 1, so a load that wrote part of it over mission 2 can show
    // in the encoded bytes.
    StartMission(2);
    auto running = std::make_unique<SavedTables>();
    running->Capture();
    for (const Case& c : cases) {
        running->Restore();
        const std::vector<uint8_t> before = EncodeSavedGame();
        const auto briefing = GameState.BriefingVariant;
        // Level is compared directly further down, because a cargo row's four numbers in the file
        // have no place for it.
        const auto cargoHeader = CargoLoad[0];
        std::vector<uint8_t> bad = good;
        c.spoil(bad);
        folder.Write("SAVE/bad.sav", bad);

        const ActionResult result = LoadGame(folder.Path("SAVE/bad.sav").string());

        EXPECT_TRUE(result.IsRefused()) << c.what;
        EXPECT_NE(result.Text.find("bad.sav"), std::string::npos) << c.what << ": " << result.Text;
        EXPECT_EQ(EncodeSavedGame(), before) << c.what << ": the running game is untouched";
        EXPECT_EQ(GameState.BriefingVariant, briefing) << c.what;
        EXPECT_EQ(CargoLoad[0].Level, cargoHeader.Level) << c.what;
        EXPECT_EQ(folder.Read("SAVE/bad.sav"), bad) << c.what << ": the file is untouched";
    }
    // The same bytes load when left alone, so the refusals above come from the spoiling.
    EXPECT_TRUE(ApplySavedGame(good).IsDone()) << "the unspoilt file loads";
}

TEST_F(SavedGame, MissingFileIsReportedByName) {
    const ActionResult result = LoadGame(folder.Path("SAVE/nothing.sav").string());
    EXPECT_TRUE(result.IsRefused());
    EXPECT_NE(result.Text.find("nothing.sav"), std::string::npos) << result.Text;
}

// The game changes between the two saves, so old and new bytes differ and a file overwritten even
// in part would show.
TEST_F(SavedGame, FailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(SaveGame(folder.Path("SAVE/slot").string()).IsDone());
    const std::vector<uint8_t> old = folder.Read("SAVE/slot.sav");
    PlaySomeDays();
    ActionResult result;
    {
        FullDisk full;
        result = SaveGame(folder.Path("SAVE/slot").string());
    }
    EXPECT_TRUE(result.IsRefused());
    EXPECT_NE(result.Text.find("slot.sav"), std::string::npos) << result.Text;
    EXPECT_EQ(folder.Read("SAVE/slot.sav"), old);
    // The old save must be the sole entry: a failed write may leave no half-written helper file
    // behind.
    EXPECT_EQ(folder.Entries("SAVE"), std::vector<std::string>{"slot.sav"});
}

// The game builds its paths with backslashes; every message shows the path as the system writes it.
TEST_F(SavedGame, MessagesShowPathsAsTheSystemWritesThem) {
    // Folders stand where files are expected, so saving and reading there fail even for a user
    // with full rights.
    std::filesystem::create_directories(folder.Path("SAVE/folder.sav"));
    std::filesystem::create_directories(folder.Path("BIN/BAZ/SK3.OBJ"));
    folder.Write("SAVE/huge.sav", std::vector<uint8_t>(SavedGameRecordCount() * SaveRecordSize + 1));
    const std::string root = platform::AppFolder();
    struct Case {
        const char* what;
        std::function<std::string()> message;
        std::string path;  // as it must show
    };
    // The expected paths differ in more than the separators: a doubled backslash shrinks to one
    // separator, and the folder typed as save shows under its real name SAVE.
    const Case cases[] = {
        {"a file too long for a saved game", [&] { return LoadGame(root + "\\SAVE\\huge.sav").Text; },
         folder.Path("SAVE/huge.sav").string()},
        {"a saved game that is not there", [&] { return LoadGame(root + "\\SAVE\\\\gone.sav").Text; },
         folder.Path("SAVE/gone.sav").string()},
        {"a save whose name is a folder", [&] { return SaveGame(root + "\\save\\FOLDER").Text; },
         folder.Path("SAVE/folder.sav").string()},
        {"a names file that is too short",
         [&] {
             folder.Write("BIN/BAZ/NAME.OBJ", {1, 2, 3});
             return LoadNameFile().read.Text;
         },
         folder.Path("BIN/BAZ/NAME.OBJ").string()},
        {"a score table that is a folder", [] { return LoadScoreTable(3).Text; },
         folder.Path("BIN/BAZ/SK3.OBJ").string()},
        {"a picture that is missing",
         [&] {
             // This reader throws instead of returning a result. If it did not throw, the empty
             // string returned below would fail the search for the path.
             try {
                 platform::ReadBoundedFile(root + "\\QLR\\SCR\\K99.BMP", {1 << 20, "a picture"});
             } catch (const platform::FileError& e) {
                 return std::string(e.what());
             }
             return std::string();
         },
         root + "/QLR/SCR/K99.BMP"},
    };
    for (const Case& c : cases) {
        const std::string text = c.message();
        EXPECT_NE(text.find("\"" + c.path + "\""), std::string::npos) << c.what << ": " << text;
        EXPECT_EQ(text.find('\\'), std::string::npos) << c.what << ": " << text;
    }
}

// Slash and backslash both end the folder part, which keeps its case. The suffix is recognised in
// capitals too, so AUS.SAV gains no second one, but a bare .sav counts as a name without suffix.
TEST(SaveFileName, LowerCasesTheFileNameOnlyAndAppendsSavWhereItIsMissing) {
    // Adding 0x20 turns the Windows-1252 capital D6 into F6, but the multiplication sign D7 lies
    // in the same range and would become the division sign F7, so it must be left out. S with
    // caron breaks the pattern, 8A becoming 9A.
    const std::pair<const char*, const char*> cases[] = {
        {"Save1", "save1.sav"},
        {"old.sav", "old.sav"},
        {"AUS.SAV", "aus.sav"},
        {".sav", ".sav.sav"},
        {"/Games/SAVE/aus.sav", "/Games/SAVE/aus.sav"},
        {"old.save", "old.save.sav"},
        {"M\xC3\xBCller", "m\xC3\xBCller.sav"},
        {"\xC3\x96LFELD \xC3\x97 \xC5\xA0", "\xC3\xB6lfeld \xC3\x97 \xC5\xA1.sav"},  // ÖLFELD × Š: the sign stays
        {"\xD6LFELD \xD7 \x8A", "\xF6lfeld \xD7 \x9A.sav"},  // an earlier build's Windows-1252 name
        {"/Games/KVRN/SAVE/My Game", "/Games/KVRN/SAVE/my game.sav"},
        {"/Games/SAVE/", "/Games/SAVE/.sav"},
        {"C:\\KVRN\\SAVE\\Bank Job", "C:\\KVRN\\SAVE\\bank job.sav"},
    };
    for (const auto& [chosen, file] : cases) EXPECT_EQ(SaveFileName(chosen), file) << chosen;
}

// The numbers are joined without padding: day 3 at 14:05 gives 3, 14 and 5, so T3145. Day 31 at
// 4:05 would give the same digits, so a proposed name does not identify one moment.
TEST(ProposedSaveName, MissionNameTAndTheClockDigits) {
    GameState = NewGameState;
    GameState.MissionName = "Operation in the Middle East 12";  // cut to 30
    GameState.Day = 3;
    GameState.Hour = 14;
    GameState.Minute = 5;
    EXPECT_EQ(ProposedSaveName(), "Operation in the Middle East 1 T3145");
    GameState.MissionName = "Gold";
    GameState.Day = 120;
    GameState.Hour = 0;
    GameState.Minute = 0;
    EXPECT_EQ(ProposedSaveName(), "Gold T12000");
}

}  // namespace

// The limit applies to the name's size on disk, while the argument holds one byte per character.
// Half the limit in accented letters is thus full already, and one more goes over, even where the
// division rounded down.
TEST(CheckSaveName, PlainWindows1252NamesWithinTheLimit) {
    const std::string longest(SaveNameLimit, 'a');
    const std::string longestAccented(SaveNameLimit / 2, '\xE9');  // two bytes each on disk
    const std::string longestCarons(SaveNameLimit / 2, '\x8A');    // S with caron: two bytes on disk too
    const std::string longestEuros(SaveNameLimit / 3, '\x80');     // the euro sign: three bytes on disk
    // The NUL case passes its length of 8, since a string built from the bare literal would end at
    // the NUL. Two dots in a row are refused anywhere in a name, while a single one inside it is
    // accepted.
    const std::pair<std::string, bool> cases[] = {
        {"Quick Profit T3145", true},
        {"old.sav", true},
        {"Caf\xE9 \x80 \xFF", true},
        {longest, true},
        {longestAccented, true},
        {longest + "a", false},
        {longestAccented + "\xE9", false},
        {longestCarons, true},
        {longestCarons + "\x8A", false},
        {longestEuros, true},
        {longestEuros + "\x80", false},
        {"", false},
        {"..", false},
        {".", false},
        {"a..b", false},
        {"../escape", false},
        {"SAVE/game", false},
        {"C:\\game", false},
        {"/etc/passwd", false},
        {"tab\there", false},
        {std::string("nul\0here", 8), false},
        {"undefined \x81", false},
        {"del \x7F", false},
    };
    for (const auto& [name, accepted] : cases) {
        const ActionResult result = CheckSaveName(name);
        EXPECT_EQ(result.IsDone(), accepted) << name;
        if (!accepted) {
            EXPECT_FALSE(result.Text.empty()) << name;
        }
    }
}

// The name at full length still has to take the .sav that SaveGame appends. Its letter is lower
// case already, so the path given to LoadGame matches the written file on systems that tell case
// apart.
TEST_F(SavedGame, TheLongestAcceptedNameCanBeWritten) {
    const std::string longest(SaveNameLimit, 'n');
    ASSERT_TRUE(CheckSaveName(longest).IsDone());
    EXPECT_TRUE(SaveGame(folder.Path("SAVE/" + longest).string()).IsDone());
    EXPECT_TRUE(LoadGame(folder.Path("SAVE/" + longest + ".sav").string()).IsDone());
}
