// The two directions of a file of 116-byte records (save_record.h). A file's layout is written
// once, as functions that walk its records and each record's fields, given either a RecordWriter
// (the fields go from the tables into the records) or a RecordReader (they come back, checked):
//
//     file.Record("country", c, [&](auto& io) {
//         io.I(1, country.PoliticalState, Between{0, 5}, "a political state of");
//         io.B1(country.Active);
//     });
//
// I(k, field) is the record's k-th number; a check and the words that name the field in a
// refusal may follow. S1, S2, B1 and B2 are its texts and bytes. A reader stops at the first
// refusal: from there on it changes nothing and the walk ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game_files/byte_buffer.h"
#include "game_files/save_record.h"

// Checks of a number as the file holds it, before it is narrowed to its field.
struct Between {
    int32_t low, high;
    bool operator()(int32_t value) const { return value >= low && value <= high; }
};

struct Exactly {
    int32_t expected;
    bool operator()(int32_t value) const { return value == expected; }
};

class FieldWriter {
public:
    explicit FieldWriter(TSaveRecord& record) : record_(record) {}

    template <class T>
    void I(int k, const T& field) {
        record_.I[std::size_t(k)] = int32_t(field);
    }
    template <class T, class Check>
    void I(int k, const T& field, Check, const char*) {
        I(k, field);
    }
    // A count of entries of which the file holds at most `limit`: written capped, so that the
    // file always loads.
    template <class T>
    void Count(int k, const T& field, int32_t limit, const char*) {
        record_.I[std::size_t(k)] = std::min(int32_t(field), limit);
    }
    // A number the file holds and a load does not take back.
    template <class T>
    void Unloaded(int k, const T& field) {
        I(k, field);
    }
    template <class T>
    void S1(const T& field) {
        record_.S1 = field;
    }
    template <class T>
    void S2(const T& field) {
        record_.S2 = field;
    }
    template <class T>
    void B1(const T& field) {
        record_.B1 = uint8_t(field);
    }
    template <class T>
    void B2(const T& field) {
        record_.B2 = uint8_t(field);
    }
    // What a load derives from the fields read so far; nothing to write.
    template <class Step>
    void OnLoad(Step) {}

private:
    TSaveRecord& record_;
};

class RecordWriter {
public:
    explicit RecordWriter(std::size_t records) { bytes_.Reserve(records * SaveRecordSize); }

    // Appends one record, cleared and then filled by `fields`.
    template <class Fields>
    bool Record(const char*, int, Fields fields) {
        ClearSaveRecord(record_);
        FieldWriter writer(record_);
        fields(writer);
        EncodeSaveRecord(record_, bytes_);
        return true;
    }

    std::vector<uint8_t> Take() { return bytes_.Take(); }

private:
    TSaveRecord record_;
    ByteWriter bytes_;
};

class RecordReader;

class FieldReader {
public:
    FieldReader(const TSaveRecord& record, RecordReader& in) : record_(record), in_(in) {}

    template <class T>
    void I(int k, T& field) {
        if (ok_) field = T(record_.I[std::size_t(k)]);
    }
    template <class T, class Check>
    void I(int k, T& field, Check check, const char* what);
    template <class T>
    void Count(int k, T& field, int32_t limit, const char* what) {
        I(k, field, Between{0, limit}, what);
    }
    template <class T>
    void Unloaded(int, const T&) {}
    template <class T>
    void S1(T& field) {
        if (ok_) field = record_.S1;
    }
    template <class T>
    void S2(T& field) {
        if (ok_) field = record_.S2;
    }
    template <class T>
    void B1(T& field) {
        if (ok_) field = T(record_.B1);
    }
    template <class T>
    void B2(T& field) {
        if (ok_) field = T(record_.B2);
    }
    template <class Step>
    void OnLoad(Step step) {
        if (ok_) step();
    }

    bool Ok() const { return ok_; }

private:
    const TSaveRecord& record_;
    RecordReader& in_;
    bool ok_ = true;
};

class RecordReader {
public:
    explicit RecordReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Reads the next record, named for the messages as `block` `number` ("country 12"), into the
    // tables through `fields`. False with the problem noted when one of its texts is longer than
    // its field or one of its numbers fails its check.
    template <class Fields>
    bool Record(const char* block, int number, Fields fields) {
        block_ = block;
        number_ = number;
        const std::size_t index = next_++;
        const auto slice = bytes_.subspan(index * SaveRecordSize).first<SaveRecordSize>();
        TSaveRecord record;
        if (!DecodeSaveRecord(slice, record)) {
            problem = Name() + " holds a text longer than 18 characters";
            return false;
        }
        FieldReader reader(record, *this);
        fields(reader);
        return reader.Ok();
    }

    // Notes a problem of the record read last; returns false so that callers can stop at once.
    bool Refuse(std::string_view what, int64_t value) {
        problem = Name() + " has " + std::string(what) + " " + std::to_string(value);
        return false;
    }

    std::string problem;

private:
    std::string Name() const {
        return std::string(block_) + " " + std::to_string(number_) + " (record " + std::to_string(next_) + ")";
    }

    std::span<const uint8_t> bytes_;
    std::size_t next_ = 0;
    const char* block_ = "";
    int number_ = 0;
};

template <class T, class Check>
void FieldReader::I(int k, T& field, Check check, const char* what) {
    const int32_t value = record_.I[std::size_t(k)];
    if (ok_ && !check(value)) ok_ = in_.Refuse(what, value);
    I(k, field);
}
