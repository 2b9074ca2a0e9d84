/*
 * Puts generated bytes on disk below one root folder and counts the outcome of each write. Both
 * ways of writing resolve the path first, then either leave the file alone and raise the unchanged
 * count, or write it whole and raise the written count. A count rises only once the work is done,
 * and making a folder changes neither.
 */
#include "output.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform_base/files.h"
#include "platform_base/paths.h"

namespace assetgen {

namespace {
// The sizes are compared first, so a file of another length is not read. For a missing file
// file_size sets ec instead of throwing, which counts as different and leads to a write.
bool SameBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != bytes.size() || ec) return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

void WriteAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    platform::CreateFolders(path.parent_path().string());
    platform::WriteFileAtomic(path.string(), bytes);
}

// The file as the game finds it: folders and names matched without regard to case, as the writer does.
std::filesystem::path OnDisk(const std::filesystem::path& path) { return platform::ResolvePath(path.string()); }
}  // namespace

OutputFolder::OutputFolder(std::filesystem::path root) : root_(std::move(root)) {}

void OutputFolder::Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = OnDisk(root_ / relative);
    if (SameBytes(path, bytes)) {
        ++unchanged_;
        return;
    }
    WriteAtomically(path, bytes);
    ++written_;
}

// Goes through the byte version, so line ends reach the disk exactly as they stand in the text.
void OutputFolder::Write(const std::string& relative, const std::string& text) {
    Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

void OutputFolder::WriteIfMissing(const std::string& relative, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = OnDisk(root_ / relative);
    // Only existence counts here: new bytes do not replace an older file, even when they differ.
    if (std::filesystem::exists(path)) {
        ++unchanged_;
        return;
    }
    WriteAtomically(path, bytes);
    ++written_;
}

void OutputFolder::MakeFolder(const std::string& relative) { platform::CreateFolders((root_ / relative).string()); }

}  // namespace assetgen
