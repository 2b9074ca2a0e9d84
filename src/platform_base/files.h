// Bounded file reading, folder listing and creation, and writes that never leave a half-written file.
// Every path is resolved like a data path; every failure names the file.
//
// Bounded reads (ReadBoundedFile) refuse a file longer than its bound, fixed or set by the file's own first bytes, by
// its size before it is read. Writes go through a temporary file renamed over the target. Failures throw FileError
// naming the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file that cannot be read or written; what() names the file and the reason.
class FileError : public std::runtime_error {
public:
    enum class Kind : uint8_t {
        Failed,    // nothing changed on disk
        Missing,   // a read of a file that does not exist
        Replaced,  // a write renamed the new file over the target, but the folder could not be synced
    };
    FileError(const std::string& path, const std::string& reason, Kind kind = Kind::Failed);
    const std::string& Path() const { return path_; }
    Kind What() const { return kind_; }

private:
    std::string path_;
    Kind kind_;
};

// The most bytes a file may hold, and what it is that may hold that much ("a sound", "a 800 x 600
// picture"), as a refusal tells it.
struct FileBound {
    uint64_t bytes = 0;
    std::string holder;
};
// Reads a regular file whole if it is no longer than the bound. Its size is checked before a byte
// of it is read, so a huge file costs neither time nor memory, and one that grows past the bound
// while it is read is refused too. The refusal, a FileError, names the file, its size and the bound.
std::vector<uint8_t> ReadBoundedFile(const std::string& path, const FileBound& bound);
// The same with a bound that the file's own start sets: `bound` gets the first `headSize` bytes (the
// whole file when it is shorter) and answers the bound, or throws the reason the start is refused.
// The rest of the file is read only once its size is known to lie within that bound.
std::vector<uint8_t> ReadBoundedFile(const std::string& path, std::size_t headSize,
                                     const std::function<FileBound(std::span<const uint8_t> head)>& bound);
// How many regular files have been opened for reading since the program started; tests count the
// reads of an operation with it.
uint64_t FilesOpenedForReading();

// The start of a regular file: at most `limit` + 1 bytes, so that a file longer than `limit` is told
// apart without reading it, and the size the system gives for it. A folder, pipe or device where
// the file should be is an error that says so; a file that does not exist is an error of kind Missing.
struct FileHead {
    std::vector<uint8_t> bytes;
    uint64_t size = 0;
};
FileHead ReadFileHead(const std::string& path, std::size_t limit);

// Whether a name is a temporary file of an atomic write: a target's name + ".tmp" + a process id, and
// + "." + a count where that name was taken when the write began.
bool IsTemporaryFileName(std::string_view name);
// Removes the temporary files of atomic writes in a folder whose writing process has ended, as a
// write killed before its rename leaves them, but only those of targets `isTarget` accepts (the
// names of files the caller writes); a running process's files are kept.
void RemoveTemporaryLeftovers(const std::string& folder, const std::function<bool(std::string_view)>& isTarget);

// The names of the regular files in a folder matching a pattern ("*", "*.sav", "SK*.OBJ"; letter case
// ignored), sorted. A missing folder lists nothing.
std::vector<std::string> ListFolder(const std::string& folder, std::string_view pattern = "*");
struct ListedFile {
    std::string name;
    int64_t modified = 0;  // seconds since 1970, UTC
};
// The same files with their modification times, newest first (a tie in name order).
std::vector<ListedFile> ListFolderNewestFirst(const std::string& folder, std::string_view pattern = "*");
// Whether a file name matches a pattern of "*" and "?" without regard to ASCII letter case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Creates the folder and every missing folder above it.
void CreateFolders(const std::string& path);

// Writes the bytes to a temporary file beside the target, created as a new file (a name already there,
// a link included, is never opened), then renames it over the target and syncs
// the folder, so a failed write leaves the old file as it was and a finished one survives a power
// cut. Temporary files of the same target left by processes that are gone are removed first.
void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes);
void WriteFileAtomic(const std::string& path, std::string_view text);

}  // namespace platform
