#include "astro/calendar.h"

#include <cmath>

namespace tarkon {

double Frac(double x) { return x - std::floor(x); }

}  // namespace tarkon
