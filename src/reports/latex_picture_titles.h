// The titles and captions of the divisional-chart pictures of the LaTeX
// reports, and the two sets of pictures the reports show.
#pragma once

#include <span>
#include <string>

#include "chart/chart_record.h"

namespace tarkon {

struct LatexPictureTitle {
  int placement;        // 1 = D-1 .. 20 = D-60
  const char* title;    // LaTeX, set in the centre square
  const char* caption;  // the figure caption; null when the picture has none
};

// D-1 and D-9, with captions: the pictures beside the planet tables.
std::span<const LatexPictureTitle> LatexMainPictures();

// D-3, D-12, D-30, D-7, D-10, D-16, D-60, D-4, D-20, D-24, D-27, D-40, D-45,
// without captions: the pictures closing the full report.
std::span<const LatexPictureTitle> LatexFurtherPictures();

// The pictures of `titles` one after another, with their captions when the
// title has one and `withCaptions` is set.
std::string BuildLatexPictures(const CTKDoc& doc, std::span<const LatexPictureTitle> titles, bool withCaptions);

}  // namespace tarkon
