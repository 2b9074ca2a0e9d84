#include "game_files/file_access.h"

#include "platform_base/files.h"
#include "platform_base/paths.h"

FileBytes ReadWholeFile(const std::string& path) {
    FileBytes result;
    if (!platform::FileExists(path)) {
        result.missing = true;
        result.why = "there is no such file";
        return result;
    }
    try {
        result.bytes = platform::ReadWholeFile(path);
    } catch (const platform::FileError& error) {
        result.why = error.what();
    }
    return result;
}

ActionResult WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string_view what) {
    try {
        platform::WriteFileAtomic(path, bytes);
    } catch (const platform::FileError& error) {
        return ActionResult::Refused("The " + std::string(what) + " could not be written (" + error.what() +
                                     "); the old file is kept.");
    }
    return ActionResult::Done();
}

std::string GameFilePath(std::string_view appRelative) {
    return platform::ResolvePath(platform::AppFolder() + std::string(appRelative));
}
