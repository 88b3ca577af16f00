// The dates of the chart pages in the data block's form: a day before 1 AD is
// counted BC with the year as entered, where the reports' sun-event and
// period forms keep the astronomical year.
#include <gtest/gtest.h>

#include <string>

#include "astro/calendar.h"
#include "jyotish/position_text.h"

namespace tarkon {
namespace {

TEST(EraDates, ADayBeforeOneAdIsCountedBc) {
  struct Case {
    int year, month, day, hour, minute, second, bc;  // as entered
    const char* date;                                // FormatLocalDateWithEra
    const char* moment;                              // FormatSunEventTimeWithEra
    const char* astronomical;                        // FormatSunEventTime, unchanged
  };
  // clang-format off
  const Case kCases[] = {
      {44, 3, 15, 6, 12, 9, 1, "15.03.0044 BC", "15.03.0044 BC 06:12:09", "15.03.-043 06:12:09"},
      {1, 7, 1, 23, 59, 59, 1, "01.07.0001 BC", "01.07.0001 BC 23:59:59", "01.07.0000 23:59:59"},
      {9999, 1, 1, 0, 0, 0, 1, "01.01.9999 BC", "01.01.9999 BC 00:00:00", "01.01.-9998 00:00:00"},
      {1, 1, 1, 0, 0, 0, 0, "01.01.0001", "01.01.0001 00:00:00", "01.01.0001 00:00:00"},
      {1986, 11, 27, 6, 42, 10, 0, "27.11.1986", "27.11.1986 06:42:10", "27.11.1986 06:42:10"},
  };
  // clang-format on
  for (const Case& c : kCases) {
    // A tenth of a second into the second, as the truncating forms read it.
    const double mjd = CivilToMjd(c.year, c.month, c.day, c.hour, c.minute, c.second, c.bc) + 0.1 / 86400;
    EXPECT_EQ(FormatLocalDateWithEra(mjd), c.date) << c.date;
    EXPECT_EQ(FormatSunEventTimeWithEra(mjd), c.moment) << c.date;
    EXPECT_EQ(FormatSunEventTime(mjd), c.astronomical) << c.date;
  }
}

// The era form is the data block's form: the birth printed from the record
// and the same moment printed from its MJD read alike.
TEST(EraDates, TheSameMomentReadsAsTheDataBlockPrintsIt) {
  MomentRecord m;
  m.day = 15, m.month = 3, m.year = 44, m.hour = 12, m.minute = 0, m.second = 0, m.bc = 1;
  const double mjd = CivilToMjd(m.year, m.month, m.day, m.hour, m.minute, m.second, m.bc) + 0.1 / 86400;
  EXPECT_EQ(FormatSunEventTimeWithEra(mjd), FormatDateTime(m));
  EXPECT_EQ(FormatDate(m), "15.03.0044 BC");
  m.bc = 0;
  EXPECT_EQ(FormatDate(m), "15.03.0044");
}

}  // namespace
}  // namespace tarkon
