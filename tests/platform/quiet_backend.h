// A back end for loop tests with no window behind it: no events, no cursor, no display to switch.
// A test's own back end derives from it and overrides what the test records.
#pragma once

#include "platform/backend.h"

class QuietBackend : public platform::Backend {
public:
    bool WaitEvent(platform::InputEvent&, int64_t) override { return false; }
    bool Pending() override { return false; }
    void Present(const platform::Surface&) override {}
    platform::Surface ReadBack() override { return {}; }
    void SetCursor(platform::TCursor) override {}
    void CaptureMouse(bool) override {}
    platform::TDisplayMode DesktopMode() override { return {800, 600, 32}; }
    bool SetFullScreen(bool) override { return false; }
    bool FullScreen() const override { return false; }
    void Minimize() override {}
};
