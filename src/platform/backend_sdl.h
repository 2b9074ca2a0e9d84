// The back end of the game: one SDL window showing the 800 x 600 logical screen, windowed at 800 x 600 and
// resizable, scaled with nearest filtering by whole factors where twice the screen fits, else letter-boxed; full screen
// at the desktop's size on request, the mouse grabbed only then. Where no window manager carries the full-screen
// request out (none runs), the window itself is made to cover the desktop without a border; the picture is always
// scaled to the size the window really has. Waiting for input sleeps until an event or the next deadline comes, so an
// idle screen uses no processor time.
//
// There is no vertical sync, so a presentation never holds a pause past its length; the wait is SDL_WaitEventTimeout
// until the next deadline. Opening the window asks the kernel for a short time slice and a timer slack of a
// nanosecond for the game's thread (and the threads started after it): its sleeps end closer to their time, and on a
// busy machine far more often on time.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace platform {

class SdlBackend final : public Backend {
public:
    // Opens the window; throws std::runtime_error with SDL's reason when there is no display.
    explicit SdlBackend(const std::string& title = "KVRN");
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool WaitEvent(InputEvent& event, int64_t timeoutMs) override;
    bool Pending() override;
    void Present(const Surface& screen) override;
    Surface ReadBack() override;
    void SetCursor(TCursor cursor) override;
    void CaptureMouse(bool on) override;
    TDisplayMode DesktopMode() override;
    bool SetFullScreen(bool on) override;
    bool FullScreen() const override { return fullScreen_; }
    void Minimize() override;
    void SetClipboardText(const std::string& utf8) override;
    std::string ClipboardText() override;

private:
    // The SDL event as one of ours; false for events the layer has no use for.
    bool Translate(const SDL_Event& e, InputEvent& event);
    void UpdateScaling();
    void Draw();
    void WakeOnEndSignal();
    void CoverDesktop();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::array<SDL_Cursor*, 5> cursors_{};
    TCursor cursor_ = crDefault;
    bool fullScreen_ = false;
    // Full screen as a borderless window covering the desktop, where SDL's was not carried out.
    bool spanning_ = false;
    TPoint mouse_;
    uint32_t wakeEvent_ = 0;
};

}  // namespace platform
