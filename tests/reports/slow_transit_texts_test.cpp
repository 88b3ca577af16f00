#include "reports/slow_transit_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/fixture_library.h"

// Literals in this file are compiled to Windows-1251, as the program's are.

namespace tarkon {
namespace {

// The rows as the tables print them, with the sign each row is about
// (1 = Aries).
struct Row {
  int sign;
  const char* text;
};

// clang-format off
const Row kSaturn[] = {
    {7, "Сатурн в Весах:    15.11.2011 - 16.05.2012"},
    {6, "Сатурн в Деве (R): 16.05.2012 - 04.08.2012"},
    {7, "Сатурн в Весах:    04.08.2012 - 03.11.2014"},
    {8, "Сатурн в Скорпионе: 03.11.2014 - 26.01.2017"},
    {9, "Сатурн в Стрельце:  26.01.2017 - 21.06.2017"},
    {8, "Сатурн в Скорпионе (R): 21.06.2017 - 26.10.2017"},
    {9, "Сатурн в Стрельце:  26.10.2017 - 24.10.2020"},
    {10, "Сатурн в Козероге:  24.10.2020 - 29.04.2022"},
    {11, "Сатурн в Водолее:   29.04.2022 - 12.07.2022"},
    {10, "Сатурн в Козероге (R): 12.07.2022 - 17.01.2023"},
    {11, "Сатурн в Водолее:   17.01.2023 - 29.03.2025"},
    {12, "Сатурн в Рыбах:     29.03.2025 - 02.06.2027"},
    {1, "Сатурн в Овне:      02.06.2027 - 20.10.2027"},
    {12, "Сатурн в Рыбах (R): 20.10.2027 - 23.02.2028"},
    {1, "Сатурн в Овне:      23.02.2028 - 08.08.2029"},
    {2, "Сатурн в Тельце:    08.08.2029 - 05.10.2029"},
    {1, "Сатурн в Овне (R):  05.10.2029 - 17.04.2030"},
};
// clang-format on

// clang-format off
const Row kJupiter[] = {
    {1, "Юпитер в Овне:          08.05.2011 - 17.05.2012"},
    {2, "Юпитер в Тельце:        17.05.2012 - 31.05.2013"},
    {3, "Юпитер в Близнецах:     31.05.2013 - 19.06.2014"},
    {4, "Юпитер в Раке:          19.06.2014 - 14.07.2015"},
    {5, "Юпитер во Льве:         14.07.2015 - 12.08.2016"},
    {6, "Юпитер в Деве:          12.08.2016 - 12.09.2017"},
    {7, "Юпитер в Весах:         12.09.2017 - 11.10.2018"},
    {8, "Юпитер в Скорпионе:     11.10.2018 - 30.03.2019"},
    {9, "Юпитер в Стрельце:      30.03.2019 - 23.04.2019"},
    {8, "Юпитер в Скорпионе (R): 23.04.2019 - 05.11.2019"},
    {9, "Юпитер в Стрельце:      05.11.2019 - 30.03.2020"},
    {10, "Юпитер в Козероге:      30.03.2020 - 30.06.2020"},
    {9, "Юпитер в Стрельце (R):  30.06.2020 - 20.11.2020"},
    {10, "Юпитер в Козероге:      20.11.2020 - 05.04.2021"},
    {11, "Юпитер в Водолее:       05.04.2021 - 14.09.2021"},
    {10, "Юпитер в Козероге (R):  14.09.2021 - 20.11.2021"},
    {11, "Юпитер в Водолее:       20.11.2021 - 13.04.2022"},
    {12, "Юпитер в Рыбах:         13.04.2022 - 21.04.2023"},
    {1, "Юпитер в Овне:          21.04.2023 - 01.05.2024"},
    {2, "Юпитер в Тельце:        01.05.2024 - 14.05.2025"},
    {3, "Юпитер в Близнецах:     14.05.2025 - 18.10.2025"},
    {4, "Юпитер в Раке:          18.10.2025 - 05.12.2025"},
    {3, "Юпитер в Близнецах (R): 05.12.2025 - 01.06.2026"},
    {4, "Юпитер в Раке:          01.06.2026 - 31.10.2026"},
    {5, "Юпитер во Льве:         31.10.2026 - 24.01.2027"},
    {4, "Юпитер в Раке (R):      24.01.2027 - 25.06.2027"},
    {5, "Юпитер во Льве:         25.06.2027 - 26.11.2027"},
    {6, "Юпитер в Деве:          26.11.2027 - 28.02.2028"},
    {5, "Юпитер во Льве (R):     28.02.2028 - 24.07.2028"},
    {6, "Юпитер в Деве:          24.07.2028 - 26.12.2028"},
    {7, "Юпитер в Весах:         26.12.2028 - 29.03.2029"},
    {6, "Юпитер в Деве (R):      29.03.2029 - 24.08.2029"},
    {7, "Юпитер в Весах:         24.08.2029 - 24.01.2030"},
    {8, "Юпитер в Скорпионе:     24.01.2030 - 01.05.2030"},
};
// clang-format on

// clang-format off
const Row kSun[] = {
    {10, "Солнце в Козероге:  15.01 - 13.02"},
    {11, "Солнце в Водолее:   13.02 - 15.03"},
    {12, "Солнце в Рыбах:     15.03 - 14.04"},
    {1, "Солнце в Овнах:     14.04 - 15.05"},
    {2, "Солнце в Тельце:    15.05 - 15.06"},
    {3, "Солнце в Близнецах: 15.06 - 17.07"},
    {4, "Солнце в Раке:      17.07 - 17.08"},
    {5, "Солнце во Льве:     17.08 - 17.09"},
    {6, "Солнце в Деве:      17.09 - 17.10"},
    {7, "Солнце в Весах:     17.10 - 17.11"},
    {8, "Солнце в Скорпионе: 17.11 - 16.12"},
    {9, "Солнце в Стрельце:  16.12 - 15.01"},
};
// clang-format on

CTKDoc ChartWithMoonIn(int sign) {
  CTKDoc doc;
  doc.bodies[kMo].sign = sign;
  doc.bodies[kMo].sidereal = sign * 30.0 + 12.0;
  doc.bodies[kSa].sign = 3;  // the natal Saturn, Jupiter and Sun play no part
  doc.bodies[kJu].sign = 8;
  doc.bodies[kSu].sign = 10;
  return doc;
}

// The house a row's sign forms from the natal Moon's sign, both 1..12.
int HouseFromMoon(int sign, int moonSign) { return (sign - moonSign + 24) % 12 + 1; }

struct Section {
  const Row* rows;
  int count;
  const char* file;
  const char* plainTitle;
  const char* title;
};

std::string ExpectedText(OutputStyle kind, int moonSign) {
  // clang-format off
  const Section sections[] = {
      {kSaturn, 17, "sa-t.txt", "ТРАНЗИТЫ САТУРНА", "Транзиты Сатурна"},
      {kJupiter, 34, "ju-t.txt", "ТРАНЗИТЫ ЮПИТЕРА", "Транзиты Юпитера"},
      {kSun, 12, "su-t.txt", "ТРАНЗИТЫ СОЛНЦА", "Транзиты Солнца"},
  };
  // clang-format on
  const std::string rule = std::string(65, '-') + "\r\n";
  std::string text;
  for (int s = 0; s < (kind == OutputStyle::LatexSubsubsection ? 2 : 3); ++s) {
    const Section& section = sections[s];
    const std::string gap = s == 0 ? "" : "\r\n";
    if (kind == OutputStyle::PlainCaps)
      text += gap + section.plainTitle + "\r\n\r\n" + rule;
    else if (kind == OutputStyle::HtmlH3)
      text += gap + "<h3>" + section.title + "</h3>\r\n\r\n";
    else
      text += gap + "\\subsection{" + section.title + "}\r\n\r\n";
    for (int r = 0; r < section.count; ++r) {
      const Row& row = section.rows[r];
      const int key = HouseFromMoon(row.sign, moonSign);
      if (kind == OutputStyle::PlainCaps)
        text += std::string(row.text) + "\r\n" + NumberedEntry(section.file, key, OutputStyle::Plain) + rule;
      else if (kind == OutputStyle::HtmlH3)
        text += std::string("<h4>") + row.text + "</h4>\r\n" + NumberedEntry(section.file, key, OutputStyle::HtmlBold);
      else
        text += std::string("\\subsubsection{") + row.text + "}\r\n\r\n" +
                NumberedEntry(section.file, key, OutputStyle::LatexBold);
    }
  }
  return text;
}

TEST(SlowTransitText, EveryRowOfEveryKind) {
  for (int moonSign : {0, 6, 11}) {
    const CTKDoc doc = ChartWithMoonIn(moonSign);
    for (OutputStyle kind :
         {OutputStyle::PlainCaps, OutputStyle::LatexSubsection, OutputStyle::LatexSubsubsection, OutputStyle::HtmlH3}) {
      SCOPED_TRACE("Moon sign " + std::to_string(moonSign) + ", kind " + std::to_string(static_cast<int>(kind)));
      EXPECT_EQ(BuildSlowTransitText(doc, kind, NumberedFixture()), ExpectedText(kind, moonSign + 1));
    }
  }
}

// The entries of the rows in order, by file.
std::vector<int> Keys(const std::string& text, const std::string& file) {
  std::vector<int> keys;
  for (const Request& r : RequestedEntries(text))
    if (r.first == file) keys.push_back(r.second);
  return keys;
}

TEST(SlowTransitText, HouseCountedFromTheNatalMoon) {
  // Moon in Aries: Saturn's first row, in Libra, is the seventh house.
  const std::string aries = BuildSlowTransitText(ChartWithMoonIn(0), OutputStyle::PlainCaps, NumberedFixture());
  EXPECT_EQ(Keys(aries, "sa-t.txt"), (std::vector<int>{7, 6, 7, 8, 9, 8, 9, 10, 11, 10, 11, 12, 1, 12, 1, 2, 1}));
  // Moon in Pisces: Jupiter's first row, in Aries, is the second house.
  const std::string pisces = BuildSlowTransitText(ChartWithMoonIn(11), OutputStyle::HtmlH3, NumberedFixture());
  const std::vector<int> jupiter = Keys(pisces, "ju-t.txt");
  ASSERT_EQ(jupiter.size(), 34u);
  EXPECT_EQ(jupiter.front(), 2);
  EXPECT_EQ(jupiter.back(), 9);  // Scorpio
  // The Sun's Capricorn row first: the eleventh house from Pisces.
  EXPECT_EQ(Keys(pisces, "su-t.txt"), (std::vector<int>{11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // The short LaTeX report has no Sun rows.
  EXPECT_TRUE(
      Keys(BuildSlowTransitText(ChartWithMoonIn(11), OutputStyle::LatexSubsubsection, NumberedFixture()), "su-t.txt")
          .empty());
}

TEST(SlowTransitText, OtherKindsGiveNothing) {
  const CTKDoc doc = ChartWithMoonIn(3);
  for (OutputStyle kind :
       {OutputStyle::Plain, OutputStyle::LatexBold, OutputStyle::HtmlBold, OutputStyle::LatexDashaSummary})
    EXPECT_EQ(BuildSlowTransitText(doc, kind, NumberedFixture()), "") << static_cast<int>(kind);
}

}  // namespace
}  // namespace tarkon
