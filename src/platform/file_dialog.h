// Open and save dialogs of the layer: a modal form with the folder's files, a name field, OK and Cancel,
// worked as a desktop's dialogs are: a double click or Enter on a file is OK, Escape is Cancel. Names
// on disk are UTF-8 and show as the text they spell; a name that is not UTF-8 (written in Windows-1252
// by an earlier build) shows as that text and is still chosen under its own bytes. The temporary files
// of interrupted writes are never listed.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace platform {

class TFileDialogForm : public TForm {
public:
    TFileDialogForm(std::string title, std::string folder, std::string fileName, std::string filter,
                    bool newestFirst = false);

    // The file name of list line i, as on disk.
    const std::string& FileOfLine(size_t i) const { return names_[i]; }
    // The name of list line i as the name field shows it (Windows-1252 text).
    const std::string& TextOfLine(size_t i) const { return texts_[i]; }
    // Types the name (Windows-1252 text) and presses OK (which an empty name does not end), or presses Cancel.
    void Choose(const std::string& name);
    // The file the name field names, as on disk: the file of the line clicked last while the field
    // still shows its name (names that show alike stay apart), else a listed file whose name shows as
    // the field's text, else the text in UTF-8.
    std::string ChosenFile() const;
    void Cancel() { CancelButton.Click(); }
    const std::string& Folder() const { return folder_; }

    TListBox Files{"Files"};
    TEdit NameEdit{"NameEdit"};
    TComboBox FilterBox{"FilterBox"};
    TButton OkButton{"OkButton"}, CancelButton{"CancelButton"};

private:
    void FillFiles();
    void Paint();
    std::string title_, folder_, filter_;
    bool newestFirst_;
    std::vector<std::string> names_;  // the file of each list line
    std::vector<std::string> texts_;  // its name as text
    int clickedLine_ = -1;
};

// The dialogs as the screens use them: set InitialDir, Filter and FileName, then Execute.
class TFileDialog {
public:
    std::string Title;
    std::string InitialDir;
    // A pattern such as "*.sav"; the dialog also offers "All files".
    std::string Filter = "*.*";
    // Before Execute the name proposed (Windows-1252 text; a path shows its last part). Afterwards the
    // chosen file as on disk: InitialDir, a separator and the file's name (ChosenFile).
    std::string FileName;
    // After Execute: the name as the field held it, Windows-1252 text.
    std::string Text;
    // Lists the newest file first, each with the date and time it was written.
    bool NewestFirst = false;
    // Shows the dialog modally; true when OK chose a name. The folder is created when missing.
    bool Execute();

protected:
    explicit TFileDialog(std::string title) : Title(std::move(title)) {}
};

class TOpenDialog : public TFileDialog {
public:
    TOpenDialog() : TFileDialog("Open") {}
};

class TSaveDialog : public TFileDialog {
public:
    TSaveDialog() : TFileDialog("Save As") {}
};

}  // namespace platform
