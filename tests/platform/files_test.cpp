#include "platform_base/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform_base/paths.h"
#include "temp_folder.h"

namespace {

using namespace platform;

class Paths : public TempFolderTest {};

TEST_F(Paths, MixedCaseTreeResolvesFromBackslashPaths) {
    MakeFile("QLR/SCR/full/K10.BMP");
    MakeFile("QLR/IL/MR_SYMBOL.BMP");
    MakeFile("QLR/SCR/lov/GREENdolarM.BMP");
    MakeFile("BIN/BAZ/SK3.OBJ");
    MakeFile("HELP/help.htm");
    MakeFile("EFF/1_MGun4.WAV");
    const std::string app = AppFolder();
    struct Case {
        std::string built, found;
    } cases[] = {
        {"\\QLR\\SCR\\FULL\\K10.BMP", "/QLR/SCR/full/K10.BMP"},
        {"\\QLR\\SCR\\full\\k10.bmp", "/QLR/SCR/full/K10.BMP"},
        {"\\QLR\\il\\MR_SYMBOL.BMP", "/QLR/IL/MR_SYMBOL.BMP"},
        {"\\QLR\\SCR\\LOV\\GREENdolarM.BMP", "/QLR/SCR/lov/GREENdolarM.BMP"},
        {"/BIN/BAZ/SK3.OBJ", "/BIN/BAZ/SK3.OBJ"},
        {"\\BIN\\BAZ\\Sk3.obj", "/BIN/BAZ/SK3.OBJ"},
        {"\\help\\help.htm", "/HELP/help.htm"},
        {"\\EFF\\1_Mgun4.wav", "/EFF/1_MGun4.WAV"},
        {"\\\\QLR//SCR\\/full\\K10.BMP", "/QLR/SCR/full/K10.BMP"},
        // From the first missing component on, the path keeps its own spelling.
        {"\\SAVE\\My Game.sav", "/SAVE/My Game.sav"},
        {"\\qlr\\NEW\\Pic.BMP", "/QLR/NEW/Pic.BMP"},
    };
    // Lookup goes component by component: in \qlr\NEW\Pic.BMP the first becomes QLR, NEW does not
    // exist, and the rest stays as written. Repeated or mixed separators count as one.
    for (const Case& c : cases) EXPECT_EQ(ResolvePath(app + c.built), app + c.found) << c.built;
    EXPECT_TRUE(FileExists(app + "\\qlr\\scr\\Full\\K10.bmp"));
    EXPECT_FALSE(FileExists(app + "\\QLR\\SCR\\FULL"));
    EXPECT_TRUE(FolderExists(app + "\\QLR\\SCR\\FULL"));
    EXPECT_FALSE(FileExists(app + "\\QLR\\SCR\\FULL\\K11.BMP"));
}

TEST_F(Paths, ExactSpellingWinsThenTheFirstInSortedOrder) {
    MakeFile("pic/a.bmp", "lower");
    MakeFile("pic/A.BMP", "upper");
    const std::string app = AppFolder();
    // An exact match is taken as it stands. A.bmp is neither file's exact name, so the sorted
    // order decides.
    EXPECT_EQ(ResolvePath(app + "/pic/a.bmp"), app + "/pic/a.bmp");
    EXPECT_EQ(ResolvePath(app + "/pic/A.BMP"), app + "/pic/A.BMP");
    EXPECT_EQ(ResolvePath(app + "/pic/A.bmp"), app + "/pic/A.BMP");  // "A.BMP" sorts before "a.bmp"
}

TEST_F(Paths, FilesMadeAfterALookupAreFound) {
    const std::string app = AppFolder();
    // This lookup has to fail first: an answer remembered from it would hide the file made next.
    EXPECT_FALSE(FileExists(app + "\\SAVE\\one.SAV"));
    MakeFile("save/ONE.sav");
    EXPECT_TRUE(FileExists(app + "\\SAVE\\one.SAV"));
    EXPECT_EQ(FileNamePart("\\QLR\\SCR\\K10.BMP"), "K10.BMP");
    EXPECT_EQ(FileNamePart("/BIN/BAZ/NAME.OBJ"), "NAME.OBJ");
}

class Files : public TempFolderTest {};

TEST_F(Files, MissingFileIsReportedByName) {
    const std::string path = AppFolder() + "\\QLR\\SCR\\NOWHERE.BMP";
    try {
        ReadBoundedFile(path, {100, "a test file"});
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), path);
        EXPECT_NE(std::string(e.what()).find("NOWHERE.BMP"), std::string::npos) << e.what();
    }
}

// A bounded read checks the size before it reads: a file longer than its bound, even a terabyte
// that would exhaust memory read whole, is refused naming the file, its size and the bound.
TEST_F(Files, BoundedReadRefusesAFileLongerThanItsBoundBeforeReadingIt) {
    const FileBound bound{100, "a test file"};
    const struct Case {
        uint64_t size;
        const char* refusal;  // nullptr: the file is read whole
    } cases[] = {
        {0, nullptr},
        {99, nullptr},
        {100, nullptr},
        {101, "it is 101 bytes long, more than the 100 bytes a test file can hold"},
        {uint64_t(1) << 40, "it is 1099511627776 bytes long, more than the 100 bytes a test file can hold"},
    };
    const std::string path = AppFolder() + "\\EFF\\sound.wav";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        MakeFile("EFF/sound.wav", "");
        std::filesystem::resize_file(Root() + "/EFF/sound.wav", c.size);
        const uint64_t opened = FilesOpenedForReading();
        try {
            const std::vector<uint8_t> bytes = ReadBoundedFile(path, bound);
            EXPECT_EQ(c.refusal, nullptr) << "read " << bytes.size() << " bytes";
            EXPECT_EQ(bytes.size(), c.size);
        } catch (const FileError& e) {
            ASSERT_NE(c.refusal, nullptr) << e.what();
            EXPECT_EQ(std::string(e.what()), "file \"" + ShownPath(path) + "\": " + c.refusal);
        }
        EXPECT_EQ(FilesOpenedForReading() - opened, 1u);
    }
    // What is not a file is refused as a whole read refuses it.
    std::filesystem::remove(Root() + "/EFF/sound.wav");
    std::filesystem::create_directory(Root() + "/EFF/sound.wav");
    EXPECT_THROW(ReadBoundedFile(path, bound), FileError);
}

// A bound set by the file's own start sees only that start, and the rest is read only within it.
TEST_F(Files, ABoundTheFilesHeadSetsIsAskedWithTheHeadAlone) {
    const std::string path = AppFolder() + "/pic.bin";
    const struct Case {
        std::string content;
        std::size_t head;
        uint64_t boundBytes;
        std::string seen;
        bool refused;
    } cases[] = {
        {"abcdefgh", 3, 8, "abc", false}, {"abcdefgh", 3, 7, "abc", true},
        {"abcdefgh", 3, 2, "abc", true},  // a bound below the head itself
        {"ab", 3, 8, "ab", false},        // a file shorter than the head is given whole
        {"abc", 3, 8, "abc", false},      // as long as the head
        {"abcd", 3, 8, "abc", false},     // one byte longer: read again from its start
        {"abcd", 3, 4, "abc", false},     // as long as its bound
        {"abcde", 3, 4, "abc", true},     {"", 3, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content + " " + std::to_string(c.boundBytes));
        MakeFile("pic.bin", c.content);
        std::string seen;
        auto bound = [&](std::span<const uint8_t> head) {
            seen.assign(head.begin(), head.end());
            return FileBound{c.boundBytes, "a head-bound file"};
        };
        try {
            const std::vector<uint8_t> bytes = ReadBoundedFile(path, c.head, bound);
            EXPECT_FALSE(c.refused);
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.content);
        } catch (const FileError& e) {
            EXPECT_TRUE(c.refused) << e.what();
            EXPECT_NE(std::string(e.what()).find("a head-bound file"), std::string::npos) << e.what();
        }
        EXPECT_EQ(seen, c.seen);
    }
    // The head's own refusal is the read's.
    MakeFile("pic.bin", "not a picture");
    EXPECT_THROW(
        ReadBoundedFile(path, 4, [&](std::span<const uint8_t>) -> FileBound { throw FileError(path, "no header"); }),
        FileError);
}

TEST_F(Files, AtomicWriteReplacesTheFileAndLeavesNothingBeside) {
    MakeFile("BIN/BAZ/SK1.OBJ", "old");
    const std::string target = AppFolder() + "\\BIN\\BAZ\\Sk1.obj";
    WriteFileAtomic(target, std::string_view("new content"));
    EXPECT_EQ(FileText(target), "new content");
    const auto listed = ListFolder(AppFolder() + "/bin/baz");
    EXPECT_EQ(listed, std::vector<std::string>{"SK1.OBJ"});
}

TEST_F(Files, FailedWriteNamesTheFileAndLeavesNoTemporary) {
    // A folder stands where the file should go: the rename fails and the folder stays as it was.
    MakeFile("BIN/BAZ/SK1.OBJ/inside", "old");
    const std::string target = AppFolder() + "\\BIN\\BAZ\\SK1.OBJ";
    try {
        WriteFileAtomic(target, std::string_view("new"));
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("SK1.OBJ"), std::string::npos) << e.what();
    }
    EXPECT_EQ(FileText(AppFolder() + "/BIN/BAZ/SK1.OBJ/inside"), "old");
    EXPECT_TRUE(ListFolder(AppFolder() + "/BIN/BAZ").empty());
    EXPECT_THROW(WriteFileAtomic(AppFolder() + "/NO/SUCH/FOLDER/x.bin", std::string_view("y")), FileError);
}

// Whatever already stands under the name a write would give its temporary file is neither followed
// nor reused: a planted link's target, a file of that name and a dangling link keep what they were.
TEST_F(Files, AWriteNeverOpensANameThatIsAlreadyThere) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(Root()) / "BIN" / "BAZ";
    const fs::path victim = fs::path(Root()) / "victim.txt";
    const std::string ours = "SK1.OBJ.tmp" + std::to_string(getpid());
    const struct {
        const char* what;
        std::function<void(const fs::path&)> plant;
    } cases[] = {
        {"a link to a file", [&](const fs::path& p) { fs::create_symlink(victim, p); }},
        {"a file", [](const fs::path& p) { std::ofstream(p) << "planted"; }},
        {"a dangling link", [&](const fs::path& p) { fs::create_symlink(folder / "nowhere", p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        MakeFile("BIN/BAZ/SK1.OBJ", "old");
        MakeFile("victim.txt", "precious");
        // Both the first name and the next one are taken.
        c.plant(folder / ours);
        c.plant(folder / (ours + ".1"));
        WriteFileAtomic(AppFolder() + "\\BIN\\BAZ\\SK1.OBJ", std::string_view("new"));
        EXPECT_EQ(FileText(AppFolder() + "/BIN/BAZ/SK1.OBJ"), "new");
        EXPECT_EQ(FileText(victim.string()), "precious");
        EXPECT_FALSE(fs::exists(folder / "nowhere"));
        for (const std::string& name : {ours, ours + ".1"}) {
            const fs::file_status planted = fs::symlink_status(folder / name);
            EXPECT_EQ(planted.type(),
                      std::string(c.what) == "a file" ? fs::file_type::regular : fs::file_type::symlink);
            if (planted.type() == fs::file_type::regular) {
                EXPECT_EQ(FileText((folder / name).string()), "planted");
            }
        }
        // Nothing else is left beside the target.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
    }
}

TEST_F(Files, TemporaryNamesAreTheWritesOwn) {
    const std::pair<const char*, bool> names[] = {
        {"SK1.OBJ.tmp4242", true},    {"SK1.OBJ.tmp4242.3", true}, {"SK1.OBJ.tmp", false},
        {"SK1.OBJ.tmp042", false},    {"SK1.OBJ.tmp42.", false},   {"SK1.OBJ.tmp42.0", false},
        {"SK1.OBJ.tmp42.1.2", false}, {".tmp42", false},           {"SK1.OBJ.tmp12ab", false},
    };
    for (const auto& [name, temporary] : names) EXPECT_EQ(IsTemporaryFileName(name), temporary) << name;
}

TEST_F(Files, ListAndCreateFolders) {
    CreateFolders(AppFolder() + "\\SAVE\\deep\\er");
    EXPECT_TRUE(FolderExists(AppFolder() + "/save/DEEP/er"));
    CreateFolders(AppFolder() + "\\save");  // already there: no error, no second folder
    MakeFile("SAVE/b.sav");
    MakeFile("SAVE/A.SAV");
    MakeFile("SAVE/notes.txt");
    EXPECT_EQ(ListFolder(AppFolder() + "\\SAVE", "*.sav"), (std::vector<std::string>{"A.SAV", "b.sav"}));
    EXPECT_EQ(ListFolder(AppFolder() + "\\SAVE").size(), 3u);  // folders are not listed
    // A missing folder lists as empty instead of throwing.
    EXPECT_TRUE(ListFolder(AppFolder() + "\\MISSING").empty());

    // The pattern has to cover the whole name, so *.sav refuses x.sav.bak. A * may stand for
    // nothing, as both do for abc, and ? for exactly one character, so SK?.OBJ takes SK1.OBJ but
    // not SK12.OBJ. Case is ignored.
    const std::tuple<const char*, const char*, bool> patterns[] = {
        {"Game T3145.sav", "*.SAV", true},
        {"x.sav.bak", "*.sav", false},
        {"SK12.OBJ", "sk*.obj", true},
        {"SK1.OBJ", "SK?.OBJ", true},
        {"SK12.OBJ", "SK?.OBJ", false},
        {"", "*", true},
        {"abc", "a*b*c", true},
        {"abd", "a*b*c", false},
    };
    for (const auto& [name, pattern, want] : patterns)
        EXPECT_EQ(MatchesPattern(name, pattern), want) << name << " " << pattern;
}

}  // namespace
