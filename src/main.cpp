// The main block: the world built in its order, the window, the shared pictures, the hooks and the 30
// forms, then the message loop until the main menu closes.
#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>

#include "platform/application.h"
#include "platform/backend_sdl.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/startup.h"
#include "ui/display_mode.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--windowed") {
            std::fprintf(stderr, "usage: %s [--windowed]\n", argv[0]);
            return 2;
        }
        KeepWindowed(true);
    }
    try {
        platform::SetAppFolder(ProgramFolder());
        BuildGameWorld();
        platform::Application app(std::make_unique<platform::SdlBackend>("KVRN"));
        app.Title = "KVRN";
        if (!LoadStartupPictures()) return 1;
        const GameScreens screens;
        app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "KVRN: %s\n", e.what());
        return 1;
    }
    return 0;
}
