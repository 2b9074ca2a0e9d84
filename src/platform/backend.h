// The boundary between the form library and the machine: one source of input events, one place the composed
// 800 x 600 screen goes to. The game runs on the SDL back end; tests on the headless one, whose input is a
// script of steps.
//
// Events come in logical 800 x 600 coordinates; the back end presents, reads back, sets the cursor, the capture, the
// display mode, full screen and minimising. A loop with nothing to do asks the back end for input (WaitForInput);
// pauses and the taking of queued events never reach that call, and the application knows nothing of where the input
// comes from.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/surface.h"

namespace platform {

inline constexpr int ScreenWidth = 800;
inline constexpr int ScreenHeight = 600;

enum class TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;

// Shift state of a key or mouse event.
using TShiftState = uint8_t;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
inline constexpr TShiftState ssLeft = 8;
inline constexpr TShiftState ssRight = 16;
inline constexpr TShiftState ssMiddle = 32;
// A press that is the second of a double click.
inline constexpr TShiftState ssDouble = 64;

// Key codes, numbered as the original platform's virtual keys so handlers read as they were written.
inline constexpr int VK_BACK = 8;
inline constexpr int VK_TAB = 9;
inline constexpr int VK_RETURN = 13;
inline constexpr int VK_ESCAPE = 27;
inline constexpr int VK_SPACE = 32;
inline constexpr int VK_PRIOR = 33;
inline constexpr int VK_NEXT = 34;
inline constexpr int VK_END = 35;
inline constexpr int VK_HOME = 36;
inline constexpr int VK_LEFT = 37;
inline constexpr int VK_UP = 38;
inline constexpr int VK_RIGHT = 39;
inline constexpr int VK_DOWN = 40;
inline constexpr int VK_DELETE = 46;
inline constexpr int VK_F4 = 115;

enum class TCursor : uint8_t { crDefault, crArrow, crCross, crIBeam, crHandPoint };
using enum TCursor;

enum class EventKind : uint8_t {
    MouseDown,
    MouseUp,
    MouseMove,
    Wheel,    // Delta > 0 away from the user
    KeyDown,  // Key, Shift
    Text,     // Text: UTF-8 typed characters
    CloseRequest,
    Expose,  // the window needs its picture again (restored, uncovered, resized)
};

// One event in logical screen coordinates (0..799 x 0..599).
struct InputEvent {
    EventKind Kind = EventKind::MouseMove;
    int X = 0, Y = 0;
    TMouseButton Button = mbLeft;
    TShiftState Shift = 0;
    int Key = 0;
    int Delta = 0;
    std::string Text{};

    bool IsInput() const { return Kind != EventKind::CloseRequest && Kind != EventKind::Expose; }
};

// An error no handler's error box absorbs: it leaves every loop it crosses, up to the code that started
// the loop. A back end raises it when its input and the program disagree.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TDisplayMode {
    int Width = 0, Height = 0, BitsPerPixel = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Takes the next event, waiting at most timeoutMs (0: only what is queued; negative: until one comes).
    // False when none came in that time.
    virtual bool WaitEvent(InputEvent& event, int64_t timeoutMs) = 0;
    // A message loop has nothing left to do until timeoutMs (negative: until input comes): waits for the
    // player's input as WaitEvent does. A back end that makes its own input makes it here, one piece at a
    // time; pauses and the taking of queued events never reach it.
    virtual bool WaitForInput(InputEvent& event, int64_t timeoutMs) { return WaitEvent(event, timeoutMs); }
    // Whether the back end's input has ended for good (a test's steps used up); a player's never does.
    virtual bool InputEnded() { return false; }
    // Whether an event is waiting to be taken.
    virtual bool Pending() = 0;
    // Shows the composed screen.
    virtual void Present(const Surface& screen) = 0;
    // The same for a screen the caller composes anew before it is shown again: a back end that keeps
    // the picture may take the pixels and leave it any surface of the screen's size in their place.
    virtual void PresentComposed(Surface& screen) { Present(screen); }
    // What the player sees now, at logical size (the window's picture read back, or the last presented one).
    virtual Surface ReadBack() = 0;

    virtual void SetCursor(TCursor cursor) = 0;
    // Moves and the release keep coming while a button is held, also outside the window.
    virtual void CaptureMouse(bool on) = 0;

    virtual TDisplayMode DesktopMode() = 0;
    // Full screen at the desktop's size with the logical screen scaled into it; false when refused.
    virtual bool SetFullScreen(bool on) = 0;
    virtual bool FullScreen() const = 0;
    virtual void Minimize() = 0;

    // The desktop's clipboard, as UTF-8 text; a back end without one keeps the text itself.
    virtual void SetClipboardText(const std::string& utf8) { clipboard_ = utf8; }
    virtual std::string ClipboardText() { return clipboard_; }

private:
    std::string clipboard_;
};

}  // namespace platform
