// A compiled gettext catalogue (a GNU ".mo" file) read directly: the
// translation of each message key, whatever the process's locale and its
// LANGUAGE variable say.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tarkon {

// Message key -> translation, both as the file stores them (the singular form
// of a plural entry; the empty key of the header is left out).
using MessageCatalogue = std::unordered_map<std::string, std::string>;

// The catalogue in the bytes of a ".mo" file, either byte order; nothing when
// the bytes are not one (wrong magic number, a table or a string beyond the end).
std::optional<MessageCatalogue> ParseMessageCatalogue(std::string_view bytes);

// The same for a file; nothing when it cannot be read or is not a catalogue.
std::optional<MessageCatalogue> ReadMessageCatalogue(const std::string& path);

}  // namespace tarkon
