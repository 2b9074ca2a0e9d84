/*
 * Pins down the byte layout of a saved record and how it is read back. Encode turns a record into
 * a byte array, and the tests compare single bytes, whole numbers through Int32At, or the record
 * that DecodeSaveRecord rebuilds. Numbers fill bytes 0 to 75, the two texts start with a length
 * byte at 76 and 95, and the two byte fields stand at 114 and 115.
 */
#include "game_files/save_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using RecordBytes = std::array<uint8_t, SaveRecordSize>;

RecordBytes Encode(const TSaveRecord& record) {
    RecordBytes bytes;
    // A byte the encoder leaves unwritten stays 0xEE, a value none of the byte checks below
    // expects.
    bytes.fill(0xEE);
    EncodeSaveRecord(record, bytes);
    return bytes;
}

int32_t Int32At(const RecordBytes& bytes, std::size_t offset) {
    return int32_t(uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 | uint32_t(bytes[offset + 2]) << 16 |
                   uint32_t(bytes[offset + 3]) << 24);
}

TEST(SaveRecord, ClearedRecordIsZeroWithBothBytesOne) {
    TSaveRecord record;
    record.I[7] = 99;
    record.S1 = "x";
    record.B1 = 0;
    ClearSaveRecord(record);
    const RecordBytes bytes = Encode(record);
    for (std::size_t i = 0; i < 114; ++i) EXPECT_EQ(bytes[i], 0) << "offset " << i;
    EXPECT_EQ(bytes[114], 1);
    EXPECT_EQ(bytes[115], 1);
}

TEST(SaveRecord, FieldsStandAtTheirOffsetsLittleEndian) {
    TSaveRecord record;
    // Number k has four equal bytes k, so a wrong offset shows up but a wrong byte order would
    // not. Number 19 covers the order: its low byte 0x78 must come first, at 72.
    for (std::size_t k = 1; k <= SaveRecordNumbers; ++k) record.I[k] = int32_t(k * 0x01010101);
    record.I[2] = -1;
    record.I[19] = 0x12345678;
    record.S1 = "Ab";
    record.S2 = "abcdefghijklmnopqr";
    record.B1 = 7;
    record.B2 = 200;
    const RecordBytes bytes = Encode(record);

    EXPECT_EQ(Int32At(bytes, 0), 0x01010101);
    EXPECT_EQ(Int32At(bytes, 4), -1);
    EXPECT_EQ(Int32At(bytes, 4 + 4 * (5 - 2)), 5 * 0x01010101);
    for (std::size_t k = 3; k <= 18; ++k) EXPECT_EQ(Int32At(bytes, 4 * (k - 1)), int32_t(k * 0x01010101)) << "I" << k;
    EXPECT_EQ(bytes[72], 0x78);
    EXPECT_EQ(bytes[75], 0x12);
    EXPECT_EQ(bytes[76], 2);
    EXPECT_EQ(bytes[77], 'A');
    EXPECT_EQ(bytes[78], 'b');
    for (std::size_t i = 79; i <= 94; ++i) EXPECT_EQ(bytes[i], 0) << "offset " << i;
    EXPECT_EQ(bytes[95], 18);
    EXPECT_EQ(bytes[96], 'a');
    EXPECT_EQ(bytes[113], 'r');
    EXPECT_EQ(bytes[114], 7);
    EXPECT_EQ(bytes[115], 200);
}

TEST(SaveRecord, DecodeGivesBackWhatWasEncoded) {
    TSaveRecord record;
    record.I[1] = INT32_MIN;
    record.I[13] = -1;
    record.I[19] = INT32_MAX;
    record.S1 = "Operation Sandman";
    record.B1 = 0;
    record.B2 = 255;
    const RecordBytes bytes = Encode(record);
    TSaveRecord back;
    ASSERT_TRUE(DecodeSaveRecord(bytes, back));
    EXPECT_EQ(back.I, record.I);
    EXPECT_EQ(back.S1, record.S1);
    EXPECT_TRUE(back.S2.empty());
    EXPECT_EQ(back.B1, 0);
    EXPECT_EQ(back.B2, 255);
}

TEST(SaveRecord, DecodeRefusesALengthBytePastTheField) {
    for (const std::size_t lengthAt : {std::size_t(76), std::size_t(95)}) {
        TSaveRecord record;
        record.I[3] = 5;
        RecordBytes bytes = Encode(record);
        // A text field has room for 18 characters. A length of 19 at byte 76 would take in byte
        // 95, the length of the second text.
        bytes[lengthAt] = 19;
        TSaveRecord back;
        back.I[3] = 77;
        EXPECT_FALSE(DecodeSaveRecord(bytes, back)) << "length at " << lengthAt;
        EXPECT_EQ(back.I[3], 0) << "a refused record is left cleared";
        bytes[lengthAt] = 18;
        EXPECT_TRUE(DecodeSaveRecord(bytes, back)) << "18 fills the field exactly";
    }
}

}  // namespace
