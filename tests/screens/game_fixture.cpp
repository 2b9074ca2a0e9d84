/*
 * Sets up and takes down one headless game around a data folder. The constructors point the
 * platform's global folder and backends at this object, Start builds the game on top, and the
 * destructor undoes both in reverse. Because those settings are global, two such games must not
 * overlap.
 */
#include "game_fixture.h"

#include <stdlib.h>

#include <stdexcept>

#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/game_hooks.h"
#include "screens/start/startup.h"

namespace {

// The data folder the build generated for the tests.
std::filesystem::path GeneratedFolder() { return KVRN_TEST_DATA_FOLDER; }

}  // namespace

std::filesystem::path HeadlessGame::CopyDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvrn-game-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name from here
    // on.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the game");
    std::filesystem::copy(GeneratedFolder(), pattern, std::filesystem::copy_options::recursive);
    return pattern;
}

HeadlessGame::HeadlessGame() : HeadlessGame(CopyDataFolder()) { ownsFolder_ = true; }

HeadlessGame::HeadlessGame(const std::filesystem::path& folder) : folder_(folder), ownsFolder_(false) {
    previousFolder_ = platform::AppFolder();
    platform::SetAppFolder(folder_.string());
    platform::ForgetFolderListings();
    platform::SetShellBackend(&Shell);
    platform::SetSoundBackend(&Sounds);
    auto backend = std::make_unique<platform::HeadlessBackend>();
    // Taken before the move; the application owns the backend, so this pointer is valid only while
    // app_ lives.
    headless_ = backend.get();
    app_ = std::make_unique<platform::Application>(std::move(backend));
}

// Forms go before the application, and the folder goes last. The error_code overload keeps a
// failed removal from throwing out of the destructor.
HeadlessGame::~HeadlessGame() {
    if (started_) DestroyForms();
    UnregisterGameHooks();
    app_.reset();
    platform::SetSoundBackend(nullptr);
    platform::SetShellBackend(nullptr);
    platform::SetAppFolder(previousFolder_);
    platform::ForgetFolderListings();
    std::error_code ignored;
    if (ownsFolder_) std::filesystem::remove_all(folder_, ignored);
}

bool HeadlessGame::Start() {
    BuildGameWorld();
    // Returning here leaves started_ false, so the destructor does not destroy forms that were
    // never created.
    if (!LoadStartupPictures()) return false;
    CreateGameScreens();
    started_ = true;
    return true;
}

void HeadlessGame::RunGame() {
    if (platform::TForm* main = app_->MainForm(); main && !main->Visible()) {
        // The menu's first activation runs the display check, which its timer closes after about a second.
        Steps().PushFront({.kind = platform::ScriptStep::Kind::Wait, .ms = DisplayCheckMs});
        main->Show();
    }
    headless_->RunScript();
}
