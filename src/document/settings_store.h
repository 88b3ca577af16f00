// The persistent settings, as the core sees them: integer and text values by
// name. The desktop program stores them with QSettings; tests and batch runs
// use the in-memory store. Texts are Windows-1251.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tarkon {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Nothing when the store holds no such value (its default applies).
  virtual std::optional<int> ReadInt(std::string_view name) const = 0;
  virtual std::optional<std::string> ReadText(std::string_view name) const = 0;
  virtual void WriteInt(std::string_view name, int value) = 0;
  virtual void WriteText(std::string_view name, std::string_view value) = 0;

  // Runs `update` on the store holding its lock, which every program using
  // the same store shares: what it reads is the latest any of them wrote, and
  // no other update runs in between (the chart counter is taken this way).
  // The in-memory store has no one to share with and just runs it.
  virtual void Locked(const std::function<void(SettingsStore&)>& update) { update(*this); }
};

class MemorySettingsStore final : public SettingsStore {
 public:
  std::optional<int> ReadInt(std::string_view name) const override;
  std::optional<std::string> ReadText(std::string_view name) const override;
  void WriteInt(std::string_view name, int value) override;
  void WriteText(std::string_view name, std::string_view value) override;

 private:
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace tarkon
