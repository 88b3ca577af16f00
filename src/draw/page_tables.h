// The tables of the divisional pages: the name and subject of each divisional
// chart, and which six charts each of the four divisional pages shows.
#pragma once

#include <array>

namespace tarkon {

struct DivisionalTitle {
  int division;         // 1 for D-1 .. 150 for D-150
  const char* name;     // as the page captions print it, in capitals
  const char* subject;  // what the chart is read for
};

// In placement order: entry k − 1 for placement index k (1 = D-1 .. 24 = D-150).
extern const std::array<DivisionalTitle, 24> kDivisionalTitles;

inline constexpr int kDivisionalPageCount = 4;
inline constexpr int kChartsPerDivisionalPage = 6;

// The divisions on divisional pages 1..4 (entry page − 1), in three rows of
// two: row 1 left, row 1 right, row 2 left, ...
extern const std::array<std::array<int, kChartsPerDivisionalPage>, kDivisionalPageCount> kDivisionalPageDivisions;

// The placement index 1..24 of a division (9 for D-9, 13 for D-16); 1 (D-1)
// for a number that is no division of the chart.
int PlacementOfDivision(int division);

// The title of the divisional chart of placement index 1..24 (D-1 for any other index).
const DivisionalTitle& DivisionalTitleOf(int placement);

}  // namespace tarkon
