#include "reports/slow_transit_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/fixture_library.h"
#include "reports/published_slow_transit_tables.h"

// Literals in this file are compiled to Windows-1251, as the program's are.

namespace tarkon {
namespace {

// The published rows, as rows given to the builder: its layout does not
// depend on how they were computed.
SlowTransitRows PublishedRows() {
  SlowTransitRows rows;
  for (const Row& r : kPublishedSaturn) rows.saturn.push_back({r.sign, r.text});
  for (const Row& r : kPublishedJupiter) rows.jupiter.push_back({r.sign, r.text});
  for (const Row& r : kPublishedSun) rows.sun.push_back({r.sign, r.text});
  return rows;
}

// The house a row's sign forms from the natal Moon's sign, both 1..12.
int HouseFromMoon(int sign, int moonSign) { return (sign - moonSign + 24) % 12 + 1; }

struct Section {
  const Row* rows;
  // Kept by hand beside the pointer, which does not know its array's length; too large a count
  // would read past the table, too small a one would leave rows unchecked.
  int count;
  const char* file;
  const char* plainTitle;
  const char* title;
};

std::string ExpectedText(OutputStyle kind, int moonSign) {
  // clang-format off
  const Section sections[] = {
      {kPublishedSaturn, 17, "sa-t.txt", "ТРАНЗИТЫ САТУРНА", "Транзиты Сатурна"},
      {kPublishedJupiter, 34, "ju-t.txt", "ТРАНЗИТЫ ЮПИТЕРА", "Транзиты Юпитера"},
      {kPublishedSun, 12, "su-t.txt", "ТРАНЗИТЫ СОЛНЦА", "Транзиты Солнца"},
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
    for (OutputStyle kind :
         {OutputStyle::PlainCaps, OutputStyle::LatexSubsection, OutputStyle::LatexSubsubsection, OutputStyle::HtmlH3}) {
      SCOPED_TRACE("Moon sign " + std::to_string(moonSign) + ", kind " + std::to_string(static_cast<int>(kind)));
      EXPECT_EQ(BuildSlowTransitText(PublishedRows(), moonSign, kind, NumberedFixture()),
                ExpectedText(kind, moonSign + 1));
    }
  }
}

// The entries of the rows in order, by file.
std::vector<int> Keys(const std::string& text, const std::string& file) {
  std::vector<int> keys;
  // Keeps the order of the text and its repeats, so the result can be compared row by row.
  for (const Request& r : RequestedEntries(text))
    if (r.first == file) keys.push_back(r.second);
  return keys;
}

TEST(SlowTransitText, HouseCountedFromTheNatalMoon) {
  // Moon in Aries: Saturn's first row, in Libra, is the seventh house.
  const std::string aries = BuildSlowTransitText(PublishedRows(), 0, OutputStyle::PlainCaps, NumberedFixture());
  EXPECT_EQ(Keys(aries, "sa-t.txt"), (std::vector<int>{7, 6, 7, 8, 9, 8, 9, 10, 11, 10, 11, 12, 1, 12, 1, 2, 1}));
  // Moon in Pisces: Jupiter's first row, in Aries, is the second house.
  const std::string pisces = BuildSlowTransitText(PublishedRows(), 11, OutputStyle::HtmlH3, NumberedFixture());
  const std::vector<int> jupiter = Keys(pisces, "ju-t.txt");
  ASSERT_EQ(jupiter.size(), 34u);
  EXPECT_EQ(jupiter.front(), 2);
  EXPECT_EQ(jupiter.back(), 9);  // Scorpio
  // The Sun's Capricorn row first: the eleventh house from Pisces.
  EXPECT_EQ(Keys(pisces, "su-t.txt"), (std::vector<int>{11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // The short LaTeX report has no Sun rows.
  EXPECT_TRUE(
      Keys(BuildSlowTransitText(PublishedRows(), 11, OutputStyle::LatexSubsubsection, NumberedFixture()), "su-t.txt")
          .empty());
}

TEST(SlowTransitText, OtherKindsGiveNothing) {
  CTKDoc doc;
  doc.bodies[kMo].sign = 3;
  for (OutputStyle kind :
       {OutputStyle::Plain, OutputStyle::LatexBold, OutputStyle::HtmlBold, OutputStyle::LatexDashaSummary}) {
    EXPECT_EQ(BuildSlowTransitText(doc, kind, NumberedFixture()), "") << static_cast<int>(kind);
    EXPECT_EQ(BuildSlowTransitText(PublishedRows(), 3, kind, NumberedFixture()), "") << static_cast<int>(kind);
  }
}

// A chart's report carries the rows computed for its transit moment: in
// 2024 Saturn stands in Aquarius and Jupiter in Aries (Lahiri), Moscow time.
TEST(SlowTransitText, ChartRowsAreThoseOfItsTransitMoment) {
  CTKDoc doc;
  doc.bodies[kMo].sign = 10;  // Aquarius: Saturn there forms the first house
  doc.ayanamsaKind = 1;
  doc.transitMoment.zoneHours = 3;
  doc.transitMoment.mjd = 60371.5;  // 02.03.2024 12:00
  const std::string text = BuildSlowTransitText(doc, OutputStyle::PlainCaps, NumberedFixture());
  const SlowTransitRows rows = ComputeSlowTransitRows(doc, true);
  ASSERT_FALSE(rows.saturn.empty());
  EXPECT_EQ(text, BuildSlowTransitText(rows, 10, OutputStyle::PlainCaps, NumberedFixture()));
  EXPECT_EQ(rows.saturn.front().text.rfind("Сатурн в Водолее:   ", 0), 0u) << rows.saturn.front().text;
  EXPECT_EQ(Keys(text, "sa-t.txt").front(), 1);
  // The short LaTeX report computes no Sun rows and shows none.
  EXPECT_TRUE(Keys(BuildSlowTransitText(doc, OutputStyle::LatexSubsubsection, NumberedFixture()), "su-t.txt").empty());
}

}  // namespace
}  // namespace tarkon
