#include "text/message_text.h"

#include <vector>

#include "text/cp1251.h"
#include "text/format.h"

namespace tarkon {
namespace {

// "…", written as its UTF-8 bytes: the core's literals are Windows-1251.
constexpr const char* kEllipsis = "\xE2\x80\xA6";

// One character of the text as the message shows it, and how many
// characters that takes on the line.
struct Shown {
  std::string text;
  std::size_t length = 1;
};

Shown Escape(std::string_view spelled) { return {std::string(spelled), spelled.size()}; }

// The form of the code point `cp`, whose UTF-8 bytes are `bytes`.
Shown ShowCodePoint(char32_t cp, std::string_view bytes, bool quoted) {
  switch (cp) {
    case '\n': return Escape("\\n");
    case '\r': return Escape("\\r");
    case '\t': return Escape("\\t");
    case '"': return quoted ? Escape("\\\"") : Shown{"\""};
    case '\\': return quoted ? Escape("\\\\") : Shown{"\\"};
    default: break;
  }
  if (cp < 0x20 || cp == 0x7F) return Escape(Format("\\x%02x", static_cast<unsigned>(cp)));
  if ((cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) {
    return Escape(Format("\\u%04x", static_cast<unsigned>(cp)));
  }
  return {std::string(bytes)};
}

std::string Escaped(std::string_view text, std::size_t maxLength, bool quoted) {
  std::vector<Shown> shown;
  std::size_t total = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    if (const auto cp = DecodeUtf8(text, i)) {
      shown.push_back(ShowCodePoint(*cp, text.substr(start, i - start), quoted));
    } else {
      shown.push_back(Escape(Format("\\x%02x", static_cast<unsigned char>(text[i]))));
      ++i;
    }
    total += shown.back().length;
    // Once the text is sure to be cut, the rest is not needed (a cell may
    // run to megabytes).
    if (total > maxLength) break;
  }
  std::string out;
  if (total <= maxLength) {
    for (const Shown& s : shown) out += s.text;
    return out;
  }
  // Whole characters up to one short of the limit, then the ellipsis.
  std::size_t used = 0;
  for (const Shown& s : shown) {
    if (used + s.length + 1 > maxLength) break;
    out += s.text;
    used += s.length;
  }
  out += kEllipsis;
  return out;
}

}  // namespace

std::string EscapedForMessage(std::string_view text, std::size_t maxLength) {
  return Escaped(text, maxLength, /*quoted=*/false);
}

std::string QuotedForMessage(std::string_view value) {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal
  // + string + literal here.
  std::string out(1, '"');
  out += Escaped(value, kMessageValueLength, /*quoted=*/true);
  out += '"';
  return out;
}

}  // namespace tarkon
