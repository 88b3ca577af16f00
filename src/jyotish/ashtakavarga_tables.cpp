// The ashtakavarga tables are constexpr data in the header; this file keeps
// the header's checks compiled into the library.
#include "jyotish/ashtakavarga_tables.h"

namespace tarkon {

static_assert(kRasiMultipliers[11] == 12 && kGrahaMultipliers[kJu] == 10);
static_assert(kLongevityCombustionOrbs[kSa] == 5);

}  // namespace tarkon
