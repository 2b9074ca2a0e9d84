/*
 * Checks the ten-place score table as bytes, as a table in memory and as a file in the game
 * folder. RawEntry and RawTable build the expected bytes by hand, without the encoder, so a
 * mistake in the encoder cannot hide in the expected value. The file tests create a GameFolder
 * first. The insertion tests then load the table into the shared ScoreTable, fill GameState
 * through PlayerFinished, call InsertScore and compare the file read back. The last tests cover
 * blank tables and the step from a list index to a mission number.
 */
#include "game_files/score_table.h"

#include <gtest/gtest.h>

#include "game_files/game_folder.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/world.h"

namespace {

const std::string TableFile = "BIN/BAZ/SK105.OBJ";
constexpr int Table = 105;

// One 72-byte entry written out by hand, as another copy of the game would have stored it.
std::vector<uint8_t> RawEntry(const std::string& player, const std::string& agency, int32_t score, uint16_t days,
                              uint8_t hours, uint32_t kept32 = 0, uint16_t kept16 = 0) {
    // Bytes that no line below sets stay zero, among them 57, 61 to 63 and the unused tail of each
    // name, so a comparison of whole entries also demands zeros there.
    std::vector<uint8_t> e(ScoreEntrySize, 0);
    e[0] = uint8_t(player.size());
    std::copy(player.begin(), player.end(), e.begin() + 1);
    e[26] = uint8_t(agency.size());
    std::copy(agency.begin(), agency.end(), e.begin() + 27);
    // The low byte goes first, and the cast to unsigned makes the shifts work for a negative score
    // too: -3 becomes FD FF FF FF.
    for (int i = 0; i < 4; ++i) e[52 + i] = uint8_t(uint32_t(score) >> (8 * i));
    e[56] = ScoreEntryMark;
    e[58] = uint8_t(days);
    e[59] = uint8_t(days >> 8);
    e[60] = hours;
    for (int i = 0; i < 4; ++i) e[64 + i] = uint8_t(kept32 >> (8 * i));
    e[68] = uint8_t(kept16);
    e[69] = uint8_t(kept16 >> 8);
    return e;
}

std::vector<uint8_t> RawTable(const std::vector<std::vector<uint8_t>>& entries) {
    std::vector<uint8_t> bytes;
    for (const auto& e : entries) bytes.insert(bytes.end(), e.begin(), e.end());
    // Fills the table up to ten entries with zero bytes, so a caller lists just the places that
    // are taken.
    bytes.resize(ScoreTableSize, 0);
    return bytes;
}

int32_t ScoreAt(const std::vector<uint8_t>& image, int place) {
    // Places count from 1 and the score stands 52 bytes into its entry: place 2 is read at 72 + 52
    // = 124.
    const std::size_t at = std::size_t(place - 1) * ScoreEntrySize + 52;
    return int32_t(uint32_t(image[at]) | uint32_t(image[at + 1]) << 8 | uint32_t(image[at + 2]) << 16 |
                   uint32_t(image[at + 3]) << 24);
}

// Sets up the finished game that InsertScore takes its entry from. The day is the current day
// counted from 1, while the table stores full days played, so day 3 at hour 14 is expected as 2
// days and 14 hours.
void PlayerFinished(int32_t score, uint16_t day, uint8_t hour) {
    GameState = NewGameState;
    GameState.PlayerName = "Vera";
    GameState.AgencyName = "SpyCom";
    GameState.Score = score;
    GameState.Day = day;
    GameState.Hour = hour;
}

TEST(ScoreTable, EncodesTenEntriesOf72BytesAtTheirOffsets) {
    TScoreTable table;
    table[1] = {"Vera", "SpyCom", 5000, ScoreEntryMark, 2, 14, 0xA1B2C3D4, 0x0102};
    table[10].Score = -3;
    const std::vector<uint8_t> image = EncodeScoreTable(table);
    ASSERT_EQ(image.size(), 720u);
    // Written without RawEntry because that helper sets the mark at byte 56, while this entry has
    // nothing but its score set and must keep a zero there.
    std::vector<uint8_t> tenth(ScoreEntrySize, 0);
    tenth[52] = 0xFD;  // -3
    tenth[53] = tenth[54] = tenth[55] = 0xFF;
    std::vector<uint8_t> expected = RawTable({RawEntry("Vera", "SpyCom", 5000, 2, 14, 0xA1B2C3D4, 0x0102)});
    std::copy(tenth.begin(), tenth.end(), expected.begin() + 9 * ScoreEntrySize);
    EXPECT_EQ(image, expected);
}

TEST(ScoreTable, DecodeReadsWholeEntriesAndClampsLongNames) {
    std::vector<uint8_t> bytes = RawTable({RawEntry("A", "B", 9, 1, 2, 77, 5), RawEntry("C", "D", 8, 3, 4)});
    bytes[0] = 40;  // a player name length past the field's 25
    TScoreTable table;
    // A leftover value in a place whose bytes are zero: decoding has to wipe it, not just fill in
    // the places that hold something.
    table[5].Score = 123;
    EXPECT_EQ(DecodeScoreTable(bytes, table), 10u);
    EXPECT_EQ(table[1].PlayerName.size(), 25u);
    EXPECT_EQ(table[1].PlayerName[0], 'A');
    EXPECT_EQ(table[1].Kept32, 77u);
    EXPECT_EQ(table[1].Kept16, 5u);
    EXPECT_EQ(table[2].AgencyName, "D");
    EXPECT_EQ(table[2].Days, 3);
    EXPECT_EQ(table[2].Hours, 4);
    EXPECT_EQ(table[5].Score, 0) << "decoding starts from a blank table";

    // 72 + 71 = 143 bytes, one short of two entries. The second must be dropped whole, although
    // its score at bytes 124 to 127 is still there.
    bytes.resize(ScoreEntrySize + 71);
    EXPECT_EQ(DecodeScoreTable(bytes, table), 1u) << "a partial entry is not read";
    EXPECT_EQ(table[2].Score, 0);
}

// Each case writes a table, loads it, inserts one score and checks the file. A new score goes
// below the scores equal to it, so a tie with the tenth place, or a zero against blank places, is
// not inserted. The new entry takes over the two kept fields of the entry that stood at its place
// before.
TEST(InsertScore, PlacesTheScoreBelowEqualScoresAndKeepsTheDisplacedKeptFields) {
    struct Case {
        const char* what;
        std::vector<int32_t> before;  // scores of places 1..10
        int32_t score;
        int place;  // 0: not inserted
    };
    const std::vector<int32_t> full = {900, 800, 700, 600, 500, 400, 300, 200, 100, 50};
    const Case cases[] = {
        {"blank table", {}, 4000, 1},
        {"zero into a blank table", {}, 0, 0},
        {"negative into a blank table", {}, -20, 0},
        {"equal score goes below", {900, 500, 500, 100}, 500, 4},
        {"best of all", full, 901, 1},
        {"above the tenth", full, 51, 10},
        {"equal to the tenth", full, 50, 0},
        {"below the tenth", full, 49, 0},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        std::vector<std::vector<uint8_t>> entries;
        // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal added before a temporary string.
        for (std::size_t i = 0; i < c.before.size(); ++i)
            entries.push_back(RawEntry(std::string("P").append(std::to_string(i + 1)), "A", c.before[i], 1, 1,
                                       uint32_t(1000 + i), uint16_t(i + 1)));
        const std::vector<uint8_t> old = RawTable(entries);
        folder.Write(TableFile, old);
        ASSERT_TRUE(LoadScoreTable(Table).IsDone()) << c.what;
        PlayerFinished(c.score, 3, 14);

        const InsertScoreResult result = InsertScore(Table);

        EXPECT_EQ(result.inserted, c.place != 0) << c.what;
        EXPECT_TRUE(result.write.IsDone()) << c.what;
        const std::vector<uint8_t> image = folder.Read(TableFile);
        ASSERT_EQ(image.size(), 720u) << c.what;
        // A score that finds no place is no failure: write still reports done, and the old file
        // must stay the same byte for byte.
        if (c.place == 0) {
            EXPECT_EQ(image, old) << c.what << ": the file is not rewritten";
            continue;
        }
        std::vector<int32_t> want = c.before;
        // Padding to ten first makes the insert position valid for the blank table too. With 900,
        // 500, 500, 100 and a new 500 at place 4, the list becomes 900, 500, 500, 500, 100 and
        // zeros, and the second resize cuts off the eleventh score.
        want.resize(10, 0);
        want.insert(want.begin() + (c.place - 1), c.score);
        want.resize(10);
        for (int p = 1; p <= 10; ++p)
            EXPECT_EQ(ScoreAt(image, p), want[std::size_t(p - 1)]) << c.what << " place " << p;
        const std::size_t at = std::size_t(c.place - 1) * ScoreEntrySize;
        // Place 4 in the tie case held the entry with index 3, so 1003 and 4 are expected. A place
        // past the old entries was blank and gives 0 for both.
        const uint32_t keptBefore = c.place <= int(c.before.size()) ? uint32_t(1000 + c.place - 1) : 0;
        const uint16_t keptShortBefore = c.place <= int(c.before.size()) ? uint16_t(c.place) : 0;
        std::vector<uint8_t> entry(image.begin() + std::ptrdiff_t(at), image.begin() + std::ptrdiff_t(at + 72));
        EXPECT_EQ(entry, RawEntry("Vera", "SpyCom", c.score, 2, 14, keptBefore, keptShortBefore)) << c.what;
    }
}

TEST(InsertScore, MissingTableIsEmptyAndCreatedByTheInsert) {
    GameFolder folder;
    EXPECT_TRUE(LoadScoreTable(Table).IsDone());
    PlayerFinished(1234, 1, 0);
    const InsertScoreResult result = InsertScore(Table);
    EXPECT_TRUE(result.inserted);
    EXPECT_TRUE(result.write.IsDone());
    // Day 1 at hour 0 means no time played, so both time fields are zero.
    EXPECT_EQ(folder.Read(TableFile), RawTable({RawEntry("Vera", "SpyCom", 1234, 0, 0)}));
}

TEST(InsertScore, ShortTableKeepsWhatItCouldReadAndStillTakesTheScore) {
    GameFolder folder;
    std::vector<uint8_t> short_ = RawTable({RawEntry("First", "X", 700, 4, 5), RawEntry("Second", "Y", 300, 6, 7)});
    // 102 bytes: the first entry is whole, and the second breaks off at its byte 30, before its
    // score.
    short_.resize(ScoreEntrySize + 30);
    folder.Write(TableFile, short_);

    const ActionResult load = LoadScoreTable(Table);
    EXPECT_TRUE(load.IsRefused());
    EXPECT_NE(load.Text.find("SK105.OBJ"), std::string::npos) << load.Text;
    EXPECT_EQ(ScoreTable[1].PlayerName, "First");
    EXPECT_EQ(ScoreTable[2].Score, 0);

    // The refused load does not block the insert. The rewritten file has its full size again, with
    // the new score below the entry that could be read.
    PlayerFinished(500, 10, 9);
    EXPECT_TRUE(InsertScore(Table).inserted);
    EXPECT_EQ(folder.Read(TableFile),
              RawTable({RawEntry("First", "X", 700, 4, 5), RawEntry("Vera", "SpyCom", 500, 9, 9)}));
}

TEST(InsertScore, FailedRewriteIsReportedAndKeepsTheOldFile) {
    GameFolder folder;
    const std::vector<uint8_t> old = RawTable({RawEntry("Old", "Co", 10, 1, 1)});
    folder.Write(TableFile, old);
    ASSERT_TRUE(LoadScoreTable(Table).IsDone());
    PlayerFinished(20, 2, 2);
    // Declared outside the block so that the result outlives FullDisk, which is gone by the time
    // the folder is read again.
    InsertScoreResult result;
    {
        FullDisk full;
        result = InsertScore(Table);
    }
    // The two results are separate: the score has its place in the table even though writing the
    // file failed.
    EXPECT_TRUE(result.inserted);
    EXPECT_TRUE(result.write.IsRefused());
    EXPECT_NE(result.write.Text.find("SK105.OBJ"), std::string::npos) << result.write.Text;
    EXPECT_EQ(folder.Read(TableFile), old);
    // The listing must show the table alone, so a failed rewrite may not leave a second file
    // behind.
    EXPECT_EQ(folder.Entries("BIN/BAZ"), std::vector<std::string>{"SK105.OBJ"});
}

TEST(ScoreTable, FileIsFoundWhateverTheCaseOfItsNameOnDisk) {
    GameFolder folder;
    folder.Write("BIN/BAZ/sk105.obj", RawTable({RawEntry("Lower", "Case", 77, 1, 1)}));
    ASSERT_TRUE(LoadScoreTable(Table).IsDone());
    EXPECT_EQ(ScoreTable[1].PlayerName, "Lower");
    // 78 beats the 77 in the file, so the new entry has to turn up at place 1 of the lower-case
    // file.
    PlayerFinished(78, 1, 1);
    ASSERT_TRUE(InsertScore(Table).write.IsDone());
    EXPECT_EQ(folder.Entries("BIN/BAZ"), std::vector<std::string>{"sk105.obj"}) << "the table is rewritten in place";
    EXPECT_EQ(ScoreAt(folder.Read("BIN/BAZ/sk105.obj"), 1), 78);
}

TEST(ScoreTable, BlankTableIs720ZeroBytes) {
    GameFolder folder;
    folder.Write(TableFile, RawTable({RawEntry("Old", "Co", 10, 1, 1)}));
    ASSERT_TRUE(WriteBlankScoreTable(Table).IsDone());
    EXPECT_EQ(folder.Read(TableFile), std::vector<uint8_t>(720, 0));
}

TEST(ScoreTable, BlankTablesForEveryDefinedMissionAndTheDevelopersTable) {
    BuildWorld();
    GameFolder folder;
    ASSERT_TRUE(CreateBlankScoreTables().IsDone());
    std::vector<std::string> expected;
    // 31 missions, 101 to 131, plus table 99 make 32 files. Both lists are sorted before the
    // comparison, so the order in which Entries returns the names does not matter.
    for (int n = 101; n <= 131; ++n) expected.push_back("SK" + std::to_string(n) + ".OBJ");
    expected.push_back("SK99.OBJ");
    std::vector<std::string> written = folder.Entries("BIN/BAZ");
    std::sort(written.begin(), written.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
    EXPECT_EQ(folder.Read("BIN/BAZ/SK131.OBJ"), std::vector<uint8_t>(720, 0));
}

TEST(ScoreTable, ListIndexCountsDefinedMissionsOnly) {
    BuildWorld();
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {17, 17}, {31, 31}, {32, 0}};
    for (const auto& [index, mission] : cases) EXPECT_EQ(MissionFromListIndex(index), mission) << index;
    // With mission 5 gone, the later ones move up by one: index 5 gives mission 6, and index 31 is
    // past the 30 that remain.
    Missions[5].Number = 0;  // a gap in the catalogue is skipped
    EXPECT_EQ(MissionFromListIndex(4), 4);
    EXPECT_EQ(MissionFromListIndex(5), 6);
    EXPECT_EQ(MissionFromListIndex(31), 0);
}

}  // namespace
