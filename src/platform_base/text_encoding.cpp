/*
 * Converts between Windows-1252 and UTF-8 and lower-cases names in either encoding. UTF-8 input
 * passes through one strict decoder, which both the conversion and the validity test step along
 * the text with. That test then decides how a name of unknown encoding is read: as UTF-8 when it
 * is wholly well formed, otherwise as Windows-1252 bytes.
 */
#include "platform_base/text_encoding.h"

#include <array>

namespace platform {

namespace {

// The code points of Windows-1252 bytes 0x80 .. 0x9F; the undefined five are their C1 code points.
constexpr std::array<char32_t, 32> HighCodePoints = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool UndefinedIn1252(uint8_t byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// One UTF-8 sequence at the front of s: its code point and length, or length 0 when it is not well formed.
struct Decoded {
    char32_t cp = 0;
    size_t length = 0;
};

// Needs a non-empty s, since the first byte is read unchecked. The lead byte gives the length and
// the top bits, and each following byte adds six more: C3 89 gives (3 << 6) | 9 = 0xC9.
Decoded DecodeOne(std::string_view s) {
    const auto b = uint8_t(s[0]);
    if (b < 0x80) return {b, 1};
    size_t len = 0;
    char32_t cp = 0;
    if ((b & 0xE0) == 0xC0) {
        cp = b & 0x1F, len = 2;
    } else if ((b & 0xF0) == 0xE0) {
        cp = b & 0x0F, len = 3;
    } else if ((b & 0xF8) == 0xF0) {
        cp = b & 0x07, len = 4;
    } else {
        return {};
    }
    if (len > s.size()) return {};
    for (size_t k = 1; k < len; ++k) {
        const auto cont = uint8_t(s[k]);
        if ((cont & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (cont & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length. C0 AF decodes to 0x2F,
    // below 0x80, and is refused as overlong; surrogates and values past 0x10FFFF are refused as
    // well.
    constexpr char32_t Shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < Shortest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, len};
}

}  // namespace

char32_t Win1252CodePoint(uint8_t byte) { return byte >= 0x80 && byte < 0xA0 ? HighCodePoints[byte - 0x80] : byte; }

std::string Win1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const char32_t cp = Win1252CodePoint(uint8_t(ch));
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else {
            // Three bytes are enough, as no entry of the table reaches 0x10000. Byte 0x80 is
            // 0x20AC and becomes E2 82 AC.
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Lossy: control characters, malformed bytes and characters without a Windows-1252 byte are
// dropped without a mark, so the result can be shorter than expected or empty.
std::string Utf8ToWin1252(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const Decoded d = DecodeOne(s.substr(i));
        if (d.length == 0) {
            // Skips a single byte, so decoding picks up again at the next well-formed sequence.
            ++i;
            continue;
        }
        i += d.length;
        const char32_t cp = d.cp;
        if (cp < 0x20 || cp == 0x7F) continue;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += char(cp);
            continue;
        }
        for (size_t k = 0; k < HighCodePoints.size(); ++k) {
            // The table holds C1 code points for the undefined bytes, so without the second test
            // U+0081 would come out as byte 0x81.
            if (HighCodePoints[k] == cp && !UndefinedIn1252(uint8_t(0x80 + k))) out += char(0x80 + k);
        }
    }
    return out;
}

bool IsUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const Decoded d = DecodeOne(s.substr(i));
        if (d.length == 0) return false;
        i += d.length;
    }
    return true;
}

// Keeps the length of the name in both encodings, since each replacement has as many bytes as what
// it replaces. Plain ASCII counts as UTF-8.
std::string LowerCaseName(std::string_view name) {
    std::string out(name);
    const bool utf8 = IsUtf8(name);
    for (size_t i = 0; i < out.size(); ++i) {
        auto b = uint8_t(out[i]);
        if (b >= 'A' && b <= 'Z') {
            out[i] = char(b + 32);
            continue;
        }
        if (!utf8) {
            // Windows-1252: À..Þ but ×, and Š Œ Ž Ÿ.
            if (b >= 0xC0 && b <= 0xDE && b != 0xD7) out[i] = char(b + 32);
            if (b == 0x8A || b == 0x8C || b == 0x8E) out[i] = char(b + 16);
            if (b == 0x9F) out[i] = char(0xFF);
            continue;
        }
        if (i + 1 >= out.size()) continue;
        const auto next = uint8_t(out[i + 1]);
        // The second bytes of À..Þ without ×, whose second byte is 0x97; É, C3 89, becomes C3 A9.
        // The extra step of i passes over the byte just written.
        if (b == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
            out[++i] = char(next + 32);
        } else if (b == 0xC5 && (next == 0xA0 || next == 0x92 || next == 0xBD)) {
            out[++i] = char(next + 1);  // Š Œ Ž
        } else if (b == 0xC5 && next == 0xB8) {
            out[i] = char(0xC3);  // Ÿ to ÿ
            out[++i] = char(0xBF);
        }
    }
    return out;
}

// Text that is not valid UTF-8 is taken to be Windows-1252 already and returned unchanged, control
// characters included.
std::string SystemNameText(std::string_view name) { return IsUtf8(name) ? Utf8ToWin1252(name) : std::string(name); }

}  // namespace platform
