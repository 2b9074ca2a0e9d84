// Writes the files of the data folder. A file whose bytes are already on disk is left alone, so
// a rebuild touches nothing; files that the game itself writes are created only when missing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path root);

    // Writes the file at the relative path (forward slashes) unless it already holds these bytes.
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes);
    void Write(const std::string& relative, const std::string& text);
    // Writes the file only when it does not exist yet: the game keeps its own copy from then on.
    void WriteIfMissing(const std::string& relative, const std::vector<uint8_t>& bytes);
    void MakeFolder(const std::string& relative);

    const std::filesystem::path& Root() const { return root_; }
    int Written() const { return written_; }
    int Unchanged() const { return unchanged_; }

private:
    std::filesystem::path root_;
    int written_ = 0;
    int unchanged_ = 0;
};

}  // namespace assetgen
