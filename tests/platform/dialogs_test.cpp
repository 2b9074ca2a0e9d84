/*
 * Runs the file dialogs and the display functions against a headless application. Execute() does
 * not return until its dialog is answered, so one script step calls it and the steps queued after
 * it run while the dialog is open: they read the form on top of App().ModalStack(), may change its
 * filter, then answer or cancel. After RunScript() the tests compare what was copied out of the
 * dialog with the files in a temporary folder. The display test needs no dialog and works on
 * fields of the headless back end.
 */
#include <gtest/gtest.h>

#include <chrono>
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
            // ASSERT_NE returns from this lambda alone; the script still goes on to answer the
            // dialog.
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
    // Starts as true, so that false has to come from Execute().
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
    // Upper-case letters sort before lower-case ones, so TWO.SAV leads. Filter entry 1 lists
    // notes.txt as well, which makes 3.
    EXPECT_EQ(listed, (std::vector<std::string>{"TWO.SAV", "one.sav"}));
    EXPECT_EQ(all.size(), 3u);
    // A file dialog waiting for its answer fails a script that goes on without one.
    h.script().Do([&] { open.Execute(); }).Click("F_MENI", "nothing");
    EXPECT_THROW(h.RunScript(), ScriptFailure);
}

TEST_F(FileDialogTest, NewestFirstWithDatesAndNoTemporaryFiles) {
    MakeFile("SAVE/old.sav");
    MakeFile("SAVE/new.sav");
    MakeFile("SAVE/middle.sav");
    MakeFile("SAVE/new.sav.tmp4194301");  // left by a write that was killed
    MakeFile("SAVE/new.sav.tmpx");        // not a temporary file's name
    const auto at = [&](const char* name, int64_t seconds) {
        std::filesystem::last_write_time(Root() + "/SAVE/" + name,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::seconds(seconds));
    };
    // Times are set after the files are made, since writing a file renews its time. new.sav.tmpx
    // keeps the time of its making and so is the newest, ahead of new.sav at 60 seconds.
    at("old.sav", 3 * 86400);
    at("middle.sav", 86400);
    at("new.sav", 60);
    TOpenDialog open;
    open.InitialDir = AppFolder() + "\\SAVE";
    open.Filter = "*.sav";
    open.NewestFirst = true;
    std::vector<std::string> listed, all;
    h.script()
        .Do([&] { open.Execute(); })
        .Do([&] { listed = dynamic_cast<TFileDialogForm&>(*App().ModalStack().back()).Files.Items; })
        .SelectComboItem("FileDialog", "FilterBox", 1)
        .Do([&] {
            auto& dialog = dynamic_cast<TFileDialogForm&>(*App().ModalStack().back());
            for (size_t i = 0; i < dialog.Files.Items.size(); ++i) all.push_back(dialog.FileOfLine(i));
            dialog.Files.ItemIndex = 3;
            dialog.Files.OnClick();
            EXPECT_EQ(dialog.NameEdit.Text, "old.sav") << "a line puts its file's name, without the date";
        })
        .CancelFileDialog();
    h.RunScript();
    ASSERT_EQ(listed.size(), 3u);
    const char* order[] = {"new.sav   (", "middle.sav   (", "old.sav   ("};
    for (size_t i = 0; i < 3; ++i) {
        // rfind with position 0 looks at the start alone, so a result of 0 means the line begins
        // with the name and the bracket.
        EXPECT_EQ(listed[i].rfind(order[i], 0), 0u) << listed[i];
        EXPECT_EQ(listed[i].size(), std::string(order[i]).size() + 17) << "a date and time: " << listed[i];
    }
    EXPECT_EQ(all, (std::vector<std::string>{"new.sav.tmpx", "new.sav", "middle.sav", "old.sav"}));
}

TEST(Display, ColourCountAndFullScreenSwitch) {
    HeadlessApp h;
    struct Case {
        int bits;
        int32_t colours;
    };
    // n bits give 2 to the power n colours, 65536 for 16. 2 to the power 32 does not fit int32_t,
    // so 32 bits report INT32_MAX.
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
    // The third entry is the refused request: the back end notes a request whether or not it
    // grants it.
    EXPECT_EQ(h.headless->FullScreenSwitches, (std::vector<bool>{true, false, true}));
    MinimizeApplication();
    EXPECT_EQ(h.headless->Minimized, 1);
}

}  // namespace
