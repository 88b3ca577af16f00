// The caps-lock, num-lock and scroll-lock states for the status bar. Qt
// reports none of them; Linux shows the keyboard lights under
// /sys/class/leds ("input3::capslock", …), whatever the display server.
// Where no keyboard light is listed (a virtual display, a remote session)
// the state is unknown and the status bar shows no pane for it.
#pragma once

#include <QString>
#include <optional>

namespace tarkon {

enum class LockKey { Caps, Num, Scroll };

// Whether any keyboard shows the light of `key` lit; nothing when no
// keyboard reports that light. `ledDirectory` is the directory of the
// kernel's lights (the default outside tests).
std::optional<bool> ReadLockKeyState(LockKey key, const QString& ledDirectory = QStringLiteral("/sys/class/leds"));

}  // namespace tarkon
