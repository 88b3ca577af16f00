// The widths of the sans serif of the LaTeX reports' chart pictures (the
// document's \sf in T2A: Computer Modern Sans with Cyrillic, "lass" of the
// LH fonts), so a picture's labels are laid out to fit their cells.
#pragma once

#include <string_view>

namespace tarkon {

// The sizes the labels are set in: the reports' own 10.95 pt (their 11 pt
// class), and the smaller sizes of the font, largest first.
inline constexpr double kLatexLabelSizes[] = {10.95, 10, 9, 8, 7, 6};

// The part of the size a label reaches above its baseline (the ascenders of
// "б", "д", "k", "l") and below it (the descenders of "р", "у", "ф").
inline constexpr double kLatexLabelAscent = 0.73, kLatexLabelDescent = 0.195;

// The width in points of `text` (Windows-1251) on one line at `size` points.
// It errs on the wide side: the smaller sizes of the font are drawn a
// little wider in proportion, and a kern is not counted.
double LatexSansWidth(std::string_view text, double size);

}  // namespace tarkon
