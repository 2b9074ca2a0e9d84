/*
 * Provides the start-up steps that the caller runs one after another: world, shared pictures, then
 * hooks and forms. Only the picture step reports failure, through its return value; the caller
 * must stop on false.
 */
#include "screens/start/startup.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "game_files/save_game.h"
#include "model/settings.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform_base/files.h"
#include "platform_base/text_encoding.h"
#include "screens/forms.h"
#include "screens/game_hooks.h"
#include "ui/map_layout.h"
#include "ui/shared_pictures.h"

std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the current directory stands in for the program's folder.
    if (error) return std::filesystem::current_path().string();
    return program.parent_path().string();
}

void BuildGameWorld() {
    RemoveInterruptedWrites();
    InitRegionLinks();
    BuildWorld();
}

void TurnOffReleaseFlag() { Settings.ReleaseFlag = 0; }

bool LoadStartupPictures() {
    try {
        LoadSharedBitmaps();
        return true;
    } catch (const platform::FileError& e) {
        const std::string text =
            std::string("The game cannot start: a picture it needs is missing or broken, ") + e.what();
        // The message is held in Windows-1252, so it is converted for stderr but handed to the box
        // as it is.
        std::fprintf(stderr, "KVRN: %s\n", platform::Win1252ToUtf8(text).c_str());
        // Without an application object there is no box, and stderr alone carries the report.
        if (platform::Application::Current())
            platform::App().MessageBox(text, "Error", platform::TBoxIcon::Error, platform::TBoxButtons::OK);
        return false;
    }
}

void CreateGameScreens() {
    RegisterGameHooks();
    CreateForms();
}

GameScreens::~GameScreens() { DestroyForms(); }
