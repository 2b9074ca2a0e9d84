/*
 * Reads and writes whole files through POSIX calls and reports failures in the returned result. A
 * write goes to a temporary file first and takes over the real name only once complete, so a
 * failure on the way leaves the old file in place. GameFilePath turns the game's backslash paths
 * into paths below the current directory.
 */
#include "shell/game_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

FileBytes ReadWholeFile(const std::string& path) {
    FileBytes result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a file that does not exist counts as missing; other failures, such as denied
        // access, carry just the reason.
        result.missing = errno == ENOENT;
        result.why = std::strerror(errno);
        return result;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // The reason is taken before close, which may change errno. Bytes read so far are
            // dropped, so a caller does not get half a file.
            result.why = std::strerror(errno);
            ::close(fd);
            return result;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    result.bytes = std::move(bytes);
    return result;
}

namespace {

FileResult WriteFailed(std::string_view what, const std::string& path, int error) {
    return FileResult::Failed("The " + std::string(what) + " \"" + path + "\" could not be written (" +
                              std::strerror(error) + "); the old file is kept.");
}

}  // namespace

FileResult WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string_view what) {
    // The temporary file sits beside the target because rename cannot cross file systems; the
    // process id keeps two running processes from sharing one name.
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return WriteFailed(what, path, errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) continue;
        // A write that takes no bytes is treated as an I/O error, otherwise the loop could spin
        // forever.
        if (put <= 0) {
            const int error = put < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(temporary.c_str());
            return WriteFailed(what, path, error);
        }
        written += std::size_t(put);
    }
    // The data is flushed before the rename, so the real name does not come to point at contents
    // not yet written out.
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return WriteFailed(what, path, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return WriteFailed(what, path, error);
    }
    return FileResult::Ok();
}

std::string GameFilePath(std::string_view appRelative) {
    std::string path(appRelative);
    for (char& c : path)
        if (c == '\\') c = '/';
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    // The leading slashes had to go, since joining an absolute path would discard the current
    // directory: "\QLR\SCR\COMram.jpg" becomes "QLR/SCR/COMram.jpg" below it.
    return (std::filesystem::current_path() / path).string();
}
