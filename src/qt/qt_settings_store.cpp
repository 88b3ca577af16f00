#include "qt/qt_settings_store.h"

#include <QSettings>
#include <QString>

#include "qt/qt_text.h"
#include "text/cp1251.h"

namespace tarkon {
namespace {

QString Key(std::string_view name) {
  return QString::fromLatin1(kProgramSettingsName) + '/' +
         QString::fromLatin1(name.data(), static_cast<int>(name.size()));
}

class QtSettingsStore final : public SettingsStore {
 public:
  QtSettingsStore() : settings_(QString::fromLatin1(kProgramSettingsName), QString::fromLatin1(kProgramSettingsName)) {}

  std::optional<int> ReadInt(std::string_view name) const override {
    const QVariant v = settings_.value(Key(name));
    bool ok = false;
    const int value = v.toInt(&ok);
    if (!v.isValid() || !ok) return std::nullopt;
    return value;
  }

  std::optional<std::string> ReadText(std::string_view name) const override {
    const QVariant v = settings_.value(Key(name));
    if (!v.isValid()) return std::nullopt;
    return Utf8ToCp1251Lossy(v.toString().toStdString());
  }

  void WriteInt(std::string_view name, int value) override {
    settings_.setValue(Key(name), value);
    settings_.sync();
  }

  void WriteText(std::string_view name, std::string_view value) override {
    settings_.setValue(Key(name), FromCp1251(value));
    settings_.sync();
  }

 private:
  mutable QSettings settings_;
};

}  // namespace

std::unique_ptr<SettingsStore> OpenProgramSettings() { return std::make_unique<QtSettingsStore>(); }

}  // namespace tarkon
