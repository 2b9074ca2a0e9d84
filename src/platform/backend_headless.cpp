#include "platform/backend_headless.h"

namespace platform {

HeadlessBackend::HeadlessBackend(uint64_t startMs, uint32_t timeOfDayAtStartMs) : clock_(startMs, timeOfDayAtStartMs) {
    SetClock(&clock_);
    presented_.Resize(ScreenWidth, ScreenHeight, clBlack);
}

HeadlessBackend::~HeadlessBackend() {
    if (&CurrentClock() == &clock_) SetClock(nullptr);
}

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

void HeadlessBackend::Present(const Surface& screen) {
    presented_ = screen;
    ++presents_;
}

bool HeadlessBackend::SetFullScreen(bool on) {
    FullScreenSwitches.push_back(on);
    if (on && RefuseFullScreen) return false;
    fullScreen_ = on;
    return true;
}

}  // namespace platform
