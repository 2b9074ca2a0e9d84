/*
 * Checks the 38-byte names file, first as bytes in memory through EncodeNameFile and
 * DecodeNameFile, then on disk through the load and save calls. The disk tests create a GameFolder
 * before anything else, because it redirects the application folder to a temporary one that is
 * removed when the test ends. Expected bytes are laid out by NameRecords, independently of the
 * encoder.
 */
#include "game_files/names_file.h"

#include <gtest/gtest.h>

#include "game_files/game_folder.h"

namespace {

const std::string NameFile = "BIN/BAZ/NAME.OBJ";

// Lays out both records by hand. The length bytes are passed apart from the text so that a case
// can make them disagree. Neither text may exceed 18 characters: a longer player name would run
// into the second record, a longer agency name past the end of the vector.
std::vector<uint8_t> NameRecords(uint8_t playerLength, const std::string& player, uint8_t agencyLength,
                                 const std::string& agency) {
    std::vector<uint8_t> bytes(NameFileSize, 0);
    bytes[0] = playerLength;
    std::copy(player.begin(), player.end(), bytes.begin() + 1);
    // The first record takes 1 + 18 bytes, so the second starts at 19.
    bytes[19] = agencyLength;
    std::copy(agency.begin(), agency.end(), bytes.begin() + 20);
    return bytes;
}

TEST(NamesFile, TwoRecordsOfALengthAndEighteenCharacters) {
    const std::vector<uint8_t> bytes = EncodeNameFile({"Ann", "Spy Solutions"});
    ASSERT_EQ(bytes.size(), 38u);
    // The comparison covers the padding too: unused characters must be written as zero.
    EXPECT_EQ(bytes, NameRecords(3, "Ann", 13, "Spy Solutions"));
}

TEST(NamesFile, DecodingIsLenientAboutLengthAndSize) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string player, agency;
    };
    std::vector<uint8_t> withTail = NameRecords(2, "Jo", 3, "BND");
    withTail.insert(withTail.end(), {9, 9, 9});
    std::vector<uint8_t> oneShort = NameRecords(2, "Jo", 3, "BND");
    oneShort.pop_back();
    // Anything under 38 bytes gives both defaults, while a length of 0 is a valid empty name.
    // Lengths 40 and 255 are read as 18, and bytes past the records are ignored.
    const Case cases[] = {
        {"empty file", {}, "John Smith", "Blue Eagle Inc."},
        {"one byte short", oneShort, "John Smith", "Blue Eagle Inc."},
        {"exact", NameRecords(2, "Jo", 3, "BND"), "Jo", "BND"},
        {"empty names", NameRecords(0, "", 0, ""), "", ""},
        {"bytes after the records", withTail, "Jo", "BND"},
        {"length byte 40", NameRecords(40, "abcdefghijklmnopqr", 255, "ABCDEFGHIJKLMNOPQR"), "abcdefghijklmnopqr",
         "ABCDEFGHIJKLMNOPQR"},
    };
    for (const Case& c : cases) {
        const StoredNames names = DecodeNameFile(c.bytes);
        EXPECT_EQ(names.PlayerName.view(), c.player) << c.what;
        EXPECT_EQ(names.AgencyName.view(), c.agency) << c.what;
    }
}

TEST(NamesFile, MissingFileGivesTheDefaults) {
    GameFolder folder;
    const LoadedNames loaded = LoadNameFile();
    EXPECT_EQ(loaded.names.PlayerName, "John Smith");
    EXPECT_EQ(loaded.names.AgencyName, "Blue Eagle Inc.");
    EXPECT_TRUE(loaded.read.IsDone()) << "no file is the first game, nothing to tell";
}

TEST(NamesFile, SavedNamesComeBackAndLongNamesAreCut) {
    GameFolder folder;
    ASSERT_TRUE(SaveNameFile({"Maximilian Alexander", "Black Intelligence"}).IsDone());
    EXPECT_EQ(folder.Read(NameFile).size(), 38u);
    const StoredNames names = LoadNameFile().names;
    // The first name has 20 characters and loses its last two; the second has exactly 18 and stays
    // whole.
    EXPECT_EQ(names.PlayerName, "Maximilian Alexand");
    EXPECT_EQ(names.AgencyName, "Black Intelligence");
    EXPECT_EQ(folder.Entries("BIN/BAZ"), std::vector<std::string>{"NAME.OBJ"});
}

TEST(NamesFile, WriteDefaultNameFileWritesTheDefaults) {
    GameFolder folder;
    ASSERT_TRUE(WriteDefaultNameFile().IsDone());
    EXPECT_EQ(folder.Read(NameFile), NameRecords(10, "John Smith", 15, "Blue Eagle Inc."));
}

TEST(NamesFile, FailedWriteIsReportedAndKeepsTheOldFile) {
    GameFolder folder;
    const std::vector<uint8_t> old = NameRecords(3, "Old", 3, "Co.");
    folder.Write(NameFile, old);
    ActionResult result;
    {
        // The limit of 16 bytes is below the 38 needed, so the save cannot finish. The old file
        // has to be written before this block, and the limit ends with it.
        FullDisk full;
        result = SaveNameFile({"New", "Agency"});
    }
    EXPECT_TRUE(result.IsRefused());
    EXPECT_NE(result.Text.find("NAME.OBJ"), std::string::npos) << result.Text;
    EXPECT_EQ(folder.Read(NameFile), old);
    EXPECT_EQ(folder.Entries("BIN/BAZ"), std::vector<std::string>{"NAME.OBJ"});
}

}  // namespace
