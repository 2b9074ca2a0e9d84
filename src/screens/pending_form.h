// A form of the game whose screen is not built yet: it has the name, size and place of the form it
// stands for and shows nothing but its colour; a click or Escape closes it, so a player who reaches one
// finds the way back. Each screen's own file replaces it with the real form.
#pragma once

#include <string>
#include <utility>

#include "platform/form.h"

enum class FormPlace : uint8_t { Maximised, Centred };

class PendingForm : public platform::TForm {
public:
    PendingForm(std::string name, int width, int height, FormPlace place) : TForm(std::move(name)) {
        ClosesOnClick();
        SetClientSize(width, height);
        if (place == FormPlace::Maximised) WindowState = platform::wsMaximized;
        if (place == FormPlace::Centred) Position = platform::poScreenCenter;
    }
    // A form at a fixed place of the screen.
    PendingForm(std::string name, int left, int top, int width, int height) : TForm(std::move(name)) {
        ClosesOnClick();
        SetBounds(left, top, width, height);
    }

private:
    void ClosesOnClick() {
        OnClick = [this] { Close(); };
        OnKeyDown = [this](int key, platform::TShiftState) {
            if (key == platform::VK_ESCAPE) Close();
        };
    }
};
