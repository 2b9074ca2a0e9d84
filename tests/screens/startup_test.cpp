#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "model/delay.h"
#include "model/units.h"
#include "platform/message_box.h"
#include "screens/forms.h"
#include "ui/map_layout.h"
#include "ui/shared_pictures.h"

namespace {

struct FormPlace {
    const char* name;
    int width, height;  // as shown: a maximised form covers the screen
};

// The 30 forms in the order the program creates them; the first is the main form.
const FormPlace StartUpForms[] = {
    {"F_MENI", 800, 600},    {"F_SCEN", 800, 600},   {"F_igrac", 800, 600},    {"f_mapa", 800, 600},
    {"F_BUY", 800, 600},     {"F_UVOD", 800, 600},   {"F2_SERVIS", 800, 600},  {"F_pratnja", 800, 600},
    {"F_COMBAT", 800, 600},  {"F_BAZA", 800, 600},   {"F_kupisebi", 292, 237}, {"F_NEWS", 800, 600},
    {"F_PUT", 269, 250},     {"F_DOLAR", 450, 155},  {"F_BaKu", 395, 366},     {"F_LET", 451, 285},
    {"F_SPY", 800, 600},     {"F_poruka", 356, 240}, {"F0_KARA", 800, 600},    {"F_POR_ost", 333, 225},
    {"F_PORraz", 364, 253},  {"F_HQ", 800, 600},     {"F_Baza3", 800, 600},    {"F_ALL", 800, 600},
    {"F_noviDan", 515, 348}, {"F_pobeda", 800, 600}, {"F_SKOR", 800, 600},     {"F_QHELP", 705, 531},
    {"FSUBMIT", 800, 600},   {"F_misija", 800, 600},
};

}  // namespace

using StartUp = GameTest;

TEST_F(StartUp, CreatesTheThirtyFormsInOrderWithTheMainMenuFirst) {
    const std::vector<platform::TForm*>& forms = game.App().Forms();
    ASSERT_EQ(forms.size(), std::size(StartUpForms));
    for (size_t i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE(StartUpForms[i].name);
        EXPECT_EQ(forms[i]->Name, StartUpForms[i].name);
        // Shown once and hidden again, each form takes the place it has on the screen.
        forms[i]->Show();
        EXPECT_EQ(forms[i]->Width(), StartUpForms[i].width);
        EXPECT_EQ(forms[i]->Height(), StartUpForms[i].height);
        forms[i]->Hide();
    }
    EXPECT_EQ(game.App().MainForm(), reinterpret_cast<platform::TForm*>(F_MENI));
    EXPECT_EQ(game.App().Title, "KVRN");
}

TEST_F(StartUp, BuildsTheWorldAndLoadsThePicturesBeforeTheScreens) {
    // The region links, the placed catalogue and the shared pictures are there for the first screen.
    int links = 0;
    for (int region = 1; region <= 6; ++region)
        for (int slot = 1; slot <= RegionLinkSlots; ++slot) links += RegionLinks[region][slot].X != 0;
    EXPECT_GT(links, 0);
    EXPECT_GT(UnitCatalogue[0].Id, 500);
    EXPECT_EQ(SymbolImages.Count(), 20);
    EXPECT_EQ(FlagImages.Count(), 119);
    // The pause presents the screen before it waits, so an animation is seen.
    const int before = game.Headless().Presents();
    DelayMs(100);
    EXPECT_GT(game.Headless().Presents(), before);
}

// A save killed before its rename leaves its temporary file; the next start of the game removes it,
// but keeps one whose writer still runs.
TEST(StartUpFiles, TheTemporaryFileOfAKilledSaveIsRemoved) {
    HeadlessGame game;
    const std::filesystem::path saves = game.Folder() / "SAVE";
    std::filesystem::create_directories(saves);
    // No process can have this id: it lies above the kernel's largest.
    const std::filesystem::path killed = saves / "game.sav.tmp999999999";
    const std::filesystem::path running = saves / ("game.sav.tmp" + std::to_string(::getppid()));
    for (const auto& path : {killed, running}) std::ofstream(path) << "half a game";
    ASSERT_TRUE(game.Start());
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_TRUE(std::filesystem::exists(running));
}

// A start-up picture missing, cut short or not a picture at all stops the game with the file's name on
// stderr and in a box, before any form of the game exists.
TEST(StartUpFailure, AMissingOrBrokenPictureStopsTheGameWithABoxNamingTheFile) {
    enum class Damage { Missing, Truncated, NotAPicture };
    const struct {
        Damage damage;
        const char* folder;
        const char* file;
    } cases[] = {
        {Damage::Missing, "IL", "MR_ZAS.BMP"},
        {Damage::Truncated, "IL", "MR_SYMBOL.BMP"},
        {Damage::NotAPicture, "BT", "btVISIT.BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        HeadlessGame game;
        const std::filesystem::path folder = c.damage == Damage::NotAPicture ? game.Folder() / "QLR" / "SCR" / c.folder
                                                                             : game.Folder() / "QLR" / c.folder;
        const std::filesystem::path picture = folder / c.file;
        ASSERT_TRUE(std::filesystem::exists(picture));
        switch (c.damage) {
            case Damage::Missing:
                std::filesystem::remove(picture);
                break;
            case Damage::Truncated:
                std::filesystem::resize_file(picture, 60);
                break;
            case Damage::NotAPicture:
                std::ofstream(picture, std::ios::trunc) << "this is no picture";
                break;
        }
        // The box is up while the game waits: it is read and answered from inside its loop.
        std::string boxText;
        game.Steps().Do([&] {
            auto* box = dynamic_cast<platform::TMessageBoxForm*>(game.App().ActiveForm());
            ASSERT_NE(box, nullptr);
            boxText = box->Text();
            box->ModalResult = platform::mrOk;
        });
        testing::internal::CaptureStderr();
        EXPECT_FALSE(game.Start());
        const std::string stderrText = testing::internal::GetCapturedStderr();
        EXPECT_NE(stderrText.find(c.file), std::string::npos) << stderrText;
        EXPECT_NE(boxText.find(c.file), std::string::npos) << boxText;
        EXPECT_EQ(game.App().BoxLog.size(), 1u);
        // No form of the game exists: the program ends here.
        EXPECT_TRUE(game.App().Forms().empty());
    }
}
