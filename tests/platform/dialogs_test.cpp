/*
 * Runs the open and save dialogs under a script, and checks colour counts and full-screen
 * switching on the headless display. Execute is called inside a Do step and returns only when the
 * dialog ends; until then the steps queued after it are played against the open dialog. A step can
 * therefore read the dialog from the top of App().ModalStack(), and some step has to answer or
 * cancel it. Where points depend on the dialog's layout, the steps are made while it is up and
 * pushed to the front of the queue. File names are checked twice over, as the text shown and as
 * the bytes on disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "headless_app.h"
#include "platform/display.h"
#include "platform/file_dialog.h"
#include "platform/form.h"
#include "platform/script.h"
#include "platform_base/paths.h"
#include "temp_folder.h"

using namespace platform;

namespace {

// The main form is shown first, so each dialog opens over a visible form, as in a running program.
// The application is declared before the form and so outlives it.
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
    // The first step is still inside Execute when the second one runs, which is how the proposed
    // name can be read from the open dialog. AnswerFileDialog then ends it, and only after that is
    // chosen set.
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
    // Nothing in this test makes the folder beforehand, so it can only come from the dialog.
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
    // Starts as true so that the false expected below must come from Execute.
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
    // The filter ignores case, since TWO.SAV matches *.sav. Capitals sort before small letters
    // here, so TWO comes ahead of one.
    EXPECT_EQ(listed, (std::vector<std::string>{"TWO.SAV", "one.sav"}));
    // The filter box's second entry lists every file, notes.txt among them.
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
    // Sets a file's time the given number of seconds back from now. The files are made within
    // moments of each other, so without this their order by age would not be certain.
    const auto at = [&](const char* name, int64_t seconds) {
        std::filesystem::last_write_time(Root() + "/SAVE/" + name,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::seconds(seconds));
    };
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
            // Lines carry a date behind the name in this mode, so the file's name is asked for by
            // line and not cut out of the text.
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
        // rfind with position 0 can match only at the start, so this tests the line's prefix.
        EXPECT_EQ(listed[i].rfind(order[i], 0), 0u) << listed[i];
        // The prefix "new.sav   (" has 11 characters, so that line must have 28.
        EXPECT_EQ(listed[i].size(), std::string(order[i]).size() + 17) << "a date and time: " << listed[i];
    }
    // new.sav.tmpx was not given an older time, so it comes first, ahead of new.sav at 60 seconds.
    // The name ending in digits is missing even with every file listed.
    EXPECT_EQ(all, (std::vector<std::string>{"new.sav.tmpx", "new.sav", "middle.sav", "old.sav"}));
}

// To be called only while a dialog is up, since back() needs a stack that is not empty. If the top
// form is of another type, the reference cast throws std::bad_cast.
TFileDialogForm& OpenDialogForm() { return dynamic_cast<TFileDialogForm&>(*App().ModalStack().back()); }

// The point of list line i on the dialog form.
TPoint LinePoint(const TFileDialogForm& dialog, int i) {
    const TListBox& list = dialog.Files;
    return {list.Left + 20, list.Top + 2 + i * list.ItemHeightPx() + list.ItemHeightPx() / 2};
}

// As a desktop's dialogs: a double click or Enter on a file is OK, Enter in the name field is OK,
// Escape is Cancel wherever the focus is.
TEST_F(FileDialogTest, DoubleClickAndEnterChooseEscapeCancels) {
    MakeFile("SAVE/aus.sav");
    MakeFile("SAVE/bank.sav");
    // The steps are a function of the open dialog because list points are known only once it is
    // up. After a cancel, file is the proposal as it was set, without a folder.
    struct Case {
        const char* what;
        std::function<void(Script&, const TFileDialogForm&)> steps;
        bool chosen;
        std::string file;
    };
    const std::string folder = AppFolder() + "\\SAVE\\";
    const Case cases[] = {
        {"a double click on a file",
         [](Script& s, const TFileDialogForm& d) {
             s.DoubleClickAt("FileDialog", LinePoint(d, 1).X, LinePoint(d, 1).Y);
         },
         true, folder + "bank.sav"},
        {"a click on a file, then Enter",
         [](Script& s, const TFileDialogForm& d) {
             s.ClickAt("FileDialog", LinePoint(d, 0).X, LinePoint(d, 0).Y).Key(VK_RETURN);
         },
         true, folder + "aus.sav"},
        {"Down in the list, then Enter",
         [](Script& s, const TFileDialogForm& d) {
             s.ClickAt("FileDialog", LinePoint(d, 0).X, LinePoint(d, 0).Y).Key(VK_DOWN).Key(VK_RETURN);
         },
         true, folder + "bank.sav"},
        {"a name typed over the proposal, then Enter",
         [](Script& s, const TFileDialogForm&) { s.Type("New").Key(VK_RETURN); }, true, folder + "New"},
        {"Enter on the proposal", [](Script& s, const TFileDialogForm&) { s.Key(VK_RETURN); }, true,
         folder + "Proposal T3145"},
        {"Escape in the name field", [](Script& s, const TFileDialogForm&) { s.Type("New").Key(VK_ESCAPE); }, false,
         "Proposal T3145"},
        {"Escape in the list",
         [](Script& s, const TFileDialogForm& d) {
             s.ClickAt("FileDialog", LinePoint(d, 0).X, LinePoint(d, 0).Y).Key(VK_ESCAPE);
         },
         false, "Proposal T3145"},
        {"Ctrl+A and Delete empty the name: Enter does not end the dialog, Escape does",
         [](Script& s, const TFileDialogForm&) { s.Key('A', ssCtrl).Key(VK_DELETE).Key(VK_RETURN).Key(VK_ESCAPE); },
         false, "Proposal T3145"},
    };
    for (const Case& c : cases) {
        TSaveDialog save;
        save.InitialDir = AppFolder() + "\\SAVE";
        save.Filter = "*.sav";
        save.FileName = "Proposal T3145";
        // Starts as the opposite of what is expected, so a case passes only if Execute has
        // returned the right answer.
        bool chosen = !c.chosen;
        h.script().Do([&] { chosen = save.Execute(); }).Do([&] {
            // The steps are taken in front of those queued after this one, while the dialog is up.
            Script steps;
            // The steps are recorded on a script of their own, which is emptied into a list and
            // not played itself.
            c.steps(steps, OpenDialogForm());
            std::vector<ScriptStep> taken;
            while (!steps.Empty()) taken.push_back(steps.TakeFront());
            // PushFront puts each step before the last one pushed, so the list is walked
            // backwards: for a click and then Enter, Enter is pushed first and the click ends up
            // in front.
            for (auto it = taken.rbegin(); it != taken.rend(); ++it) h.script().PushFront(*it);
        });
        h.RunScript();
        EXPECT_EQ(chosen, c.chosen) << c.what;
        EXPECT_EQ(save.FileName, c.file) << c.what;
        EXPECT_TRUE(App().ModalStack().empty()) << c.what;
    }
}

// Names are UTF-8 on disk and show as the text they spell; a name an earlier build wrote in
// Windows-1252 shows as that text and is chosen under its own bytes.
TEST_F(FileDialogTest, NamesAreUtf8OnDiskAndEarlierWindows1252NamesStillListAndOpen) {
    MakeFile("SAVE/caf\xC3\xA9.sav");  // café.sav in UTF-8
    MakeFile("SAVE/m\xFCller.sav");    // müller.sav as an earlier build wrote it
    TOpenDialog open;
    open.InitialDir = AppFolder() + "\\SAVE";
    open.Filter = "*.sav";
    std::vector<std::string> listed;
    std::string fieldText;
    h.script().Do([&] { open.Execute(); }).Do([&] {
        TFileDialogForm& dialog = OpenDialogForm();
        listed = dialog.Files.Items;
        // Enter is pushed before the click so that the click is played first.
        h.script().PushFront({.kind = ScriptStep::Kind::Key, .key = VK_RETURN});
        h.script().PushFront({.kind = ScriptStep::Kind::ClickAt,
                              .form = "FileDialog",
                              .x = LinePoint(dialog, 1).X,
                              .y = LinePoint(dialog, 1).Y});
    });
    h.RunScript();
    EXPECT_EQ(listed, (std::vector<std::string>{"caf\xE9.sav", "m\xFCller.sav"})) << "both as Windows-1252 text";
    // FileName carries the bytes the file has on disk, while Text carries what the dialog shows.
    // For this file the two spell the name alike; for café.sav they differ.
    EXPECT_EQ(open.FileName, AppFolder() + "\\SAVE\\m\xFCller.sav") << "the earlier file under its own bytes";
    EXPECT_EQ(open.Text, "m\xFCller.sav");

    // The answer is given as shown text, with é as the one byte E9, and must find the file whose
    // name holds C3 A9.
    h.script().Do([&] { open.Execute(); }).AnswerFileDialog("caf\xE9.sav");
    h.RunScript();
    EXPECT_EQ(open.FileName, AppFolder() + "\\SAVE\\caf\xC3\xA9.sav") << "the UTF-8 file the text names";

    TSaveDialog save;
    save.InitialDir = AppFolder() + "\\SAVE";
    h.script().Do([&] { save.Execute(); }).Key('A', ssCtrl).Type("Zoë €").Key(VK_RETURN);
    h.RunScript();
    EXPECT_EQ(save.Text, "Zo\xEB \x80") << "typed as Windows-1252 text";
    // The euro sign is the single byte 80 in the text and the three bytes E2 82 AC in the file
    // name.
    EXPECT_EQ(save.FileName, AppFolder() + "\\SAVE\\Zo\xC3\xAB \xE2\x82\xAC") << "a new name in UTF-8";
}

// The same name saved by an earlier build (Windows-1252) and by this one (UTF-8) shows alike on two
// lines: the line clicked is the file chosen.
TEST_F(FileDialogTest, NamesThatShowAlikeOpenTheLineClicked) {
    MakeFile("SAVE/\xE9t\xE9.sav");
    MakeFile("SAVE/\xC3\xA9t\xC3\xA9.sav");
    // Both lines are tried because looking a file up by its text would give the same file for
    // both, and so pass for one line and fail for the other.
    for (int line : {0, 1}) {
        TOpenDialog open;
        open.InitialDir = AppFolder() + "\\SAVE";
        open.Filter = "*.sav";
        std::string file;
        h.script().Do([&] { open.Execute(); }).Do([&] {
            TFileDialogForm& dialog = OpenDialogForm();
            // Makes sure that the two lines really show alike; otherwise the test would prove
            // nothing about telling them apart.
            ASSERT_EQ(dialog.TextOfLine(0), dialog.TextOfLine(1));
            // Notes the bytes behind the line before it is clicked, so the expectation does not
            // depend on which of the two names sorts first.
            file = dialog.FileOfLine(size_t(line));
            h.script().PushFront({.kind = ScriptStep::Kind::Key, .key = VK_RETURN});
            h.script().PushFront({.kind = ScriptStep::Kind::ClickAt,
                                  .form = "FileDialog",
                                  .x = LinePoint(dialog, line).X,
                                  .y = LinePoint(dialog, line).Y});
        });
        h.RunScript();
        EXPECT_EQ(open.FileName, AppFolder() + "\\SAVE\\" + file) << "line " << line;
    }
}

TEST(Display, ColourCountAndFullScreenSwitch) {
    HeadlessApp h;
    struct Case {
        int bits;
        int32_t colours;
    };
    // The count is 2 to the power of the bits, so 8 gives 256 and 24 gives 16777216. For 32 that
    // would be 4294967296, more than an int32_t holds, so the largest value stands in for it.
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
    // The refused request is recorded as well, which makes the third entry true although the
    // display stayed windowed.
    EXPECT_EQ(h.headless->FullScreenSwitches, (std::vector<bool>{true, false, true}));
    MinimizeApplication();
    EXPECT_EQ(h.headless->Minimized, 1);
}

}  // namespace
