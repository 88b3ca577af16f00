/*
 * Folds UTF-8 names to Windows-1251 one code point at a time, and reduces Windows-1251 names to
 * search keys byte by byte. Folding tries the code page first, then drops combining marks, then
 * consults the letter table, and last GLib. The key is built from upper-cased text, so its later
 * tests meet capitals only.
 */
#include "chart/place_name_text.h"

#include <glib.h>

#include "text/cp1251.h"

namespace tarkon {
namespace {

// Letters GLib's transliteration leaves unknown, as the gazetteer's names use them.
struct Folding {
  char32_t codePoint;
  const char* latin;
};
constexpr Folding kFoldings[] = {
    {U'Ð', "D"},  {U'ð', "d"}, {U'Đ', "D"}, {U'đ', "d"}, {U'Ħ', "H"}, {U'ħ', "h"},
    {U'ı', "i"},  {U'Ə', "E"}, {U'ə', "e"}, {U'Ǝ', "E"}, {U'ǝ', "e"}, {U'Þ', "Th"},
    {U'þ', "th"}, {U'ʻ', "'"}, {U'ʼ', "'"}, {U'ʾ', "'"}, {U'ʿ', "'"},
};

std::string FoldedLetter(char32_t cp) {
  for (const Folding& f : kFoldings) {
    if (f.codePoint == cp) return f.latin;
  }
  // The zero fill ends the string: g_unichar_to_utf8 writes at most six bytes and no terminator.
  char utf8[8] = {};
  g_unichar_to_utf8(static_cast<gunichar>(cp), utf8);
  // The "C" locale's transliteration table: the letter without its marks,
  // "?" for what it does not know.
  gchar* ascii = g_str_to_ascii(utf8, "C");
  std::string folded = ascii != nullptr && ascii[0] != '\0' ? ascii : "?";
  g_free(ascii);
  return folded;
}

bool IsLetterOrDigit(unsigned char b) {
  if (b < 0x80) return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
  const char32_t cp = Cp1251ToCodePoint(b);
  return cp >= 0x0400 && cp <= 0x04FF;  // the Cyrillic letters of the code page
}

bool IsApostrophe(unsigned char b) {
  const char32_t cp = Cp1251ToCodePoint(b);
  return cp == U'\'' || cp == U'`' || cp == U'\u2018' || cp == U'\u2019';
}

}  // namespace

std::optional<std::string> FoldToCp1251(std::string_view utf8) {
  // The GLib calls in the loop check nothing themselves, so malformed input has to stop here; an
  // embedded NUL fails too.
  if (!g_utf8_validate(utf8.data(), static_cast<gssize>(utf8.size()), nullptr)) return std::nullopt;
  std::string out;
  out.reserve(utf8.size());
  const char* const end = utf8.data() + utf8.size();
  for (const char* p = utf8.data(); p < end; p = g_utf8_next_char(p)) {
    const auto cp = static_cast<char32_t>(g_utf8_get_char(p));
    if (const auto byte = CodePointToCp1251(cp)) {
      out.push_back(static_cast<char>(*byte));
    } else if (!g_unichar_ismark(static_cast<gunichar>(cp))) {
      out += FoldedLetter(cp);
    }
  }
  return out;
}

std::string PlaceNameKey(std::string_view cp1251) {
  const std::string upper = ToUpperCp1251(cp1251);
  std::string key;
  key.reserve(upper.size());
  bool gap = false;
  for (const char c : upper) {
    const auto b = static_cast<unsigned char>(c);
    // Skipped before the gap test, so the letters on either side join: "Ra's" gives "RAS".
    if (IsApostrophe(b)) continue;
    if (!IsLetterOrDigit(b)) {
      // Only remembered here: the space is written once another letter or digit follows, so ". "
      // in "St. Petersburg" gives one space and trailing punctuation none.
      gap = !key.empty();
      continue;
    }
    if (gap) key.push_back(' ');
    gap = false;
    key.push_back(b == 0xA8 ? static_cast<char>(0xC5) : c);  // Ё is searched as Е
  }
  return key;
}

}  // namespace tarkon
