// The application object: the forms, their z-order, activation and modality, the message loops, timers,
// hints, pauses, and the composition of the screen that the back end presents.
//
// The one Application (App()) holds the forms in creation order (the first is the main form), their z-order, the
// active form and the stack of modal loops. Show raises, shows and activates (OnShow, then OnActivate, inside the
// call); ShowModal disables every form visible at that moment (a count, so loops nest), runs a nested loop until the
// form closes or hides, then re-enables and activates the topmost enabled form. OnActivate runs again when a form
// becomes active on return from a form, box or dialog above it, unless the form's ActivateOnReturn is off;
// FirstActivationSinceShow() tells the first activation of a showing. Closing a modal form ends its loop when the
// running handler returns; closing the main form ends every loop.
//
// A loop turn: the pending paints (a form's first paint of a showing erases all of it; an expose erases and repaints
// only the uncovered rectangle, with the canvas clipped to it), one presentation if anything changed and no event is
// waiting, then one queued event, else one due timer, else a wait until the next timer or hint deadline (never with a
// picture the window has not shown); a paint that closed its form ends the loop before it waits. Every handler, paint
// and timer runs through Guard: an exception shows an error box and the loop goes on (a failed paint reports while it
// still runs, so its box's expose does not run it again). Timers fire only from an idle loop (top level or modal), one
// tick at a time, never re-entering their own OnTimer; ProcessPendingMessages dispatches queued events and paints but
// no timer. "Anything changed" is a paint, a form's picture drawn into (every surface carries a stamp that each
// writing access renews), a control's change that the platform marks (ControlChanged: hot, pressed, focus, scroll,
// text, lists), a form shown, hidden or raised, a tooltip, or any event but a plain pointer move (no button held, no
// list open), whose handlers may change any control: a pointer move over a screen where nothing changes composes and
// presents nothing. The screen is composed from the topmost form that covers it whole; the forms under it do not show.
//
// While nothing is marked as changed, the forms under the topmost one that composed the same twice in a row
// are kept composed: an animation that draws on the form in front composes only that form.
//
// PresentAndWait is the wait of the game's pause. Its deadline is counted in microseconds from the call; it runs the
// pending paints and presents when anything changed (at most once a frame, 16 ms from the last presentation's
// start, and only when the slowest of the last eight presentations, the loop's too, would end before the deadline; a
// picture not shown is shown by a later pause or the loop), then waits the rest: the back end's whole milliseconds
// until 10 ms before the time, and the last part slept on the clock at once, so only one wake-up must come on time.
// Meanwhile it keeps the window alive without running a handler, dropping presses, keys and text (a release that ends
// an earlier press is kept). A modal form opened by a press cancels that press.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/form.h"
#include "platform/surface.h"

namespace platform {

class TComboBox;
class TTimer;

enum class TBoxIcon : uint8_t { None, Error, Question, Warning, Information };
enum class TBoxButtons : uint8_t { OK, YesNo };

// One message box as the program showed it, with the answer it got.
struct MessageBoxRecord {
    std::string Title, Text;
    TBoxIcon Icon = TBoxIcon::None;
    TBoxButtons Buttons = TBoxButtons::OK;
    std::string Answer;  // "OK", "Yes", "No"
};

class Application {
public:
    explicit Application(std::unique_ptr<Backend> backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application alive now; forms register with it when they are created.
    static Application* Current();

    std::string Title = "KVRN";
    // Answers a request to close the window (the window manager's close, Alt+F4), whatever form is up:
    // at the next turn of a loop that takes input, so a request that comes during a pause waits for
    // its end and is never lost. Requests that come while it runs are answered by it. Unset, the
    // program ends (EndProgram).
    TNotifyEvent OnCloseRequest;

    Backend& GetBackend() { return *backend_; }

    // The first form the program created (the layer's own boxes and dialogs never are).
    TForm* MainForm() const { return mainForm_; }
    const std::vector<TForm*>& Forms() const { return forms_; }
    TForm* FindForm(const std::string& name) const;
    // Visible forms, bottom to top.
    const std::vector<TForm*>& ZOrder() const { return zorder_; }
    TForm* ActiveForm() const { return active_; }
    // The forms running modally, outermost first.
    const std::vector<TForm*>& ModalStack() const { return modalStack_; }
    // How many modal loops have ended so far.
    uint64_t ModalLoopsEnded() const { return modalLoopsEnded_; }
    // The visible forms bottom to top with their state, as in "F_MENI (disabled), F_BUY (active, modal, Tag 3)".
    std::string DescribeScreen() const;

    // Shows the main form and runs the top-level loop until the program ends.
    void Run();
    // Runs the top-level loop until the back end says its input has ended (a test back end whose steps are
    // used up); a modal loop still waits for input as it always does.
    void RunUntilInputEnds();
    // Ends every loop; ShowModal returns mrCancel.
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Ends the program as closing the main form does, from any depth of loops: the main form's OnClose
    // runs, every loop ends, and no handler below runs on (the loops are left by ProgramEnded, which
    // the outermost loop takes). A termination signal (end_signals.h) ends the program so at the next
    // turn or pause.
    void EndProgram();

    // Runs a nested loop for the forms as they stand (the active modal form keeps the input) until done()
    // answers true or the program ends: a screen waiting for its player in the middle of a handler.
    void RunLoopUntil(const std::function<bool()>& done);
    // Dispatches what is queued now (paints included) and returns.
    void ProcessPendingMessages();
    // Queues an event for the running loop, taken before the back end's own; a pause leaves it queued.
    void PostEvent(InputEvent event) { posted_.push_back(std::move(event)); }
    // Drops queued mouse, key and text events; window events stay.
    void DiscardPendingInput();
    // The busy pause of animations: runs the pending paints, presents the screen, then waits ms milliseconds
    // keeping the window alive. No other handler and no timer runs; presses, keys, wheel and text arriving
    // meanwhile are dropped.
    void PresentAndWait(uint32_t ms);
    // The shortest time between two presentations by pauses (one frame at 60 Hz).
    static constexpr uint32_t PauseFrameMs = 16;
    // The end of a pause that is slept on the clock in one sleep; the window's events are waited for
    // before it, and a wake-up from that wait up to this late still ends the pause on time.
    static constexpr uint32_t PauseLastSleepMs = 10;
    // The same as the game's pause counts it: ms - 15, nothing for 15 or less.
    void Pause(uint32_t ms) {
        if (ms > 15) PresentAndWait(ms - 15);
    }
    void Minimize();
    // The desktop's clipboard as UTF-8 text.
    void SetClipboardText(const std::string& utf8);
    std::string ClipboardText();

    // Composes the visible forms, their controls and the overlays into the screen picture.
    const Surface& ComposeScreen();
    // Composes and hands the screen to the back end.
    void Present();
    // Writes the screen as the player sees it to a .png or .bmp file; false when it cannot be written.
    bool SaveScreenshot(const std::string& path);

    // Shows a message box of the layer; centred, modal, answered mrOk, mrYes or mrNo.
    TModalResult MessageBox(const std::string& text, const std::string& title, TBoxIcon icon, TBoxButtons buttons);
    std::vector<MessageBoxRecord> BoxLog;

    // The pointer's last position on the screen.
    TPoint MousePos() const { return mouse_; }
    // The control whose tooltip is up, or nullptr.
    TControl* HintControl() const { return hintShown_ ? hintControl_ : nullptr; }
    static constexpr uint32_t HintDelayMs = 500;
    static constexpr uint32_t HintHideMs = 2500;

    // The combo box whose list is open.
    TComboBox* DroppedDown() const { return dropped_; }
    void SetDroppedDown(TComboBox* combo);

    // Runs a handler; an exception shows an error box and the loop goes on (a FatalError goes on up).
    void Guard(const std::function<void()>& handler);

    // For forms and controls.
    void RegisterForm(TForm* form, bool layerForm);
    void UnregisterForm(TForm* form);
    void ForgetControl(TControl* control);
    void ShowForm(TForm& form);
    TModalResult ShowFormModal(TForm& form);
    void HideForm(TForm& form);
    void CloseForm(TForm& form);
    void RaiseForm(TForm& form);
    void RepaintForm(TForm& form);
    void SetFocus(TForm& form, TControl* control);
    void ControlChanged() { dirty_ = true; }

private:
    enum class Activation { Show, Press, Return };
    // How a loop runs: until the back end's input ends, or only through what is queued now.
    struct Loop {
        bool untilInputEnds = false;
        bool pumpOnly = false;
        // The loop's end condition, checked again after the paints of each turn.
        const std::function<bool()>* done = nullptr;
    };

    void RunLoop(Loop& loop, const std::function<bool()>& done);
    // One turn of a loop: paints, one queued event or one due timer, else waits. False when the loop should end.
    bool Turn(Loop& loop);
    void PaintPending();
    void PaintForm(TForm& form);
    bool FireDueTimer();
    int64_t MsToNextDeadline();
    void UpdateHint();

    void Dispatch(const InputEvent& event);
    void DispatchMouseDown(const InputEvent& event);
    void DispatchMouseMove(const InputEvent& event);
    void DispatchMouseUp(const InputEvent& event);
    void DispatchKey(const InputEvent& event);
    void DispatchText(const InputEvent& event);
    void DispatchWheel(const InputEvent& event);
    void HandleCloseRequest();
    void AnswerCloseRequest();
    // Runs a loop's body; the outermost loop takes the ProgramEnded that EndProgram throws.
    void Looping(const std::function<void()>& body);
    void ReportException(const std::string& text);
    void PaintChildren(TContainer& container, const TRect& clip);
    void PaintTooltip();
    // Whether the screen as last composed may differ from what the forms and controls hold now.
    bool ScreenChanged() const;
    // The topmost visible form that covers the whole screen: nothing below it shows.
    size_t FirstShownForm() const;

    TForm* FormAt(int x, int y) const;
    TControl* ControlAt(TContainer& container, int x, int y) const;
    void Activate(TForm* form, Activation cause);
    void ActivateTopmost();
    void Expose(const TRect& screenRect, const TForm* above);
    void UpdateCursor();
    void CancelCapture();

    std::unique_ptr<Backend> backend_;
    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    std::vector<TForm*> zorder_;
    std::vector<TForm*> modalStack_;
    std::vector<InputEvent> posted_;  // posted events and those kept through a pause, before the back end's
    TForm* active_ = nullptr;
    bool terminated_ = false;
    int loopDepth_ = 0;
    // A close request not yet answered, and whether its answer runs now.
    bool closePending_ = false;
    bool answeringClose_ = false;
    bool dirty_ = true;
    int pauseDepth_ = 0;
    // When a pause last presented (microseconds): pauses present at most once a frame.
    bool pausePresented_ = false;
    uint64_t pausePresentUs_ = 0;
    // What the last presentations took: a pause begins one only when the slowest of them would end in time.
    std::array<uint64_t, 8> presentCostsUs_{};
    size_t presentCostNext_ = 0;
    uint64_t PresentCostUs() const { return *std::max_element(presentCostsUs_.begin(), presentCostsUs_.end()); }
    uint64_t modalLoopsEnded_ = 0;

    Surface screen_;
    // The forms under the topmost one as they were composed: a form, its picture's stamp and its place.
    struct ComposedForm {
        const TForm* Form = nullptr;
        uint64_t Stamp = 0;
        TRect Bounds;
        friend bool operator==(const ComposedForm&, const ComposedForm&) = default;
    };
    std::vector<ComposedForm> lastUnder_, underKey_;
    // The screen with only the forms under the topmost one composed, while underKey_ describes them.
    Surface under_;
    bool underKept_ = false;
    TPoint mouse_;
    TControl* captureControl_ = nullptr;
    TForm* captureForm_ = nullptr;
    TControl* hotControl_ = nullptr;
    TComboBox* dropped_ = nullptr;

    TControl* pointed_ = nullptr;  // the control under the pointer at the last move, of any form
    TControl* hintControl_ = nullptr;
    uint64_t hintRestSince_ = 0;
    bool hintShown_ = false;
    TPoint hintAt_;  // the pointer when the tooltip came up: it stays there
    bool hintDismissed_ = false;
};

// How the loops are left when the program ends inside them.
class ProgramEnded : public FatalError {
public:
    ProgramEnded() : FatalError("the program has ended") {}
};

// The application alive now; throws std::logic_error when there is none.
Application& App();

// The wait of the game's pause, for its hook: the running application's PresentAndWait, or a plain sleep
// on the clock when none runs.
void PresentAndWait(uint32_t ms);
// A plain OK box with the application's title.
void ShowMessage(const std::string& text);

}  // namespace platform
