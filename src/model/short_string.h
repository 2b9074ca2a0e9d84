// A text of fixed capacity, stored as the game stores it: single-byte Windows-1252 characters
// with a length of at most N. Assignment cuts longer texts to N, so no table ever holds more
// than its field can save.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
class ShortString {
    static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");

public:
    static constexpr std::size_t Capacity = N;

    constexpr ShortString() = default;
    constexpr ShortString(const char* text) { Assign(std::string_view(text)); }
    constexpr ShortString(std::string_view text) { Assign(text); }
    ShortString(const std::string& text) { Assign(std::string_view(text)); }
    template <std::size_t M>
    constexpr ShortString(const ShortString<M>& other) {
        Assign(other.view());
    }

    constexpr void Assign(std::string_view text) {
        length_ = static_cast<uint8_t>(std::min(text.size(), N));
        for (std::size_t i = 0; i < N; ++i) chars_[i] = i < length_ ? text[i] : '\0';
    }

    constexpr std::string_view view() const { return std::string_view(chars_.data(), length_); }
    std::string str() const { return std::string(view()); }
    constexpr std::size_t size() const { return length_; }
    constexpr bool empty() const { return length_ == 0; }
    constexpr const char* data() const { return chars_.data(); }
    constexpr char operator[](std::size_t i) const { return chars_[i]; }

    // Appends as much of the text as still fits.
    ShortString& operator+=(std::string_view text) {
        std::string joined(view());
        joined.append(text);
        Assign(joined);
        return *this;
    }

    friend constexpr bool operator==(const ShortString& a, const ShortString& b) { return a.view() == b.view(); }
    friend constexpr bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
    friend constexpr bool operator==(const ShortString& a, const char* b) { return a.view() == std::string_view(b); }

private:
    uint8_t length_ = 0;
    std::array<char, N> chars_{};
};
