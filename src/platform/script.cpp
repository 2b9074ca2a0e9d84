#include "platform/script.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "platform/grid.h"
#include "platform/message_box.h"
#include "platform_base/clock.h"

namespace platform {

// ---- Building a script ----

Script& Script::Add(ScriptStep step) {
    steps_.push_back(std::move(step));
    return *this;
}

ScriptStep Script::TakeFront() {
    ScriptStep step = std::move(steps_.front());
    steps_.pop_front();
    return step;
}

using K = ScriptStep::Kind;

Script& Script::Click(std::string form, std::string control) {
    return Add({.kind = K::Click, .form = std::move(form), .control = std::move(control)});
}
Script& Script::ClickAt(std::string form, int x, int y, TMouseButton button) {
    return Add({.kind = K::ClickAt, .form = std::move(form), .x = x, .y = y, .button = button});
}
Script& Script::Down(std::string form, int x, int y, TMouseButton button) {
    return Add({.kind = K::Down, .form = std::move(form), .x = x, .y = y, .button = button});
}
Script& Script::Move(std::string form, int x, int y) {
    return Add({.kind = K::Move, .form = std::move(form), .x = x, .y = y});
}
Script& Script::Up(std::string form, int x, int y, TMouseButton button) {
    return Add({.kind = K::Up, .form = std::move(form), .x = x, .y = y, .button = button});
}
Script& Script::Drag(std::string form, int x0, int y0, int x1, int y1) {
    return Add({.kind = K::Drag, .form = std::move(form), .x = x0, .y = y0, .x2 = x1, .y2 = y1});
}
Script& Script::Type(std::string utf8) { return Add({.kind = K::Type, .text = std::move(utf8)}); }
Script& Script::Key(int key, TShiftState shift) { return Add({.kind = K::Key, .shift = shift, .key = key}); }
Script& Script::SelectGridRow(std::string form, std::string grid, int row) {
    return Add({.kind = K::SelectGridRow, .form = std::move(form), .control = std::move(grid), .index = row});
}
Script& Script::SelectComboItem(std::string form, std::string combo, int index) {
    return Add({.kind = K::SelectComboItem, .form = std::move(form), .control = std::move(combo), .index = index});
}
Script& Script::Hover(std::string form, std::string control) {
    return Add({.kind = K::Hover, .form = std::move(form), .control = std::move(control)});
}
Script& Script::Wait(uint32_t ms) { return Add({.kind = K::Wait, .ms = ms}); }
Script& Script::AnswerMessageBox(std::string expectedText, std::string answer) {
    return Add({.kind = K::AnswerBox, .text = std::move(expectedText), .answer = std::move(answer)});
}
Script& Script::AnswerFileDialog(std::string name) { return Add({.kind = K::AnswerFile, .text = std::move(name)}); }
Script& Script::CancelFileDialog() { return Add({.kind = K::AnswerFile, .cancel = true}); }
Script& Script::Do(std::function<void()> action) { return Add({.kind = K::Do, .action = std::move(action)}); }

std::string ScriptStep::Describe() const {
    auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
    auto at = [&] { return quoted(form) + ", " + std::to_string(x) + ", " + std::to_string(y); };
    switch (kind) {
        case K::Click:
            return "Click(" + quoted(form) + ", " + quoted(control) + ")";
        case K::ClickAt:
            return "ClickAt(" + at() + ")";
        case K::Down:
            return "Down(" + at() + ")";
        case K::Move:
            return "Move(" + at() + ")";
        case K::Up:
            return "Up(" + at() + ")";
        case K::Drag:
            return "Drag(" + at() + " -> " + std::to_string(x2) + ", " + std::to_string(y2) + ")";
        case K::Type:
            return "Type(" + quoted(text) + ")";
        case K::Key:
            return "Key(" + std::to_string(key) + ")";
        case K::SelectGridRow:
            return "SelectGridRow(" + quoted(form) + ", " + quoted(control) + ", " + std::to_string(index) + ")";
        case K::SelectComboItem:
            return "SelectComboItem(" + quoted(form) + ", " + quoted(control) + ", " + std::to_string(index) + ")";
        case K::Hover:
            return "Hover(" + quoted(form) + ", " + quoted(control) + ")";
        case K::Wait:
            return "Wait(" + std::to_string(ms) + ")";
        case K::AnswerBox:
            return "AnswerMessageBox(" + quoted(text) + ", " + quoted(answer) + ")";
        case K::AnswerFile:
            return cancel ? "CancelFileDialog()" : "AnswerFileDialog(" + quoted(text) + ")";
        case K::Do:
            return "Do(...)";
    }
    return "?";
}

// ---- Running a script ----

TForm& Application::ScriptForm(const std::string& name) const {
    TForm* form = FindForm(name);
    if (!form) throw ScriptFailure("the script names a form \"" + name + "\" that does not exist");
    return *form;
}

TControl& Application::ScriptControl(const ScriptStep& step) const {
    TForm& form = ScriptForm(step.form);
    TControl* control = form.FindControl(step.control);
    if (!control) throw ScriptFailure("form \"" + step.form + "\" has no control \"" + step.control + "\"");
    if (!control->Showing()) throw ScriptFailure(step.Describe() + ": the control is not on the screen");
    return *control;
}

TPoint Application::ScriptPoint(const ScriptStep& step) const {
    if (step.form.empty()) return {step.x, step.y};
    const TForm& form = ScriptForm(step.form);
    return {form.Left + step.x, form.Top + step.y};
}

std::string Application::WaitingOn(const Loop& loop) const {
    if (loop.form) return "form \"" + loop.form->Name + "\"";
    return "the top-level loop (active form \"" + (active_ ? active_->Name : std::string()) + "\")";
}

void Application::PostClickAt(int x, int y, TMouseButton button) {
    posted_.push_back({.Kind = EventKind::MouseMove, .X = x, .Y = y});
    posted_.push_back({.Kind = EventKind::MouseDown, .X = x, .Y = y, .Button = button});
    posted_.push_back({.Kind = EventKind::MouseUp, .X = x, .Y = y, .Button = button});
}

bool Application::FeedScript(Loop& loop, int64_t msToDeadline) {
    Script& script = *GetScript();
    Clock& clock = CurrentClock();
    const uint64_t now = clock.MonotonicMs();
    if (waiting_) {
        if (now >= waitUntil_) {
            waiting_ = false;
            return true;
        }
        uint64_t until = waitUntil_;
        if (msToDeadline >= 0) until = std::min(until, now + uint64_t(msToDeadline));
        clock.Sleep(uint32_t(std::max<uint64_t>(until - now, 1)));
        return true;
    }
    if (script.Empty()) {
        if (loop.stopWhenScriptEmpty) return false;
        if (!dry_) dry_ = true, dryBegin_ = now;
        // Forms that open and close themselves for ever by their timers end a test too.
        constexpr int kMaxLoopsWithoutInput = 200;
        if (dryRestarts_ > kMaxLoopsWithoutInput) {
            throw ScriptFailure("the script ran dry and modal loops kept running by themselves while " +
                                WaitingOn(loop) + " waited for input");
        }
        // Timers still fire for a while (some never stop); then the test fails instead of hanging.
        if (msToDeadline >= 0 && now + uint64_t(msToDeadline) <= dryBegin_ + script.DryBudgetMs) {
            clock.Sleep(uint32_t(std::max<int64_t>(msToDeadline, 1)));
            return true;
        }
        throw ScriptFailure("the script ran dry while " + WaitingOn(loop) +
                            " waited for input; on the screen: " + DescribeScreen());
    }
    dry_ = false;
    dryRestarts_ = 0;

    auto* box = dynamic_cast<TMessageBoxForm*>(loop.form);
    auto* dialog = dynamic_cast<TFileDialogForm*>(loop.form);
    const ScriptStep& next = script.Front();
    if (box && next.kind != K::AnswerBox && next.kind != K::Do) {
        throw ScriptFailure("the message box \"" + box->Text() + "\" got no answer; the next step is " +
                            next.Describe());
    }
    // A file dialog may be worked step by step, but a step for another form means it was forgotten.
    if (dialog && next.kind != K::AnswerFile && !next.form.empty() && next.form != dialog->Name) {
        throw ScriptFailure("the file dialog got no answer; the next step is " + next.Describe());
    }

    ScriptStep step = script.TakeFront();
    switch (step.kind) {
        case K::Click: {
            const TRect r = ScriptControl(step).ScreenRect();
            PostClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, mbLeft);
            break;
        }
        case K::ClickAt: {
            const TPoint p = ScriptPoint(step);
            PostClickAt(p.X, p.Y, step.button);
            break;
        }
        case K::Down:
        case K::Move:
        case K::Up: {
            const TPoint p = ScriptPoint(step);
            const EventKind kind = step.kind == K::Down ? EventKind::MouseDown
                                   : step.kind == K::Up ? EventKind::MouseUp
                                                        : EventKind::MouseMove;
            posted_.push_back({.Kind = kind, .X = p.X, .Y = p.Y, .Button = step.button});
            break;
        }
        case K::Drag: {
            const TPoint from = ScriptPoint(step);
            const TPoint to{from.X + step.x2 - step.x, from.Y + step.y2 - step.y};
            posted_.push_back({.Kind = EventKind::MouseMove, .X = from.X, .Y = from.Y});
            posted_.push_back({.Kind = EventKind::MouseDown, .X = from.X, .Y = from.Y});
            constexpr int kSteps = 4;
            for (int i = 1; i <= kSteps; ++i) {
                posted_.push_back({.Kind = EventKind::MouseMove,
                                   .X = from.X + (to.X - from.X) * i / kSteps,
                                   .Y = from.Y + (to.Y - from.Y) * i / kSteps,
                                   .Shift = ssLeft});
            }
            posted_.push_back({.Kind = EventKind::MouseUp, .X = to.X, .Y = to.Y});
            break;
        }
        case K::Type: {
            // One event a character, as a keyboard delivers them.
            const std::string& t = step.text;
            for (size_t i = 0; i < t.size();) {
                size_t len = 1;
                while (i + len < t.size() && (uint8_t(t[i + len]) & 0xC0) == 0x80) ++len;
                posted_.push_back({.Kind = EventKind::Text, .Text = t.substr(i, len)});
                i += len;
            }
            break;
        }
        case K::Key:
            posted_.push_back({.Kind = EventKind::KeyDown, .Shift = step.shift, .Key = step.key});
            break;
        case K::SelectGridRow: {
            auto* grid = dynamic_cast<TDataGrid*>(&ScriptControl(step));
            if (!grid) throw ScriptFailure(step.Describe() + ": the control is not a grid");
            if (step.index < 1 || step.index >= grid->RowCount())
                throw ScriptFailure(step.Describe() + ": the grid has no such row");
            grid->ScrollIntoView(step.index);
            const TRect r = grid->RowScreenRect(step.index);
            PostClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, mbLeft);
            break;
        }
        case K::SelectComboItem: {
            auto* combo = dynamic_cast<TComboBox*>(&ScriptControl(step));
            if (!combo) throw ScriptFailure(step.Describe() + ": the control is not a combo box");
            if (step.index < 0 || step.index >= int(combo->Items.size()))
                throw ScriptFailure(step.Describe() + ": the combo box has no such item");
            const TRect r = combo->ScreenRect();
            PostClickAt(r.Right - 6, (r.Top + r.Bottom) / 2, mbLeft);
            // Once the list is open, the item is clicked in it.
            const std::string what = step.Describe();
            const int index = step.index;
            script.PushFront({.kind = K::Do, .action = [this, combo, index, what] {
                                  if (dropped_ != combo) throw ScriptFailure(what + ": the list did not open");
                                  const TPoint p = combo->ShowItem(index);
                                  PostClickAt(p.X, p.Y, mbLeft);
                              }});
            break;
        }
        case K::Hover: {
            const TRect r = ScriptControl(step).ScreenRect();
            posted_.push_back({.Kind = EventKind::MouseMove, .X = (r.Left + r.Right) / 2, .Y = (r.Top + r.Bottom) / 2});
            script.PushFront({.kind = K::Wait, .ms = HintDelayMs});
            break;
        }
        case K::Wait:
            waiting_ = true;
            waitUntil_ = now + step.ms;
            break;
        case K::AnswerBox:
            if (!box) {
                throw ScriptFailure(step.Describe() + " expected a message box, but " + WaitingOn(loop) +
                                    " waits for input");
            }
            if (box->Text() != step.text) {
                throw ScriptFailure(step.Describe() + " found the message box \"" + box->Text() + "\"");
            }
            box->Answer(step.answer);
            break;
        case K::AnswerFile:
            if (!dialog) {
                throw ScriptFailure(step.Describe() + " expected a file dialog, but " + WaitingOn(loop) +
                                    " waits for input");
            }
            dialog->Answer(step.text, step.cancel);
            break;
        case K::Do:
            Guard(step.action);
            break;
    }
    return true;
}

}  // namespace platform
