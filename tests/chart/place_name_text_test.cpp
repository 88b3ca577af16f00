// Gazetteer names in Windows-1251 and the keys the world atlas is searched
// by: letters with diacritics folded, case, "ё" and punctuation ignored.
#include "chart/place_name_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarkon {
namespace {

// A u8 literal is an array of char8_t in C++20 and does not convert to std::string; the cast
// rereads the same UTF-8 bytes as char.
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(PlaceNameText, FoldsWhatWindows1251CannotHold) {
  struct Case {
    const char8_t* utf8;
    const char* cp1251;
  };
  // The u8 inputs are UTF-8 under any compiler setting, while the plain literals take the
  // execution character set, which must be Windows-1251 for the Cyrillic rows to match. Folding
  // can lengthen a name (ß gives ss), and a character with no counterpart gives one question mark,
  // not one per byte.
  const Case kCases[] = {
      {u8"Новосибирск", "Новосибирск"},
      {u8"Орёл", "Орёл"},
      {u8"São Paulo", "Sao Paulo"},
      {u8"Kraków", "Krakow"},
      {u8"Chișinău", "Chisinau"},
      {u8"Düsseldorf", "Dusseldorf"},
      {u8"Straße", "Strasse"},
      {u8"Gǝncǝ", "Gence"},
      {u8"Raʼs al Khaymah", "Ra's al Khaymah"},
      {u8"Reykjavík", "Reykjavik"},
      {u8"Łódź", "Lodz"},
      {u8"Đà Nẵng", "Da Nang"},
      {u8"Ḩalab", "Halab"},
      {u8"İzmir", "Izmir"},
      {u8"Diyarbakır", "Diyarbakir"},
      {u8"Cuautitla\u0301n", "Cuautitlan"},  // a combining accent
      {u8"Кот-д'Ивуар «Абиджан» — №1", "Кот-д'Ивуар «Абиджан» — №1"},
      {u8"東京", "??"},
  };
  for (const Case& c : kCases) EXPECT_EQ(FoldToCp1251(U8(c.utf8)), std::optional<std::string>(c.cp1251)) << c.cp1251;
  EXPECT_EQ(FoldToCp1251("\xC3"), std::nullopt);  // broken UTF-8
  // The literal is split because a, b and c are hex digits and would otherwise extend the \xFF
  // escape.
  EXPECT_EQ(FoldToCp1251("\xFF"
                         "abc"),
            std::nullopt);
  // Empty input is a valid name, distinct from the nullopt of malformed bytes.
  EXPECT_EQ(FoldToCp1251(""), std::optional<std::string>(""));
}

TEST(PlaceNameText, KeysIgnoreCaseYoPunctuationAndSpacing) {
  struct Case {
    const char* name;
    const char* key;
  };
  // Apostrophes vanish and join their neighbours, while hyphens, periods and brackets separate
  // words; runs collapse to one space and the ends are trimmed. Й and Ї stay distinct letters,
  // unlike Ё.
  const Case kCases[] = {
      {"Санкт-Петербург", "САНКТ ПЕТЕРБУРГ"},
      {"санкт петербург", "САНКТ ПЕТЕРБУРГ"},
      {"  Санкт -- Петербург  ", "САНКТ ПЕТЕРБУРГ"},
      {"Орёл", "ОРЕЛ"},
      {"ОРЁЛ", "ОРЕЛ"},
      {"Tver'", "TVER"},
      {"Kot-d`Ivuar", "KOT DIVUAR"},
      {"Кот-д’Ивуар", "КОТ ДИВУАР"},
      {"St. Petersburg", "ST PETERSBURG"},
      {"Washington, D.C.", "WASHINGTON D C"},
      {"Мьянма (Бирма)", "МЬЯНМА БИРМА"},
      {"Йошкар-Ола", "ЙОШКАР ОЛА"},
      {"Київ", "КИЇВ"},
      {"10 de Octubre", "10 DE OCTUBRE"},
      {"-", ""},
      {"", ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(PlaceNameKey(c.name), c.key) << c.name;
}

}  // namespace
}  // namespace tarkon
