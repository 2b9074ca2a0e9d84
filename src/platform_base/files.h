// Whole-file reading, folder listing and creation, and writes that never leave a half-written file.
// Every path is resolved like a data path; every failure names the file.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file that cannot be read or written; what() names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& reason);
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

std::vector<uint8_t> ReadWholeFile(const std::string& path);
std::string ReadTextFile(const std::string& path);

// The names of the regular files in a folder matching a pattern ("*", "*.sav", "SK*.OBJ"; letter case
// ignored), sorted. A missing folder lists nothing.
std::vector<std::string> ListFolder(const std::string& folder, std::string_view pattern = "*");
// Whether a file name matches a pattern of "*" and "?" without regard to ASCII letter case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Creates the folder and every missing folder above it.
void CreateFolders(const std::string& path);

// Writes the bytes to a temporary file beside the target, then renames it over the target, so a failed
// write leaves the old file as it was.
void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes);
void WriteFileAtomic(const std::string& path, std::string_view text);

}  // namespace platform
