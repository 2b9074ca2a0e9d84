// The game's files as a careless or hostile disk can present them: huge, not files at all, left over
// from a write that was killed, or named right at the file system's limit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "game_files/game_folder.h"
#include "game_files/names_file.h"
#include "game_files/played_game.h"
#include "game_files/save_game.h"
#include "game_files/score_table.h"
#include "model/missions.h"
#include "model/world.h"

namespace {

namespace fs = std::filesystem;

// What may stand where a game file should be, and the words its refusal must hold.
struct Impostor {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* reason;
};

const Impostor Impostors[] = {
    // A sparse file of a terabyte: read whole it would exhaust memory, so its size must be checked first.
    {"a huge sparse file", [](const fs::path& p) { fs::resize_file((std::ofstream(p), p), uint64_t(1) << 40); },
     "1099511627776 bytes"},
    {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "folder"},
    // A pipe without a writer: opening it for reading would wait for ever.
    {"a pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0666); }, "pipe"},
    {"a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, "device"},
    {"a link loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, "symbolic links"},
};

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override { BuildWorld(); }
    GameFolder folder;
};

TEST_F(HostileFiles, WhatStandsInAGameFilesPlaceIsRefusedWithItsRealReason) {
    StartMission(1);
    const GameFolder& f = folder;
    for (const Impostor& impostor : Impostors) {
        SCOPED_TRACE(impostor.what);
        fs::remove_all(f.Path("SAVE/game.sav"));
        fs::remove_all(f.Path("BIN/BAZ/SK101.OBJ"));
        fs::remove_all(f.Path("BIN/BAZ/NAME.OBJ"));
        impostor.make(f.Path("SAVE/game.sav"));
        impostor.make(f.Path("BIN/BAZ/SK101.OBJ"));
        impostor.make(f.Path("BIN/BAZ/NAME.OBJ"));

        const TGameState before = GameState;
        const ActionResult load = LoadGame(f.Path("SAVE/game.sav").string());
        EXPECT_TRUE(load.IsRefused());
        EXPECT_NE(load.Text.find("game.sav"), std::string::npos) << load.Text;
        EXPECT_NE(load.Text.find(impostor.reason), std::string::npos) << load.Text;
        EXPECT_EQ(load.Text.find("no such file"), std::string::npos) << load.Text;
        EXPECT_EQ(GameState.Cash, before.Cash);

        // A score table that is there but cannot be read is not an empty table.
        ScoreTable[1].Score = 5;
        const ActionResult table = LoadScoreTable(101);
        EXPECT_TRUE(table.IsRefused());
        EXPECT_NE(table.Text.find("SK101.OBJ"), std::string::npos) << table.Text;
        EXPECT_NE(table.Text.find(impostor.reason), std::string::npos) << table.Text;
        EXPECT_EQ(ScoreTable[1].Score, 0);

        const LoadedNames names = LoadNameFile();
        EXPECT_EQ(names.names.PlayerName, DefaultNames().PlayerName);
        EXPECT_TRUE(names.read.IsRefused());
        EXPECT_NE(names.read.Text.find("NAME.OBJ"), std::string::npos) << names.read.Text;
        EXPECT_NE(names.read.Text.find(impostor.reason), std::string::npos) << names.read.Text;
    }
    // Only a file that does not exist is told as missing: an empty table, no box.
    fs::remove_all(f.Path("BIN/BAZ/SK101.OBJ"));
    EXPECT_TRUE(LoadScoreTable(101).IsDone());
    const ActionResult missing = LoadGame(f.Path("SAVE/none.sav").string());
    EXPECT_NE(missing.Text.find("no such file"), std::string::npos) << missing.Text;
}

TEST_F(HostileFiles, FilesOneByteLongerThanTheirFormatAreRefused) {
    StartMission(1);
    std::vector<uint8_t> save = EncodeSavedGame();
    save.push_back(0);
    folder.Write("SAVE/long.sav", save);
    const ActionResult load = LoadGame(folder.Path("SAVE/long.sav").string());
    EXPECT_NE(load.Text.find(std::to_string(save.size()) + " bytes"), std::string::npos) << load.Text;

    folder.Write("BIN/BAZ/SK101.OBJ", std::vector<uint8_t>(ScoreTableSize + 1, 0));
    EXPECT_TRUE(LoadScoreTable(101).IsRefused());
    folder.Write("BIN/BAZ/SK101.OBJ", std::vector<uint8_t>(ScoreTableSize, 0));
    EXPECT_TRUE(LoadScoreTable(101).IsDone());
}

// The pid of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST_F(HostileFiles, AWriteRemovesTheTemporaryFilesThatEndedProcessesLeft) {
    const std::string dead = "SK101.OBJ.tmp" + std::to_string(EndedProcess());
    const std::string living = "SK101.OBJ.tmp1";  // the init process still runs
    const std::string other = "SK102.OBJ.tmp" + std::to_string(EndedProcess());
    for (const std::string& name : {dead, living, other}) folder.Write("BIN/BAZ/" + name, {1, 2, 3});
    ASSERT_TRUE(WriteBlankScoreTable(101).IsDone());
    auto entries = folder.Entries("BIN/BAZ");
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"SK101.OBJ", living, other}));
}

TEST_F(HostileFiles, AtStartUpTheTemporaryFilesOfEndedWritersAreRemovedFromBothFolders) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    // A target that is never written again keeps its leftover until the start-up takes it.
    const std::vector<std::string> removed = {"SAVE/old game.sav.tmp" + ended, "SAVE/Old Game.SAV.tmp" + ended + ".2",
                                              "BIN/BAZ/SK7.OBJ.tmp" + ended,   "BIN/BAZ/sk101.obj.tmp" + ended,
                                              "BIN/BAZ/NAME.OBJ.tmp" + ended,  "BIN/BAZ/NAME.OBJ.tmp" + ended + ".1"};
    // Only the game's own files are written there: a player's files named like a leftover stay.
    const std::vector<std::string> kept = {"SAVE/old game.sav",
                                           "SAVE/saving now.sav.tmp" + running,
                                           "SAVE/notes.tmp",
                                           "SAVE/.tmp" + ended,
                                           "SAVE/plan.sav.tmp12ab",
                                           "SAVE/notes.tmp" + ended,
                                           "SAVE/notes.txt.tmp" + ended,
                                           "SAVE/.sav.tmp" + ended,
                                           "BIN/BAZ/SK7.OBJ",
                                           "BIN/BAZ/notes.tmp" + ended,
                                           "BIN/BAZ/SKnotes.OBJ.tmp" + ended,
                                           "BIN/BAZ/SK.OBJ.tmp" + ended,
                                           "BIN/BAZ/MYNAME.OBJ.tmp" + ended,
                                           "BIN/BAZ/old game.sav.tmp" + ended};
    for (const std::string& name : removed) folder.Write(name, {1, 2, 3});
    for (const std::string& name : kept) folder.Write(name, {1, 2, 3});
    fs::create_directory(folder.Path("SAVE/a folder.sav.tmp" + ended));

    RemoveInterruptedWrites();
    for (const std::string& name : removed) EXPECT_FALSE(fs::exists(folder.Path(name))) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder.Path(name))) << name;
    EXPECT_TRUE(fs::is_directory(folder.Path("SAVE/a folder.sav.tmp" + ended))) << "only files are removed";
}

TEST_F(HostileFiles, TheOldFileIsSaidToBeKeptOnlyWhereThereWasOne) {
    {
        FullDisk full;
        const ActionResult first = WriteBlankScoreTable(101);
        EXPECT_TRUE(first.IsRefused());
        EXPECT_EQ(first.Text.find("old file"), std::string::npos) << first.Text;
    }
    ASSERT_TRUE(WriteBlankScoreTable(101).IsDone());
    FullDisk full;
    const ActionResult names = SaveNameFile({"A much longer name", "than fits"});
    EXPECT_TRUE(names.IsRefused());
    EXPECT_EQ(names.Text.find("old file"), std::string::npos) << "no names file yet: " << names.Text;
    const ActionResult again = WriteBlankScoreTable(101);
    EXPECT_NE(again.Text.find("; the old file is kept."), std::string::npos) << again.Text;
}

}  // namespace
