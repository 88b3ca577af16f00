// Where the program's windows stand and how large they are, kept between
// runs in the settings store: the main window, and the chart windows (a new
// chart window takes the place of the one last closed). A saved place that
// no screen shows any more — a monitor unplugged, a smaller resolution —
// is not used, so a window is never opened out of reach.
#pragma once

#include <QList>
#include <QRect>
#include <optional>
#include <string_view>

#include "document/settings_store.h"

namespace tarkon {

struct WindowPlacement {
  QRect normal;  // the window's geometry when it is neither maximised nor minimised
  bool maximised = false;
};

// The names the values are stored under: "<name>X", "<name>Y",
// "<name>Width", "<name>Height" and "<name>Maximized".
inline constexpr std::string_view kMainWindowName = "MainWindow";
inline constexpr std::string_view kChartWindowName = "ChartWindow";

// The placement saved under `name`; nothing when none is saved or a value
// is out of its range (a size of 100 .. 20000 pixels, a place within
// ±100000, the flag 0 or 1).
std::optional<WindowPlacement> LoadWindowPlacement(const SettingsStore& store, std::string_view name);
void SaveWindowPlacement(SettingsStore& store, std::string_view name, const WindowPlacement& placement);

// `normal` as it may be opened on the screens' available areas `screens`:
// no larger than the largest of them, and where the strip along its top,
// which holds the title bar, shows on none of them, nothing.
std::optional<QRect> PlaceOnScreens(const QRect& normal, const QList<QRect>& screens);

}  // namespace tarkon
