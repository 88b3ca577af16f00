#include "chart/message_catalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace tarkon {
namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;

class Words {
 public:
  Words(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  // The 32-bit word at `offset`; nothing beyond the end.
  std::optional<uint32_t> At(uint64_t offset) const {
    if (offset + 4 > bytes_.size()) return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const auto b = static_cast<uint32_t>(static_cast<unsigned char>(bytes_[offset + i]));
      v |= swapped_ ? b << (8 * (3 - i)) : b << (8 * i);
    }
    return v;
  }

  // The string of table entry `index` (length, offset), up to its first NUL:
  // the singular of a plural entry.
  std::optional<std::string_view> String(uint32_t table, uint32_t index) const {
    const uint64_t entry = uint64_t{table} + uint64_t{index} * 8;
    const auto length = At(entry);
    const auto offset = At(entry + 4);
    if (!length || !offset || uint64_t{*offset} + *length > bytes_.size()) return std::nullopt;
    std::string_view s = bytes_.substr(*offset, *length);
    return s.substr(0, s.find('\0'));
  }

 private:
  std::string_view bytes_;
  bool swapped_;
};

}  // namespace

std::optional<MessageCatalogue> ParseMessageCatalogue(std::string_view bytes) {
  const auto magic = Words(bytes, false).At(0);
  if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return std::nullopt;
  const Words words(bytes, *magic == kSwappedMagic);
  const auto count = words.At(8);
  const auto originals = words.At(12);
  const auto translations = words.At(16);
  if (!count || !originals || !translations) return std::nullopt;
  // Each entry takes 16 bytes of tables at least: a count beyond that is a lie.
  if (uint64_t{*count} * 16 > bytes.size()) return std::nullopt;
  MessageCatalogue catalogue;
  catalogue.reserve(*count);
  for (uint32_t i = 0; i < *count; ++i) {
    const auto key = words.String(*originals, i);
    const auto value = words.String(*translations, i);
    if (!key || !value) return std::nullopt;
    // An empty translation is none: gettext gives the key itself.
    if (!key->empty() && !value->empty()) catalogue.emplace(*key, *value);
  }
  return catalogue;
}

std::optional<MessageCatalogue> ReadMessageCatalogue(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return ParseMessageCatalogue(bytes);
}

}  // namespace tarkon
