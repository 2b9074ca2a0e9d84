/*
 * Reads and writes whole files through the platform layer and turns its FileError into a reason or
 * a refusal that callers can show to the player.
 */
#include "game_files/file_access.h"

#include "platform_base/files.h"
#include "platform_base/paths.h"

FileBytes ReadGameFile(const std::string& path, std::size_t expected) {
    FileBytes result;
    try {
        platform::FileHead head = platform::ReadFileHead(path, expected);
        result.size = head.size;
        // The size is already set here, so a caller can tell a file that is too long (size above
        // 0, no bytes) from a failed read, which leaves it 0.
        if (head.size > expected) {
            result.why = "it is " + std::to_string(head.size) + " bytes long, more than the " +
                         std::to_string(expected) + " bytes it can hold";
            return result;
        }
        result.bytes = std::move(head.bytes);
    } catch (const platform::FileError& error) {
        result.missing = error.What() == platform::FileError::Kind::Missing;
        result.why = result.missing ? "there is no such file" : error.what();
    }
    return result;
}

ActionResult WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string_view what) {
    // Asked before the write, since a successful one always leaves a file there.
    const bool hadOldFile = platform::FileExists(path);
    try {
        platform::WriteFileAtomic(path, bytes);
    } catch (const platform::FileError& error) {
        std::string text = "The " + std::string(what) + " could not be written (" + error.what() + ")";
        // Replaced means the new content is in place, so the text must not claim that the old file
        // is kept.
        if (error.What() == platform::FileError::Kind::Replaced)
            text = "The " + std::string(what) + " was written, but may not survive a power cut (" + error.what() + ")";
        else if (hadOldFile)
            text += "; the old file is kept";
        return ActionResult::Refused(text + ".");
    }
    return ActionResult::Done();
}

std::string GameFilePath(std::string_view appRelative) {
    return platform::ResolvePath(platform::AppFolder() + std::string(appRelative));
}
