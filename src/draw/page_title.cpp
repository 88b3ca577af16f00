#include "draw/page_title.h"

#include <array>

#include "draw/page_tables.h"
#include "draw/pages.h"
#include "jyotish/position_text.h"
#include "text/format.h"
#include "text/markup_escape.h"

namespace tarkon {
namespace {

// The chart styles by mode mod 3: the main pages and the styles of the divisional pages.
constexpr std::array<const char*, 3> kMainPages = {"Круглая карта", "Южно-индийская карта", "Северо-индийская карта"};
constexpr std::array<const char*, 3> kStyles = {"круглый стиль", "южно-индийский стиль", "северо-индийский стиль"};

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string PageName(int mode) {
  // A mode outside the pages draws the circular main page.
  if (mode < 0 || mode >= kPageCount) mode = 0;
  const int style = mode % 3;
  const int page = mode / 3;
  if (page == 0) return kMainPages[static_cast<std::size_t>(style)];
  std::string name = "Варги ";
  const auto& divisions = kDivisionalPageDivisions[static_cast<std::size_t>(page - 1)];
  for (std::size_t i = 0; i < divisions.size(); ++i) AppendFormat(name, i == 0 ? "D-%d" : ", D-%d", divisions[i]);
  return name + " (" + kStyles[static_cast<std::size_t>(style)] + ")";
}

}  // namespace

std::string PageTitle(const CTKDoc& doc, int mode) {
  std::string owner = Trimmed(BlankControlCharacters(doc.surname + " " + doc.givenName));
  if (owner.empty()) owner = FormatChartNumber(doc);
  return owner + " — " + PageName(mode);
}

}  // namespace tarkon
