/*
 * Saves, reads back and fits a window's place through five integer settings per window name.
 * Loading takes the five values together or not at all. Loading does not look at the screens, so a
 * loaded rectangle still has to pass through PlaceOnScreens, which trims its size and turns it
 * down when the title bar is out of reach.
 */
#include "ui/window_placement.h"

#include <algorithm>
#include <string>

namespace tarkon {
namespace {

constexpr int kSmallestSize = 100, kLargestSize = 20000, kFarthest = 100000;
// The title bar is reachable when this much of the strip along the window's
// top shows on a screen: enough to take hold of and drag.
constexpr int kTitleStripHeight = 24, kReachableWidth = 100;

std::string Key(std::string_view name, std::string_view value) { return std::string(name) + std::string(value); }

// A missing value counts as out of range, so the caller may dereference whatever passed.
bool InRange(std::optional<int> v, int low, int high) { return v && *v >= low && *v <= high; }

}  // namespace

std::optional<WindowPlacement> LoadWindowPlacement(const SettingsStore& store, std::string_view name) {
  const std::optional<int> x = store.ReadInt(Key(name, "X")), y = store.ReadInt(Key(name, "Y"));
  const std::optional<int> width = store.ReadInt(Key(name, "Width")), height = store.ReadInt(Key(name, "Height"));
  const std::optional<int> maximised = store.ReadInt(Key(name, "Maximized"));
  if (!InRange(x, -kFarthest, kFarthest) || !InRange(y, -kFarthest, kFarthest) ||
      !InRange(width, kSmallestSize, kLargestSize) || !InRange(height, kSmallestSize, kLargestSize) ||
      !InRange(maximised, 0, 1)) {
    return std::nullopt;
  }
  return WindowPlacement{QRect(*x, *y, *width, *height), *maximised == 1};
}

void SaveWindowPlacement(SettingsStore& store, std::string_view name, const WindowPlacement& placement) {
  store.WriteInt(Key(name, "X"), placement.normal.x());
  store.WriteInt(Key(name, "Y"), placement.normal.y());
  // Clamped to the limits the loader checks, so a window 60 pixels wide is stored as 100 and its
  // placement is not rejected on the next load.
  store.WriteInt(Key(name, "Width"), std::clamp(placement.normal.width(), kSmallestSize, kLargestSize));
  store.WriteInt(Key(name, "Height"), std::clamp(placement.normal.height(), kSmallestSize, kLargestSize));
  store.WriteInt(Key(name, "Maximized"), placement.maximised ? 1 : 0);
}

std::optional<QRect> PlaceOnScreens(const QRect& normal, const QList<QRect>& screens) {
  // Starts as an invalid size of -1 by -1 and grows in width and height separately: 1920x1080 with
  // 1080x1920 gives 1920x1920. With no screens the second loop does not run and nothing is
  // returned.
  QSize largest;
  for (const QRect& screen : screens) largest = largest.expandedTo(screen.size());
  QRect placed(normal.topLeft(), normal.size().boundedTo(largest));
  const QRect titleStrip(placed.left(), placed.top(), placed.width(), kTitleStripHeight);
  for (const QRect& screen : screens) {
    const QRect shown = titleStrip.intersected(screen);
    // One screen must show enough by itself: at x = 1850 on a screen 1920 wide only 70 of the
    // needed 100 pixels show. A window narrower than 100 must show its full width.
    if (shown.width() >= std::min(kReachableWidth, placed.width()) && shown.height() >= kTitleStripHeight / 2) {
      return placed;
    }
  }
  return std::nullopt;
}

}  // namespace tarkon
