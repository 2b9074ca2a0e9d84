// Open and save dialogs of the layer: a modal form with the folder's files, a name field, OK and Cancel.
// The temporary files of interrupted writes are never listed.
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

    // The file name of list line i.
    const std::string& FileOfLine(size_t i) const { return names_[i]; }
    // Types the name and presses OK (which an empty name does not end), or presses Cancel.
    void Choose(const std::string& name);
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
};

// The dialogs as the screens use them: set InitialDir, Filter and FileName, then Execute.
class TFileDialog {
public:
    std::string Title;
    std::string InitialDir;
    // A pattern such as "*.sav"; the dialog also offers "All files".
    std::string Filter = "*.*";
    // Proposed before Execute; afterwards the chosen file: InitialDir, a separator and the name as typed.
    std::string FileName;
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
