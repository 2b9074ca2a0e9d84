/*
 * Opens a form in a real SDL window and checks the picture twice, through pixels read back and
 * through a saved PNG. An XServer object comes first, because it settles DISPLAY in the process
 * environment, the state through which SDL finds the server. The backend is built on that display
 * and handed to an Application, which paints the form and takes the screenshot. Without a usable
 * display the test is skipped, unless the server was started here, in which case a backend that
 * cannot be built fails it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/application.h"
#include "platform/backend_sdl.h"
#include "platform/controls.h"
#include "platform/form.h"

extern char** environ;

// Present only in a sanitizer build: allocations the display libraries keep for the process's life are
// not the layer's leaks.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

// The X libraries keep a few allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker calls this hook itself and reads one "leak:" pattern per line, matched
    // against the frames of an allocation's stack.
    return "leak:libX11\nleak:libxcb\nleak:libSDL2\nleak:libdbus\nleak:libGLX\nleak:libGL\nleak:libEGL\n"
           "leak:dri\nleak:libLLVM\nleak:libgallium\nleak:libglapi\n";
}

using namespace platform;

namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string all = path ? path : "";
    for (size_t at = 0; at <= all.size();) {
        // The last entry has no colon after it, so find gives npos and min cuts it to the string's
        // end. "/usr/bin:/bin" (13 characters) gives the ranges 0-8 and 9-13, then at becomes 14
        // and the loop ends.
        const size_t end = std::min(all.find(':', at), all.size());
        const std::string candidate = all.substr(at, end - at) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        at = end + 1;
    }
    return false;
}

// An X server for the test: the one in DISPLAY, or an Xvfb started here and stopped at the end.
class XServer {
public:
    XServer() {
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            ready_ = true;
            return;
        }
        if (!OnPath("Xvfb")) return;
        // Starting from the process id keeps parallel runs apart: id 1234 gives 90 + 34 = 124,
        // then 131, 138 and so on below 200.
        for (int n = 90 + int(getpid() % 50); n < 200 && !ready_; n += 7) {
            // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal added before a temporary string.
            const std::string display = std::string(":").append(std::to_string(n));
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            // An existing socket marks the number as taken. It would also end the wait below at
            // once, since the socket's appearance is the sign that the new server is up.
            if (std::filesystem::exists(socket)) continue;
            std::string screen = "1024x768x24";
            char* argv[] = {const_cast<char*>("Xvfb"),
                            const_cast<char*>(display.c_str()),
                            const_cast<char*>("-screen"),
                            const_cast<char*>("0"),
                            screen.data(),
                            const_cast<char*>("-nolisten"),
                            const_cast<char*>("tcp"),
                            nullptr};
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
            const int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ);
            posix_spawn_file_actions_destroy(&actions);
            if (rc != 0) return;
            // Waits at most 100 times 50 ms, about five seconds, and gives up early when the child
            // has already exited.
            for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;
            }
            if (std::filesystem::exists(socket)) {
                setenv("DISPLAY", display.c_str(), 1);
                ready_ = true;
            } else {
                Stop();
            }
        }
    }
    ~XServer() {
        // A display inherited from the environment leaves pid_ at 0, so neither that server nor
        // DISPLAY is touched.
        if (pid_ > 0) {
            Stop();
            unsetenv("DISPLAY");
        }
    }
    bool Ready() const { return ready_; }
    // Started here: a window that cannot open is then a fault, not a missing display.
    bool Started() const { return pid_ > 0; }

private:
    void Stop() {
        kill(pid_, SIGTERM);
        // Reaps the child so that no zombie stays; the zero after it makes Started() false and
        // lets the loop try another number.
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    pid_t pid_ = 0;
    bool ready_ = false;
};

TEST(SdlBackend, ShowsAFormInARealWindowAndReadsItBack) {
    XServer x;
    if (!x.Ready()) GTEST_SKIP() << "no X server and no Xvfb";
    // SDL reads both variables while it initialises, so they must be set before the backend is
    // built.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The software renderer: the picture is the same, and no GL driver is loaded and unloaded behind the test.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    if (__lsan_disable) __lsan_disable();
    // Declared before the backend and the application, so it is destroyed after them and their
    // teardown still runs with leak tracking off; early returns are covered too.
    struct Enable {
        ~Enable() {
            if (__lsan_enable) __lsan_enable();
        }
    } enable;
    std::unique_ptr<SdlBackend> backend;
    try {
        backend = std::make_unique<SdlBackend>();
    } catch (const std::runtime_error& e) {
        if (!x.Started()) GTEST_SKIP() << "the display in DISPLAY cannot be used: " << e.what();
        FAIL() << e.what();
    }
    Application app(std::move(backend));
    TForm form("F_MENI");
    form.SetClientSize(400, 300);
    form.Left = 100, form.Top = 50;
    form.Color = clNavy;
    form.OnPaint = [&] {
        form.Canvas.Brush.Color = clYellow;
        form.Canvas.FillRect({20, 20, 60, 40});
    };
    TPanel panel("Panel1");
    panel.Place(&form, 200, 150, 100, 80);
    panel.Color = clRed;
    form.Show();
    app.ProcessPendingMessages();

    const TDisplayMode desktop = app.GetBackend().DesktopMode();
    EXPECT_GT(desktop.Width, 0);
    const Surface seen = app.GetBackend().ReadBack();
    EXPECT_EQ(seen.Pixel(10, 10), clBlack) << "outside every form";
    // Screen points are the form's corner (100, 50) plus a point in the form: this one is (5, 5),
    // the yellow one (30, 30) inside the painted rectangle, and the red one (250, 200) inside the
    // panel placed at (200, 150).
    EXPECT_EQ(seen.Pixel(105, 55), clNavy) << "the form's colour";
    EXPECT_EQ(seen.Pixel(130, 80), clYellow) << "drawn in OnPaint";
    EXPECT_EQ(seen.Pixel(350, 250), clRed) << "the panel's face";

    const std::string path = testing::TempDir() + "/kvrn_sdl_screenshot.png";
    ASSERT_TRUE(app.SaveScreenshot(path));
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // A PNG begins with the byte 0x89 and then these three letters. The zeroed buffer makes a file
    // that is too short fail the comparison.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::filesystem::remove(path);
}

}  // namespace
