// The boss character screen: the strip of portraits, the names file that never stops "Confirm", and the
// report of a missing portrait.
#include "screens/start/boss_character.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game_files/names_file.h"
#include "game_fixture.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "model/units.h"
#include "names_on_disk.h"
#include "platform/message_box.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "screens/start/boss_strip_layout.h"
#include "screens/start/mission_briefing.h"

namespace {

namespace fs = std::filesystem;

class BossCharacter : public GameTest {
protected:
    fs::path NamesFile() const { return NamesFileIn(game.Folder()); }

    void WriteNamesFile(const std::vector<uint8_t>& bytes) const {
        fs::remove_all(NamesFile());
        std::ofstream out(NamesFile(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Mission 1 set up and the boss screen up, as "Select" leaves them.
    void OpenBossScreen() {
        script().Do([] { StartNewGame(); }).Click("F_SCEN", "btSELECT").Do([] { ASSERT_TRUE(F_igrac->Visible()); });
    }

    void ChoosePortrait(int position) {
        const platform::TPoint at = PortraitPlace(position);
        script().ClickAt("F_igrac", at.X + 50, at.Y + 50);
    }

    // Answers the box that is up and keeps its text.
    void AnswerBox(std::vector<std::string>& texts) {
        script().Do([this, &texts] {
            auto* box = dynamic_cast<platform::TMessageBoxForm*>(game.App().ActiveForm());
            ASSERT_NE(box, nullptr) << game.App().DescribeScreen();
            texts.push_back(box->Text());
            box->ModalResult = platform::mrOk;
        });
    }

    bool MapShown() { return game.App().FindForm("f_mapa")->Visible(); }
};

TEST_F(BossCharacter, AMissingOrOddNamesFileGivesItsNamesSilentlyAndConfirmRewritesIt) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;  // empty: no file at all
        const char *player, *agency;
    };
    std::vector<uint8_t> tooLong(38, 'A');
    tooLong[0] = 40;  // a length past 18 reads as 18 characters
    tooLong[19] = 0;
    const Case cases[] = {
        {"missing", {}, "John Smith", "Blue Eagle Inc."},
        {"long length byte", tooLong, "AAAAAAAAAAAAAAAAAA", ""},
        {"stored", EncodeNameFile({"Ann", "SpyCom"}), "Ann", "SpyCom"},
        {"empty names", EncodeNameFile({"", ""}), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes.empty()) {
            fs::remove(NamesFile());
        } else {
            WriteNamesFile(c.bytes);
        }
        ResetGame();
        OpenBossScreen();
        script().Do([&] {
            EXPECT_EQ(F_igrac->edIMEigraca.Text, c.player);
            EXPECT_EQ(F_igrac->edIMEfirme.Text, c.agency);
        });
        ChoosePortrait(2);
        script().Click("F_igrac", "sbtIzabraoIgraca").ClickAt("F_misija", 10, 10);
        RunGame();
        EXPECT_TRUE(MapShown());
        EXPECT_EQ(GameState.PlayerName, c.player);
        EXPECT_EQ(GameState.AgencyName, c.agency);
        EXPECT_EQ(AgencyUnits[0].UnitId, 2);
        const StoredNames stored = NamesOnDisk(game.Folder());
        EXPECT_EQ(fs::file_size(NamesFile()), NameFileSize);
        EXPECT_EQ(stored.PlayerName, c.player);
        EXPECT_EQ(stored.AgencyName, c.agency);
        EXPECT_TRUE(game.App().BoxLog.empty());
        game.App().FindForm("f_mapa")->Hide();
    }
}

// A names file that is there but cannot be used is told once when the screen opens, naming the file
// and the reason, and the defaults are shown; Confirm then replaces a file it can replace.
TEST_F(BossCharacter, ANamesFileThatCannotBeUsedIsToldOnceAndTheDefaultsShown) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
        bool replaced;  // by Confirm
    } cases[] = {
        {"short",
         [this](const fs::path&) {
             WriteNamesFile({3, 'A', 'b', 'c'});
         },
         "4 bytes long", true},
        {"empty", [](const fs::path& p) { std::ofstream{p}; }, "0 bytes long", true},
        {"too long", [this](const fs::path&) { WriteNamesFile(std::vector<uint8_t>(NameFileSize + 1, 3)); },
         "39 bytes long", true},
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "keep"); }, "folder", false},
        {"a pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0666); }, "pipe", true},
        {"a link loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, "symbolic links", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(NamesFile());
        c.make(NamesFile());
        game.App().BoxLog.clear();
        ResetGame();
        std::vector<std::string> boxes;
        OpenBossScreen();
        AnswerBox(boxes);
        script().Do([&] {
            EXPECT_EQ(F_igrac->edIMEigraca.Text, "John Smith");
            EXPECT_EQ(F_igrac->edIMEfirme.Text, "Blue Eagle Inc.");
        });
        ChoosePortrait(2);
        script().Click("F_igrac", "edIMEigraca").Key(platform::VK_END).Type(" Jr").Click("F_igrac", "sbtIzabraoIgraca");
        if (!c.replaced) AnswerBox(boxes);  // the write is refused too, and told
        script().ClickAt("F_misija", 10, 10);
        RunGame();
        ASSERT_EQ(boxes.size(), c.replaced ? 1u : 2u);
        EXPECT_NE(boxes[0].find("NAME.OBJ"), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[0].find(c.reason), std::string::npos) << boxes[0];
        EXPECT_EQ(game.App().BoxLog.size(), boxes.size()) << "told once";
        EXPECT_TRUE(MapShown());
        EXPECT_EQ(GameState.PlayerName, "John Smith Jr");
        if (c.replaced) {
            EXPECT_EQ(NamesOnDisk(game.Folder()).PlayerName, "John Smith Jr");
        }
        game.App().FindForm("f_mapa")->Hide();
    }
}

TEST_F(BossCharacter, ANamesFileThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    // A folder where the file should be: no write can replace it, whoever runs the test.
    fs::remove(NamesFile());
    fs::create_directories(NamesFile() / "keep");
    std::vector<std::string> boxes;
    OpenBossScreen();
    AnswerBox(boxes);  // the folder cannot be read either
    ChoosePortrait(1);
    script().Click("F_igrac", "edIMEfirme").Key(platform::VK_END).Type(" II").Click("F_igrac", "sbtIzabraoIgraca");
    AnswerBox(boxes);
    script()
        .Do([] { EXPECT_TRUE(F_misija->Visible()) << "the briefing follows the report"; })
        .ClickAt("F_misija", 10, 10);
    RunGame();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].find("names file could not be written"), std::string::npos) << boxes[1];
    EXPECT_TRUE(MapShown());
    EXPECT_EQ(AgencyUnits[0].UnitId, 1);
    EXPECT_EQ(GameState.PlayerName, "John Smith");
    EXPECT_EQ(GameState.AgencyName, "Blue Eagle Inc. II") << "the names typed reach the game";
    EXPECT_TRUE(fs::is_directory(NamesFile()));
}

TEST_F(BossCharacter, TheStripSlidesWithinTheCharactersAndASlideClearsTheChoice) {
    OpenBossScreen();
    script().Click("F_igrac", "sbtLEVO").Do([] {
        EXPECT_EQ(F_igrac->FirstCharacter, 0) << "nothing before the first five";
    });
    ChoosePortrait(3);
    script().Click("F_igrac", "sbtDesno").Do([] {
        EXPECT_EQ(F_igrac->FirstCharacter, 1);
        EXPECT_EQ(F_igrac->ChosenCharacter, 0) << "a slide clears the choice";
    });
    // Confirm without a choice does nothing.
    script().Click("F_igrac", "sbtIzabraoIgraca").Do([] {
        EXPECT_TRUE(F_igrac->Visible());
        EXPECT_EQ(AgencyUnits[0].UnitId, 0);
    });
    for (int i = 0; i < 9; ++i) script().Click("F_igrac", "sbtDesno");
    script().Do([] { EXPECT_EQ(F_igrac->FirstCharacter, 8) << "characters 9..13 are the last five"; });
    // The strip shows the last character in its fifth place, and a press past it chooses nothing.
    script().ClickAt("F_igrac", StripLeft + 595, 120).Do([] { EXPECT_EQ(F_igrac->ChosenCharacter, 0); });
    ChoosePortrait(5);
    script().Click("F_igrac", "sbtIzabraoIgraca").ClickAt("F_misija", 10, 10);
    RunGame();
    EXPECT_EQ(AgencyUnits[0].UnitId, 13);
    EXPECT_TRUE(MapShown());
}

TEST_F(BossCharacter, AMissingPortraitIsReportedOncePerShowing) {
    const std::string picture = platform::AppFolder() + "\\QLR\\ROB\\" + UnitCatalogue[3].PictureFolder.str() + "\\" +
                                UnitCatalogue[3].PictureFile.str();
    fs::remove(platform::ResolvePath(picture + ".bin"));
    platform::ForgetFolderListings();
    std::vector<std::string> boxes;
    OpenBossScreen();
    AnswerBox(boxes);
    // Painting the screen again, and sliding, report nothing more.
    script().Do([] { F_igrac->Invalidate(); }).Wait(100).Click("F_igrac", "sbtDesno").Do([] { F_igrac->Repaint(); });
    ChoosePortrait(2);  // the missing character: it can still be chosen
    script().Click("F_igrac", "sbtIzabraoIgraca").ClickAt("F_misija", 10, 10);
    // The map's agency panel loads the boss's portrait too: its loader reports the missing file.
    AnswerBox(boxes);
    RunGame();
    // The path as the system writes it.
    const std::string shown = platform::ShownPath(picture);
    EXPECT_EQ(shown.find('\\'), std::string::npos) << shown;
    EXPECT_EQ(boxes, (std::vector<std::string>{"No pic for " + shown,
                                               "file \"" + shown + ".bin\": No such file or directory"}));
    EXPECT_EQ(game.App().BoxLog.size(), 2u);
    EXPECT_EQ(AgencyUnits[0].UnitId, 3);
    EXPECT_TRUE(MapShown());
}

}  // namespace
