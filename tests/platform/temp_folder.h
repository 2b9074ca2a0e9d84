// A fresh folder per test, set as the application folder and removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform_base/files.h"
#include "platform_base/paths.h"

// The text of a file a test wrote or had written, read as the game reads its files (within a bound).
inline std::string FileText(const std::string& path) {
    const std::vector<uint8_t> bytes = platform::ReadBoundedFile(path, {uint64_t(1) << 20, "a test's file"});
    return std::string(bytes.begin(), bytes.end());
}

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvrn-platform-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        platform::SetAppFolder(root_);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        platform::ForgetFolderListings();
    }
    // Creates a file (and its folders) below the root, spelled exactly as given with "/".
    void MakeFile(const std::string& relative, const std::string& content = "x") {
        const std::filesystem::path p = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    const std::string& Root() const { return root_; }

private:
    std::string root_;
};
