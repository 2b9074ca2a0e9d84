/*
 * Plays scripted steps as player input and lets virtual time stand in for waiting. An idle loop
 * calls WaitForInput, which hands out raw queued events first, then asks LetTimePass to move the
 * clock, and performs one step only when that declines. Most steps become events posted to the
 * application rather than entries in queue_, so the loop meets them on its next turn. A step with
 * two stages, such as opening a combo box and picking from its list, pushes the second to the
 * script's front.
 */
#include "platform/backend_headless.h"

#include <algorithm>
#include <utility>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "platform/grid.h"
#include "platform/message_box.h"

namespace platform {

namespace {

using K = ScriptStep::Kind;

// The name is looked up when the step runs, so a script may name a form that an earlier step will
// create.
TForm& ScriptForm(const std::string& name) {
    TForm* form = App().FindForm(name);
    if (!form) throw ScriptFailure("the script names a form \"" + name + "\" that does not exist");
    return *form;
}

TControl& ScriptControl(const ScriptStep& step) {
    TControl* control = ScriptForm(step.form).FindControl(step.control);
    if (!control) throw ScriptFailure("form \"" + step.form + "\" has no control \"" + step.control + "\"");
    // Callers turn the control's rectangle into mouse events; for a hidden control these would
    // land on whatever else lies there.
    if (!control->Showing()) throw ScriptFailure(step.Describe() + ": the control is not on the screen");
    return *control;
}

// A step's point on the screen: relative to its form, or to the screen when it names none.
TPoint ScriptPoint(const ScriptStep& step) {
    if (step.form.empty()) return {step.x, step.y};
    const TForm& form = ScriptForm(step.form);
    return {form.Left + step.x, form.Top + step.y};
}

TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Used for failure texts only. A null form means the top-level loop, and with no active form the
// quotes stay empty.
std::string WaitingOn(const TForm* waiting) {
    if (waiting) return "form \"" + waiting->Name + "\"";
    const TForm* active = App().ActiveForm();
    return "the top-level loop (active form \"" + (active ? active->Name : std::string()) + "\")";
}

// The pointer moves to the place before the press, as with a real mouse. Shift goes with the press
// alone, so ssDouble never marks a release.
void PostClickAt(TPoint p, TMouseButton button, TShiftState shift = 0) {
    Application& app = App();
    app.PostEvent({.Kind = EventKind::MouseMove, .X = p.X, .Y = p.Y});
    app.PostEvent({.Kind = EventKind::MouseDown, .X = p.X, .Y = p.Y, .Button = button, .Shift = shift});
    app.PostEvent({.Kind = EventKind::MouseUp, .X = p.X, .Y = p.Y, .Button = button});
}

void PostDrag(TPoint from, TPoint to) {
    Application& app = App();
    app.PostEvent({.Kind = EventKind::MouseMove, .X = from.X, .Y = from.Y});
    app.PostEvent({.Kind = EventKind::MouseDown, .X = from.X, .Y = from.Y});
    constexpr int kSteps = 4;
    // Multiplying before dividing makes the last move land exactly on the target: from 100 to 110
    // the moves go to 102, 105, 107 and 110.
    for (int i = 1; i <= kSteps; ++i) {
        app.PostEvent({.Kind = EventKind::MouseMove,
                       .X = from.X + (to.X - from.X) * i / kSteps,
                       .Y = from.Y + (to.Y - from.Y) * i / kSteps,
                       .Shift = ssLeft});
    }
    app.PostEvent({.Kind = EventKind::MouseUp, .X = to.X, .Y = to.Y});
}

// One event a character, as a keyboard delivers them.
void PostText(const std::string& t) {
    for (size_t i = 0; i < t.size();) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and stay with its first byte: a
        // two-byte letter followed by "a" gives one event of two bytes and one of one.
        size_t len = 1;
        while (i + len < t.size() && (uint8_t(t[i + len]) & 0xC0) == 0x80) ++len;
        App().PostEvent({.Kind = EventKind::Text, .Text = t.substr(i, len)});
        i += len;
    }
}

}  // namespace

HeadlessBackend::HeadlessBackend(uint64_t startMs, uint32_t timeOfDayAtStartMs) : clock_(startMs, timeOfDayAtStartMs) {
    SetClock(&clock_);
    // A full-size black picture from the start gives ReadBack something to return before the first
    // presentation, and the first PresentComposed a surface to hand back.
    presented_.Resize(ScreenWidth, ScreenHeight, clBlack);
}

HeadlessBackend::~HeadlessBackend() {
    // Withdraws the clock only if it is still this one, which is about to be destroyed; a clock
    // installed later by someone else stays.
    if (&CurrentClock() == &clock_) SetClock(nullptr);
}

void HeadlessBackend::RunScript() { App().RunUntilInputEnds(); }

bool HeadlessBackend::WaitEvent(InputEvent& event, int64_t timeoutMs) {
    if (!queue_.empty()) {
        event = std::move(queue_.front());
        queue_.pop_front();
        return true;
    }
    // Nothing will arrive by itself: the wait is only the time passing.
    if (timeoutMs > 0) clock_.Sleep(uint32_t(timeoutMs));
    return false;
}

bool HeadlessBackend::WaitForInput(InputEvent& event, int64_t timeoutMs) {
    // Asks with a timeout of 0 so that no time passes here: how far the clock may move is decided
    // in LetTimePass.
    if (WaitEvent(event, 0)) return true;
    // A modal loop that ended is progress: a waiting loop's allowance of virtual time starts again.
    const uint64_t loopsEnded = App().ModalLoopsEnded();
    if (loopsEnded != loopsEndedSeen_) {
        dry_ = false;
        // If 3 ended loops had been seen and there are now 5, the count grows by 2. Clearing dry_
        // renews the time allowance, while this count keeps the renewals from going on without
        // end.
        dryRestarts_ += int(loopsEnded - loopsEndedSeen_);
        loopsEndedSeen_ = loopsEnded;
    }
    if (!LetTimePass(timeoutMs)) {
        // The innermost loop is the one waiting now: the topmost modal form's, else the top-level one.
        const auto& modal = App().ModalStack();
        PerformStep(modal.empty() ? nullptr : modal.back());
    }
    // A step's events are posted to the application, taken on the loop's next turn.
    return false;
}

bool HeadlessBackend::LetTimePass(int64_t msToDeadline) {
    // Wait steps set waitUntil_ from this same installed clock, so the two times can be compared.
    platform::Clock& clock = CurrentClock();
    const uint64_t now = clock.MonotonicMs();
    if (waiting_) {
        // The turn that ends the wait still returns true: the loop gets one more turn at that time
        // before the next step is performed.
        if (now >= waitUntil_) {
            waiting_ = false;
            return true;
        }
        uint64_t until = waitUntil_;
        // Stops at whichever comes first: at 1000 with the wait ending at 1500 and a deadline in
        // 200 ms, the clock goes to 1200 and the wait goes on.
        if (msToDeadline >= 0) until = std::min(until, now + uint64_t(msToDeadline));
        // At least 1 ms, so that a deadline of 0 cannot leave the clock standing still turn after
        // turn.
        clock.Sleep(uint32_t(std::max<uint64_t>(until - now, 1)));
        return true;
    }
    if (!script_.Empty()) return false;
    // The start is noted once per dry spell; later turns measure the budget from it.
    if (!dry_) dry_ = true, dryBegin_ = now;
    const auto& modal = App().ModalStack();
    const std::string waitingOn = WaitingOn(modal.empty() ? nullptr : modal.back());
    // Forms that open and close themselves for ever by their timers end a test too.
    constexpr int kMaxLoopsWithoutInput = 200;
    if (dryRestarts_ > kMaxLoopsWithoutInput) {
        throw ScriptFailure("the script ran dry and modal loops kept running by themselves while " + waitingOn +
                            " waited for input");
    }
    // Timers still fire for a while (some never stop); then the test fails instead of hanging.
    if (msToDeadline >= 0 && now + uint64_t(msToDeadline) <= dryBegin_ + script_.DryBudgetMs) {
        clock.Sleep(uint32_t(std::max<int64_t>(msToDeadline, 1)));
        return true;
    }
    // Reached at once when there is no deadline, since nothing would then end the wait. Otherwise
    // the deadline lies past the budget: with a dry spell begun at 5000 and a budget of 60000, one
    // at 65000 is still slept to, one at 65001 is not.
    throw ScriptFailure("the script ran dry while " + waitingOn +
                        " waited for input; on the screen: " + App().DescribeScreen());
}

void HeadlessBackend::PerformStep(TForm* waiting) {
    dry_ = false;
    dryRestarts_ = 0;
    auto* box = dynamic_cast<TMessageBoxForm*>(waiting);
    auto* dialog = dynamic_cast<TFileDialogForm*>(waiting);
    // Only looked at here, so a failed check leaves the step in the script. The reference must not
    // be used after TakeFront.
    const ScriptStep& next = script_.Front();
    // Even a Wait step fails while a message box is up.
    if (box && next.kind != K::AnswerBox && next.kind != K::Do) {
        throw ScriptFailure("the message box \"" + box->Text() + "\" got no answer; the next step is " +
                            next.Describe());
    }
    // A file dialog may be worked step by step, but a step for another form means it was forgotten.
    if (dialog && next.kind != K::AnswerFile && !next.form.empty() && next.form != dialog->Name) {
        throw ScriptFailure("the file dialog got no answer; the next step is " + next.Describe());
    }

    Application& app = App();
    // Taken off before it is performed: some cases push a follow-up to the front, and a Do action
    // may run a modal loop that comes back here for the next step.
    ScriptStep step = script_.TakeFront();
    switch (step.kind) {
        case K::Click:
            PostClickAt(Centre(ScriptControl(step).ScreenRect()), mbLeft);
            break;
        case K::ClickAt:
            // A double click is a plain click followed by one whose press carries ssDouble.
            if (step.shift & ssDouble) PostClickAt(ScriptPoint(step), mbLeft);
            PostClickAt(ScriptPoint(step), step.button, step.shift);
            break;
        case K::Down:
        case K::Move:
        case K::Up: {
            const TPoint p = ScriptPoint(step);
            const EventKind kind = step.kind == K::Down ? EventKind::MouseDown
                                   : step.kind == K::Up ? EventKind::MouseUp
                                                        : EventKind::MouseMove;
            app.PostEvent({.Kind = kind, .X = p.X, .Y = p.Y, .Button = step.button});
            break;
        }
        case K::Drag: {
            const TPoint from = ScriptPoint(step);
            // The end is shifted like the start: with the form at 100, 50, a drag from 10, 20 to
            // 30, 25 runs from 110, 70 to 130, 75.
            PostDrag(from, {from.X + step.x2 - step.x, from.Y + step.y2 - step.y});
            break;
        }
        case K::Type:
            PostText(step.text);
            break;
        case K::Key:
            app.PostEvent({.Kind = EventKind::KeyDown, .Shift = step.shift, .Key = step.key});
            break;
        case K::SelectGridRow: {
            auto* grid = dynamic_cast<TDataGrid*>(&ScriptControl(step));
            if (!grid) throw ScriptFailure(step.Describe() + ": the control is not a grid");
            // Row 0 is refused although RowCount includes it: a count of 4 allows rows 1 to 3.
            if (step.index < 1 || step.index >= grid->RowCount())
                throw ScriptFailure(step.Describe() + ": the grid has no such row");
            // Must come before RowScreenRect is read, as scrolling changes where the row lies.
            grid->ScrollIntoView(step.index);
            PostClickAt(Centre(grid->RowScreenRect(step.index)), mbLeft);
            break;
        }
        case K::SelectComboItem: {
            auto* combo = dynamic_cast<TComboBox*>(&ScriptControl(step));
            if (!combo) throw ScriptFailure(step.Describe() + ": the control is not a combo box");
            if (step.index < 0 || step.index >= int(combo->Items.size()))
                throw ScriptFailure(step.Describe() + ": the combo box has no such item");
            const TRect r = combo->ScreenRect();
            PostClickAt({r.Right - 6, (r.Top + r.Bottom) / 2}, mbLeft);
            // Once the list is open, the item is clicked in it.
            const std::string what = step.Describe();
            const int index = step.index;
            // Runs on a later turn, after the click has been handled. The index and description
            // are copied because step is gone by then; combo is a bare pointer, so the control
            // must still exist.
            script_.PushFront({.kind = K::Do, .action = [combo, index, what] {
                                   if (App().DroppedDown() != combo)
                                       throw ScriptFailure(what + ": the list did not open");
                                   PostClickAt(combo->ShowItem(index), mbLeft);
                               }});
            break;
        }
        case K::Hover: {
            const TPoint p = Centre(ScriptControl(step).ScreenRect());
            app.PostEvent({.Kind = EventKind::MouseMove, .X = p.X, .Y = p.Y});
            // Keeps the pointer at rest for the hint delay before the test's own next step.
            script_.PushFront({.kind = K::Wait, .ms = Application::HintDelayMs});
            break;
        }
        case K::Wait:
            // Only marks the wait; LetTimePass moves the clock on the following turns.
            waiting_ = true;
            waitUntil_ = CurrentClock().MonotonicMs() + step.ms;
            break;
        case K::AnswerBox:
            if (!box) {
                throw ScriptFailure(step.Describe() + " expected a message box, but " + WaitingOn(waiting) +
                                    " waits for input");
            }
            if (box->Text() != step.text) {
                throw ScriptFailure(step.Describe() + " found the message box \"" + box->Text() + "\"");
            }
            if (!box->Answer(step.answer)) {
                throw ScriptFailure("the message box \"" + box->Text() + "\" has no button \"" + step.answer + "\"");
            }
            break;
        case K::AnswerFile:
            if (!dialog) {
                throw ScriptFailure(step.Describe() + " expected a file dialog, but " + WaitingOn(waiting) +
                                    " waits for input");
            }
            if (step.cancel) {
                dialog->Cancel();
            } else if (step.text.empty()) {
                throw ScriptFailure("a file dialog cannot be answered with an empty name");
            } else {
                dialog->Choose(step.text);
            }
            break;
        case K::Do:
            app.Guard(step.action);
            break;
    }
}

void HeadlessBackend::Present(const Surface& screen) {
    presented_ = screen;
    ++presents_;
    if (OnPresent) OnPresent(presented_);
}

void HeadlessBackend::PresentComposed(Surface& screen) {
    // The caller gets the previous picture's surface, so its pixels are stale until it composes
    // again.
    std::swap(presented_, screen);
    if (screen.Width() != presented_.Width() || screen.Height() != presented_.Height())
        screen.Resize(presented_.Width(), presented_.Height(), clBlack);
    ++presents_;
    if (OnPresent) OnPresent(presented_);
}

bool HeadlessBackend::SetFullScreen(bool on) {
    // Recorded before the refusal, so refused requests are listed too.
    FullScreenSwitches.push_back(on);
    if (on && RefuseFullScreen) return false;
    fullScreen_ = on;
    return true;
}

}  // namespace platform
