/*
 * Turns a save record into its 116 bytes and back, field by field in one fixed order, so the
 * encoder and the decoder must change together.
 */
#include "game_files/save_record.h"

#include <algorithm>

#include "game_files/byte_buffer.h"

void ClearSaveRecord(TSaveRecord& record) { record = TSaveRecord{}; }

void EncodeSaveRecord(const TSaveRecord& record, ByteWriter& out) {
    for (std::size_t k = 1; k <= SaveRecordNumbers; ++k) out.I32(record.I[k]);
    out.Text(record.S1.view(), SaveTextCapacity);
    out.Text(record.S2.view(), SaveTextCapacity);
    out.U8(record.B1);
    out.U8(record.B2);
}

void EncodeSaveRecord(const TSaveRecord& record, std::span<uint8_t, SaveRecordSize> out) {
    ByteWriter writer;
    EncodeSaveRecord(record, writer);
    // 19 numbers of 4 bytes, two texts of 1 + 18 and two single bytes make 116, which exactly
    // fills the span; a longer layout would run past its end.
    std::copy(writer.bytes().begin(), writer.bytes().end(), out.begin());
}

bool DecodeSaveRecord(std::span<const uint8_t, SaveRecordSize> in, TSaveRecord& record) {
    ClearSaveRecord(record);
    ByteReader reader(in);
    TSaveRecord read;
    for (std::size_t k = 1; k <= SaveRecordNumbers; ++k) read.I[k] = reader.I32();
    const StoredText s1 = reader.Text(SaveTextCapacity);
    const StoredText s2 = reader.Text(SaveTextCapacity);
    // Checked before `record` is assigned, so a refused record stays cleared.
    if (!s1.Fits() || !s2.Fits()) return false;
    read.S1 = s1.Clamped();
    read.S2 = s2.Clamped();
    read.B1 = reader.U8();
    read.B2 = reader.U8();
    record = read;
    return true;
}
