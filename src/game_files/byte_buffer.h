// Little-endian reading and writing of the game's file records, one field at a time. The reader
// never reads past its buffer: a read beyond the end gives 0 and marks the reader as failed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class ByteWriter {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void U16(uint16_t value) {
        U8(uint8_t(value));
        U8(uint8_t(value >> 8));
    }
    void I32(int32_t value) {
        const auto bits = uint32_t(value);
        for (int shift = 0; shift < 32; shift += 8) U8(uint8_t(bits >> shift));
    }
    void Zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }

    // A length byte and `capacity` character bytes; the text is cut to the capacity and the
    // bytes after it are zero.
    void Text(std::string_view text, std::size_t capacity) {
        const std::size_t length = std::min(text.size(), capacity);
        U8(uint8_t(length));
        bytes_.insert(bytes_.end(), text.begin(), text.begin() + std::ptrdiff_t(length));
        Zeros(capacity - length);
    }

    void Reserve(std::size_t count) { bytes_.reserve(count); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

// A length-prefixed text as it stands in a file: the length byte as stored (it may exceed the
// field) and the field's character bytes.
struct StoredText {
    uint8_t length = 0;
    std::string_view chars;

    // The text with its length limited to the field, for readers that are lenient.
    std::string_view Clamped() const { return chars.substr(0, std::min<std::size_t>(length, chars.size())); }
    bool Fits() const { return length <= chars.size(); }
};

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool Failed() const { return failed_; }

    uint8_t U8() {
        if (!Take(1)) return 0;
        return bytes_[position_ - 1];
    }
    uint16_t U16() {
        if (!Take(2)) return 0;
        return uint16_t(bytes_[position_ - 2] | bytes_[position_ - 1] << 8);
    }
    int32_t I32() {
        if (!Take(4)) return 0;
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= uint32_t(bytes_[position_ - 4 + i]) << (8 * i);
        return int32_t(bits);
    }
    void Skip(std::size_t count) { Take(count); }

    StoredText Text(std::size_t capacity) {
        StoredText text;
        text.length = U8();
        if (!Take(capacity)) return StoredText{};
        text.chars = std::string_view(reinterpret_cast<const char*>(bytes_.data() + position_ - capacity), capacity);
        return text;
    }

private:
    bool Take(std::size_t count) {
        if (failed_ || count > Remaining()) {
            failed_ = true;
            return false;
        }
        position_ += count;
        return true;
    }

    std::span<const uint8_t> bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};
