// The widths of the page font's characters, so that a recording canvas
// measures texts exactly as the drawing canvas does, whatever fonts are
// installed where the tests run.
//
// The page font is Arial or its metric twin Liberation Sans (Debian
// fonts-liberation): both have the same advance widths. The table holds the
// advance width of each Windows-1251 character 0x20 .. 0xFF in the font's
// units (2048 to the em), read from Liberation Sans 2 with QFontMetricsF at a
// pixel size of 2048 (unhinted, no kerning, as the page font is set); the
// font's cell (ascent 1854 + descent 434) is 2288 units high. The unassigned
// 0x98 measures as the replacement character, the soft hyphen 0xAD as nothing.
#pragma once

#include <array>
#include <string_view>

namespace tarkon::testing {

inline constexpr double kPageFontCellUnits = 2288;

// clang-format off
inline constexpr std::array<int, 224> kPageFontAdvances = {{
     569,  569,  727, 1139, 1139, 1821, 1366,  391,  682,  682,  797, 1196,  569,  682,  569,  569,  // 0x20
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139,  569,  569, 1196, 1196, 1196, 1139,  // 0x30
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479,  569, 1024, 1366, 1139, 1706, 1479, 1593,  // 0x40
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251,  569,  569,  569,  961, 1139,  // 0x50
     682, 1139, 1139, 1024, 1139, 1139,  569, 1139, 1139,  455,  455, 1024,  455, 1706, 1139, 1139,  // 0x60
    1139, 1139,  682, 1024,  569, 1139, 1024, 1479, 1024, 1024, 1024,  684,  532,  684, 1196,  748,  // 0x70
    1771, 1109,  455,  747,  682, 2048, 1139, 1139, 1139, 2048, 2165,  682, 2069, 1193, 1749, 1472,  // 0x80
    1139,  455,  455,  682,  682,  717, 1139, 2048,  748, 2048, 1856,  682, 1664,  896, 1139, 1131,  // 0x90
     569, 1301, 1024, 1024, 1139, 1001,  532, 1139, 1367, 1509, 1472, 1139, 1196,    0, 1509,  569,  // 0xA0
     819, 1124,  569,  455,  842, 1180, 1100,  569, 1139, 2197, 1045, 1139,  455, 1366, 1024,  569,  // 0xB0
    1366, 1344, 1366, 1109, 1387, 1366, 1891, 1237, 1472, 1472, 1193, 1344, 1706, 1479, 1593, 1472,  // 0xC0
    1366, 1479, 1251, 1301, 1557, 1366, 1515, 1365, 1877, 1920, 1621, 1813, 1344, 1472, 2069, 1479,  // 0xD0
    1139, 1173, 1088,  747, 1195, 1139, 1370,  939, 1144, 1144,  896, 1195, 1408, 1131, 1139, 1109,  // 0xE0
    1139, 1024,  938, 1024, 1685, 1024, 1173, 1067, 1643, 1685, 1280, 1472, 1067, 1045, 1536, 1109,  // 0xF0
}};
// clang-format on

// The width in page units of `text` on one line at `size` (the cell height in
// page units). A line break counts as the blank a one-line layout shows for it.
inline double PageFontTextWidth(std::string_view text, double size) {
  double units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\n' || byte == '\r') {
      units += kPageFontAdvances[0];
    } else if (byte >= 0x20) {
      units += kPageFontAdvances[byte - 0x20];
    }
  }
  return units * size / kPageFontCellUnits;
}

}  // namespace tarkon::testing
