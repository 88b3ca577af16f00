// Windows-1251, the code page of every text Tarkon shows, reads or writes.
// Inside the core a text is a std::string of 1251 bytes, one byte a character.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarkon {

// Unicode code point of a Windows-1251 byte; 0 for the unassigned byte 0x98.
char32_t Cp1251ToCodePoint(unsigned char byte);

// Windows-1251 byte of a code point, or nothing when the code page has no such character.
std::optional<unsigned char> CodePointToCp1251(char32_t cp);

// Converts 1251 bytes to UTF-8 (the unassigned 0x98 becomes U+FFFD).
std::string Cp1251ToUtf8(std::string_view text);

// Decodes the UTF-8 sequence at text[i] and moves i past it; nothing (i
// unchanged) when the bytes there are not a well-formed sequence: a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate or a
// code point beyond U+10FFFF.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& i);

// True when every byte of `text` belongs to a well-formed UTF-8 sequence.
bool IsValidUtf8(std::string_view text);

// Converts UTF-8 to 1251; nothing when the text is not valid UTF-8 or holds a
// character the code page lacks.
std::optional<std::string> Utf8ToCp1251(std::string_view text);

// Converts UTF-8 to 1251, writing "?" for every character it cannot hold.
std::string Utf8ToCp1251Lossy(std::string_view text);

// Upper case by the rules of code page 1251 (Latin and Cyrillic letters).
std::string ToUpperCp1251(std::string_view text);

}  // namespace tarkon
