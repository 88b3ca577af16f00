#include "draw/wheel_houses.h"

#include <array>

#include "chart/relations.h"
#include "draw/wheel_geometry.h"
#include "text/format.h"

namespace tarkon {
namespace {

// By house class 1..4: kendras (1, 4, 7, 10), trikonas (5, 9), dusthanas
// (6, 8, 12) and the rest (2, 3, 11).
// clang-format off
constexpr std::array<Rgb, 4> kHouseClassColours = {{
    {255, 0, 0},
    {255, 127, 0},
    {0, 0, 255},
    {0, 210, 0},
}};
// clang-format on

}  // namespace

void DrawHouseNumbers(Canvas& canvas, double radius, Point centre, int firstHouseSign) {
  // The numbers stand in the white ring inside the signs.
  canvas.SetTextBackground(kWhite);
  for (int house = 1; house <= 12; ++house) {
    canvas.SetTextColour(kHouseClassColours[HouseClass(house - 1) - 1]);
    const double middle = (firstHouseSign + house - 1) * 30.0 + 15.0;
    CentredText(canvas, BoxAround(LongitudePoint(centre, radius, middle), 25, 20), Format("%d", house));
  }
}

}  // namespace tarkon
