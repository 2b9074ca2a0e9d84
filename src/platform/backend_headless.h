// The back end of tests: no window, no devices; input comes from a script, time from a virtual clock that it
// installs for its lifetime, and what the program asks of the display is recorded.
//
// The script (script.h) names forms and controls: Click, ClickAt, Type, Key, SelectGridRow, SelectComboItem, Hover,
// Wait, AnswerMessageBox, AnswerFileDialog and Do. A test adds steps to GetScript() and runs them with RunScript().
// Whichever loop waits gets the next step, which the back end turns into events posted to the application (PostEvent),
// finding forms and controls by name and answering the waiting message box or file dialog by its buttons. A loop
// waiting on an empty script lets timers run for 60 virtual seconds (a modal loop that ends starts the allowance
// again, 200 times at most without a step), then throws ScriptFailure naming the form it waits on and what is on the
// screen; it is a FatalError, which passes through Guard, so a test never hangs. SaveScreenshot writes the screen as
// PNG or BMP.
#pragma once

#include <deque>
#include <functional>

#include "platform/backend.h"
#include "platform/script.h"
#include "platform_base/clock.h"

namespace platform {

class TForm;

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(uint64_t startMs = 0, uint32_t timeOfDayAtStartMs = 0);
    ~HeadlessBackend() override;

    // The steps a test adds, performed by the loops of the running application as they wait for input.
    Script& GetScript() { return script_; }
    // Runs the running application's top-level loop until the script is used up.
    void RunScript();
    // Raw events delivered before the script's next step.
    void Post(const InputEvent& event) { queue_.push_back(event); }

    bool WaitEvent(InputEvent& event, int64_t timeoutMs) override;
    bool WaitForInput(InputEvent& event, int64_t timeoutMs) override;
    bool InputEnded() override { return script_.Empty() && !waiting_; }
    bool Pending() override { return !queue_.empty(); }
    void Present(const Surface& screen) override;
    // Keeps the pixels by exchanging them with the last picture: no copy.
    void PresentComposed(Surface& screen) override;
    Surface ReadBack() override { return presented_; }
    void SetCursor(TCursor cursor) override { cursor_ = cursor; }
    void CaptureMouse(bool on) override { captured_ = on; }
    TDisplayMode DesktopMode() override { return Desktop; }
    bool SetFullScreen(bool on) override;
    bool FullScreen() const override { return fullScreen_; }
    void Minimize() override { ++Minimized; }

    VirtualClock& Clock() { return clock_; }
    TCursor Cursor() const { return cursor_; }
    bool Captured() const { return captured_; }
    int Presents() const { return presents_; }
    // Called with every picture presented, as it is presented.
    std::function<void(const Surface&)> OnPresent;

    // What the display query answers, and the record of what the program asked.
    TDisplayMode Desktop{1920, 1080, 32};
    bool RefuseFullScreen = false;
    std::vector<bool> FullScreenSwitches;
    int Minimized = 0;

private:
    // Lets virtual time pass while a Wait step runs or the script is dry; false when there is a step to do.
    bool LetTimePass(int64_t msToDeadline);
    // Performs the next step for the loop of that form (nullptr: the top-level loop).
    void PerformStep(TForm* waiting);

    VirtualClock clock_;
    Script script_;
    std::deque<InputEvent> queue_;
    Surface presented_;
    TCursor cursor_ = crDefault;
    bool captured_ = false;
    bool fullScreen_ = false;
    int presents_ = 0;

    // A Wait step in progress.
    bool waiting_ = false;
    uint64_t waitUntil_ = 0;
    // Since when loops have waited on an empty script, and how many modal loops ended meanwhile.
    bool dry_ = false;
    uint64_t dryBegin_ = 0;
    uint64_t loopsEndedSeen_ = 0;
    int dryRestarts_ = 0;
};

}  // namespace platform
