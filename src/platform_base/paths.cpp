/*
 * Turns a path written with either slash and in any letter case into the spelling found on disk,
 * walking it component by component against sorted folder listings held in a cache. One mutex
 * guards that cache and the application folder; a counter, raised whenever the cache is dropped,
 * lets callers notice that files may have changed. The existence checks and the displayed path go
 * through the same resolver.
 */
#include "platform_base/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "platform_base/text_encoding.h"

namespace platform {

namespace {
// Atomic, so FolderListingsGeneration can read it without taking PathMutex.
std::atomic<uint64_t> listingsGeneration{0};
}  // namespace

namespace {

std::mutex& PathMutex() {
    static std::mutex m;
    return m;
}

std::string& AppFolderStorage() {
    static std::string folder;
    return folder;
}

// Keyed by the folder as resolved so far, "." for the start of a relative path and "" for the
// root. Callers hold PathMutex.
std::map<std::string, std::vector<std::string>>& Listings() {
    static std::map<std::string, std::vector<std::string>> listings;
    return listings;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The sort serves MatchComponent, whose binary search needs it and whose first match ignoring case
// depends on it. A folder that cannot be opened gives an empty list.
std::vector<std::string> ReadListing(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.empty() ? "/" : dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The on-disk spelling of one component in a folder, or empty when none matches. A miss in a cached
// listing reads the folder again, since files may have appeared since.
std::string MatchComponent(const std::string& dir, const std::string& component) {
    auto& listings = Listings();
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto it = listings.find(dir);
        // The second attempt replaces the cached listing even when the first has just read it.
        if (it == listings.end() || attempt == 1) it = listings.insert_or_assign(dir, ReadListing(dir)).first;
        const std::vector<std::string>& names = it->second;
        if (std::binary_search(names.begin(), names.end(), component)) return component;
        for (const std::string& name : names)
            if (SameIgnoringCase(name, component)) return name;
    }
    return {};
}

// Stops at one character, so that the root "/" stays a path.
std::string TrimTrailingSeparator(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

}  // namespace

const std::string& AppFolder() {
    std::lock_guard lock(PathMutex());
    std::string& folder = AppFolderStorage();
    // Empty means not determined yet; once filled, the folder no longer follows a change of the
    // current directory.
    if (folder.empty()) {
        std::vector<char> buffer(4096);
        folder = getcwd(buffer.data(), buffer.size()) ? TrimTrailingSeparator(buffer.data()) : ".";
    }
    return folder;
}

void SetAppFolder(const std::string& folder) {
    std::lock_guard lock(PathMutex());
    AppFolderStorage() = TrimTrailingSeparator(folder);
    // Cleared here directly: ForgetFolderListings would lock the same non-recursive mutex again.
    Listings().clear();
    // What was kept of the files of the folder before is checked again, as after a write.
    ++listingsGeneration;
}

std::string ResolvePath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : path) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');

    std::lock_guard lock(PathMutex());
    std::string resolved = absolute ? "" : ".";
    bool onDisk = true;
    for (const std::string& p : parts) {
        std::string spelling = p;
        // ReadListing leaves out "." and "..", so looking them up would wrongly count as a miss
        // and end the matching for the rest of the path.
        if (onDisk && p != "." && p != "..") {
            spelling = MatchComponent(resolved, p);
            if (spelling.empty()) {
                // Nothing can exist below a missing component, so later ones are not looked up.
                // With only "SAVE" on disk, "save\New\a.sav" becomes "SAVE/New/a.sav".
                onDisk = false;
                spelling = p;
            }
        }
        resolved += '/';
        resolved += spelling;
    }
    // Relative paths were built from ".", so the leading "./" is cut off; an empty path stays ".".
    if (!absolute) return resolved.size() > 2 ? resolved.substr(2) : std::string(".");
    return resolved.empty() ? std::string(1, '/') : resolved;
}

std::string ShownPath(const std::string& path) { return SystemNameText(ResolvePath(path)); }

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
    struct stat st {};
    return stat(ResolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FileNamePart(const std::string& path) {
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

void ForgetFolderListings() {
    std::lock_guard lock(PathMutex());
    Listings().clear();
    ++listingsGeneration;
}

uint64_t FolderListingsGeneration() { return listingsGeneration; }

}  // namespace platform
