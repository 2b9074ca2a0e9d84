/*
 * Runs a modal file dialog and turns the choice into a path. Execute prepares the folder and the
 * proposed name, shows the form, then reads the result back from it. The form keeps two versions
 * of each listed name: the one on disk and the text shown in the edit. ChosenFile leads from the
 * text back to the disk name.
 */
#include "platform/file_dialog.h"

#include <ctime>

#include "platform/application.h"
#include "platform_base/files.h"
#include "platform_base/paths.h"
#include "platform_base/text_encoding.h"

namespace platform {

namespace {
constexpr int kWidth = 420, kHeight = 300, kTitleHeight = 20;
constexpr const char* kAllFiles = "All files (*.*)";

// "2026-12-26 17:39" in local time.
std::string DateAndTime(int64_t seconds) {
    const time_t t = time_t(seconds);
    tm local{};
    localtime_r(&t, &local);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}
}  // namespace

TFileDialogForm::TFileDialogForm(std::string title, std::string folder, std::string fileName, std::string filter,
                                 bool newestFirst)
    : TForm("FileDialog", true),
      title_(std::move(title)),
      folder_(std::move(folder)),
      filter_(std::move(filter)),
      newestFirst_(newestFirst) {
    SetClientSize(kWidth, kHeight);
    Position = poScreenCenter;
    Caption = title_;
    Files.Place(this, 12, kTitleHeight + 10, kWidth - 24, 180);
    NameEdit.Place(this, 12, kTitleHeight + 198, kWidth - 24, 21);
    NameEdit.Text = std::move(fileName);
    // Typing replaces the proposed name; the usual keys edit it.
    NameEdit.SelectAll();
    FilterBox.Place(this, 12, kTitleHeight + 226, 200, 21);
    FilterBox.Style = csDropDownList;
    FilterBox.Items = {filter_, kAllFiles};
    FilterBox.SetItemIndex(0);
    FilterBox.OnChange = [this] { FillFiles(); };
    OkButton.Place(this, kWidth - 174, kHeight - 36, 75, 25, "OK");
    CancelButton.Place(this, kWidth - 87, kHeight - 36, 75, 25, "Cancel");
    OkButton.Default = true;
    CancelButton.Cancel = true;
    OkButton.OnClick = [this] {
        // With an empty name ModalResult stays unset, so the dialog remains open.
        if (!NameEdit.Text.empty()) ModalResult = mrOk;
    };
    CancelButton.OnClick = [this] { ModalResult = mrCancel; };
    Files.OnClick = [this] {
        if (Files.ItemIndex < 0) return;
        clickedLine_ = Files.ItemIndex;
        NameEdit.Text = texts_[size_t(Files.ItemIndex)];
        NameEdit.SelectAll();
    };
    Files.OnDblClick = [this] {
        Files.OnClick();
        OkButton.Click();
    };
    OnPaint = [this] { Paint(); };
    SetActiveControl(&NameEdit);
    // Must follow the setup of FilterBox, whose index selects the pattern. Setting the index from
    // code does not run OnChange, so the first fill is called here.
    FillFiles();
}

// Files.Items, names_ and texts_ run in parallel: one index means the same file in all three, so
// they are cleared and filled together. The name in the edit is left alone.
void TFileDialogForm::FillFiles() {
    Files.ItemIndex = -1;
    clickedLine_ = -1;
    Files.Items.clear();
    names_.clear();
    texts_.clear();
    const std::string pattern = FilterBox.ItemIndex() == 0 ? filter_ : "*";
    if (newestFirst_) {
        for (const ListedFile& file : ListFolderNewestFirst(folder_, pattern)) {
            if (IsTemporaryFileName(file.name)) continue;
            names_.push_back(file.name);
            texts_.push_back(SystemNameText(file.name));
            Files.Items.push_back(texts_.back() + "   (" + DateAndTime(file.modified) + ")");
        }
        return;
    }
    for (std::string& name : ListFolder(folder_, pattern)) {
        if (IsTemporaryFileName(name)) continue;
        texts_.push_back(SystemNameText(name));
        Files.Items.push_back(texts_.back());
        // Moved last, since the text above is still made from name.
        names_.push_back(std::move(name));
    }
}

void TFileDialogForm::Paint() {
    Canvas.Brush.Color = clNavy;
    Canvas.FillRect({0, 0, Width(), kTitleHeight});
    Canvas.Font = TFont{};
    Canvas.Font.Style = fsBold;
    Canvas.Font.Color = clWhite;
    Canvas.Brush.Style = bsClear;
    Canvas.TextOut(6, (kTitleHeight - Canvas.TextHeight()) / 2, title_);
    Canvas.Pen.Color = clBlack;
    Canvas.Rectangle(0, 0, Width(), Height());
    Canvas.Brush.Style = bsSolid;
}

std::string TFileDialogForm::ChosenFile() const {
    // Two disk names can show the same text, so the clicked line is tried first. It counts only
    // while the edit still holds its text; after typing, the first line with an equal text wins,
    // and a name not in the list is converted to UTF-8.
    if (clickedLine_ >= 0 && size_t(clickedLine_) < texts_.size() && texts_[size_t(clickedLine_)] == NameEdit.Text)
        return names_[size_t(clickedLine_)];
    for (size_t i = 0; i < texts_.size(); ++i)
        if (texts_[i] == NameEdit.Text) return names_[i];
    return Win1252ToUtf8(NameEdit.Text);
}

void TFileDialogForm::Choose(const std::string& name) {
    NameEdit.Text = name;
    OkButton.Click();
}

bool TFileDialog::Execute() {
    if (!InitialDir.empty() && !FolderExists(InitialDir)) CreateFolders(InitialDir);
    // A proposed name that is a full path shows only its last part.
    std::string proposed = FileName;
    // Both separators count: "saves/old\a.txt" is proposed as "a.txt".
    const size_t cut = proposed.find_last_of("/\\");
    if (cut != std::string::npos) proposed.erase(0, cut + 1);
    TFileDialogForm form(Title, InitialDir, proposed, Filter, NewestFirst);
    // On cancel, Text and FileName keep their earlier values.
    if (form.ShowModal() != mrOk) return false;
    // Follows the style of InitialDir: a backslash anywhere in it gives a backslash, otherwise a
    // slash. "data/saves" and "a.txt" make "data/saves/a.txt"; with an empty folder the name
    // stands alone.
    const char separator = InitialDir.find('\\') != std::string::npos ? '\\' : '/';
    Text = form.NameEdit.Text;
    const std::string file = form.ChosenFile();
    FileName = InitialDir.empty() ? file : InitialDir + separator + file;
    return true;
}

}  // namespace platform
