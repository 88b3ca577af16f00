#include "jyotish/compatibility_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/chart_fixture.h"
#include "support/expected_text.h"

namespace tarkon {
namespace {

// A man's chart: his Moon in Rohini (Taurus 15°07.5'), the partner's entered
// as the transit in Vishakha (Libra 20°15.0'). Ganas clash, the signs are
// 8th from the woman's and share their lord Venus, the nadis agree (Kapha) but
// the padas differ: 0 + 0 + 2 + 7 + 0 + 1 + 0 + 8 = 18.
TEST(CompatibilityReport, MansChartWithTheWomanAsTransit) {
  auto doc = std::make_unique<CTKDoc>();
  doc->sex = 1;
  PlaceInChart(*doc, 1, kMo, 45.125);
  PlaceInChart(*doc, 0, kMo, 200.25);  // the partner's Moon
  doc->natalMoment = MomentAt("15.03.1985", "07:30:05");
  doc->natalPlace = PlaceAt("55n45", "37e37", 3);
  doc->transitMoment = MomentAt("02.11.1990", "23:05:00 DST");
  doc->transitPlace = PlaceAt("59n57", "30e19", 3);

  const std::string expected = ExpectedText("compatibility_report_man.expected.txt");
  EXPECT_EQ(CompatibilityReport(*doc), expected);
}

// A woman's chart: her own data and Moon (Magha, Leo 5°45.0') print under
// "ЖЕНЩИНА:", the transit (the man, Pushya, Cancer 10°30.0', entered in local
// mean time) under "МУЖЧИНА:". Sun and Moon are mutual friends, the man's
// sign is 12th from hers: 3 + 0 + 1 + 7 + 5 + 0 + 1 + 8 = 25.
TEST(CompatibilityReport, WomansChartPrintsTheTransitAsTheMan) {
  auto doc = std::make_unique<CTKDoc>();
  doc->sex = 2;
  PlaceInChart(*doc, 1, kMo, 125.75);
  PlaceInChart(*doc, 0, kMo, 100.5);  // the partner's Moon
  doc->natalMoment = MomentAt("07.08.1972", "14:20:30");
  doc->natalPlace = PlaceAt("40n26", "79w59", -5);
  doc->transitMoment = MomentAt("21.06.1970", "03:04:05 LMT");
  doc->transitPlace = PlaceAt("48n51", "2e21", 1);

  const std::string expected = ExpectedText("compatibility_report_woman.expected.txt");
  EXPECT_EQ(CompatibilityReport(*doc), expected);
}

}  // namespace
}  // namespace tarkon
