/*
 * Converts text between Windows-1251 and UTF-8 and raises Windows-1251 text to capitals. Both
 * directions pass through Unicode code points: bytes below 0x80 stand for themselves, the upper
 * half goes through one table, read by index when decoding and searched by value when encoding.
 * DecodeUtf8 is the single strict UTF-8 reader, and the validity test and both encoders build on
 * it. They differ in what they do on failure: Utf8ToCp1251 gives up on the whole text,
 * Utf8ToCp1251Lossy writes a question mark and goes on.
 */
#include "text/cp1251.h"

#include <array>
#include <cstdint>

namespace tarkon {
namespace {

// Code points of the bytes 0x80..0xFF; 0x98 is unassigned (0).
// clang-format off
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
};
// clang-format on

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // For Ж, U+0416: 0x416 >> 6 is 0x10, giving 0xD0, and the low six bits 0x16 give 0x96.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

// Reads one code point at `i`, which must be less than the text's size. On success `i` moves past
// the sequence; on failure it stays put, so the caller decides how to go on and must advance it
// itself to avoid an endless loop.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  int extra;
  char32_t cp;
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else
    return std::nullopt;
  // i + extra is the index of the last byte needed. A lead 0xE2 at index 0 of a two-byte text
  // needs index 2 and is refused before any read past the end.
  if (i + static_cast<size_t>(extra) >= text.size()) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // Refuses sequences longer than the value needs (0xC0 0xAF would be 0x2F, below the two-byte
  // minimum 0x80), values past the end of Unicode, and the surrogates, which belong to UTF-16
  // alone.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (!DecodeUtf8(text, i)) return false;
  }
  return true;
}

char32_t Cp1251ToCodePoint(unsigned char byte) { return byte < 0x80 ? byte : kHighHalf[byte - 0x80]; }

// Searches the table in order, up to 128 comparisons for a character outside ASCII. Empty when the
// code page has no such character.
std::optional<unsigned char> CodePointToCp1251(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  for (size_t k = 0; k < kHighHalf.size(); ++k) {
    if (kHighHalf[k] != 0 && kHighHalf[k] == cp) return static_cast<unsigned char>(0x80 + k);
  }
  return std::nullopt;
}

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  // Cyrillic letters take two bytes in UTF-8; a text rich in three-byte signs such as № can still
  // outgrow this, and the string then reallocates.
  out.reserve(text.size() * 2);
  for (char c : text) {
    const char32_t cp = Cp1251ToCodePoint(static_cast<unsigned char>(c));
    // A zero from the table marks the unassigned byte 0x98, which becomes the replacement
    // character; a real zero byte stays zero. The replacement has no Windows-1251 byte, so this
    // one does not survive a round trip.
    AppendUtf8(out, cp == 0 && c != 0 ? U'\uFFFD' : cp);
  }
  return out;
}

std::optional<std::string> Utf8ToCp1251(std::string_view text) {
  std::string out;
  // Each code point takes at least one byte of input and gives exactly one byte, so the result
  // never outgrows this.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto cp = DecodeUtf8(text, i);
    if (!cp) return std::nullopt;
    const auto byte = CodePointToCp1251(*cp);
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

std::string Utf8ToCp1251Lossy(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto cp = DecodeUtf8(text, i);
    if (!cp) {
      // Going on by one byte lets reading resume at the next intact character. A sequence that
      // breaks off may so give several question marks: 0xE2 0x84 at the end of the text gives two,
      // while an intact character the code page lacks gives one.
      ++i;  // skip the broken byte
      out.push_back('?');
      continue;
    }
    const auto byte = CodePointToCp1251(*cp);
    out.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return out;
}

// Works byte by byte and keeps the length; a byte without a capital partner passes unchanged. The
// input must be Windows-1251: in UTF-8 the first byte of №, 0xE2, would turn into 0xC2 and spoil
// the sequence.
std::string ToUpperCp1251(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    // In these two ranges the capital lies 32 below: 0xE0 becomes 0xC0. The other letters have no
    // common distance, so each is paired by hand.
    if ((b >= 'a' && b <= 'z') || b >= 0xE0)
      c = static_cast<char>(b - 32);  // a..z -> A..Z, а..я -> А..Я
    else if (b == 0xB8)
      c = static_cast<char>(0xA8);  // ё -> Ё
    else if (b == 0xB3)
      c = static_cast<char>(0xB2);  // і -> І
    else if (b == 0xBA)
      c = static_cast<char>(0xAA);  // є -> Є
    else if (b == 0xBF)
      c = static_cast<char>(0xAF);  // ї -> Ї
    else if (b == 0xA2)
      c = static_cast<char>(0xA1);  // ў -> Ў
    else if (b == 0xBC)
      c = static_cast<char>(0xA3);  // ј -> Ј
    else if (b == 0xBE)
      c = static_cast<char>(0xBD);  // ѕ -> Ѕ
    else if (b == 0xB4)
      c = static_cast<char>(0xA5);  // ґ -> Ґ
    else if (b == 0x83)
      c = static_cast<char>(0x81);  // ѓ -> Ѓ
    else if (b == 0x90)
      c = static_cast<char>(0x80);  // ђ -> Ђ
    else if (b == 0x9A)
      c = static_cast<char>(0x8A);  // љ -> Љ
    else if (b == 0x9C)
      c = static_cast<char>(0x8C);  // њ -> Њ
    else if (b == 0x9D)
      c = static_cast<char>(0x8D);  // ќ -> Ќ
    else if (b == 0x9E)
      c = static_cast<char>(0x8E);  // ћ -> Ћ
    else if (b == 0x9F)
      c = static_cast<char>(0x8F);  // џ -> Џ
  }
  return out;
}

}  // namespace tarkon
