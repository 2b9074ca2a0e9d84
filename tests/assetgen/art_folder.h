// A temporary application folder for the generator's tests, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform_base/paths.h"

class ArtFolder {
public:
    ArtFolder() {
        // mkdtemp writes the unique name over the six X's, so the pattern has to be a writable
        // string that ends in them.
        std::string pattern = (std::filesystem::temp_directory_path() / "kvrn-art-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        previous_ = platform::AppFolder();
        platform::SetAppFolder(root_.string());
    }
    ~ArtFolder() {
        platform::SetAppFolder(previous_);
        platform::ForgetFolderListings();
        // With an error_code a failed removal is not thrown; an exception leaving a destructor
        // would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy's destructor would remove the folder while the first object still uses it.
    ArtFolder(const ArtFolder&) = delete;
    ArtFolder& operator=(const ArtFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
    std::string previous_;
};
