// The layer's message box: a small modal form in the game's style with the text, an icon and OK or Yes/No.
//
// Message boxes and the open and save dialogs are modal layer forms; every box is recorded in BoxLog with its answer.
#pragma once

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace platform {

class TMessageBoxForm : public TForm {
public:
    TMessageBoxForm(std::string text, std::string title, TBoxIcon icon, TBoxButtons buttons);

    const std::string& Text() const { return text_; }
    const std::string& Title() const { return title_; }
    TBoxButtons Buttons() const { return buttons_; }
    // Presses the button of that caption ("OK", "Yes", "No"); false when the box has none.
    bool Answer(const std::string& answer);

    // The lines the text is shown in.
    const std::vector<std::string>& Lines() const { return lines_; }

    TButton Btn1{"Btn1"}, Btn2{"Btn2"};

private:
    void Paint();
    std::string text_, title_;
    TBoxIcon icon_;
    TBoxButtons buttons_;
    std::vector<std::string> lines_;
    TFont textFont_;
};

// The answer by its button's caption.
const char* AnswerName(TModalResult result);

}  // namespace platform
