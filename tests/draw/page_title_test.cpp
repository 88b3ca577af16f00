// The title of a drawn page: the chart's owner and the page.
#include "draw/page_title.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

// Literals in this file are compiled to Windows-1251, as the program's are.

namespace tarkon {
namespace {

CTKDoc Chart(std::string surname, std::string givenName) {
  CTKDoc doc;
  doc.surname = std::move(surname);
  doc.givenName = std::move(givenName);
  doc.chartNumber = 12;
  return doc;
}

TEST(PageTitle, NamesTheChartAndThePage) {
  const CTKDoc doc = Chart("Петрова", "Анна");
  const struct {
    int mode;
    const char* title;
  } cases[] = {
      {0, "Петрова Анна — Круглая карта"},
      {1, "Петрова Анна — Южно-индийская карта"},
      {2, "Петрова Анна — Северо-индийская карта"},
      {3, "Петрова Анна — Варги D-1, D-9, D-2, D-3, D-12, D-30 (круглый стиль)"},
      {8, "Петрова Анна — Варги D-7, D-10, D-16, D-60, D-4, D-20 (северо-индийский стиль)"},
      {13, "Петрова Анна — Варги D-8, D-11, D-81, D-108, D-144, D-150 (южно-индийский стиль)"},
      // A mode outside the pages draws the circular main page.
      {99, "Петрова Анна — Круглая карта"},
  };
  for (const auto& c : cases) EXPECT_EQ(PageTitle(doc, c.mode), c.title) << c.mode;
}

// Without a name, the chart number; control characters of a name blanked.
TEST(PageTitle, ChartNumberWithoutANameAndNoControlCharacters) {
  EXPECT_EQ(PageTitle(Chart("", " "), 1), "КАРТА No. 12 — Южно-индийская карта");
  EXPECT_EQ(PageTitle(Chart("А\x1b[2J", "Б"), 0), "А [2J Б — Круглая карта");
}

}  // namespace
}  // namespace tarkon
