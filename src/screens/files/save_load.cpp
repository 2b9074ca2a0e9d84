#include "screens/files/save_load.h"

#include "game_files/save_game.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform_base/paths.h"

using namespace platform;

namespace {

void OpenInSaveFolder(TFileDialog& dialog) {
    dialog.InitialDir = AppFolder() + "\\SAVE";
    dialog.Filter = "*.sav";
}

// The name typed in the dialog, without the folder the dialog put before it.
std::string TypedName(const TFileDialog& dialog) {
    return dialog.FileName.size() > dialog.InitialDir.size() ? dialog.FileName.substr(dialog.InitialDir.size() + 1)
                                                             : std::string();
}

bool ReplaceAllowed(const std::string& file) {
    if (!FileExists(file)) return true;
    const std::string text = "The saved game \"" + FileNamePart(file) + "\" exists already. Do you want to replace it?";
    return App().MessageBox(text, "Save Game", TBoxIcon::Question, TBoxButtons::YesNo) == mrYes;
}

}  // namespace

void SaveGameThroughDialog(TSaveDialog& dialog) {
    OpenInSaveFolder(dialog);
    dialog.FileName = ProposedSaveName();
    for (;;) {
        if (!dialog.Execute()) return;
        const std::string typed = TypedName(dialog);
        dialog.FileName = typed;  // shown again if the dialog opens once more
        if (const ActionResult name = CheckSaveName(typed); name.IsRefused()) {
            ShowMessage(name.Text);
            continue;
        }
        const std::string chosen = dialog.InitialDir + "\\" + typed;
        if (!ReplaceAllowed(SaveFileName(chosen))) continue;
        if (const ActionResult saved = SaveGame(chosen); saved.IsRefused()) ShowMessage(saved.Text);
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
