// A fresh application folder for tests that read and write the game's files: a temporary folder
// with BIN/BAZ and SAVE, made the application folder for the test's lifetime.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform_base/paths.h"

class GameFolder {
public:
    GameFolder() {
        char pattern[] = "/tmp/kvrn-files-XXXXXX";
        root_ = ::mkdtemp(pattern);
        std::filesystem::create_directories(root_ / "BIN" / "BAZ");
        std::filesystem::create_directories(root_ / "SAVE");
        previous_ = platform::AppFolder();
        platform::SetAppFolder(root_.string());
    }
    ~GameFolder() {
        platform::SetAppFolder(previous_);
        platform::ForgetFolderListings();
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path Path(const std::string& relative) const { return root_ / relative; }

    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(Path(relative), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::vector<uint8_t> Read(const std::string& relative) const {
        std::ifstream in(Path(relative), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Names of the folder's entries, to show that no temporary file is left behind.
    std::vector<std::string> Entries(const std::string& relative) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path(relative)))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path root_;
    std::string previous_;
};

// While it lives, no file of the process may grow past a few bytes: every write fails as it would
// on a full disk, also for root, who may write into read-only folders.
class FullDisk {
public:
    FullDisk() {
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit tight = previous_;
        tight.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    sighandler_t previousHandler_ = nullptr;
};
