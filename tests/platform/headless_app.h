// A fresh application on the headless back end for one test: virtual clock, empty script.
#pragma once

#include <memory>

#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform/script.h"

struct HeadlessApp {
    HeadlessApp() {
        auto backend = std::make_unique<platform::HeadlessBackend>();
        headless = backend.get();
        app = std::make_unique<platform::Application>(std::move(backend));
    }
    platform::Script& script() { return headless->GetScript(); }
    // Runs the application until the script is used up.
    void RunScript() { headless->RunScript(); }
    platform::TColor ScreenPixel(int x, int y) { return app->ComposeScreen().Pixel(x, y); }

    platform::HeadlessBackend* headless = nullptr;
    std::unique_ptr<platform::Application> app;
};
