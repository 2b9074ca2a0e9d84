// Open and save dialogs of the layer: a modal form with the folder's files, a name field, OK and Cancel.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace platform {

class TFileDialogForm : public TForm {
public:
    TFileDialogForm(std::string title, std::string folder, std::string fileName, std::string filter);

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
