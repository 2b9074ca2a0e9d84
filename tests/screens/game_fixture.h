// The whole game started headless, as the program starts it, on a fresh copy of the generated data folder:
// the world built in its order, the shared pictures, the hooks of the rules and the 30 forms. Sounds and
// documents handed to the desktop are recorded. Screen tests derive from GameTest, queue steps on
// script() and call RunGame(), then assert the game state and a few pixels.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform/desktop.h"
#include "platform/script.h"
#include "platform/sound.h"

class HeadlessGame {
public:
    // Copies the data folder and opens the headless application; nothing of the game exists yet.
    HeadlessGame();
    // The same on the given copy of the data folder, which stays when the game ends: one player's games
    // one after another in the same folder.
    explicit HeadlessGame(const std::filesystem::path& folder);
    // A new copy of the generated data folder in a temporary folder.
    static std::filesystem::path CopyDataFolder();
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The game's own application folder of this case, writable.
    const std::filesystem::path& Folder() const { return folder_; }
    // The start-up as the program runs it; false when a start-up picture failed (the box is in BoxLog).
    bool Start();
    // Shows the main form as the program's loop does, lets the display check close, and runs the script
    // until it is used up.
    void RunGame();
    static constexpr uint32_t DisplayCheckMs = 1500;

    platform::Application& App() { return *app_; }
    platform::HeadlessBackend& Headless() { return *headless_; }
    platform::Script& Steps() { return headless_->GetScript(); }
    platform::TColor ScreenPixel(int x, int y) { return app_->ComposeScreen().Pixel(x, y); }

    platform::ShellRecorder Shell;
    platform::SoundRecorder Sounds;

private:
    std::filesystem::path folder_;
    bool ownsFolder_ = true;
    std::string previousFolder_;
    platform::HeadlessBackend* headless_ = nullptr;
    std::unique_ptr<platform::Application> app_;
    bool started_ = false;
};

// A test case on a started game.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Start()); }

    platform::Script& script() { return game.Steps(); }
    void RunGame() { game.RunGame(); }

    HeadlessGame game;
};
