/*
 * Runs the save and load dialogs as loops that reopen until a file is dealt with or the player
 * cancels. A save passes the check of the typed name, then the question about an existing file,
 * then the write, so a refusal in the first two steps leaves the disk untouched.
 */
#include "screens/files/save_load.h"

#include "game_files/save_game.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform_base/paths.h"
#include "platform_base/text_encoding.h"

using namespace platform;

namespace {

void OpenInSaveFolder(TFileDialog& dialog) {
    dialog.InitialDir = AppFolder() + "\\SAVE";
    dialog.Filter = "*.sav";
}

bool ReplaceAllowed(const std::string& file) {
    if (!FileExists(file)) return true;
    const std::string text =
        "The saved game \"" + SystemNameText(FileNamePart(file)) + "\" exists already. Do you want to replace it?";
    return App().MessageBox(text, "Save Game", TBoxIcon::Question, TBoxButtons::YesNo) == mrYes;
}

}  // namespace

void SaveGameThroughDialog(TSaveDialog& dialog) {
    OpenInSaveFolder(dialog);
    for (;;) {
        // Every opening proposes the mission's name and time, also after a name was refused.
        dialog.FileName = ProposedSaveName();
        if (!dialog.Execute()) return;
        if (const ActionResult name = CheckSaveName(dialog.Text); name.IsRefused()) {
            ShowMessage(name.Text);
            continue;
        }
        // Declining goes back to the dialog for another name instead of ending the save.
        if (!ReplaceAllowed(SaveFileName(dialog.FileName))) continue;
        // A failed write is told but, unlike a refused name, ends the save without reopening the
        // dialog.
        if (const ActionResult saved = SaveGame(dialog.FileName); saved.IsRefused()) ShowMessage(saved.Text);
        return;
    }
}

bool LoadGameThroughDialog(TOpenDialog& dialog) {
    OpenInSaveFolder(dialog);
    dialog.NewestFirst = true;
    for (;;) {
        if (!dialog.Execute()) return false;
        const ActionResult loaded = LoadGame(dialog.FileName);
        if (loaded.IsDone()) return true;
        ShowMessage(loaded.Text);
    }
}
