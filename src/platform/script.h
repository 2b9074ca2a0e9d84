// Scripted input for tests: steps that name forms and controls. The headless back end performs them one at
// a time for whichever loop waits for input; a loop that waits on an empty script lets due timers fire for
// a bounded virtual time and then fails with ScriptFailure naming the form it waits on, so a test never
// hangs.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/backend.h"

namespace platform {

// Raised when the script and the program disagree; passes through the per-handler error boxes.
class ScriptFailure : public FatalError {
public:
    using FatalError::FatalError;
};

struct ScriptStep {
    enum class Kind : uint8_t {
        Click,            // form, control: left click at the control's centre
        ClickAt,          // form ("" = screen), x, y, button; shift ssDouble: a double click
        Down,             // form, x, y, button
        Move,             // form, x, y
        Up,               // form, x, y, button
        Drag,             // form, x, y -> x2, y2 with the left button
        Type,             // text (UTF-8)
        Key,              // key, shift
        SelectGridRow,    // form, control, index
        SelectComboItem,  // form, control, index
        Hover,            // form, control: the pointer rests on the control's centre until its hint shows
        Wait,             // ms of virtual time, timers firing as they come due
        AnswerBox,        // text (expected box text), answer "OK" | "Yes" | "No"
        AnswerFile,       // text (file name), cancel
        Do,               // action: test code run inside the waiting loop
    };
    Kind kind = Kind::Wait;
    std::string form{}, control{}, text{}, answer{};
    int x = 0, y = 0, x2 = 0, y2 = 0;
    TMouseButton button = mbLeft;
    TShiftState shift = 0;
    int key = 0;
    int index = 0;
    uint32_t ms = 0;
    bool cancel = false;
    std::function<void()> action{};

    // The step as a test would write it, for failure messages.
    std::string Describe() const;
};

class Script {
public:
    Script& Click(std::string form, std::string control);
    Script& ClickAt(std::string form, int x, int y, TMouseButton button = mbLeft);
    // Two left clicks at the point, the second press marked as a double click.
    Script& DoubleClickAt(std::string form, int x, int y);
    Script& Down(std::string form, int x, int y, TMouseButton button = mbLeft);
    Script& Move(std::string form, int x, int y);
    Script& Up(std::string form, int x, int y, TMouseButton button = mbLeft);
    Script& Drag(std::string form, int x0, int y0, int x1, int y1);
    Script& Type(std::string utf8);
    Script& Key(int key, TShiftState shift = 0);
    Script& SelectGridRow(std::string form, std::string grid, int row);
    Script& SelectComboItem(std::string form, std::string combo, int index);
    Script& Hover(std::string form, std::string control);
    Script& Wait(uint32_t ms);
    // The next message box must show exactly this text; it is answered "OK", "Yes" or "No".
    Script& AnswerMessageBox(std::string expectedText, std::string answer);
    // The next open or save dialog gets this name typed and OK pressed.
    Script& AnswerFileDialog(std::string name);
    Script& CancelFileDialog();
    Script& Do(std::function<void()> action);

    bool Empty() const { return steps_.empty(); }
    size_t Size() const { return steps_.size(); }
    const ScriptStep& Front() const { return steps_.front(); }
    ScriptStep TakeFront();
    void PushFront(ScriptStep step) { steps_.push_front(std::move(step)); }
    void Clear() { steps_.clear(); }

    // How long a loop waiting on an empty script lets timers run before it fails.
    uint32_t DryBudgetMs = 60'000;

private:
    Script& Add(ScriptStep step);
    std::deque<ScriptStep> steps_;
};

}  // namespace platform
