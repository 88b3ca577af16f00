#include "reports/latex_sans_metrics.h"

#include <array>

namespace tarkon {
namespace {

// Advance widths at the design size of 10.95 pt in 1/10000 of the size, read
// from lass1095.tfm: the interword space and ASCII 0x21 .. 0x7E, then the
// Cyrillic letters "А" .. "я" at 0xC0 .. 0xFF (T2A keeps them where
// Windows-1251 has them).
// clang-format off
constexpr std::array<int, 96> kAsciiWidths = {{
     3312,  3152,  4968,  8280,  4968,  8280,  7521,  2760,  3864,  3864,  4968,  7728,  2760,  3312,  2760,  4968,  // 0x20
     4968,  4968,  4968,  4968,  4968,  4968,  4968,  4968,  4968,  4968,  2760,  2760,  7728,  7728,  7728,  4692,  // 0x30
     6624,  6588,  6606,  6348,  7158,  5938,  5662,  6624,  6979,  2724,  4674,  6864,  5386,  8635,  6979,  7337,  // 0x40
     6330,  7337,  6410,  5520,  6785,  6784,  6588,  9348,  6588,  6588,  6072,  2879,  4968,  2879,  6072,  7728,  // 0x50
     2760,  4761,  5106,  4416,  5106,  4416,  3036,  4968,  5106,  2346,  2622,  4830,  2346,  7866,  5106,  4968,  // 0x60
     5106,  5106,  3381,  3809,  3588,  5106,  4554,  6762,  4554,  4554,  4313,  4968,  2760,  4968,  6072,     0,  // 0x70
}};
constexpr std::array<int, 64> kCyrillicWidths = {{
     6588,  6606,  6606,  5386,  7133,  5938, 11004,  6072,  6864,  6864,  6864,  6998,  8635,  6864,  7337,  6864,  // 0xC0
     6330,  6348,  6785,  6588,  8280,  6588,  6998,  6864, 10705, 10840,  8636,  8796,  6606,  6348, 10355,  6410,  // 0xD0
     4761,  4968,  4761,  4013,  5344,  4416,  7314,  4416,  5302,  5302,  4830,  5225,  6601,  5106,  4968,  5106,  // 0xE0
     5106,  4416,  4577,  4554,  7590,  4554,  5421,  5302,  7590,  7709,  5876,  6762,  4761,  4416,  7245,  5117,  // 0xF0
}};
// clang-format on

// Any other character ("Ё", signs) is taken as wide as the widest capital.
constexpr int kOtherWidth = 11004;

// How much wider in proportion each smaller size of the font is drawn than
// 10.95 pt, for its widest character (from lass0600 .. lass1000.tfm).
struct SizeFactor {
  double size;
  double factor;
};
constexpr std::array<SizeFactor, 6> kSizeFactors = {{
    {10.95, 1.0},
    {10, 1.0201},
    {9, 1.0567},
    {8, 1.0926},
    {7, 1.1421},
    {6, 1.2309},
}};

double SizeFactorOf(double size) {
  for (const SizeFactor& f : kSizeFactors)
    if (size >= f.size - 1e-9) return f.factor;
  return kSizeFactors.back().factor;
}

}  // namespace

double LatexSansWidth(std::string_view text, double size) {
  double units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x80) {
      units += kAsciiWidths[byte - 0x20];
    } else if (byte >= 0xC0) {
      units += kCyrillicWidths[byte - 0xC0];
    } else {
      units += kOtherWidth;
    }
  }
  return units / 10000 * size * SizeFactorOf(size);
}

}  // namespace tarkon
