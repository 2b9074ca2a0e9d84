#include "platform/application.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "platform/controls.h"
#include "platform/end_signals.h"
#include "platform/timer.h"
#include "platform_base/clock.h"

namespace platform {

namespace {
// Set by the constructor and cleared by the destructor. It does not own the application.
Application* current = nullptr;

// Timers, hints and pauses all compare against this one clock in milliseconds. It is monotonic, so
// a change of the wall time cannot move their deadlines.
uint64_t Now() { return CurrentClock().MonotonicMs(); }

// Copies a form's picture onto the screen at its place.
void Blit(Surface& screen, const Surface& picture, int left, int top) {
    // Clipping to the screen first keeps both row pointers inside their surfaces. A picture 100
    // wide at left -20 gives dest.Left 0, and reading starts at its column 0 - (-20) = 20.
    const TRect dest = Intersect(Bounds(left, top, picture.Width(), picture.Height()), screen.BoundsRect());
    for (int y = dest.Top; y < dest.Bottom; ++y) {
        const uint32_t* from = picture.Row(y - top) + (dest.Left - left);
        std::copy(from, from + dest.Width(), screen.Row(y) + dest.Left);
    }
}

// Climbs from the control through its parents and stops at the first parent that is not a
// TControl. The form's own enabled state is therefore a separate test, which the input handlers
// make with Enabled().
bool EnabledWithParents(const TControl& control) {
    for (const TControl* c = &control; c; c = dynamic_cast<const TControl*>(c->Parent())) {
        if (!c->Enabled) return false;
    }
    return true;
}

// Searches depth first in child order. A hidden or disabled container is skipped with everything
// inside it; nullptr means that nothing can take the focus.
TControl* FirstFocusable(const TContainer& container) {
    for (TControl* c : container.Children()) {
        if (!c->Visible || !c->Enabled) continue;
        if (c->Focusable()) return c;
        if (auto* inner = dynamic_cast<TContainer*>(c)) {
            if (TControl* found = FirstFocusable(*inner)) return found;
        }
    }
    return nullptr;
}

// Lists the Tab order with the same walk and the same skipping as FirstFocusable. A focusable
// container comes before its own children.
void CollectFocusable(const TContainer& container, std::vector<TControl*>& out) {
    for (TControl* c : container.Children()) {
        if (!c->Visible || !c->Enabled) continue;
        if (c->Focusable()) out.push_back(c);
        if (auto* inner = dynamic_cast<TContainer*>(c)) CollectFocusable(*inner, out);
    }
}

// The form's default (Enter) or cancel (Escape) button that can be pressed now.
TButton* KeyButton(const TContainer& container, bool enter) {
    for (TControl* c : container.Children()) {
        if (!c->Visible || !c->Enabled) continue;
        if (auto* button = dynamic_cast<TButton*>(c); button && (enter ? button->Default : button->Cancel))
            return button;
        if (auto* inner = dynamic_cast<TContainer*>(c)) {
            if (TButton* found = KeyButton(*inner, enter)) return found;
        }
    }
    return nullptr;
}

// Gives each visible control its Render call before the screen is composed. The guard is around
// one control at a time, so an exception in one is reported and the rest are still rendered.
void RenderChildren(Application& app, TContainer& container) {
    for (TControl* c : container.Children()) {
        if (!c->Visible) continue;
        app.Guard([c] { c->Render(); });
        if (auto* inner = dynamic_cast<TContainer*>(c)) RenderChildren(app, *inner);
    }
}
}  // namespace

Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    // Checked before current is touched: when this throws, the application already running stays
    // registered.
    if (current) throw std::logic_error("Only one application may run at a time");
    current = this;
    screen_.Resize(ScreenWidth, ScreenHeight, clBlack);
    // Timers made before the back end brought its clock count their interval from now.
    for (TTimer* t : TTimer::All()) t->Restart();
}

// The forms are held by plain pointers and are not deleted here. They are marked hidden directly,
// without OnHide, so no handler runs during the teardown.
Application::~Application() {
    for (TForm* f : forms_) f->visible_ = false;
    current = nullptr;
}

Application* Application::Current() { return current; }

// For callers that cannot go on without an application; Current() is the variant that answers
// nullptr instead.
Application& App() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

void ShowMessage(const std::string& text) { App().MessageBox(text, App().Title, TBoxIcon::None, TBoxButtons::OK); }

// Builds the notes for a form first, then joins them: the first opens the parenthesis, later ones
// follow a comma, and a form without notes gets no parentheses. A Tag of 0 is left out.
std::string Application::DescribeScreen() const {
    std::string out;
    for (const TForm* f : zorder_) {
        std::vector<std::string> notes;
        if (f == active_) notes.push_back("active");
        if (!f->Enabled()) notes.push_back("disabled");
        if (f->Modal()) notes.push_back("modal");
        if (f->Tag != 0) notes.push_back("Tag " + std::to_string(f->Tag));
        if (!out.empty()) out += ", ";
        out += f->Name.empty() ? "(unnamed)" : f->Name;
        for (size_t i = 0; i < notes.size(); ++i) out += (i == 0 ? " (" : ", ") + notes[i];
        if (!notes.empty()) out += ")";
    }
    return out.empty() ? "no form on the screen" : out;
}

// Looks through the registered forms, hidden ones included. With duplicate names the one
// registered first wins.
TForm* Application::FindForm(const std::string& name) const {
    for (TForm* f : forms_) {
        if (f->Name == name) return f;
    }
    return nullptr;
}

// The main form is the first one registered that is not a layer form. If it is unregistered, the
// next such form to register takes its place, because the test is only whether mainForm_ is empty.
void Application::RegisterForm(TForm* form, bool layerForm) {
    forms_.push_back(form);
    if (!mainForm_ && !layerForm) mainForm_ = form;
}

// Drops the form from the lists and the single pointers without calling a handler and without
// activating another form; active_ may be left empty.
void Application::UnregisterForm(TForm* form) {
    std::erase(forms_, form);
    std::erase(zorder_, form);
    std::erase(modalStack_, form);
    if (mainForm_ == form) mainForm_ = nullptr;
    if (active_ == form) active_ = nullptr;
    if (captureForm_ == form) captureForm_ = nullptr;
}

void Application::ForgetControl(TControl* control) {
    if (captureControl_ == control) captureControl_ = nullptr;
    if (hotControl_ == control) hotControl_ = nullptr;
    if (pointed_ == control) pointed_ = nullptr;
    if (hintControl_ == control) hintControl_ = nullptr, hintShown_ = false;
    if (static_cast<TControl*>(dropped_) == control) dropped_ = nullptr;
    for (TForm* f : forms_) {
        if (f->focus_ == control) f->focus_ = nullptr;
    }
}

// ---- Showing, hiding, activation ----

void Application::RaiseForm(TForm& form) {
    // A hidden form must not enter zorder_, which holds visible forms only; ShowForm is the way
    // in.
    if (!form.visible_) return;
    std::erase(zorder_, &form);
    zorder_.push_back(&form);
    dirty_ = true;
}

void Application::ShowForm(TForm& form) {
    if (!form.visible_) {
        if (form.WindowState == wsMaximized) {
            form.Left = 0, form.Top = 0;
            form.SetClientSize(ScreenWidth, ScreenHeight);
        } else if (form.Position == poScreenCenter) {
            form.Left = (ScreenWidth - form.Width()) / 2;
            form.Top = (ScreenHeight - form.Height()) / 2;
        }
        // The canvas starts in the form's font and fills with the form's colour.
        if (!form.shownBefore_) form.Canvas.Font = form.Font, form.Canvas.Brush.Color = form.Color;
        form.shownBefore_ = true;
        form.coveredLetGo_ = false;
        form.LendSurface();
        form.visible_ = true;
        form.activations_ = 0;
        form.needsFirstPaint_ = true;
        form.closeRequested_ = false;
        zorder_.push_back(&form);
        if (!form.focus_) form.focus_ = FirstFocusable(form);
        dirty_ = true;
        if (form.OnShow) form.OnShow();
        if (!form.visible_) return;
    } else {
        RaiseForm(form);
    }
    if (form.Enabled()) Activate(&form, Activation::Show);
}

// Runs a nested loop until the form is hidden, asked to close or given a ModalResult, then undoes
// the disabling and returns the result. A form that ends without a result answers mrCancel.
TModalResult Application::ShowFormModal(TForm& form) {
    if (form.visible_) throw std::logic_error("Cannot make a visible window modal");
    // Every form visible now takes no input until this loop ends; forms shown later stay enabled.
    std::vector<TForm*> disabled = zorder_;
    // This is a count and not a flag because modal forms nest. With A open, modal B raises A to 1,
    // and modal C over B makes A 2 and B 1. When C ends, B is back at 0 and takes input, while A
    // stays disabled at 1.
    for (TForm* f : disabled) ++f->disableCount_;
    // A press that opened the modal form ends there: its release reaches nobody.
    if (captureForm_ && captureForm_->disableCount_ > 0) CancelCapture();
    // Cleared before ShowForm, so that a result set by the OnShow handler already counts and ends
    // the loop at once.
    form.ModalResult = mrNone;
    ++form.modalDepth_;
    modalStack_.push_back(&form);
    bool restored = false;
    auto restore = [&] {
        if (restored) return;
        restored = true;
        for (TForm* f : disabled) {
            // A form may have been destroyed while the loop ran. Looking it up among the
            // registered forms first avoids touching a dead pointer.
            if (std::find(forms_.begin(), forms_.end(), f) != forms_.end()) --f->disableCount_;
        }
        std::erase(modalStack_, &form);
        --form.modalDepth_;
    };
    // Covers leaving by an exception, such as a FatalError that Guard passes on. It holds a copy
    // of the lambda, but the copy refers to the same restored flag, so this call and the explicit
    // one below lower the counts once between them.
    struct Restorer {
        std::function<void()> run;
        ~Restorer() { run(); }
    } restorer{restore};

    ShowForm(form);
    Loop loop;
    RunLoop(loop, [&] { return !form.visible_ || form.closeRequested_ || form.ModalResult != mrNone; });
    ++modalLoopsEnded_;
    // A form hidden by its own handlers has been through HideForm already. After Terminate neither
    // OnClose nor OnHide is run from here.
    if (form.visible_ && !terminated_) {
        if (form.OnClose) form.OnClose();
        HideForm(form);
    }
    form.closeRequested_ = false;
    const TModalResult result = form.ModalResult == mrNone ? mrCancel : form.ModalResult;
    restore();
    // Must follow restore(): until then the forms below are still disabled and ActivateTopmost
    // would pass over them.
    if (!terminated_) ActivateTopmost();
    return result;
}

void Application::HideForm(TForm& form) {
    if (!form.visible_) return;
    const auto at = std::find(zorder_.begin(), zorder_.end(), &form);
    const std::vector<TForm*> below(zorder_.begin(), at);
    form.visible_ = false;
    zorder_.erase(at);
    if (dropped_ && dropped_->Form() == &form) SetDroppedDown(nullptr);
    if (hotControl_ && hotControl_->Form() == &form) hotControl_->SetHot(false), hotControl_ = nullptr;
    if (pointed_ && pointed_->Form() == &form) pointed_ = nullptr;
    if (hintControl_ && hintControl_->Form() == &form) hintControl_ = nullptr, hintShown_ = false;
    if (captureForm_ == &form) CancelCapture();
    const TRect uncovered = form.BoundsRect();
    for (TForm* f : below) f->InvalidateRect(Intersect(uncovered, f->BoundsRect()).Offset(-f->Left, -f->Top));
    dirty_ = true;
    if (form.OnHide) form.OnHide();
    // Nothing shows a hidden form's picture, and the next Show paints it whole again.
    if (!form.visible_) form.surface_ = Surface();
    if (active_ == &form) {
        active_ = nullptr;
        // A modal form's loop activates when it ends, after the forms below are enabled again.
        if (form.modalDepth_ == 0) ActivateTopmost();
    }
}

// Closing the main form ends the program. Any other form is closed at once, unless its modal loop
// is running.
void Application::CloseForm(TForm& form) {
    if (&form == mainForm_) {
        if (form.OnClose) form.OnClose();
        HideForm(form);
        Terminate();
        return;
    }
    if (form.modalDepth_ > 0 && form.visible_) {
        // Only a request: ShowFormModal sees the flag, leaves its loop and runs OnClose and
        // HideForm itself, so OnClose is not run twice.
        form.closeRequested_ = true;
        return;
    }
    if (form.OnClose) form.OnClose();
    HideForm(form);
}

// Forgets the press without sending MouseUp to anyone. The release that arrives later finds no
// captureForm_ and is ignored.
void Application::CancelCapture() {
    if (captureControl_) captureControl_->pressed_ = false;
    captureForm_ = nullptr;
    captureControl_ = nullptr;
    backend_->CaptureMouse(false);
}

// Switches the active form and tells both sides. OnActivate is skipped when a form merely comes
// back to the top after another closed, unless its ActivateOnReturn is set.
void Application::Activate(TForm* form, Activation cause) {
    if (active_ == form) return;
    TForm* old = active_;
    active_ = form;
    if (old && old->OnDeactivate) old->OnDeactivate();
    // OnDeactivate may itself have activated another form. That later choice stands, and this form
    // gets no OnActivate.
    if (!form || active_ != form) return;
    ++form->activations_;
    if (cause != Activation::Return || form->ActivateOnReturn) {
        if (form->OnActivate) form->OnActivate();
    }
}

// Picks the highest enabled form. If every visible form is disabled, nothing is active and key and
// text events go nowhere, except to an open list.
void Application::ActivateTopmost() {
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
        if ((*it)->Enabled()) {
            Activate(*it, Activation::Return);
            return;
        }
    }
    active_ = nullptr;
}

// The new focus is stored before either control is told, so a handler that asks for the focus sees
// the new one. A null control clears the focus.
void Application::SetFocus(TForm& form, TControl* control) {
    if (form.focus_ == control) return;
    TControl* old = form.focus_;
    form.focus_ = control;
    if (old) old->FocusChanged(false);
    if (control) control->FocusChanged(true);
    dirty_ = true;
}

// Sets a flag only. The loops test it between steps, so the running handler finishes first.
void Application::Terminate() { terminated_ = true; }

void Application::EndProgram() {
    if (!terminated_) {
        if (modalStack_.empty() && mainForm_) {
            CloseForm(*mainForm_);
        } else {
            // The forms above stay as they are: no activation runs on the way out.
            if (mainForm_ && mainForm_->OnClose) Guard(mainForm_->OnClose);
            Terminate();
        }
    }
    if (loopDepth_ > 0) throw ProgramEnded();
}

// One list is open at a time: opening another closes the previous one. dropped_ changes before
// DropDownClosed, so a repeated call from there with the same value returns at once.
void Application::SetDroppedDown(TComboBox* combo) {
    if (dropped_ == combo) return;
    TComboBox* old = dropped_;
    dropped_ = combo;
    if (old) old->DropDownClosed();
    dirty_ = true;
}

// ---- Paint ----

void Application::RepaintForm(TForm& form) {
    // Paints the whole client area now and does not wait for the next loop turn.
    form.invalid_ = form.ClientRect();
    PaintForm(form);
}

void Application::PaintForm(TForm& form) {
    if (!form.visible_ || form.painting_) return;
    const TRect area = form.needsFirstPaint_ ? form.ClientRect() : Intersect(form.invalid_, form.ClientRect());
    form.needsFirstPaint_ = false;
    form.invalid_ = {};
    if (area.Empty()) return;
    form.LendSurface();
    // The erased area is painted again by OnPaint, drawing clipped to it; a failed paint is not retried.
    for (int y = area.Top; y < area.Bottom; ++y) {
        uint32_t* row = form.surface_.Row(y);
        std::fill(row + area.Left, row + area.Right, form.Color.ToPixel());
    }
    form.painting_ = true;
    form.Canvas.SetClipRect(area);
    struct Done {
        TForm& f;
        ~Done() {
            f.painting_ = false;
            f.Canvas.ResetClipRect();
        }
    } done{form};
    dirty_ = true;
    // A failure is reported while the paint still counts as running, so the error box's own expose of
    // this form is dropped instead of running the failing paint again.
    if (form.OnPaint) Guard([&form] { form.OnPaint(); });
}

void Application::PaintPending() {
    // A form under one that covers the screen shows none of its picture: it lets the picture go, and
    // its paints wait until it is uncovered, when it paints whole.
    const size_t first = FirstShownForm();
    for (size_t i = 0; i < zorder_.size(); ++i) {
        TForm* f = zorder_[i];
        if (i >= first && f->coveredLetGo_) {
            f->coveredLetGo_ = false;
            f->InvalidateRect(f->ClientRect());
        } else if (i < first && !f->coveredLetGo_ && !f->painting_) {
            f->coveredLetGo_ = true;
            f->surface_ = Surface();
        }
    }
    const std::vector<TForm*> forms = zorder_;
    for (TForm* f : forms) {
        if (!f->visible_ || f->coveredLetGo_ || (!f->needsFirstPaint_ && f->invalid_.Empty())) continue;
        Guard([this, f] { PaintForm(*f); });
    }
    const std::vector<TForm*> shown = zorder_;
    for (TForm* f : shown) {
        if (f->visible_) RenderChildren(*this, *f);
    }
}

// ---- Loops ----

void Application::Looping(const std::function<void()>& body) {
    ++loopDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{loopDepth_};
    if (loopDepth_ > 1) {
        body();
        return;
    }
    try {
        body();
    } catch (const ProgramEnded&) {
    }
}

void Application::Run() {
    // The main form may have been shown already by the program; ShowForm would then raise it
    // needlessly.
    if (mainForm_ && !mainForm_->visible_) ShowForm(*mainForm_);
    Loop loop;
    // The condition is never true, so this loop ends through Terminate alone.
    RunLoop(loop, [] { return false; });
}

void Application::RunUntilInputEnds() {
    Looping([this] {
        Loop loop;
        loop.untilInputEnds = true;
        while (!terminated_ && Turn(loop)) {
        }
    });
}

void Application::RunLoopUntil(const std::function<bool()>& done) {
    Loop loop;
    RunLoop(loop, done);
}

void Application::ProcessPendingMessages() {
    Looping([this] {
        Loop loop;
        loop.pumpOnly = true;
        while (!terminated_ && Turn(loop)) {
        }
    });
    if (ScreenChanged() && !terminated_) Present(), dirty_ = false;
}

void Application::RunLoop(Loop& loop, const std::function<bool()>& done) {
    loop.done = &done;
    Looping([&] {
        while (!terminated_ && !done()) Turn(loop);
    });
}

bool Application::Turn(Loop& loop) {
    if (EndSignal() != 0) EndProgram();
    AnswerCloseRequest();
    PaintPending();
    // A paint that closed its form or ended the program ends the loop before it waits for input.
    if (terminated_ || (loop.done && (*loop.done)())) return true;
    // Events that came in a burst (pointer moves) are all taken before the screen is shown again.
    if (ScreenChanged() && posted_.empty() && !backend_->Pending()) {
        Present();
        dirty_ = false;
    }
    InputEvent event;
    if (!posted_.empty()) {
        event = std::move(posted_.front());
        posted_.erase(posted_.begin());
    } else if (!backend_->WaitEvent(event, 0)) {
        if (!loop.pumpOnly && FireDueTimer()) return true;
        UpdateHint();
        if (loop.pumpOnly) return false;
        if (loop.untilInputEnds && backend_->InputEnded()) return false;
        // Never sleep on a picture the window has not shown: the events that held the presentation back
        // may have been ones the back end drops.
        if (ScreenChanged() && posted_.empty()) {
            Present();
            dirty_ = false;
        }
        if (!backend_->WaitForInput(event, MsToNextDeadline())) return true;
    }
    // A pointer move with no button held and no list open changes what shows only through what it
    // marks itself: the control under the pointer, its tooltip, or a handler's drawing on a form. Any
    // other event may run a handler that changes any control.
    const bool plainMove = event.Kind == EventKind::MouseMove && !captureForm_ && !dropped_;
    Guard([&] { Dispatch(event); });
    if (!plainMove) dirty_ = true;
    AnswerCloseRequest();
    return true;
}

// Runs the timer that has been due longest, at most one per call. A timer whose handler is still
// running is skipped, so a handler that opens a modal loop is not entered again by its own timer.
bool Application::FireDueTimer() {
    const uint64_t now = Now();
    TTimer* due = nullptr;
    for (TTimer* t : TTimer::All()) {
        if (t->Active() && !t->running_ && t->due_ <= now && (!due || t->due_ < due->due_)) due = t;
    }
    if (!due) return false;
    // One tick at a time: a late timer does not catch up on the ticks it missed.
    due->due_ = now + due->interval_;
    // The next tick was set before the handler runs, so the interval counts from the start of the
    // tick. A timer of 100 ms due at 1000 but noticed at 1350 is next due at 1450, with one call
    // made and not four.
    due->running_ = true;
    struct Done {
        TTimer* t;
        ~Done() {
            // The handler may destroy its own timer, so the flag is reset only if the timer is
            // still listed.
            const auto& all = TTimer::All();
            if (std::find(all.begin(), all.end(), t) != all.end()) t->running_ = false;
        }
    } done{due};
    Guard([due] {
        if (due->OnTimer) due->OnTimer();
    });
    dirty_ = true;
    return true;
}

// Gives the wait until the earliest timer or hint change, 0 if one is overdue and -1 if there is
// none. At 1000, with a timer due at 1040 and a hint whose rest began at 700 and so is due at
// 1200, the answer is 40.
int64_t Application::MsToNextDeadline() {
    const uint64_t now = Now();
    int64_t best = -1;
    auto consider = [&](uint64_t at) {
        // The times are unsigned, so the comparison comes first; subtracting a later time from an
        // earlier one would wrap to a huge wait.
        const int64_t ms = at > now ? int64_t(at - now) : 0;
        if (best < 0 || ms < best) best = ms;
    };
    for (TTimer* t : TTimer::All()) {
        if (t->Active() && !t->running_) consider(t->due_);
    }
    if (hintControl_ && !hintDismissed_)
        consider(hintRestSince_ + (hintShown_ ? HintDelayMs + HintHideMs : HintDelayMs));
    return best;
}

void Application::UpdateHint() {
    if (!hintControl_ || hintDismissed_) return;
    const uint64_t now = Now();
    if (!hintShown_ && now >= hintRestSince_ + HintDelayMs) {
        hintShown_ = true;
        hintAt_ = mouse_;
        dirty_ = true;
    } else if (hintShown_ && now >= hintRestSince_ + HintDelayMs + HintHideMs) {
        hintShown_ = false;
        hintDismissed_ = true;
        dirty_ = true;
    }
}

void Application::Guard(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& e) {
        ReportException(e.what());
    } catch (...) {
        ReportException("An unknown error occurred");
    }
}

void Application::ReportException(const std::string& text) {
    // The game's texts are Windows-1252; the terminal reads UTF-8.
    std::fprintf(stderr, "%s: %s\n", Title.c_str(), Win1252ToUtf8(text).c_str());
    if (!terminated_) MessageBox(text, Title, TBoxIcon::Error, TBoxButtons::OK);
}

// ---- Pause and queue ----

void PresentAndWait(uint32_t ms) {
    if (current) {
        current->PresentAndWait(ms);
    } else {
        CurrentClock().Sleep(ms);
    }
}

void Application::PresentAndWait(uint32_t ms) {
    Clock& clock = CurrentClock();
    // The pause ends ms after it was asked for, whatever the paints and the presentation cost.
    const uint64_t deadline = clock.MonotonicUs() + uint64_t(ms) * 1000;
    // What the handler asked to be painted before its pause is painted now: an animation that invalidates
    // between its steps shows each step.
    PaintPending();
    // At most one presentation a frame: an animation of short pauses draws faster than the screen can
    // show, and a pause must not last longer than it asks, so a presentation that would not end before
    // the deadline is not begun. A picture not shown at once is shown as soon as a frame has passed,
    // within this pause, else by the next pause or the loop.
    bool shown = false;
    auto presentWhenDue = [&](uint64_t now) {
        if (shown) return false;
        // A screen that shows all it holds already is not presented again, and is not left to the loop:
        // a run of pauses between steps that draw nothing (a rule that only lets the clock move on)
        // composes nothing.
        if (!ScreenChanged()) {
            shown = true;
            return false;
        }
        if (pausePresented_ && now < pausePresentUs_ + PauseFrameMs * 1000) return false;
        if (ms > 0 && now + PresentCostUs() > deadline) return false;
        Present();
        dirty_ = false;
        shown = pausePresented_ = true;
        // The frame is counted from the presentation's start, so a slow one does not stretch the next.
        pausePresentUs_ = now;
        return true;
    };
    presentWhenDue(clock.MonotonicUs());
    if (ms > 0) {
        ++pauseDepth_;
        std::vector<InputEvent> kept;
        for (uint64_t now = clock.MonotonicUs(); now < deadline && !terminated_; now = clock.MonotonicUs()) {
            if (EndSignal() != 0) EndProgram();
            // What is left is counted from after a presentation, not from before it.
            if (presentWhenDue(now)) now = clock.MonotonicUs();
            // Until the next frame, when a presentation is still to come; a due one that did not fit
            // will not fit later either.
            const uint64_t frame = pausePresentUs_ + PauseFrameMs * 1000;
            const uint64_t until = shown || now >= frame ? deadline : std::min(deadline, frame);
            const uint64_t left = until - std::min(until, now);
            // The back end waits whole milliseconds, and on a busy machine any wake-up may come some
            // milliseconds late: its wait for events ends the last sleep's length before the time, so a late
            // wake-up there costs nothing, and the rest is slept on the clock at once, the one wake-up that
            // must come on time (the clock's sleep to a time, which the system clock ends finely).
            const uint64_t lastSleepUs = PauseLastSleepMs * 1000;
            const int64_t waitMs = left > lastSleepUs ? int64_t((left - lastSleepUs) / 1000) : 0;
            InputEvent event;
            if (!backend_->WaitEvent(event, waitMs)) {
                if (waitMs == 0 && left > 0) clock.SleepUntilUs(until);
                continue;
            }
            switch (event.Kind) {
                case EventKind::MouseMove:
                    mouse_ = {event.X, event.Y};
                    break;
                case EventKind::MouseUp:
                    // A release that ends a press begun before the pause still ends it afterwards.
                    if (captureForm_) kept.push_back(event);
                    break;
                case EventKind::Expose:
                    // The window shows the screen again, as the forms now hold it.
                    ComposeScreen();
                    backend_->PresentComposed(screen_);
                    break;
                case EventKind::CloseRequest:
                    HandleCloseRequest();  // answered when the screen takes input again
                    break;
                case EventKind::KeyDown:
                    if (event.Key == VK_F4 && (event.Shift & ssAlt)) HandleCloseRequest();
                    break;
                default:
                    break;  // presses, keys, wheel and text during a pause are dropped
            }
        }
        --pauseDepth_;
        posted_.insert(posted_.begin(), kept.begin(), kept.end());
    }
    // A picture not shown is left to the next pause or the loop: its stamps tell them, and dirty_ still
    // tells a marked change.
}

void Application::DiscardPendingInput() {
    std::vector<InputEvent> kept;
    // Both queues are emptied, the posted one first. What remains goes into posted_ in that order
    // and is therefore taken before anything the back end receives later.
    for (InputEvent& e : posted_) {
        if (!e.IsInput()) kept.push_back(std::move(e));
    }
    InputEvent event;
    while (backend_->WaitEvent(event, 0)) {
        if (!event.IsInput()) kept.push_back(event);
    }
    posted_ = std::move(kept);
}

void Application::Minimize() { backend_->Minimize(); }

void Application::SetClipboardText(const std::string& utf8) { backend_->SetClipboardText(utf8); }

std::string Application::ClipboardText() { return backend_->ClipboardText(); }

// ---- Input ----

TForm* Application::FormAt(int x, int y) const {
    // Goes from top to bottom. Disabled forms count as well, so a press on one does not fall
    // through to the form below it.
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
        if ((*it)->BoundsRect().Contains(x, y)) return *it;
    }
    return nullptr;
}

// The coordinates are relative to the container, and each level subtracts the child's corner. A
// container is itself the answer when none of its children is hit. Disabled controls are found
// too, so callers test that separately.
TControl* Application::ControlAt(TContainer& container, int x, int y) const {
    const auto& children = container.Children();
    // Windowed controls lie above the graphic ones; within each kind the later created lies above.
    for (int windowed = 1; windowed >= 0; --windowed) {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            TControl* c = *it;
            if (!c->Visible || c->Windowed() != bool(windowed) || !c->BoundsRect().Contains(x, y)) continue;
            if (auto* inner = dynamic_cast<TContainer*>(c)) {
                const TRect r = c->BoundsRect();
                if (TControl* found = ControlAt(*inner, x - r.Left, y - r.Top)) return found;
            }
            return c;
        }
    }
    return nullptr;
}

void Application::Dispatch(const InputEvent& event) {
    switch (event.Kind) {
        case EventKind::MouseDown:
            DispatchMouseDown(event);
            break;
        case EventKind::MouseMove:
            DispatchMouseMove(event);
            break;
        case EventKind::MouseUp:
            DispatchMouseUp(event);
            break;
        case EventKind::KeyDown:
            DispatchKey(event);
            break;
        case EventKind::Text:
            DispatchText(event);
            break;
        case EventKind::Wheel:
            DispatchWheel(event);
            break;
        case EventKind::CloseRequest:
            HandleCloseRequest();
            break;
        case EventKind::Expose:
            dirty_ = true;
            break;
    }
}

// Settles who owns the press: an open list first, then the topmost form and the control under the
// pointer. The owner is remembered, so that later moves and the release go to it wherever the
// pointer is.
void Application::DispatchMouseDown(const InputEvent& event) {
    mouse_ = {event.X, event.Y};
    hintShown_ = false;
    hintDismissed_ = true;
    if (captureForm_) return;  // a second button while one is held
    if (dropped_) {
        TComboBox* combo = dropped_;
        if (combo->DropDownScreenRect().Contains(event.X, event.Y)) {
            const TRect r = combo->DropDownScreenRect();
            combo->DropDownMouseDown(event.X - r.Left, event.Y - r.Top);
            return;
        }
        SetDroppedDown(nullptr);
        // The press that closes an open list also reaches its own combo box only to close it.
        if (combo->ScreenRect().Contains(event.X, event.Y)) return;
    }
    TForm* form = FormAt(event.X, event.Y);
    if (!form || !form->Enabled()) return;
    RaiseForm(*form);
    if (active_ != form) {
        Activate(form, Activation::Press);
        // The activation handlers may have hidden or disabled the form, and then the press goes no
        // further.
        if (!form->visible_ || !form->Enabled()) return;
    }
    const int fx = event.X - form->Left, fy = event.Y - form->Top;
    TControl* control = ControlAt(*form, fx, fy);
    // The capture is set before the handlers are called. If one of them opens a modal form,
    // ShowFormModal finds the capture and cancels it.
    captureForm_ = form;
    backend_->CaptureMouse(true);
    if (control && EnabledWithParents(*control)) {
        captureControl_ = control;
        if (control->Focusable()) SetFocus(*form, control);
        if (event.Button == mbLeft) control->pressed_ = true;
        const TPoint o = control->ScreenOrigin();
        control->MouseDown(event.Button, event.Shift, event.X - o.X, event.Y - o.Y);
    } else {
        // A press on a disabled control, or on none, belongs to the form and is given in form
        // coordinates.
        captureControl_ = nullptr;
        if (form->OnMouseDown) form->OnMouseDown(event.Button, event.Shift, fx, fy);
    }
}

void Application::DispatchMouseMove(const InputEvent& event) {
    mouse_ = {event.X, event.Y};
    if (captureForm_) {
        if (captureControl_) {
            const TPoint o = captureControl_->ScreenOrigin();
            captureControl_->MouseMove(event.Shift, event.X - o.X, event.Y - o.Y);
        } else if (captureForm_->OnMouseMove) {
            captureForm_->OnMouseMove(event.Shift, event.X - captureForm_->Left, event.Y - captureForm_->Top);
        }
        UpdateCursor();
        return;
    }
    if (dropped_ && dropped_->DropDownScreenRect().Contains(event.X, event.Y)) {
        const TRect r = dropped_->DropDownScreenRect();
        dropped_->DropDownMouseMove(event.X - r.Left, event.Y - r.Top);
        return;
    }
    TForm* form = FormAt(event.X, event.Y);
    TControl* control = form ? ControlAt(*form, event.X - form->Left, event.Y - form->Top) : nullptr;
    // Only a control of a form that takes input is marked; under a modal form a move from one control
    // of the forms below to another marks none and shows nothing.
    if (TControl* hot = form && form->Enabled() ? control : nullptr; hot != hotControl_) {
        if (hotControl_) hotControl_->SetHot(false);
        hotControl_ = hot;
        if (hotControl_ && EnabledWithParents(*hotControl_)) hotControl_->SetHot(true);
        dirty_ = true;
    }
    if (control != pointed_) {
        pointed_ = control;
        // Hints show over disabled controls too; a new control starts a new rest.
        hintControl_ = control && !control->Hint.empty() ? control : nullptr;
        hintRestSince_ = Now();
        if (hintShown_) dirty_ = true;
        hintShown_ = false;
        hintDismissed_ = false;
    }
    if (form && form->Enabled()) {
        if (control && EnabledWithParents(*control)) {
            const TPoint o = control->ScreenOrigin();
            control->MouseMove(event.Shift, event.X - o.X, event.Y - o.Y);
        } else if (form->OnMouseMove) {
            form->OnMouseMove(event.Shift, event.X - form->Left, event.Y - form->Top);
        }
    }
    // After the handler, which may have changed the form's cursor (the map's cross near a country).
    UpdateCursor();
}

void Application::DispatchMouseUp(const InputEvent& event) {
    mouse_ = {event.X, event.Y};
    if (!captureForm_) return;  // a release without a press
    TForm* form = captureForm_;
    TControl* control = captureControl_;
    // The capture is released before the handlers run, so one that opens a nested loop does not
    // leave that loop with a finished press.
    captureForm_ = nullptr;
    captureControl_ = nullptr;
    backend_->CaptureMouse(false);
    if (control) {
        control->pressed_ = false;
        const TPoint o = control->ScreenOrigin();
        control->MouseUp(event.Button, event.Shift, event.X - o.X, event.Y - o.Y);
        return;
    }
    const int fx = event.X - form->Left, fy = event.Y - form->Top;
    if (form->OnMouseUp) form->OnMouseUp(event.Button, event.Shift, fx, fy);
    // A form's click needs the left button, a press that no enabled control took, and a release
    // inside the form. Visibility is tested again because OnMouseUp may have hidden the form.
    if (event.Button == mbLeft && form->visible_ && form->ClientRect().Contains(fx, fy) && form->OnClick)
        form->OnClick();
}

void Application::DispatchKey(const InputEvent& event) {
    // Alt+F4 asks to close the window like the window manager does, where no window manager catches it.
    if (event.Key == VK_F4 && (event.Shift & ssAlt)) {
        HandleCloseRequest();
        return;
    }
    if (dropped_) {
        dropped_->KeyDown(event.Key, event.Shift);
        return;
    }
    if (!active_ || !active_->Enabled()) return;
    TForm& form = *active_;
    TControl* focus = form.focus_;
    if (focus && (!focus->Showing() || !EnabledWithParents(*focus))) focus = nullptr;
    if (event.Key == VK_TAB && focus) {
        std::vector<TControl*> order;
        CollectFocusable(form, order);
        const auto at = std::find(order.begin(), order.end(), focus);
        if (at != order.end() && order.size() > 1) {
            const bool back = event.Shift & ssShift;
            const size_t i = size_t(at - order.begin());
            SetFocus(form, order[back ? (i + order.size() - 1) % order.size() : (i + 1) % order.size()]);
        }
        return;
    }
    if (event.Key == VK_RETURN || event.Key == VK_ESCAPE) {
        if (TButton* button = KeyButton(form, event.Key == VK_RETURN)) {
            button->Click();
            return;
        }
    }
    if (focus) {
        focus->KeyDown(event.Key, event.Shift);
    } else if (form.OnKeyDown) {
        form.OnKeyDown(event.Key, event.Shift);
    }
}

// Text is for the focused control only; unlike keys, it has no fallback to the form.
void Application::DispatchText(const InputEvent& event) {
    if (!active_ || !active_->Enabled()) return;
    TControl* focus = active_->focus_;
    if (focus && focus->Showing() && EnabledWithParents(*focus)) focus->TextInput(event.Text);
}

// The wheel follows the pointer and not the focus, except that an open list takes it wherever the
// pointer is.
void Application::DispatchWheel(const InputEvent& event) {
    if (dropped_) {
        dropped_->DropDownWheel(event.Delta);
        return;
    }
    TForm* form = FormAt(event.X, event.Y);
    if (!form || !form->Enabled()) return;
    TControl* control = ControlAt(*form, event.X - form->Left, event.Y - form->Top);
    if (control && EnabledWithParents(*control)) control->Wheel(event.Delta);
}

void Application::HandleCloseRequest() {
    // A request that comes while one is being answered has its answer already.
    if (!answeringClose_) closePending_ = true;
}

void Application::AnswerCloseRequest() {
    if (!closePending_ || answeringClose_ || pauseDepth_ > 0 || terminated_) return;
    closePending_ = false;
    answeringClose_ = true;
    struct Done {
        bool& answering;
        ~Done() { answering = false; }
    } done{answeringClose_};
    if (!OnCloseRequest) {
        EndProgram();
        return;
    }
    Guard(OnCloseRequest);
}

// During a press the cursor is that of the press's owner, otherwise that of whatever lies under
// the pointer. A control set to crDefault shows the form's cursor.
void Application::UpdateCursor() {
    TCursor cursor = crDefault;
    TForm* form = captureForm_ ? captureForm_ : FormAt(mouse_.X, mouse_.Y);
    if (form) {
        TControl* control =
            captureForm_ ? captureControl_ : ControlAt(*form, mouse_.X - form->Left, mouse_.Y - form->Top);
        cursor = control && control->Cursor != crDefault ? control->Cursor : form->Cursor;
    }
    backend_->SetCursor(cursor);
}

// ---- Composition ----

void Application::PaintChildren(TContainer& container, const TRect& clip) {
    // Graphic controls are drawn first and windowed ones over them, the reverse of the search in
    // ControlAt. The two orders must stay opposite, or a click would reach a control other than
    // the one seen on top.
    for (int windowed = 0; windowed <= 1; ++windowed) {
        for (TControl* c : container.Children()) {
            if (!c->Visible || c->Windowed() != bool(windowed)) continue;
            const TRect area = Intersect(c->ScreenRect(), clip);
            if (area.Empty()) continue;
            TCanvas canvas = ScreenCanvas(screen_, c->ScreenOrigin(), area);
            c->Paint(canvas);
            // Children are clipped to the visible part of their parent, so the clip can only
            // shrink with each level.
            if (auto* inner = dynamic_cast<TContainer*>(c)) PaintChildren(*inner, area);
        }
    }
}

bool Application::ScreenChanged() const {
    if (dirty_) return true;
    for (size_t i = FirstShownForm(); i < zorder_.size(); ++i) {
        if (zorder_[i]->surface_.Stamp() != zorder_[i]->composedStamp_) return true;
    }
    return false;
}

size_t Application::FirstShownForm() const {
    const TRect all = screen_.BoundsRect();
    for (size_t i = zorder_.size(); i-- > 0;) {
        if (Intersect(zorder_[i]->BoundsRect(), all) == all) return i;
    }
    return 0;
}

const Surface& Application::ComposeScreen() {
    // The forms under one that covers the screen are not composed: none of their pixels would show.
    const size_t first = FirstShownForm();
    const size_t top = zorder_.empty() ? 0 : zorder_.size() - 1;
    std::vector<ComposedForm> under;
    for (size_t i = first; i < top; ++i)
        under.push_back({zorder_[i], zorder_[i]->surface_.Stamp(), zorder_[i]->BoundsRect()});
    // A change marked since the last presentation may be in any control of any form.
    if (dirty_) underKept_ = false;
    const size_t pixels = size_t(screen_.Width()) * size_t(screen_.Height());
    if (!under.empty() && underKept_ && under == underKey_) {
        std::copy_n(std::as_const(under_).Data(), pixels, screen_.Data());
    } else {
        if (zorder_.empty() || Intersect(zorder_[first]->BoundsRect(), screen_.BoundsRect()) != screen_.BoundsRect())
            screen_.Fill(clBlack);
        for (size_t i = first; i < top; ++i) {
            TForm* f = zorder_[i];
            Blit(screen_, f->surface_, f->Left, f->Top);
            PaintChildren(*f, Intersect(f->BoundsRect(), screen_.BoundsRect()));
        }
        // Kept once they composed the same twice with nothing marked: the second time of an animation.
        if (!under.empty() && !dirty_ && under == lastUnder_) {
            if (under_.Width() != screen_.Width() || under_.Height() != screen_.Height())
                under_.Resize(screen_.Width(), screen_.Height());
            std::copy_n(std::as_const(screen_).Data(), pixels, under_.Data());
            underKey_ = under;
            underKept_ = true;
        }
    }
    lastUnder_ = std::move(under);
    for (size_t i = std::max(first, top); i < zorder_.size(); ++i) {
        TForm* f = zorder_[i];
        Blit(screen_, f->surface_, f->Left, f->Top);
        PaintChildren(*f, Intersect(f->BoundsRect(), screen_.BoundsRect()));
    }

    if (dropped_) {
        const TRect r = dropped_->DropDownScreenRect();
        TCanvas canvas = ScreenCanvas(screen_, {r.Left, r.Top}, r);
        dropped_->PaintDropDown(canvas);
    }
    PaintTooltip();
    return screen_;
}

void Application::PaintTooltip() {
    if (!hintShown_ || !hintControl_ || !hintControl_->Showing()) return;
    TFont font;
    font.Size = 8;
    font.Color = clBlack;
    const int w = TextWidth(font, hintControl_->Hint) + 6;
    const int h = TextHeight(font) + 4;
    // Below the pointer where it came up, kept on the screen.
    int x = std::clamp(hintAt_.X, 0, std::max(0, ScreenWidth - w));
    int y = hintAt_.Y + 20;
    if (y + h > ScreenHeight) y = std::max(0, hintAt_.Y - h - 2);
    TCanvas canvas = ScreenCanvas(screen_, {x, y}, Bounds(x, y, w, h));
    canvas.Brush.Color = TColor(255, 255, 225);
    canvas.Pen.Color = clBlack;
    canvas.Rectangle(0, 0, w, h);
    canvas.Brush.Style = bsClear;
    canvas.Font = font;
    canvas.TextOut(3, 2, hintControl_->Hint);
}

void Application::Present() {
    Clock& clock = CurrentClock();
    const uint64_t start = clock.MonotonicUs();
    ComposeScreen();
    for (TForm* f : zorder_) f->composedStamp_ = f->surface_.Stamp();
    // The screen is composed whole before it is shown again, so its pixels may go to the back end.
    backend_->PresentComposed(screen_);
    // Every presentation, the loop's too, tells a pause what the next may cost: the first pause of an
    // animation knows it, and one slow presentation is forgotten after eight more, in a pause or not.
    const uint64_t end = clock.MonotonicUs();
    presentCostsUs_[presentCostNext_++ % presentCostsUs_.size()] = end - std::min(end, start);
}

}  // namespace platform
