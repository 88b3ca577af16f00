// The texts of world place names: the Windows-1251 form of a gazetteer's
// UTF-8 name, and the key the world atlas is searched by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarkon {

// A UTF-8 name in Windows-1251, the code page of every chart text. Windows-1251
// holds Cyrillic and plain Latin letters but no accented ones, so a Latin letter
// with diacritics becomes its letter without them ("São Paulo" -> "Sao Paulo",
// "Kraków" -> "Krakow", "Gǝncǝ" -> "Gence", "ß" -> "ss"), a modifier apostrophe
// an apostrophe ("Raʼs" -> "Ra's"), a combining mark nothing; any other
// character the code page lacks becomes "?". Nothing when `utf8` is not UTF-8.
std::optional<std::string> FoldToCp1251(std::string_view utf8);

// The search key of a Windows-1251 name: upper case by the code page's rules,
// "Ё" read as "Е", apostrophes dropped, every other run of characters that
// are neither letters nor digits one space, no space at either end. So
// "Санкт-Петербург" and "санкт петербург", "Орёл" and "Орел", "Tver'" and
// "Tver", "St. Petersburg" and "St Petersburg" have the same key.
std::string PlaceNameKey(std::string_view cp1251);

}  // namespace tarkon
