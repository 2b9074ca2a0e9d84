// The play of the screenshot tools: steps taken one at each tick of a timer while the game's screens
// wait for the player, clicks queued as input events, and the pictures of what the window shows.
// Header only; each tool is one program.
#pragma once

#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform/backend_sdl.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/start/startup.h"

namespace shot_steps {

inline std::string Output;

inline void Shot(const std::string& name) {
    if (platform::App().SaveScreenshot(Output + "/" + name + ".png")) std::printf("%s.png\n", name.c_str());
}

inline void Post(platform::EventKind kind, platform::TPoint p) {
    platform::InputEvent e;
    e.Kind = kind;
    e.X = p.X;
    e.Y = p.Y;
    platform::App().PostEvent(e);
}

// The steps of the play, one taken at each tick of a timer; a step that answers false is tried
// again at the next tick (it waits for the screen it needs).
inline std::deque<std::function<bool()>> Steps;
inline void Then(std::function<bool()> step) { Steps.push_back(std::move(step)); }
inline void ThenDo(std::function<void()> action) {
    Then([action] {
        action();
        return true;
    });
}

inline platform::TForm* Top() {
    return platform::App().ModalStack().empty() ? nullptr : platform::App().ModalStack().back();
}
inline void WaitFor(platform::TForm* form) {
    Then([form] { return Top() == form; });
}

inline void Press(platform::TPoint p) {
    Post(platform::EventKind::MouseDown, p);
    Post(platform::EventKind::MouseUp, p);
}
inline void Click(platform::TForm* form, const platform::TControl& c) {
    WaitFor(form);
    ThenDo([&c] { Press({c.ScreenOrigin().X + c.Width / 2, c.ScreenOrigin().Y + c.Height / 2}); });
}

// Starts the game's world and forms in a real window (--window) or headless, lets prepare set the game
// up and queue the play, and runs the steps until the play terminates the application. The tool's
// arguments: [--window] <data folder> <output folder>.
inline int RunShotPlay(int argc, char** argv, const char* usage, const std::function<void()>& prepare) {
    using namespace platform;
    const bool window = argc == 4 && std::strcmp(argv[1], "--window") == 0;
    if (argc != 3 && !window) {
        std::fprintf(stderr, "usage: %s [--window] <data folder> <output folder>\n", usage);
        return 2;
    }
    SetAppFolder(argv[argc - 2]);
    Output = argv[argc - 1];
    SoundRecorder silence;
    SetSoundBackend(&silence);
    std::unique_ptr<Backend> backend;
    if (window)
        backend = std::make_unique<SdlBackend>("KVRN");
    else
        backend = std::make_unique<HeadlessBackend>(1000, 14 * 3600 * 1000);
    Backend* raw = backend.get();
    Application app(std::move(backend));
    BuildGameWorld();
    if (!LoadStartupPictures()) return 1;
    CreateGameScreens();
    prepare();
    TTimer player(window ? 400 : 100);
    player.OnTimer = [] {
        if (!Steps.empty() && Steps.front()()) Steps.pop_front();
    };
    if (window) {
        app.Run();
    } else {
        // The play waits on its own timer, never on a script.
        static_cast<HeadlessBackend*>(raw)->GetScript().DryBudgetMs = 1'000'000'000;
        app.MainForm()->Show();
        app.RunLoopUntil([&] { return app.Terminated(); });
    }
    DestroyForms();
    return 0;
}

}  // namespace shot_steps
