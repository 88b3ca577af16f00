/*
 * Finds the lights whose names end in the key's suffix and combines their brightness files into
 * one answer, read afresh on each call.
 */
#include "ui/lock_key_state.h"

#include <QDir>
#include <QFile>

namespace tarkon {
namespace {

QString LightSuffix(LockKey key) {
  switch (key) {
    case LockKey::Caps: return QStringLiteral("::capslock");
    case LockKey::Num: return QStringLiteral("::numlock");
    case LockKey::Scroll: return QStringLiteral("::scrolllock");
  }
  return {};
}

}  // namespace

std::optional<bool> ReadLockKeyState(LockKey key, const QString& ledDirectory) {
  const QDir lights(ledDirectory);
  const QStringList names =
      lights.entryList({QStringLiteral("*") + LightSuffix(key)}, QDir::AllEntries | QDir::NoDotAndDotDot);
  std::optional<bool> state;
  for (const QString& name : names) {
    QFile brightness(lights.filePath(name + QStringLiteral("/brightness")));
    // A light that cannot be read or parsed is skipped, not counted as off.
    if (!brightness.open(QIODevice::ReadOnly)) continue;
    bool ok = false;
    const int level = brightness.readAll().trimmed().toInt(&ok);
    if (!ok) continue;
    // One lit keyboard is enough: levels 0 and 1 give true, 0 alone gives false.
    state = state.value_or(false) || level > 0;
  }
  return state;
}

}  // namespace tarkon
