/*
 * Builds a queue of input steps for tests and renders a step as text. The builder methods each
 * fill one ScriptStep and hand it to Add, which appends it, so steps are taken in the order the
 * test wrote them. The consumer takes them from the front, and a step put back with PushFront is
 * the next one out.
 */
#include "platform/script.h"

namespace platform {

// Returning the script itself lets a test chain its calls into one expression.
Script& Script::Add(ScriptStep step) {
    steps_.push_back(std::move(step));
    return *this;
}

// The queue must not be empty; callers check Empty first.
ScriptStep Script::TakeFront() {
    // The step is moved out before pop_front destroys its slot.
    ScriptStep step = std::move(steps_.front());
    steps_.pop_front();
    return step;
}

using K = ScriptStep::Kind;

Script& Script::Click(std::string form, std::string control) {
    // Designated initialisers must follow the order in which ScriptStep declares its fields. Those
    // left out keep their defaults, so the button here is mbLeft.
    return Add({.kind = K::Click, .form = std::move(form), .control = std::move(control)});
}
Script& Script::ClickAt(std::string form, int x, int y, TMouseButton button) {
    return Add({.kind = K::ClickAt, .form = std::move(form), .x = x, .y = y, .button = button});
}
Script& Script::DoubleClickAt(std::string form, int x, int y) {
    // Shares its kind with ClickAt; only ssDouble in shift tells the two apart, both for Describe
    // and for whoever performs the step.
    return Add({.kind = K::ClickAt, .form = std::move(form), .x = x, .y = y, .shift = ssDouble});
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
    // The start goes into x and y, where the single-point steps keep theirs, and the end into x2
    // and y2.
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
    // The text the box is expected to show and the reply travel in separate fields, text and
    // answer.
    return Add({.kind = K::AnswerBox, .text = std::move(expectedText), .answer = std::move(answer)});
}
Script& Script::AnswerFileDialog(std::string name) { return Add({.kind = K::AnswerFile, .text = std::move(name)}); }
// The same kind as a typed file name, with cancel set and text left empty.
Script& Script::CancelFileDialog() { return Add({.kind = K::AnswerFile, .cancel = true}); }
Script& Script::Do(std::function<void()> action) { return Add({.kind = K::Do, .action = std::move(action)}); }

// Gives the call much as it was written, such as ClickAt("Main", 10, 20). Mouse buttons and key
// modifiers are left out, so steps differing only in those read the same.
std::string ScriptStep::Describe() const {
    auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
    auto at = [&] { return quoted(form) + ", " + std::to_string(x) + ", " + std::to_string(y); };
    switch (kind) {
        case K::Click:
            return "Click(" + quoted(form) + ", " + quoted(control) + ")";
        case K::ClickAt:
            // Tests the bit rather than equality, so further shift flags would not hide a double
            // click.
            return (shift & ssDouble ? "DoubleClickAt(" : "ClickAt(") + at() + ")";
        case K::Down:
            return "Down(" + at() + ")";
        case K::Move:
            return "Move(" + at() + ")";
        case K::Up:
            return "Up(" + at() + ")";
        case K::Drag:
            // Joins both points with an arrow, as in Drag("Main", 1, 2 -> 30, 40).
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
            // A function has no printable form, so all Do steps look alike.
            return "Do(...)";
    }
    // Reached only if kind holds a value outside the enumeration.
    return "?";
}

}  // namespace platform
