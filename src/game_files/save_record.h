// The one record layout of a saved game: nineteen 32-bit numbers, two texts of 18 characters and
// two bytes, 116 bytes little-endian. What each field means depends on the record's place in the
// file (save_game.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/short_string.h"

inline constexpr std::size_t SaveRecordSize = 116;
inline constexpr std::size_t SaveRecordNumbers = 19;
inline constexpr std::size_t SaveTextCapacity = 18;

struct TSaveRecord {
    std::array<int32_t, SaveRecordNumbers + 1> I{};  // I[1]..I[19]; I[0] is not stored
    ShortString<SaveTextCapacity> S1;
    ShortString<SaveTextCapacity> S2;
    uint8_t B1 = 1;
    uint8_t B2 = 1;
};

// Every number 0, both texts empty, both bytes 1: the state each record starts from.
void ClearSaveRecord(TSaveRecord& record);

class ByteWriter;

// Appends the record's 116 bytes.
void EncodeSaveRecord(const TSaveRecord& record, ByteWriter& out);
void EncodeSaveRecord(const TSaveRecord& record, std::span<uint8_t, SaveRecordSize> out);

// False when a text's length byte exceeds 18; the record is then left cleared.
bool DecodeSaveRecord(std::span<const uint8_t, SaveRecordSize> in, TSaveRecord& record);
