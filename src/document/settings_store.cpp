/*
 * Keeps settings in two maps, one for integers and one for texts, so a name written as one kind is
 * not found as the other.
 */
#include "document/settings_store.h"

namespace tarkon {

std::optional<int> MemorySettingsStore::ReadInt(std::string_view name) const {
  const auto it = ints_.find(name);
  if (it == ints_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> MemorySettingsStore::ReadText(std::string_view name) const {
  const auto it = texts_.find(name);
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

// Writing adds the name or replaces its earlier value.
void MemorySettingsStore::WriteInt(std::string_view name, int value) { ints_[std::string(name)] = value; }

void MemorySettingsStore::WriteText(std::string_view name, std::string_view value) {
  texts_[std::string(name)] = std::string(value);
}

}  // namespace tarkon
