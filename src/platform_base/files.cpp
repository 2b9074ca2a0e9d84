#include "platform_base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform_base/paths.h"

namespace platform {

namespace {

std::string Reason() { return std::strerror(errno); }

}  // namespace

FileError::FileError(const std::string& path, const std::string& reason)
    : std::runtime_error("file \"" + path + "\": " + reason), path_(path) {}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    const int fd = open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError(path, Reason());
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = Reason();
            close(fd);
            throw FileError(path, why);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    close(fd);
    return bytes;
}

std::string ReadTextFile(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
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
    const std::string temporary = target + ".tmp" + std::to_string(getpid());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw FileError(path, Reason());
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
}

void WriteFileAtomic(const std::string& path, std::string_view text) {
    WriteFileAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace platform
