// The game's texts are Windows-1252 bytes, as its fonts draw them; the system's keyboard, file names
// and desktop speak UTF-8. These convert between the two.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The code point of one Windows-1252 byte; the five undefined bytes keep their C1 code points.
char32_t Win1252CodePoint(uint8_t byte);
// Windows-1252 bytes as UTF-8.
std::string Win1252ToUtf8(std::string_view text1252);
// UTF-8 typed text as Windows-1252 bytes; characters without a Windows-1252 form and control characters
// are left out.
std::string Utf8ToWin1252(std::string_view utf8);
// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF).
bool IsUtf8(std::string_view bytes);
// A file name in lower case, as the system stores it: the capitals Windows-1252 has (A to Z, À to Þ
// but ×, Š, Œ, Ž, Ÿ) become small letters, in UTF-8, or in Windows-1252 bytes for a name that is not
// UTF-8; every other byte stays.
std::string LowerCaseName(std::string_view name);
// A name or path as the system stores it, as text the game can show: UTF-8 is decoded; bytes that are
// not UTF-8 (a name written by an earlier build in Windows-1252) are that text already.
std::string SystemNameText(std::string_view name);

}  // namespace platform
