// Feeds arbitrary bytes to the names-file reader: it must never read past the bytes, and what it
// reads must survive a write and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game_files/names_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const StoredNames names = DecodeNameFile(std::span<const uint8_t>(data, size));
    const auto bytes = EncodeNameFile(names);
    if (bytes.size() != NameFileSize) std::abort();
    const StoredNames again = DecodeNameFile(bytes);
    if (!(again.PlayerName == names.PlayerName) || !(again.AgencyName == names.AgencyName)) std::abort();
    return 0;
}
