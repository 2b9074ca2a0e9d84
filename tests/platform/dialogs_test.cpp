#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "headless_app.h"
#include "platform/display.h"
#include "platform/file_dialog.h"
#include "platform/form.h"
#include "platform_base/paths.h"
#include "temp_folder.h"

using namespace platform;

namespace {

class FileDialogTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        main.SetClientSize(800, 600);
        main.Show();
    }
    HeadlessApp h;
    TForm main{"F_MENI"};
};

TEST_F(FileDialogTest, SaveCreatesTheFolderAndReturnsTheTypedNameUnderIt) {
    TSaveDialog save;
    save.InitialDir = AppFolder() + "\\SAVE";
    save.Filter = "*.sav";
    save.FileName = "Quick Profit T3145";
    bool chosen = false;
    std::string proposed;
    h.script()
        .Do([&] { chosen = save.Execute(); })
        .Do([&] {
            auto* dialog = dynamic_cast<TFileDialogForm*>(App().ModalStack().back());
            ASSERT_NE(dialog, nullptr);
            proposed = dialog->NameEdit.Text;
        })
        .AnswerFileDialog("My Game.SAV");
    h.RunScript();
    EXPECT_TRUE(chosen);
    EXPECT_EQ(proposed, "Quick Profit T3145");
    EXPECT_EQ(save.FileName, AppFolder() + "\\SAVE\\My Game.SAV") << "the name as typed";
    EXPECT_TRUE(std::filesystem::is_directory(Root() + "/SAVE"));
}

TEST_F(FileDialogTest, OpenListsTheFilterMatchesAndCancelChoosesNothing) {
    MakeFile("SAVE/one.sav");
    MakeFile("SAVE/TWO.SAV");
    MakeFile("SAVE/notes.txt");
    TOpenDialog open;
    open.InitialDir = AppFolder() + "\\SAVE";
    open.Filter = "*.sav";
    std::vector<std::string> listed, all;
    bool chosen = true;
    h.script()
        .Do([&] { chosen = open.Execute(); })
        .Do([&] {
            auto& dialog = dynamic_cast<TFileDialogForm&>(*App().ModalStack().back());
            listed = dialog.Files.Items;
        })
        .SelectComboItem("FileDialog", "FilterBox", 1)
        .Do([&] { all = dynamic_cast<TFileDialogForm&>(*App().ModalStack().back()).Files.Items; })
        .CancelFileDialog();
    h.RunScript();
    EXPECT_FALSE(chosen);
    EXPECT_EQ(listed, (std::vector<std::string>{"TWO.SAV", "one.sav"}));
    EXPECT_EQ(all.size(), 3u);
    // A file dialog waiting for its answer fails a script that goes on without one.
    h.script().Do([&] { open.Execute(); }).Click("F_MENI", "nothing");
    EXPECT_THROW(h.RunScript(), ScriptFailure);
}

TEST(Display, ColourCountAndFullScreenSwitch) {
    HeadlessApp h;
    struct Case {
        int bits;
        int32_t colours;
    };
    for (const Case c : {Case{8, 256}, Case{16, 65536}, Case{24, 16777216}, Case{32, INT32_MAX}}) {
        h.headless->Desktop.BitsPerPixel = c.bits;
        EXPECT_EQ(ScreenColours(), c.colours) << c.bits;
    }
    EXPECT_TRUE(SetFullScreen(true));
    EXPECT_TRUE(FullScreen());
    EXPECT_TRUE(SetFullScreen(false));
    h.headless->RefuseFullScreen = true;
    EXPECT_FALSE(SetFullScreen(true));
    EXPECT_FALSE(FullScreen()) << "a refused switch stays windowed";
    EXPECT_EQ(h.headless->FullScreenSwitches, (std::vector<bool>{true, false, true}));
    MinimizeApplication();
    EXPECT_EQ(h.headless->Minimized, 1);
}

}  // namespace
