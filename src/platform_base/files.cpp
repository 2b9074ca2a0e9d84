#include "platform_base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>

#include "platform_base/paths.h"

namespace platform {

namespace {

std::string Reason() { return std::strerror(errno); }

// What stands where a regular file should be.
std::string NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

std::atomic<uint64_t> openedForReading{0};

// Opens a regular file for reading. Non-blocking, so that a pipe in its place cannot hold the game
// up; the descriptor is switched back to blocking reads once it is known to be a file.
int OpenRegularFile(const std::string& path, struct stat& st) {
    const int fd = open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const bool missing = errno == ENOENT;
        throw FileError(path, Reason(), missing ? FileError::Kind::Missing : FileError::Kind::Failed);
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const std::string why = S_ISREG(st.st_mode) ? Reason() : NotAFile(st.st_mode);
        close(fd);
        throw FileError(path, why);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    ++openedForReading;
    return fd;
}

// Appends up to `limit` bytes to `bytes`; fewer only at the end of the file. Closes the file when
// it fails.
void AppendUpTo(const std::string& path, int fd, std::size_t limit, std::vector<uint8_t>& bytes) {
    uint8_t buffer[65536];
    for (std::size_t got = 0; got < limit;) {
        const ssize_t n = read(fd, buffer, std::min(sizeof buffer, limit - got));
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = Reason();
            close(fd);
            throw FileError(path, why);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
        got += std::size_t(n);
    }
}

// Reads up to `limit` bytes; fewer only at the end of the file. Closes the file.
std::vector<uint8_t> ReadUpTo(const std::string& path, int fd, std::size_t limit) {
    std::vector<uint8_t> bytes;
    AppendUpTo(path, fd, limit, bytes);
    close(fd);
    return bytes;
}

// The refusal of a file longer than its bound.
FileError TooLong(const std::string& path, uint64_t size, const FileBound& bound) {
    return FileError(path, "it is " + std::to_string(size) + " bytes long, more than the " +
                               std::to_string(bound.bytes) + " bytes " + bound.holder + " can hold");
}

// Reads the rest of an open file after `bytes`, refusing it when its size, as the system gives it or
// as it is read, passes the bound. Closes the file.
void ReadRestWithinBound(const std::string& path, int fd, uint64_t size, const FileBound& bound,
                         std::vector<uint8_t>& bytes) {
    if (size > bound.bytes || bytes.size() > bound.bytes) {
        close(fd);
        throw TooLong(path, std::max<uint64_t>(size, bytes.size()), bound);
    }
    bytes.reserve(std::size_t(std::max<uint64_t>(size, bytes.size())));
    // One byte past the bound tells a file that grew while it was read.
    const uint64_t rest = bound.bytes - bytes.size() + 1;
    AppendUpTo(path, fd, std::size_t(std::min<uint64_t>(rest, SIZE_MAX)), bytes);
    close(fd);
    if (bytes.size() > bound.bytes) throw TooLong(path, bytes.size(), bound);
}

// The process id of a temporary file of `target`'s name, or 0 when the name is not one. A write names
// its temporary file `target` + ".tmp" + its process id, and + "." + a count when that name was taken.
pid_t TemporaryOwner(std::string_view name, std::string_view target) {
    if (name.size() <= target.size() + 4 || name.substr(0, target.size()) != target) return 0;
    if (name.substr(target.size(), 4) != ".tmp") return 0;
    const std::string_view tail = name.substr(target.size() + 4);
    const size_t dot = tail.find('.');
    // A number as the write spells it: decimal digits, no leading zero.
    auto number = [](std::string_view digits) -> int64_t {
        if (digits.empty() || digits.size() > 9 || digits[0] == '0') return -1;
        int64_t value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') return -1;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const int64_t pid = number(tail.substr(0, dot));
    if (pid <= 0) return 0;
    if (dot != std::string_view::npos && number(tail.substr(dot + 1)) <= 0) return 0;
    return pid_t(pid);
}

// The process id of a temporary file of a target that `isTarget` accepts, or 0 when the name is not one.
pid_t TemporaryOwnerOf(std::string_view name, const std::function<bool(std::string_view)>& isTarget) {
    const size_t tmp = name.rfind(".tmp");
    if (tmp == std::string_view::npos || tmp == 0) return 0;
    const std::string_view target = name.substr(0, tmp);
    return isTarget(target) ? TemporaryOwner(name, target) : 0;
}

// Whether the process that wrote a temporary file has ended; a running one, ours included, may
// still be writing it, and one we may not ask about is not ours to judge.
bool WriterEnded(pid_t owner) {
    if (owner <= 0 || owner == getpid()) return false;
    return kill(owner, 0) != 0 && errno == ESRCH;
}

// Removes the regular files of a folder whose writer, as `owner` reads it from the name, has ended.
template <typename OwnerOf>
void RemoveEndedWritersFiles(const std::string& folder, OwnerOf owner) {
    DIR* d = opendir(folder.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        if (!WriterEnded(owner(e->d_name))) continue;
        struct stat st {};
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}

// Removes the temporary files beside `target` that processes which have ended left behind.
void RemoveLeftovers(const std::string& target) {
    const size_t cut = target.find_last_of('/');
    const std::string folder = cut == std::string::npos ? "." : target.substr(0, cut == 0 ? 1 : cut);
    const std::string name = cut == std::string::npos ? target : target.substr(cut + 1);
    RemoveEndedWritersFiles(folder, [&name](std::string_view entry) { return TemporaryOwner(entry, name); });
}

// Creates the temporary file of a write to `target`, a name that did not exist before: never a link
// followed, never a file already there reused. The name is `target` + ".tmp" + the process id, with a
// count added while that is taken.
int CreateTemporaryFile(const std::string& path, const std::string& target, std::string& temporary) {
    const std::string base = target + ".tmp" + std::to_string(getpid());
    for (int attempt = 0; attempt < 1000; ++attempt) {
        temporary = attempt == 0 ? base : base + "." + std::to_string(attempt);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) throw FileError(path, Reason());
    }
    throw FileError(path, "no free name for its temporary file beside it");
}

// Makes the rename inside the folder durable.
bool SyncFolderOf(const std::string& target) {
    const size_t cut = target.find_last_of('/');
    const std::string folder = cut == std::string::npos ? "." : target.substr(0, cut == 0 ? 1 : cut);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0 || errno == EINVAL;  // a file system without folder sync
    close(fd);
    return synced;
}

}  // namespace

FileError::FileError(const std::string& path, const std::string& reason, Kind kind)
    : std::runtime_error("file \"" + ShownPath(path) + "\": " + reason), path_(path), kind_(kind) {}

FileHead ReadFileHead(const std::string& path, std::size_t limit) {
    struct stat st {};
    const int fd = OpenRegularFile(path, st);
    FileHead head;
    head.size = uint64_t(st.st_size);
    head.bytes = ReadUpTo(path, fd, limit + 1);
    head.size = std::max<uint64_t>(head.size, head.bytes.size());
    return head;
}

std::vector<uint8_t> ReadBoundedFile(const std::string& path, const FileBound& bound) {
    struct stat st {};
    const int fd = OpenRegularFile(path, st);
    std::vector<uint8_t> bytes;
    ReadRestWithinBound(path, fd, uint64_t(st.st_size), bound, bytes);
    return bytes;
}

std::vector<uint8_t> ReadBoundedFile(const std::string& path, std::size_t headSize,
                                     const std::function<FileBound(std::span<const uint8_t> head)>& bound) {
    struct stat st {};
    const int fd = OpenRegularFile(path, st);
    std::vector<uint8_t> bytes;
    // A file no longer than the head is read whole into one buffer of its size.
    bytes.reserve(std::size_t(std::min<uint64_t>(uint64_t(std::max<off_t>(st.st_size, 0)), headSize)));
    AppendUpTo(path, fd, headSize, bytes);
    FileBound limit;
    try {
        limit = bound(bytes);
    } catch (...) {
        close(fd);
        throw;
    }
    // A longer one within its bound is read again from its start into one buffer of its size, taken once
    // the head's is let go: a picture file is read in one buffer, never in its head and a copy at once.
    if (bytes.size() == headSize && uint64_t(st.st_size) > headSize && uint64_t(st.st_size) <= limit.bytes) {
        bytes = std::vector<uint8_t>();
        if (lseek(fd, 0, SEEK_SET) != 0) {
            const std::string why = Reason();
            close(fd);
            throw FileError(path, why);
        }
    }
    ReadRestWithinBound(path, fd, uint64_t(st.st_size), limit, bytes);
    return bytes;
}

uint64_t FilesOpenedForReading() { return openedForReading; }

bool IsTemporaryFileName(std::string_view name) {
    return TemporaryOwnerOf(name, [](std::string_view) { return true; }) > 0;
}

void RemoveTemporaryLeftovers(const std::string& folder, const std::function<bool(std::string_view)>& isTarget) {
    RemoveEndedWritersFiles(ResolvePath(folder),
                            [&isTarget](std::string_view name) { return TemporaryOwnerOf(name, isTarget); });
    ForgetFolderListings();
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    // Iterative wildcard match with backtracking to the last "*".
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> ListFolder(const std::string& folder, std::string_view pattern) {
    const std::string resolved = ResolvePath(folder);
    std::vector<std::string> names;
    DIR* d = opendir(resolved.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        struct stat st {};
        if (stat((resolved + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (MatchesPattern(name, pattern)) names.push_back(name);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<ListedFile> ListFolderNewestFirst(const std::string& folder, std::string_view pattern) {
    const std::string resolved = ResolvePath(folder);
    std::vector<ListedFile> files;
    for (std::string& name : ListFolder(folder, pattern)) {
        struct stat st {};
        if (stat((resolved + "/" + name).c_str(), &st) != 0) continue;
        files.push_back({std::move(name), int64_t(st.st_mtime)});
    }
    std::stable_sort(files.begin(), files.end(),
                     [](const ListedFile& a, const ListedFile& b) { return a.modified > b.modified; });
    return files;
}

void CreateFolders(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    for (size_t cut = 1; cut <= resolved.size(); ++cut) {
        if (cut != resolved.size() && resolved[cut] != '/') continue;
        const std::string prefix = resolved.substr(0, cut);
        if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) throw FileError(path, Reason());
        struct stat st {};
        if (stat(prefix.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw FileError(path, "not a folder: " + prefix);
    }
    ForgetFolderListings();
}

void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string target = ResolvePath(path);
    RemoveLeftovers(target);
    std::string temporary;
    const int fd = CreateTemporaryFile(path, target, temporary);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string why = Reason();
            close(fd);
            unlink(temporary.c_str());
            throw FileError(path, why);
        }
        done += size_t(n);
    }
    const bool synced = fsync(fd) == 0;
    std::string why = synced ? "" : Reason();
    if (close(fd) != 0 && synced) why = Reason();
    if (!why.empty()) {
        unlink(temporary.c_str());
        throw FileError(path, why);
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string why = Reason();
        unlink(temporary.c_str());
        throw FileError(path, why);
    }
    ForgetFolderListings();
    if (!SyncFolderOf(target))
        throw FileError(path, "written, but its folder could not be synced (" + Reason() + ")",
                        FileError::Kind::Replaced);
}

void WriteFileAtomic(const std::string& path, std::string_view text) {
    WriteFileAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace platform
