// Long expected texts kept as data files beside their tests
// (tests/<suite>/data/*.expected.txt) in UTF-8 with LF line ends, so they read
// and edit as plain text. ExpectedText gives the bytes a report writes:
// Windows-1251 with CR LF. A file holds its text exactly: a text that ends
// without a line break has none at the end of its file. ExpectInOrder checks
// that a report shows given pieces (its section titles) in a given order.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "text/cp1251.h"

namespace tarkon {

// The expected text in file `name` of the suite's data directory.
inline std::string ExpectedText(const std::string& name) {
  const std::string path = std::string(TARKON_TEST_DATA_DIR) + "/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open the expected text " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string utf8 = bytes.str();
  // A carriage return would stand beside the CR LF the conversion writes.
  if (utf8.find('\r') != std::string::npos) throw std::runtime_error(path + " holds a CR: its line ends must be LF");
  const std::optional<std::string> cp1251 = Utf8ToCp1251(utf8);
  if (!cp1251) throw std::runtime_error(path + " is not UTF-8 that Windows-1251 can hold");
  std::string text;
  text.reserve(cp1251->size() + cp1251->size() / 16);
  for (const char c : *cp1251) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

// Each piece (Windows-1251) found in `text` after the end of the one before it.
inline void ExpectInOrder(const std::string& text, std::initializer_list<std::string> pieces) {
  size_t at = 0;
  for (const std::string& piece : pieces) {
    const size_t found = text.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "\"" << Cp1251ToUtf8(piece) << "\" is missing or out of order";
    at = found + piece.size();
  }
}

}  // namespace tarkon
