// Compiled gettext catalogues read directly: the entries of a small ".mo"
// file built here in either byte order, and the files that are not one.
#include "chart/message_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarkon {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

void PutWord(std::string& out, uint32_t v, bool bigEndian) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * (bigEndian ? 3 - i : i))));
}

// The GNU layout: magic, revision, count, the offsets of the key and
// translation tables, an empty hash table; then the two tables of (length,
// offset) and the strings, each ending in NUL.
std::string MoFile(const Entries& entries, bool bigEndian) {
  const auto n = static_cast<uint32_t>(entries.size());
  const uint32_t keys = 28, values = keys + 8 * n;
  uint32_t at = values + 8 * n;
  std::string tables, strings;
  for (int column = 0; column < 2; ++column) {
    for (const auto& [key, value] : entries) {
      const std::string& s = column == 0 ? key : value;
      PutWord(tables, static_cast<uint32_t>(s.size()), bigEndian);
      PutWord(tables, at, bigEndian);
      strings += s;
      strings.push_back('\0');
      at += static_cast<uint32_t>(s.size()) + 1;
    }
  }
  std::string out;
  for (const uint32_t w : {0x950412deu, 0u, n, keys, values, 0u, at}) PutWord(out, w, bigEndian);
  return out + tables + strings;
}

TEST(MessageCatalogue, ReadsEveryEntryInEitherByteOrder) {
  const Entries entries = {
      {"", "Content-Type: text/plain; charset=UTF-8\n"},
      {"498817", "Санкт-Петербург"},
      {"RU", "Россия"},
      {"RU.66", "Санкт-Петербург"},
      {std::string("file\0files", 10), std::string("файл\0файла", 10)},  // a plural: its first forms
      {"untranslated", ""},
  };
  for (const bool bigEndian : {false, true}) {
    const auto catalogue = ParseMessageCatalogue(MoFile(entries, bigEndian));
    ASSERT_TRUE(catalogue) << bigEndian;
    const MessageCatalogue expected = {
        {"498817", "Санкт-Петербург"}, {"RU", "Россия"}, {"RU.66", "Санкт-Петербург"}, {"file", "файл"}};
    EXPECT_EQ(*catalogue, expected) << bigEndian;
  }
}

TEST(MessageCatalogue, RefusesWhatIsNotACatalogue) {
  const std::string good = MoFile({{"RU", "Россия"}}, false);
  std::string badMagic = good;
  badMagic[0] = 'x';
  std::string hugeCount = good;
  hugeCount[8] = hugeCount[9] = hugeCount[10] = '\x7f';
  std::string stringBeyondEnd = good;
  stringBeyondEnd[28] = '\x70';  // the key's length runs past the end
  const std::string cases[] = {"",       "abc",     good.substr(0, 20), good.substr(0, good.size() - 4),
                               badMagic, hugeCount, stringBeyondEnd};
  for (const std::string& bytes : cases) EXPECT_EQ(ParseMessageCatalogue(bytes), std::nullopt) << bytes.size();
  EXPECT_EQ(ReadMessageCatalogue("/nonexistent/geonames.mo"), std::nullopt);
  EXPECT_TRUE(ParseMessageCatalogue(good));
}

}  // namespace
}  // namespace tarkon
