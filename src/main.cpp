// The main block: the world built in its order, the window, the shared pictures, the hooks and the 30
// forms, then the message loop until the main menu closes.
#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>

#include "platform/application.h"
#include "platform/backend_sdl.h"
#include "platform/end_signals.h"
#include "platform_base/paths.h"
#include "platform_base/text_encoding.h"
#include "screens/forms.h"
#include "screens/start/startup.h"
#include "ui/display_mode.h"

int main(int argc, char** argv) {
    // SIGTERM, SIGINT and SIGHUP end the game as its Exit does, from any screen.
    platform::CatchEndSignals();
    bool developer = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--windowed") {
            KeepWindowed(true);
        } else if (argument == "--developer") {
            developer = true;
        } else {
            std::fprintf(stderr, "usage: %s [--windowed] [--developer]\n", argv[0]);
            return 2;
        }
    }
    try {
        platform::SetAppFolder(ProgramFolder());
        BuildGameWorld();
        if (developer) TurnOffReleaseFlag();
        platform::Application app(std::make_unique<platform::SdlBackend>("KVRN"));
        app.Title = "KVRN";
        if (!LoadStartupPictures()) return 1;
        const GameScreens screens;
        app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "KVRN: %s\n", platform::Win1252ToUtf8(e.what()).c_str());
        return 1;
    }
    // Ended by a signal: the status tells which, as the default action would have.
    if (const int signal = platform::EndSignal(); signal != 0) return 128 + signal;
    return 0;
}
