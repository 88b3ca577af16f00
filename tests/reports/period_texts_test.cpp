/*
 * Checks the planetary period text that BuildPeriodText writes in five report styles against text
 * assembled here. PeriodChart makes a chart whose transit moment and forecast window vary between
 * tests, and the texts come from a numbered fixture library, so the output shows which file and
 * entry was asked for. One test splits the report into its nine mahadasha blocks and compares the
 * Venus block whole. The others take the requested entries or the opening headings from the
 * output, to fix the window rule, the choice of 120-year cycle, the counting of years and the
 * styles that give no text.
 */
#include "reports/period_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "reports/fixture_library.h"

// Literals in this file are compiled to Windows-1251, as the program's are.

namespace tarkon {
namespace {

// Born at 0h on 1 January 2000 (MJD 51544) with the Moon at 0° Aries: the
// first mahadasha of life is Ketu's and starts at birth. The 360-day year
// makes every period of the Venus mahadasha a whole or half number of days,
// so the printed dates and lengths do not depend on how the doubles round.
// Mahadashas: Ketu 51544, Venus 54064, Sun 61264, Moon 63424, Mars 67024,
// Rahu 69544, Jupiter 76024, Saturn 81784, Mercury 88624, end 94744.
CTKDoc PeriodChart(double transitMjd, double interval) {
  CTKDoc doc;
  doc.natalMoment.mjd = 51544.0;
  doc.bodies[kMo].sidereal = 0.0;
  doc.yearKind = 1;
  // With 360 days a year, lords of a and b years give an antardasha of a × b × 3 days, and a third
  // lord of c years a pratyantardasha of a × b × c / 40. Venus-Mars is 20 × 7 × 3 = 420 days and
  // Venus-Mars-Mars 20 × 7 × 7 / 40 = 24.5.
  doc.yearLength = 360.0;
  doc.transitMoment.mjd = transitMjd;
  // The window runs for this many days from the transit moment.
  doc.transitInterval = interval;
  // Sign and house of each lord, for the entries of its mahadasha.
  const int signHouse[][3] = {{kSu, 9, 4}, {kMo, 1, 8}, {kMa, 0, 7},  {kMe, 10, 5}, {kJu, 3, 10},
                              {kVe, 5, 2}, {kSa, 7, 4}, {kRa, 11, 6}, {kKe, 5, 0}};
  // Signs and houses count from zero here, library entries from one: Venus with 5 and 2 is read as
  // sign 6 and house 3. They are set directly and not worked out from a longitude, so the Moon has
  // sign 1 beside its longitude of 0.
  for (const auto& [body, sign, house] : signHouse) {
    doc.bodies[body].sign = sign;
    doc.bodies[body].house = house;
  }
  return doc;
}

// One period as printed: the lord's Russian name, its dates and its length
// ("%.0f" days for an antardasha, "%.1f" for a pratyantardasha).
struct Printed {
  const char* name;
  const char* start;
  const char* end;
  // Kept as text, so that a wrong number of decimals fails the comparison as well as a wrong
  // value.
  const char* length;
};

// An antardasha and the nine periods it divides into. The first of the nine has the antardasha's
// own lord, each later one begins on the date the one before it ends, and the last ends with the
// antardasha.
struct Antardasha {
  Printed period;
  // Dates drop the part of a day. Venus-Mars-Saturn starts at noon on 16.03.2013 and takes 66.5
  // days to 0h on 22.05.2013, so its printed dates are 67 days apart.
  std::array<Printed, 9> pratyantardashas;
};

// The Venus mahadasha 25.11.2006 - 12.08.2026, derived from the rules alone
// by an independent computation in exact rational arithmetic, with the civil
// dates counted from MJD 0 = 17 November 1858.
// clang-format off
const Antardasha kVenusAntardashas[9] = {
    {"Венера", "25.11.2006", "09.03.2010", "1200",
     {{{"Венера", "25.11.2006", "13.06.2007", "200.0"},
       {"Солнце", "13.06.2007", "12.08.2007", "60.0"},
       {"Луна", "12.08.2007", "20.11.2007", "100.0"},
       {"Марс", "20.11.2007", "29.01.2008", "70.0"},
       {"Раху", "29.01.2008", "27.07.2008", "180.0"},
       {"Юпитер", "27.07.2008", "03.01.2009", "160.0"},
       {"Сатурн", "03.01.2009", "12.07.2009", "190.0"},
       {"Меркурий", "12.07.2009", "29.12.2009", "170.0"},
       {"Кету", "29.12.2009", "09.03.2010", "70.0"}}}},
    {"Солнце", "09.03.2010", "04.03.2011", "360",
     {{{"Солнце", "09.03.2010", "27.03.2010", "18.0"},
       {"Луна", "27.03.2010", "26.04.2010", "30.0"},
       {"Марс", "26.04.2010", "17.05.2010", "21.0"},
       {"Раху", "17.05.2010", "10.07.2010", "54.0"},
       {"Юпитер", "10.07.2010", "27.08.2010", "48.0"},
       {"Сатурн", "27.08.2010", "23.10.2010", "57.0"},
       {"Меркурий", "23.10.2010", "13.12.2010", "51.0"},
       {"Кету", "13.12.2010", "03.01.2011", "21.0"},
       {"Венера", "03.01.2011", "04.03.2011", "60.0"}}}},
    {"Луна", "04.03.2011", "24.10.2012", "600",
     {{{"Луна", "04.03.2011", "23.04.2011", "50.0"},
       {"Марс", "23.04.2011", "28.05.2011", "35.0"},
       {"Раху", "28.05.2011", "26.08.2011", "90.0"},
       {"Юпитер", "26.08.2011", "14.11.2011", "80.0"},
       {"Сатурн", "14.11.2011", "17.02.2012", "95.0"},
       {"Меркурий", "17.02.2012", "12.05.2012", "85.0"},
       {"Кету", "12.05.2012", "16.06.2012", "35.0"},
       {"Венера", "16.06.2012", "24.09.2012", "100.0"},
       {"Солнце", "24.09.2012", "24.10.2012", "30.0"}}}},
    {"Марс", "24.10.2012", "18.12.2013", "420",
     {{{"Марс", "24.10.2012", "17.11.2012", "24.5"},
       {"Раху", "17.11.2012", "19.01.2013", "63.0"},
       {"Юпитер", "19.01.2013", "16.03.2013", "56.0"},
       {"Сатурн", "16.03.2013", "22.05.2013", "66.5"},
       {"Меркурий", "22.05.2013", "20.07.2013", "59.5"},
       {"Кету", "20.07.2013", "14.08.2013", "24.5"},
       {"Венера", "14.08.2013", "23.10.2013", "70.0"},
       {"Солнце", "23.10.2013", "13.11.2013", "21.0"},
       {"Луна", "13.11.2013", "18.12.2013", "35.0"}}}},
    {"Раху", "18.12.2013", "02.12.2016", "1080",
     {{{"Раху", "18.12.2013", "29.05.2014", "162.0"},
       {"Юпитер", "29.05.2014", "20.10.2014", "144.0"},
       {"Сатурн", "20.10.2014", "09.04.2015", "171.0"},
       {"Меркурий", "09.04.2015", "09.09.2015", "153.0"},
       {"Кету", "09.09.2015", "11.11.2015", "63.0"},
       {"Венера", "11.11.2015", "09.05.2016", "180.0"},
       {"Солнце", "09.05.2016", "02.07.2016", "54.0"},
       {"Луна", "02.07.2016", "30.09.2016", "90.0"},
       {"Марс", "30.09.2016", "02.12.2016", "63.0"}}}},
    {"Юпитер", "02.12.2016", "20.07.2019", "960",
     {{{"Юпитер", "02.12.2016", "09.04.2017", "128.0"},
       {"Сатурн", "09.04.2017", "08.09.2017", "152.0"},
       {"Меркурий", "08.09.2017", "22.01.2018", "136.0"},
       {"Кету", "22.01.2018", "19.03.2018", "56.0"},
       {"Венера", "19.03.2018", "26.08.2018", "160.0"},
       {"Солнце", "26.08.2018", "13.10.2018", "48.0"},
       {"Луна", "13.10.2018", "01.01.2019", "80.0"},
       {"Марс", "01.01.2019", "26.02.2019", "56.0"},
       {"Раху", "26.02.2019", "20.07.2019", "144.0"}}}},
    {"Сатурн", "20.07.2019", "02.09.2022", "1140",
     {{{"Сатурн", "20.07.2019", "16.01.2020", "180.5"},
       {"Меркурий", "16.01.2020", "26.06.2020", "161.5"},
       {"Кету", "26.06.2020", "31.08.2020", "66.5"},
       {"Венера", "31.08.2020", "09.03.2021", "190.0"},
       {"Солнце", "09.03.2021", "05.05.2021", "57.0"},
       {"Луна", "05.05.2021", "08.08.2021", "95.0"},
       {"Марс", "08.08.2021", "14.10.2021", "66.5"},
       {"Раху", "14.10.2021", "03.04.2022", "171.0"},
       {"Юпитер", "03.04.2022", "02.09.2022", "152.0"}}}},
    {"Меркурий", "02.09.2022", "18.06.2025", "1020",
     {{{"Меркурий", "02.09.2022", "24.01.2023", "144.5"},
       {"Кету", "24.01.2023", "25.03.2023", "59.5"},
       {"Венера", "25.03.2023", "11.09.2023", "170.0"},
       {"Солнце", "11.09.2023", "01.11.2023", "51.0"},
       {"Луна", "01.11.2023", "25.01.2024", "85.0"},
       {"Марс", "25.01.2024", "24.03.2024", "59.5"},
       {"Раху", "24.03.2024", "24.08.2024", "153.0"},
       {"Юпитер", "24.08.2024", "07.01.2025", "136.0"},
       {"Сатурн", "07.01.2025", "18.06.2025", "161.5"}}}},
    {"Кету", "18.06.2025", "12.08.2026", "420",
     {{{"Кету", "18.06.2025", "12.07.2025", "24.5"},
       {"Венера", "12.07.2025", "20.09.2025", "70.0"},
       {"Солнце", "20.09.2025", "11.10.2025", "21.0"},
       {"Луна", "11.10.2025", "15.11.2025", "35.0"},
       {"Марс", "15.11.2025", "10.12.2025", "24.5"},
       {"Раху", "10.12.2025", "11.02.2026", "63.0"},
       {"Юпитер", "11.02.2026", "08.04.2026", "56.0"},
       {"Сатурн", "08.04.2026", "13.06.2026", "66.5"},
       {"Меркурий", "13.06.2026", "12.08.2026", "59.5"}}}},
};
// clang-format on

const char* Abbreviation(const std::string& russianName) {
  // Turns the printed name into the short form used in the third table column, as in "Ve - Ma -
  // Su".
  static const std::pair<const char*, const char*> kNames[] = {{"Солнце", "Su"},   {"Луна", "Mo"},   {"Марс", "Ma"},
                                                               {"Меркурий", "Me"}, {"Юпитер", "Ju"}, {"Венера", "Ve"},
                                                               {"Сатурн", "Sa"},   {"Раху", "Ra"},   {"Кету", "Ke"}};
  for (const auto& [name, abbreviation] : kNames)
    if (russianName == name) return abbreviation;
  // An unlisted name shows up as a difference in the compared text instead of stopping the test.
  return "?";
}

// The short rule underlines headings and frames the pratyantardasha list of the plain text; the
// long one opens a mahadasha.
const std::string kRule41(41, '-');
const std::string kRule65(65, '-');

// The entry is a sign from 1 to 12, or 12 plus a house: house 3 gives 12 + 3 = 15.
std::string Venus(int entry, OutputStyle style) { return NumberedEntry("ve-dsh.txt", entry, style); }
// Entry w belongs to the w-th antardasha in order of time, not to a fixed planet: in the Venus
// file entry 1 is Venus and entry 2 the Sun.
std::string VenusSub(int w, OutputStyle style) { return NumberedEntry("ve-b.txt", w, style); }
std::string Dates(const Printed& p) { return std::string(p.start) + " - " + p.end; }
// Pads a name to eight bytes, which are eight letters in Windows-1251: "Луна" gets four blanks and
// "Меркурий" none. The size test keeps the unsigned 8 - size from wrapping round to a huge count
// for a longer name.
std::string Left8(const std::string& name) { return name + std::string(name.size() < 8 ? 8 - name.size() : 0, ' '); }

// The whole Venus block of each report kind; Venus stands in sign 6 and
// house 3, so its mahadasha entries are 6 and 15. In the documents the
// antardasha texts have bold headings like the mahadasha texts, and every
// such heading starts a paragraph of its own: a blank line before it in
// LaTeX, "<p>" in HTML where no block ends before it.
std::string ExpectedVenusBlock(OutputStyle kind, bool touching) {
  const std::string period = "25.11.2006 - 12.08.2026 (20 лет)";
  std::string text;
  // Writes the part before the antardashas. Where a kind has mahadasha texts, they stand here
  // whether or not the window touches the period; `touching` plays no part until the loop.
  switch (kind) {
    case OutputStyle::PlainCaps:
      text = "\r\n" + kRule65 + "\r\nПЕРИОД - ВЕНЕРА: " + period + "\r\n\r\nИнтерпретация событий периода:\r\n" +
             kRule41 + "\r\n" + Venus(6, OutputStyle::Plain) + Venus(15, OutputStyle::Plain) + "Подпериоды:\r\n" +
             kRule41 + "\r\n\r\n";
      break;
    case OutputStyle::HtmlH3:
      text = "\r\n<h3>Планетный период (Махадаша) - Венера: " + period +
             "</h3>\r\n\r\n<h4><u>Интерпретация событий периода</u></h4>\r\n" + Venus(6, OutputStyle::HtmlBold) +
             Venus(15, OutputStyle::HtmlBold) + "<h4><u>Подпериоды</u></h4>\r\n\r\n";
      break;
    case OutputStyle::LatexSubsection:
      text = "\r\n\\subsection{Планетный период (Махадаша) - Венера: " + period +
             "}\r\n\r\n\\subsubsection{Интерпретация событий периода}\r\n\r\n" + Venus(6, OutputStyle::LatexBold) +
             Venus(15, OutputStyle::LatexBold) + "\\subsubsection{Подпериоды}\r\n\r\n";
      break;
    // Unlike the two cases above, this one ends without a heading for sub-periods, because outside
    // the window none follow.
    case OutputStyle::LatexSubsubsection:
      text = "\r\n\\subsubsection{Планетный период (Махадаша) - Венера: " + period +
             "}\r\n\r\n{\\bf Интерпретация событий периода}\r\n\r\n" + Venus(6, OutputStyle::LatexBold) +
             Venus(15, OutputStyle::LatexBold);
      break;
    case OutputStyle::LatexDashaSummary: text = "\r\n\r\n{\\bf Махадаша - Венера: " + period + "}\r\n\r\n"; break;
    default: break;
  }

  // w counts from 1 like the library entries, while the table is indexed from 0.
  for (int w = 1; w <= 9; ++w) {
    const Antardasha& a = kVenusAntardashas[w - 1];
    const std::string name = a.period.name;
    // For w = 2 this reads "Солнце: 09.03.2010 - 04.03.2011 (360 дней)". Three kinds share it; the
    // other two arrange name and dates in their own way.
    const std::string heading = name + ": " + Dates(a.period) + " (" + a.period.length + " дней)";
    switch (kind) {
      case OutputStyle::PlainCaps:
        text += "Подпериод (Антардаша) - " + heading + "\r\n\r\n";
        // The window decides for the mahadasha as a whole: once Venus is touched, the texts of all
        // nine sub-periods are expected, also of those that lie years away from the transit
        // moment.
        if (touching) text += "Интерпретация подпериода:\r\n" + kRule41 + "\r\n" + VenusSub(w, OutputStyle::Plain);
        text += "Под-подпериоды:\r\n" + kRule41;
        // Each row brings its line break in front, as in "\r\nЛуна    : 12.08.2007 - 20.11.2007
        // (100.0)". So the rule above ends without one, and the rule below needs one first.
        for (const Printed& p : a.pratyantardashas)
          text += "\r\n" + Left8(p.name) + ": " + Dates(p) + " (" + p.length + ")";
        text += "\r\n" + kRule41 + "\r\n\r\n";
        break;
      case OutputStyle::HtmlH3:
        text += "<h4>Подпериод (Антардаша) - " + heading + "</h4>\r\n\r\n";
        if (touching)
          text += "<p><b>Интерпретация подпериода:</b>\r\n<p>" + VenusSub(w, OutputStyle::HtmlBold) + "<p><br>\r\n";
        text += "<table align=center>\r\n<tr><td colspan=3>Под-подпериоды (Пратья-антардаша)</td></tr>\r\n";
        // The rows follow one another without line breaks; the first break comes after the ninth.
        // The last cell names the three lords from the longest period to the shortest.
        for (const Printed& p : a.pratyantardashas)
          text += std::string("<tr><td>") + p.name + "</td><td>" + Dates(p) + " (" + p.length + ")</td><td>Ve - " +
                  Abbreviation(name) + " - " + Abbreviation(p.name) + "</td></tr>";
        text += "\r\n</table>\r\n\r\n";
        break;
      case OutputStyle::LatexSubsection:
        text += "\\subsubsection{Подпериод (Антардаша) - " + heading + "}\r\n\r\n";
        if (touching) text += "{\\bf Интерпретация подпериода:}\r\n\r\n" + VenusSub(w, OutputStyle::LatexBold) + "\r\n";
        text +=
            "\\begin{center}\r\n\\begin{tabular}{|l||l|l|}\r\n\\hline\r\n"
            "\\multicolumn{3}{|c|}{{\\bf Под-подпериоды (Пратья-антардаша)\\rule{0pt}{11pt}}}\\\\ \r\n";
        // A line is drawn above each row, and one more after the loop closes the table. The blank
        // between the row end and the line break is part of the expected bytes.
        for (const Printed& p : a.pratyantardashas)
          text += std::string("\\hline\r\n") + p.name + " & " + Dates(p) + " (" + p.length + ") & Ve - " +
                  Abbreviation(name) + " - " + Abbreviation(p.name) + "\\rule{0pt}{11pt}\\\\ \r\n";
        text += "\\hline\r\n\\end{tabular}\r\n\\end{center}\r\n\r\n";
        break;
      case OutputStyle::LatexSubsubsection:
        // Outside the window nothing is added per antardasha, which leaves the headings and the
        // two mahadasha texts as the entire block.
        if (touching)
          text += "{\\bf В подпериод планеты " + name + " с " + a.period.start + " по " + a.period.end +
                  "} можно ожидать следующих событий.\r\n\r\n" + VenusSub(w, OutputStyle::LatexBold) + "\r\n";
        break;
      case OutputStyle::LatexDashaSummary:
        // A double hyphen parts the dates here, while the mahadasha heading of the same kind has a
        // single one.
        text += "Антардаша -- " + name + ": " + a.period.start + " -- " + a.period.end + " (" + a.period.length +
                " дней)\r\n\r\n";
        break;
      default: break;
    }
  }
  return text;
}

// Where each mahadasha block of a report kind begins.
std::string BlockMark(OutputStyle kind) {
  // Each mark stops before the lord's name, so one string finds all nine blocks. It includes the
  // line breaks in front of the heading, which would otherwise be counted to the end of the block
  // before. The summary falls to the default.
  switch (kind) {
    case OutputStyle::PlainCaps: return "\r\n" + kRule65 + "\r\nПЕРИОД - ";
    case OutputStyle::HtmlH3: return "\r\n<h3>Планетный период (Махадаша) - ";
    case OutputStyle::LatexSubsection: return "\r\n\\subsection{Планетный период (Махадаша) - ";
    case OutputStyle::LatexSubsubsection: return "\r\n\\subsubsection{Планетный период (Махадаша) - ";
    default: return "\r\n\r\n{\\bf Махадаша - ";
  }
}

// The nine mahadasha blocks of a text, after whatever comes before the first.
std::vector<std::string> Blocks(const std::string& text, OutputStyle kind, std::string* preamble) {
  const std::string mark = BlockMark(kind);
  std::vector<std::size_t> starts;
  // Searching on from p + 1 finds the next mark and not the same one again.
  for (std::size_t p = text.find(mark); p != std::string::npos; p = text.find(mark, p + 1)) starts.push_back(p);
  std::vector<std::string> blocks;
  // A block reaches to the next mark and the last one to the end of the text, so anything printed
  // after the listing would count as part of the last block.
  for (std::size_t i = 0; i < starts.size(); ++i)
    blocks.push_back(text.substr(starts[i], (i + 1 < starts.size() ? starts[i + 1] : text.size()) - starts[i]));
  // Without a mark the whole text is preamble and the list is empty, so callers check the count
  // before they index.
  if (preamble != nullptr) *preamble = text.substr(0, starts.empty() ? text.size() : starts[0]);
  return blocks;
}

// A kind added here also needs its case in ExpectedVenusBlock and BlockMark, where it would
// otherwise fall to the default.
constexpr OutputStyle kPeriodKinds[] = {OutputStyle::PlainCaps, OutputStyle::LatexSubsection,
                                        OutputStyle::LatexSubsubsection, OutputStyle::HtmlH3,
                                        OutputStyle::LatexDashaSummary};

// Both moments lie in the cycle that starts at birth, so headings and dates agree and the
// antardasha texts make the difference. The window from 52000 ends at 52030, well before Venus
// starts at 54064.
TEST(PeriodText, VenusBlockOfEveryKindInAndOutOfTheWindow) {
  struct Window {
    double transitMjd;
    bool venusTouches;
  };
  // Inside the Venus mahadasha, and inside Ketu's before it.
  const Window windows[] = {{55000.0, true}, {52000.0, false}};
  for (const Window& w : windows) {
    const CTKDoc doc = PeriodChart(w.transitMjd, 30.0);
    for (OutputStyle kind : kPeriodKinds) {
      SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)) + ", transit " + std::to_string(w.transitMjd));
      std::string preamble;
      const std::vector<std::string> blocks = Blocks(BuildPeriodText(doc, kind, NumberedFixture()), kind, &preamble);
      // This has to be fatal: blocks[1] below does not exist when the split finds too few marks.
      ASSERT_EQ(blocks.size(), 9u);
      // The plain text has a title line ahead of the first block; the other kinds start with the
      // block itself.
      EXPECT_EQ(preamble, kind == OutputStyle::PlainCaps ? "ПЛАНЕТНЫЕ ПЕРИОДЫ (ВИМСОТТАРИ ДАША)\r\n" : "");
      // Index 1 is Venus because the cycle opens with Ketu.
      EXPECT_EQ(blocks[1], ExpectedVenusBlock(kind, w.venusTouches));
    }
  }
}

// The lords whose antardasha texts a listing carries, in order, each with
// its entries 1..9.
std::vector<std::string> InterpretedMahadashas(const CTKDoc& doc, OutputStyle kind) {
  // Builds the report, reads back the entries it asked for and keeps those of the antardasha
  // files. A result of "ve-b.txt" and "su-b.txt" stands for eighteen requests, nine per file.
  std::vector<std::string> files;
  std::vector<Request> subEntries;
  // The length test comes first: for a name under six characters size() - 6 would wrap, and
  // compare would throw. "ve-dsh.txt" ends in "sh.txt" and is left out.
  for (const Request& r : RequestedEntries(BuildPeriodText(doc, kind, NumberedFixture())))
    if (r.first.size() > 6 && r.first.compare(r.first.size() - 6, 6, "-b.txt") == 0) subEntries.push_back(r);
  for (std::size_t i = 0; i < subEntries.size(); ++i) {
    // The tenth request, i = 9, must be entry 1 again. A failure here does not end the helper, so
    // the caller still compares the file names.
    EXPECT_EQ(subEntries[i].second, static_cast<int>(i % 9) + 1) << subEntries[i].first;
    if (i % 9 == 0) files.push_back(subEntries[i].first);
  }
  // A remainder means that a run of nine was cut short.
  EXPECT_EQ(subEntries.size() % 9, 0u);
  return files;
}

// A mahadasha counts when it shares time with the window, and both exclude their end. Venus,
// ending at 61264, is out when the window starts there; the Sun, starting at 61264, is out when
// the window 61234 + 30 ends there. An interval of 0 still finds the mahadasha that holds the
// moment.
TEST(PeriodText, ForecastWindowRule) {
  struct Case {
    const char* name;
    double transitMjd, interval;
    // In the order of the listing. 61000 + 2500 = 63500 lies past the Moon's start at 63424, hence
    // three files. The window from 94743.5 runs on into the next cycle, but the listing shows one
    // cycle, so Mercury stands alone.
    std::vector<std::string> interpreted;
  };
  // clang-format off
  const Case cases[] = {
      {"inside Venus", 55000.0, 30.0, {"ve-b.txt"}},
      {"Venus ends at the transit moment", 61264.0, 30.0, {"su-b.txt"}},
      {"the Sun starts at the window's end", 61234.0, 30.0, {"ve-b.txt"}},
      {"across the Venus-Sun boundary", 61250.0, 30.0, {"ve-b.txt", "su-b.txt"}},
      {"an empty window inside Venus", 55000.0, 0.0, {"ve-b.txt"}},
      {"a window over three mahadashas", 61000.0, 2500.0, {"ve-b.txt", "su-b.txt", "mo-b.txt"}},
      // Before the first mahadasha of life: the cycle that ends at birth,
      // whose last mahadasha is Mercury's.
      {"before birth", 51000.0, 30.0, {"me-b.txt"}},
      // Exactly 120 years after it: the next cycle, Ketu first.
      {"next cycle", 94744.0, 30.0, {"ke-b.txt"}},
      {"half a day before the next cycle", 94743.5, 30.0, {"me-b.txt"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (OutputStyle kind : kPeriodKinds) {
      if (kind == OutputStyle::LatexDashaSummary) continue;  // it has no texts
      SCOPED_TRACE(std::string(c.name) + ", kind " + std::to_string(static_cast<int>(kind)));
      EXPECT_EQ(InterpretedMahadashas(PeriodChart(c.transitMjd, c.interval), kind), c.interpreted);
    }
  }
}

// The listing shows the 120-year cycle that holds the transit moment.
TEST(PeriodText, CycleOfTheTransitMoment) {
  struct Case {
    // Cycles last 120 × 360 = 43200 days and join at the birth moment: the one before starts at
    // 51544 - 43200 = 8344, the one after at 51544 + 43200 = 94744. The boundary belongs to the
    // new cycle, so 94743.5 still lists the old one.
    double transitMjd;
    const char* firstLine;
  };
  // clang-format off
  const Case cases[] = {
      {55000.0, "\r\n\r\n{\\bf Махадаша - Кету: 01.01.2000 - 25.11.2006 (7 лет)}\r\n\r\n"},
      {51000.0, "\r\n\r\n{\\bf Махадаша - Кету: 21.09.1881 - 15.08.1888 (7 лет)}\r\n\r\n"},
      {94744.0, "\r\n\r\n{\\bf Махадаша - Кету: 12.04.2118 - 06.03.2125 (7 лет)}\r\n\r\n"},
      {94743.5, "\r\n\r\n{\\bf Махадаша - Кету: 01.01.2000 - 25.11.2006 (7 лет)}\r\n\r\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string text =
        BuildPeriodText(PeriodChart(c.transitMjd, 30.0), OutputStyle::LatexDashaSummary, NumberedFixture());
    // The summary has no title, so its text opens with Ketu's heading. Comparing that many
    // characters leaves out the antardashas, and a shorter text fails without throwing.
    EXPECT_EQ(text.substr(0, std::string(c.firstLine).size()), c.firstLine) << c.transitMjd;
  }
}

// Years are counted in 360 days whatever the year length: with 365.25 days
// Ketu's 7 years are 7.1 and Venus's 20 are 20.3, printed 7 and 20.
TEST(PeriodText, YearsOfThreeHundredSixtyDays) {
  CTKDoc doc = PeriodChart(55000.0, 30.0);
  doc.yearKind = 2;
  // Ketu now ends at 51544 + 7 × 365.25 = 54100.75. The date printed is that of the day the moment
  // falls in, 31.12.2006, not of the nearer midnight after it.
  doc.yearLength = 365.25;
  const std::vector<std::string> blocks = Blocks(
      BuildPeriodText(doc, OutputStyle::LatexDashaSummary, NumberedFixture()), OutputStyle::LatexDashaSummary, nullptr);
  ASSERT_EQ(blocks.size(), 9u);
  // clang-format off
  const std::string headings[9] = {
      "Кету: 01.01.2000 - 31.12.2006 (7 лет)",     "Венера: 31.12.2006 - 31.12.2026 (20 лет)",
      "Солнце: 31.12.2026 - 31.12.2032 (6 лет)",   "Луна: 31.12.2032 - 31.12.2042 (10 лет)",
      "Марс: 31.12.2042 - 31.12.2049 (7 лет)",     "Раху: 31.12.2049 - 01.01.2068 (18 лет)",
      "Юпитер: 01.01.2068 - 01.01.2084 (16 лет)",  "Сатурн: 01.01.2084 - 01.01.2103 (19 лет)",
      "Меркурий: 01.01.2103 - 02.01.2120 (17 лет)",
  };
  // clang-format on
  for (int m = 0; m < 9; ++m) {
    // The comparison ends with the heading, since the antardasha dates in the table above hold for
    // the 360-day year alone.
    const std::string line = "\r\n\r\n{\\bf Махадаша - " + headings[m] + "}\r\n\r\n";
    EXPECT_EQ(blocks[m].substr(0, line.size()), line);
  }
}

TEST(PeriodText, OtherKindsGiveNothing) {
  const CTKDoc doc = PeriodChart(55000.0, 30.0);
  // Styles meant for single entries must give an empty string, not a title or a part of a report.
  // OutputStyle{2} makes a value straight from its number.
  for (OutputStyle kind : {OutputStyle::Plain, OutputStyle::LatexBold, OutputStyle::HtmlBold, OutputStyle{2}})
    EXPECT_EQ(BuildPeriodText(doc, kind, NumberedFixture()), "") << static_cast<int>(kind);
}

}  // namespace
}  // namespace tarkon
