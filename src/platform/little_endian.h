// Little-endian fields of a file's bytes in memory, as pictures and sounds store them; the caller has
// checked that the field lies within the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

inline uint32_t Le16(std::span<const uint8_t> b, std::size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }
inline uint32_t Le32(std::span<const uint8_t> b, std::size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }

}  // namespace platform
