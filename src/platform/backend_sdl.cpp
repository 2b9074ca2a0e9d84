#include "platform/backend_sdl.h"

#include <SDL.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "platform/end_signals.h"
#include "platform/window_system.h"

namespace platform {

namespace {
// Returns 0 for a key without a code here, and Translate then drops the key press.
int VirtualKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return VK_BACK;
        case SDLK_TAB:
            return VK_TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return VK_RETURN;
        case SDLK_ESCAPE:
            return VK_ESCAPE;
        case SDLK_SPACE:
            return VK_SPACE;
        case SDLK_PAGEUP:
            return VK_PRIOR;
        case SDLK_PAGEDOWN:
            return VK_NEXT;
        case SDLK_END:
            return VK_END;
        case SDLK_HOME:
            return VK_HOME;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_UP:
            return VK_UP;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_DELETE:
            return VK_DELETE;
        case SDLK_F4:
            return VK_F4;
        default:
            break;
    }
    // SDL names letter keys by their lower-case character, while the codes here are upper case
    // whatever Shift says: SDLK_c becomes 'A' + 2, which is 'C' (67).
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    return 0;
}

// The KMOD masks cover the left and the right key of each pair, so either one sets the bit.
TShiftState KeyShift(uint16_t mod) {
    TShiftState s = 0;
    if (mod & KMOD_SHIFT) s |= ssShift;
    if (mod & KMOD_ALT) s |= ssAlt;
    if (mod & KMOD_CTRL) s |= ssCtrl;
    return s;
}

// Joins the buttons given by the caller with the modifier keys SDL reports at this moment: left
// button and Ctrl give 8 | 4 = 12.
TShiftState MouseShift(uint32_t buttons) {
    TShiftState s = KeyShift(uint16_t(SDL_GetModState()));
    if (buttons & SDL_BUTTON_LMASK) s |= ssLeft;
    if (buttons & SDL_BUTTON_RMASK) s |= ssRight;
    if (buttons & SDL_BUTTON_MMASK) s |= ssMiddle;
    return s;
}

// The scheduling attributes of a thread as the kernel's sched_getattr and sched_setattr take them.
struct SchedAttr {
    uint32_t size, policy;
    uint64_t flags;
    int32_t nice;
    uint32_t priority;
    uint64_t runtime, deadline, period;
};

// The game's thread waits most of its time and must run again as soon as a pause or a frame is due: on a
// machine whose processors are all busy, a waking thread of the default 3 ms time slice is often seen
// 2 to 15 ms after its timer expired, and the pause overruns by that much. A short time slice (the
// kernel takes it for a normal thread since Linux 6.12, without privileges; an older one ignores it)
// lets the thread in about ten times as often within a millisecond of its wake-up, while its share of the
// processor stays what it was; a timer slack of a nanosecond ends each sleep within some 20 us of its time
// instead of the default 50 us later. The threads started afterwards (SDL's, the renderer's) inherit both.
void WakeOnTime() {
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    SchedAttr attr{};
    if (syscall(SYS_sched_getattr, 0, &attr, unsigned(sizeof attr), 0U) != 0 || attr.policy != SCHED_OTHER) return;
    attr.size = sizeof attr;
    attr.runtime = 300'000;  // nanoseconds
    syscall(SYS_sched_setattr, 0, &attr, 0U);
}

bool OnScreen(int x, int y) { return x >= 0 && y >= 0 && x < ScreenWidth && y < ScreenHeight; }

// Whether the window reaches the size SDL has for it within a short while (a window manager resizes it
// after it has heard the request); true where that cannot be asked.
bool WindowReachesItsSize(SDL_Window* window) {
    for (int waited = 0;; waited += 20) {
        SDL_PumpEvents();
        int w = 0, h = 0, realW = 0, realH = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (!RealWindowSize(window, realW, realH) || (realW == w && realH == h)) return true;
        if (waited >= 2000) return false;
        SDL_Delay(20);
    }
}
}  // namespace

SdlBackend::SdlBackend(const std::string& title) {
    WakeOnTime();
    // The termination signals are the program's own (end_signals.h): SDL's would turn them into a close
    // request, which a game under way answers with a question.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("No display: ") + SDL_GetError());
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth, ScreenHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // No vertical sync: a presentation inside a pause of 5 ms must not wait a whole frame for the display.
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                                     ScreenHeight);
    }
    if (!texture_) {
        const std::string reason = SDL_GetError();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open the window: " + reason);
    }
    SDL_SetWindowMinimumSize(window_, ScreenWidth / 2, ScreenHeight / 2);
    SDL_RenderSetLogicalSize(renderer_, ScreenWidth, ScreenHeight);
    UpdateScaling();
    SDL_StartTextInput();
    WakeOnEndSignal();
}

void SdlBackend::WakeOnEndSignal() {
    const int fd = EndSignalWakeFd();
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ == uint32_t(-1)) wakeEvent_ = 0;  // 0 is no event's type
    if (fd < 0 || wakeEvent_ == 0) return;
    // A waiting loop sleeps in SDL until an event comes: a signal's note is made one, from a thread of
    // its own, since a signal handler may not touch SDL's queue.
    std::thread([fd, type = wakeEvent_] {
        pollfd watched{.fd = fd, .events = POLLIN, .revents = 0};
        while (poll(&watched, 1, -1) < 0) {
        }
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }).detach();
}

SdlBackend::~SdlBackend() {
    SDL_StopTextInput();
    // Cursors are created on first use, so slots never asked for are empty.
    for (SDL_Cursor* c : cursors_) {
        if (c) SDL_FreeCursor(c);
    }
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::UpdateScaling() {
    // Whole factors where at least twice the screen fits (sharp, even pixels); below that the largest
    // picture that fits, letter-boxed, so a 1920 x 1080 desktop shows 1.8 times rather than once.
    int w = 0, h = 0;
    // The size is asked in pixels, not window units, as the two differ on high-density displays.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The smaller quotient decides, so that both directions fit: 2560 x 1440 gives min(3, 2) = 2
    // and a picture of 1600 x 1200, while 1920 x 1080 gives min(2, 1) = 1 and a fractional scale.
    const int factor = std::min(w / ScreenWidth, h / ScreenHeight);
    SDL_RenderSetIntegerScale(renderer_, factor >= 2 ? SDL_TRUE : SDL_FALSE);
}

bool SdlBackend::Translate(const SDL_Event& e, InputEvent& event) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            mouse_ = {e.motion.x, e.motion.y};
            event = {
                .Kind = EventKind::MouseMove, .X = e.motion.x, .Y = e.motion.y, .Shift = MouseShift(e.motion.state)};
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Presses in the letter-box bars fall outside the logical screen and are dropped.
            if (down && !OnScreen(e.button.x, e.button.y)) return false;
            TMouseButton button = mbLeft;
            if (e.button.button == SDL_BUTTON_RIGHT) button = mbRight;
            if (e.button.button == SDL_BUTTON_MIDDLE) button = mbMiddle;
            if (e.button.button > SDL_BUTTON_RIGHT) return false;
            mouse_ = {e.button.x, e.button.y};
            event = {.Kind = down ? EventKind::MouseDown : EventKind::MouseUp,
                     .X = e.button.x,
                     .Y = e.button.y,
                     .Button = button,
                     .Shift = TShiftState(MouseShift(SDL_GetMouseState(nullptr, nullptr)) |
                                          (down && e.button.clicks >= 2 ? ssDouble : 0))};
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.y == 0) return false;
            event = {.Kind = EventKind::Wheel,
                     .X = mouse_.X,
                     .Y = mouse_.Y,
                     .Delta = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y};
            return true;
        case SDL_KEYDOWN: {
            const int key = VirtualKey(e.key.keysym.sym);
            if (key == 0) return false;
            event = {.Kind = EventKind::KeyDown, .Shift = KeyShift(e.key.keysym.mod), .Key = key};
            return true;
        }
        case SDL_TEXTINPUT:
            event = {.Kind = EventKind::Text, .Text = e.text.text};
            return true;
        case SDL_QUIT:
            event = {.Kind = EventKind::CloseRequest};
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateScaling();
                    [[fallthrough]];
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    event = {.Kind = EventKind::Expose};
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

bool SdlBackend::WaitEvent(InputEvent& event, int64_t timeoutMs) {
    const uint64_t deadline = timeoutMs > 0 ? SDL_GetTicks64() + uint64_t(timeoutMs) : 0;
    for (;;) {
        SDL_Event e;
        int got = 0;
        if (timeoutMs < 0) {
            got = SDL_WaitEvent(&e);
        } else if (timeoutMs == 0) {
            got = SDL_PollEvent(&e);
        } else {
            const uint64_t now = SDL_GetTicks64();
            if (now >= deadline) return false;
            got = SDL_WaitEventTimeout(&e, int(std::min<uint64_t>(deadline - now, 1u << 30)));
        }
        if (!got) return false;
        // A termination signal: the loop's next turn ends the program.
        if (e.type == wakeEvent_) return false;
        if (Translate(e, event)) return true;
    }
}

// SDL_HasEvents looks only at SDL's queue, so the system's events are pumped into it first. Events
// that Translate ignores count as well: after true, WaitEvent with a timeout of 0 can still return
// false.
bool SdlBackend::Pending() {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

// Draws without showing. The clear paints the letter-box bars black and is needed each time, since
// the buffer's contents are not kept after a present.
void SdlBackend::Draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

void SdlBackend::Present(const Surface& screen) {
    // The texture upload reads a full 800 x 600 picture from the data, so a surface of another
    // size is ignored rather than read past its end.
    if (screen.Width() != ScreenWidth || screen.Height() != ScreenHeight) return;
    SDL_UpdateTexture(texture_, nullptr, screen.Data(), screen.PitchBytes());
    Draw();
    SDL_RenderPresent(renderer_);
}

Surface SdlBackend::ReadBack() {
    // The window's pixels as drawn, sampled at the centre of each logical pixel.
    Draw();
    int outW = 0, outH = 0, winW = 0, winH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_GetWindowSize(window_, &winW, &winH);
    Surface window(outW, outH, clBlack);
    SDL_Rect all{0, 0, outW, outH};
    // With a logical size in force the read would be confined to the scaled picture's area;
    // switched off, the rectangle covers the whole output in pixels. It is restored before the
    // loop below, which needs the logical mapping.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGB888, window.Data(), window.PitchBytes());
    SDL_RenderSetLogicalSize(renderer_, ScreenWidth, ScreenHeight);
    UpdateScaling();
    Surface screen(ScreenWidth, ScreenHeight, clBlack);
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            int wx = 0, wy = 0;
            SDL_RenderLogicalToWindow(renderer_, float(x) + 0.5f, float(y) + 0.5f, &wx, &wy);
            // Window units become output pixels: in a window 800 wide with 1600 pixels of output,
            // wx = 400 reads pixel 800. The tests for 0 avoid a division by zero.
            const int px = winW > 0 ? wx * outW / winW : wx, py = winH > 0 ? wy * outH / winH : wy;
            screen.SetPixel(x, y, window.Pixel(px, py));
        }
    }
    return screen;
}

void SdlBackend::SetCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    // Indexed by TCursor, so the entries must stay in the order of that enumeration; crDefault and
    // crArrow share the arrow.
    static constexpr SDL_SystemCursor kSystem[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_ARROW,
                                                   SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_IBEAM,
                                                   SDL_SYSTEM_CURSOR_HAND};
    SDL_Cursor*& c = cursors_[size_t(cursor)];
    // If creation fails, the slot stays empty and the pointer keeps its shape; the next change to
    // this cursor tries again.
    if (!c) c = SDL_CreateSystemCursor(kSystem[size_t(cursor)]);
    if (c) SDL_SetCursor(c);
}

void SdlBackend::CaptureMouse(bool on) { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }

TDisplayMode SdlBackend::DesktopMode() {
    SDL_DisplayMode mode{};
    // SDL returns a negative index on failure, which becomes display 0. If the mode cannot be read
    // either, the caller gets all zeros.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return {};
    // SDL counts only the bits that carry colour: a format such as SDL_PIXELFORMAT_RGB888 gives
    // 24, though a pixel takes four bytes.
    return {mode.w, mode.h, int(SDL_BITSPERPIXEL(mode.format))};
}

bool SdlBackend::SetFullScreen(bool on) {
    if (on && !fullScreen_) {
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
        // With no window manager nobody carries the request out; one that does resizes the window soon.
        if (!WindowManagerRuns(window_) || !WindowReachesItsSize(window_)) CoverDesktop();
    } else if (!on && spanning_) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, ScreenWidth, ScreenHeight);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        spanning_ = false;
    } else if (!on && fullScreen_ && SDL_SetWindowFullscreen(window_, 0) != 0) {
        return false;
    }
    fullScreen_ = on;
    // The pointer stays inside only while the game fills the screen.
    SDL_SetWindowGrab(window_, on ? SDL_TRUE : SDL_FALSE);
    UpdateScaling();
    return true;
}

// Full screen where no window manager carried out the request: SDL's full screen is left (its size is
// the window's again) and the window itself covers the desktop without a border, which a screen with no
// window manager grants at once; whatever size it gets, the picture is scaled to it.
void SdlBackend::CoverDesktop() {
    SDL_Rect desktop{0, 0, ScreenWidth, ScreenHeight};
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &desktop);
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, desktop.x, desktop.y);
    SDL_SetWindowSize(window_, desktop.w, desktop.h);
    spanning_ = true;
}

void SdlBackend::Minimize() { SDL_MinimizeWindow(window_); }

void SdlBackend::SetClipboardText(const std::string& utf8) { SDL_SetClipboardText(utf8.c_str()); }

std::string SdlBackend::ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace platform
