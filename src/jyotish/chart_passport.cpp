#include "jyotish/chart_passport.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "jyotish/position_text.h"
#include "text/format.h"
#include "text/markup_escape.h"

namespace tarkon {
namespace {

// The epoch J2000.0 as a modified Julian date; a moment with mjd 51545.25 is shown as 0.7500 days.
constexpr double kJ2000Mjd = 51544.5;
constexpr size_t kRowCount = 16;

// One row of the passport: its label, and the LaTeX text written before its
// value (the row end of the previous row, the rules between the groups).
struct PassportRow {
  // Used by the text and HTML forms. The LaTeX form takes its label from inside latexPrefix, so a
  // changed label has to be edited in both fields.
  const char* label;
  const char* latexPrefix;
};

// clang-format off
constexpr std::array<PassportRow, kRowCount> kRows = {{
    {"Имя", "\r\n Имя\\rule{0pt}{11pt} & "},
    {"Время рождения", "\\\\ \r\n Время рождения & "},
    {"Место рождения", "\\\\ \r\n Место рождения & "},
    {"Координаты", "\\\\ \r\n Координаты & "},
    {"Номер гороскопа", "\\\\ \r\n\\hline\r\n\\hline\r\n Номер гороскопа\\rule{0pt}{11pt} & "},
    {"Соционический тип", "\\\\ \r\n Соционический тип & "},
    {"Аянамса", "\\\\ \r\n Аянамса & "},
    {"Юлианский день", "\\\\ \r\n\\hline\r\nЮлианский день & "},
    {"День J2000.0", "\\\\ \r\nДень J2000.0 & "},
    {"Восход", "\\\\ \r\nВосход & "},
    {"Закат", "\\\\ \r\nЗакат & "},
    {"День недели", "\\\\ \r\nДень недели & "},
    {"Накшатра", "\\\\ \r\nНакшатра & "},
    {"Пада", "\\\\ \r\nПада & "},
    {"Лунный день", "\\\\ \r\nЛунный день & "},
    {"Титхи", "\\\\ \r\nТитхи & "},
}};
// clang-format on

// The text form separates the identity, the chart options and the computed
// moment by a rule after these rows.
constexpr size_t kRuleAfterCoordinates = 3, kRuleAfterAyanamsa = 6;

enum class Markup { Text, Html, Latex };

std::string Escaped(std::string_view s, Markup markup) {
  switch (markup) {
    case Markup::Html: return EscapeHtml(s);
    case Markup::Latex: return EscapeLatex(s);
    case Markup::Text: break;
  }
  return std::string(s);
}

// The sixteen values in row order. HTML gets the chart data escaped; LaTeX
// gets every value in its safe form, the system's own texts too: the
// seconds mark of the ayanamsa and the quotes around the syllable would
// otherwise start shorthands of Russian babel, and the percent signs of the
// lunar lines would start comments.
std::array<std::string, kRowCount> PassportValues(const CTKDoc& doc, Markup markup) {
  const Markup names = markup == Markup::Html ? Markup::Html : Markup::Text;
  const MomentRecord& m = doc.natalMoment;
  // Sunrise and sunset are held in UT; the passport shows the local clock.
  const double zoneDays = m.zoneHours / 24;
  constexpr int kNatal = 1;
  std::array<std::string, kRowCount> values = {
      Escaped(doc.surname, names) + " " + Escaped(doc.givenName, names),
      FormatBirthDateTime(doc),
      Escaped(doc.placeName, names),
      FormatBirthCoordinates(doc),
      FormatPlainChartNumber(doc),
      FormatSocionicType(doc),
      FormatAyanamsa(doc),
      Format("%.4f", m.mjd),
      Format("%.4f", m.mjd - kJ2000Mjd),
      FormatSunEventTime(zoneDays + doc.natalSunEvents.sunrise),
      FormatSunEventTime(zoneDays + doc.natalSunEvents.sunset),
      FormatWeekday(m.weekday),
      FormatNakshatraLine(kNatal, doc, false),
      FormatPadaLine(kNatal, doc, false),
      FormatLunarDayLine(kNatal, doc, false),
      FormatTithiLine(kNatal, doc),
  };
  if (markup == Markup::Latex) {
    for (std::string& value : values) value = EscapeLatex(value);
  }
  return values;
}

std::string TextPassport(const CTKDoc& doc) {
  const std::string rule(62, '-');
  const auto values = PassportValues(doc, Markup::Text);
  std::string out = rule;
  for (size_t i = 0; i < kRowCount; ++i) {
    // The padding counts bytes, so the bar lines up only while each Cyrillic letter takes one
    // byte, as in Windows-1251; the longest label then has 17 characters. The break comes before
    // each row, which leaves the last row without one.
    AppendFormat(out, "\r\n%-18s| ", kRows[i].label);
    out += values[i];
    if (i == kRuleAfterCoordinates || i == kRuleAfterAyanamsa) out += "\r\n" + rule;
  }
  return out;
}

std::string HtmlPassport(const CTKDoc& doc) {
  const auto values = PassportValues(doc, Markup::Html);
  std::string out = "<table align=center>\r\n<tr><td colspan=2>Данные гороскопа</td></tr>";
  for (size_t i = 0; i < kRowCount; ++i) {
    // Each row after the first begins by closing the one before it, so the last row is closed
    // after the loop.
    out += i == 0 ? "\r\n<tr><td>" : "</td></tr>\r\n<tr><td>";
    out += kRows[i].label;
    out += "</td><td>";
    out += values[i];
  }
  out += "</td></tr>\r\n</table>\r\n\r\n";
  return out;
}

std::string LatexPassport(const CTKDoc& doc) {
  const auto values = PassportValues(doc, Markup::Latex);
  std::string out = "\r\n{\\large\r\n\\begin{center}\r\n\\begin{tabular}{|l|l|}\r\n\\hline";
  for (size_t i = 0; i < kRowCount; ++i) {
    out += kRows[i].latexPrefix;
    out += values[i];
  }
  // A prefix ends only the row before it, so the sixteenth row gets its row end here, ahead of the
  // closing line and the end of the table.
  out += "\\\\ \r\n\\hline\r\n\\end{tabular}\r\n\\end{center}\r\n}\r\n\r\n";
  return out;
}

}  // namespace

std::string FormatChartPassport(const CTKDoc& doc, OutputStyle style) {
  switch (style) {
    case OutputStyle::Plain:
    case OutputStyle::PlainCaps: return TextPassport(doc);
    case OutputStyle::HtmlH3: return HtmlPassport(doc);
    case OutputStyle::LatexSubsection: return LatexPassport(doc);
    // A style with no passport form gives an empty string, not an error.
    default: return {};
  }
}

}  // namespace tarkon
