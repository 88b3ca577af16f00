// Where the label circles of a wheel's bodies stand. Each body's dot stays at
// its true longitude; the labels of bodies closer together than a label's
// width fan out along their ring, in the order of the bodies' longitudes, as
// little as keeps them apart.
#pragma once

#include <span>
#include <vector>

namespace tarkon {

// The angle in degrees between the centres of two label circles of
// `labelRadius` on a ring of `ringRadius` that leaves `gap` units between them.
double LabelSeparation(double ringRadius, double labelRadius, double gap);

// The longitudes of the labels of bodies at `longitudes` (any order, entry i
// for body i), at least `separation` degrees apart round the ring: each
// group of bodies that would crowd is spread evenly about the mean of its
// longitudes, groups merging where they meet, so the labels move as little
// as they must (in the least-squares sense) and never change their order.
std::vector<double> SpreadLabelLongitudes(std::span<const double> longitudes, double separation);

}  // namespace tarkon
