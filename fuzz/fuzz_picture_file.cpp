// Feeds arbitrary files to the bounded reading of picture files. The first byte sets how far the file
// reaches past the bytes that follow it (nothing, or a sparse stretch of zeros from 1 byte to 1 TB);
// the rest is the file's start. A file is read whole exactly when it lies within the bound its header
// sets, a refusal names the file, and a picture no longer than its head is never refused for its length.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "picture_checks.h"

namespace {

std::string& PicturePath() {
    static std::string path;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string folder = (std::filesystem::temp_directory_path() / "kvrn-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    PicturePath() = folder + "/PICTURE.BMP";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint64_t reach = data[0] < 128 ? 0 : uint64_t(1) << (data[0] % 41);
    const std::span<const uint8_t> start(data + 1, size - 1);
    const std::string& path = PicturePath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(start.data()), std::streamsize(start.size()));
    }
    const uint64_t fileSize = start.size() + reach;
    if (truncate(path.c_str(), off_t(fileSize)) != 0) std::abort();

    try {
        const std::vector<uint8_t> bytes = platform::ReadPictureFile(path);
        if (bytes.size() != fileSize || !std::equal(start.begin(), start.end(), bytes.begin())) std::abort();
        for (size_t i = start.size(); i < bytes.size(); ++i)
            if (bytes[i] != 0) std::abort();
        const std::span<const uint8_t> head(bytes.data(), std::min(bytes.size(), platform::PictureHeadBytes));
        if (fileSize > platform::PictureFileBound(head, path).bytes) std::abort();
        CheckPictureDecodes(
            bytes, {1}, [](std::span<const uint8_t> b, int) { return platform::DecodePicture(b, FuzzPictureName); });
    } catch (const platform::FileError& e) {
        if (std::string(e.what()).find(path) == std::string::npos) std::abort();
        const bool tooLong = std::string(e.what()).find(" bytes long, more than the ") != std::string::npos;
        // A file no longer than its head is refused only by what its header says, never by its length,
        // and a longer one only when its length passes the bound its head sets.
        if (tooLong && fileSize <= platform::PictureHeadBytes) std::abort();
        if (tooLong) {
            std::vector<uint8_t> head(start.begin(),
                                      start.begin() + std::min(start.size(), platform::PictureHeadBytes));
            head.resize(size_t(std::min<uint64_t>(fileSize, platform::PictureHeadBytes)), 0);
            if (fileSize <= platform::PictureFileBound(head, path).bytes) std::abort();
        }
    }
    return 0;
}
