// A results row, byte for byte, from a chart record filled by hand: the
// numbers the row's own buffer writes (short longitudes, small counts) and
// those it hands on to the general forms (a longitude past 2^33, negative
// and three-digit counts, a long line number) in their places.
#include "document/batch_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/chart_tables.h"

namespace tarkon {
namespace {

TEST(BatchRow, EveryFieldInItsPlace) {
  // Exact binary values: 1/128 and 3/128 are ties at the sixth decimal
  // (to even), 1/1024 rounds up, 1e10 is past the buffer's form.
  const double kLongitudes[kBatchRowBodies] = {0.0,    123.5,   0.0,          0.0078125, 0.0234375, 1e10,  -0.5,
                                               359.25, 180.125, 0.0009765625, 45.0,      90.0,      270.75};
  const char* kTexts[kBatchRowBodies] = {"0.000000",           "123.500000", "0.000000",   "0.007812",   "0.023438",
                                         "10000000000.000000", "-0.500000",  "359.250000", "180.125000", "0.000977",
                                         "45.000000",          "90.000000",  "270.750000"};
  CTKDoc doc;
  std::string expected = "1234567";
  for (int b = 0; b < kBatchRowBodies; ++b) {
    CPlanet& body = doc.bodies[b];
    body.sidereal = kLongitudes[b];
    body.sign = b;
    body.house = 98 + b;
    body.nakshatra = b - 2;
    body.pada = 3;
    expected += std::string(",") + kTexts[b] + "," + std::to_string(b + 1) + "," + std::to_string(99 + b) + "," +
                std::to_string(b - 1) + ",4";
  }
  // The Moon at 0° is at the start of Ashvini: the whole period of Ketu,
  // seven years of 360 days, is still to run.
  doc.ayanamsaValue = 23.85;
  doc.yearLength = 360;
  expected += ",23.850000,Ke,2520.000000\r\n";
  std::string out = "before\n";
  AppendBatchRow(out, 1234567, doc);
  EXPECT_EQ(out, "before\n" + expected);
}

}  // namespace
}  // namespace tarkon
