#include "jyotish/yoga_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace tarkon {
namespace {

// The fixture library holds entries 3, 17, 22, 44 and 50 of yog-a.txt, each a
// heading and a one-line body followed by an empty line.
InterpretationLibrary FixtureLibrary() { return {std::string(TARKON_TEST_DATA_DIR) + "/INT"}; }

// One entry of the fixture library: its heading and its one-line body.
struct Description {
  const char* heading;
  const char* body;

  // As the reader gives it: the plain style for the text window; a bold
  // heading and the paragraphs of the document for HTML and LaTeX.
  std::string Plain() const { return std::string(heading) + "\r\n\r\n" + body + "\r\n\r\n"; }
  std::string HtmlBold() const { return std::string("<b>") + heading + "</b>\r\n\r\n<p> " + body + "\r\n\r\n<p>"; }
  std::string LatexBold() const { return std::string("{\\bf ") + heading + "}\r\n\r\n" + body + "\r\n\r\n"; }
};

const Description kMalavya = {"Малавья", "Венера сильна."};
const Description kSunapha = {"Сунапха", "Планета за Луной."};
const Description kChatussagara = {"Чатуссагара", "Четыре океана."};
const Description kBhratrusapa = {"Бхратрусапа", "Проклятие брата."};
const Description kBharathi = {"Бхарати", "Дар речи."};

YogaRecord Record(int number, const char* russianName, const char* formula, std::array<int32_t, 10> involved,
                  float rarity) {
  return YogaRecord{number, "", russianName, formula, "INT\\yog-a.txt", involved, rarity};
}

// Six yogas: two share number 50, one involves no planet besides the lagna,
// and the rarities cover a fraction, a value that rounds to zero, zero and 0.353.
CTKDoc ChartWithYogas() {
  CTKDoc doc;
  doc.yogaResults.count = 6;
  doc.yogaResults.records = {
      Record(3, "Малавья", "(Ve:Ken,Own,Ex)", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0}, 1.0f / 12),
      Record(44, "Бхратрусапа Сутакшая", "(Lo01:h08,Lo05:h08,Lo03:h05,Ma:h05,Ra:h05)", {1, 1, 0, 1, 0, 0, 0, 0, 1, 0},
             1.0f / 248832),
      Record(50, "Бхарати 1", "(Lod9Lo02:Ex,Cj/Lo09)", {1, 0, 0, 0, 0, 1, 0, 1, 0, 0}, 0.0f),
      Record(50, "Бхарати 3", "(Lod9Lo11:Ex,Cj/Lo09)", {1, 0, 1, 0, 0, 1, 0, 0, 0, 0}, 0.0f),
      Record(17, "Сунапха", "(Ma:h02/Mo|Me:h02/Mo|Ve:h02/Mo|Ju:h02/Mo|Sa:h02/Mo)", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
             0.353f),
      Record(22, "Чатуссагара", "(-h01:Emp,-h04:Emp,-h07:Emp,-h10:Emp)", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0f),
  };
  return doc;
}

// clang-format off
const std::string kPlainReport =
    "ЙОГИ (КОМБИНАЦИИ ПЛАНЕТ) ДЛЯ ТЕКУЩЕЙ КАРТЫ\r\n\r\n"
    "МАЛАВЬЯ ЙОГА\r\n"
    "Формула: (Ve:Ken,Own,Ex). Редкость: 8.333%. Планеты: Ve.\r\n" +
    kMalavya.Plain() +
    "БХРАТРУСАПА СУТАКШАЯ ЙОГА\r\n"
    "Формула: (Lo01:h08,Lo05:h08,Lo03:h05,Ma:h05,Ra:h05). Редкость: 0.000%. Планеты: Su Ma Ra.\r\n" +
    kBhratrusapa.Plain() +
    "БХАРАТИ 1 ЙОГА\r\n"
    "Формула: (Lod9Lo02:Ex,Cj/Lo09). Редкость: 0.000%. Планеты: Ju Sa.\r\n" +
    kBharathi.Plain() +
    "БХАРАТИ 3 ЙОГА\r\n"
    "Формула: (Lod9Lo11:Ex,Cj/Lo09). Редкость: 0.000%. Планеты: Mo Ju.\r\n" +
    kBharathi.Plain() +
    "СУНАПХА ЙОГА\r\n"
    "Формула: (Ma:h02/Mo|Me:h02/Mo|Ve:h02/Mo|Ju:h02/Mo|Sa:h02/Mo). Редкость: 35.300%. Планеты: Mo.\r\n" +
    kSunapha.Plain() +
    "ЧАТУССАГАРА ЙОГА\r\n"
    "Формула: (-h01:Emp,-h04:Emp,-h07:Emp,-h10:Emp). Редкость: 0.000%. Планеты:.\r\n" +
    kChatussagara.Plain() +
    "\r\nВсего найдено йог: 6 (ограничение - 100)";
// clang-format on

// The description of each yoga starts a paragraph of its own after the
// formula line, with a bold heading: "<p>" before it in HTML, a blank line
// in LaTeX.
// clang-format off
const std::string kHtmlReport =
    "\r\n<h3>Малавья йога</h3>\r\n\r\n"
    "<p>Формула: (Ve:Ken,Own,Ex). Редкость: 8.333%. Планеты: Ve.\r\n<p>" +
    kMalavya.HtmlBold() +
    "\r\n<h3>Бхратрусапа Сутакшая йога</h3>\r\n\r\n"
    "<p>Формула: (Lo01:h08,Lo05:h08,Lo03:h05,Ma:h05,Ra:h05). Редкость: 0.000%. Планеты: Su Ma Ra.\r\n<p>" +
    kBhratrusapa.HtmlBold() +
    "\r\n<h3>Бхарати 1 йога</h3>\r\n\r\n"
    "<p>Формула: (Lod9Lo02:Ex,Cj/Lo09). Редкость: 0.000%. Планеты: Ju Sa.\r\n<p>" +
    kBharathi.HtmlBold() +
    "\r\n<h3>Бхарати 3 йога</h3>\r\n\r\n"
    "<p>Формула: (Lod9Lo11:Ex,Cj/Lo09). Редкость: 0.000%. Планеты: Mo Ju.\r\n<p>" +
    kBharathi.HtmlBold() +
    "\r\n<h3>Сунапха йога</h3>\r\n\r\n"
    "<p>Формула: (Ma:h02/Mo|Me:h02/Mo|Ve:h02/Mo|Ju:h02/Mo|Sa:h02/Mo). Редкость: 35.300%. Планеты: Mo.\r\n<p>" +
    kSunapha.HtmlBold() +
    "\r\n<h3>Чатуссагара йога</h3>\r\n\r\n"
    "<p>Формула: (-h01:Emp,-h04:Emp,-h07:Emp,-h10:Emp). Редкость: 0.000%. Планеты:.\r\n<p>" +
    kChatussagara.HtmlBold();
// clang-format on

// clang-format off
const std::string kLatexReport =
    "\r\n\\subsection{Малавья йога}\r\n\r\n"
    "Формула: (Ve:Ken,Own,Ex). Редкость: 8.333\\%. Планеты: Ve.\r\n\r\n" +
    kMalavya.LatexBold() +
    "\r\n\\subsection{Бхратрусапа Сутакшая йога}\r\n\r\n"
    "Формула: (Lo01:h08,Lo05:h08,Lo03:h05,Ma:h05,Ra:h05). Редкость: 0.000\\%. Планеты: Su Ma Ra.\r\n\r\n" +
    kBhratrusapa.LatexBold() +
    "\r\n\\subsection{Бхарати 1 йога}\r\n\r\n"
    "Формула: (Lod9Lo02:Ex,Cj/Lo09). Редкость: 0.000\\%. Планеты: Ju Sa.\r\n\r\n" +
    kBharathi.LatexBold() +
    "\r\n\\subsection{Бхарати 3 йога}\r\n\r\n"
    "Формула: (Lod9Lo11:Ex,Cj/Lo09). Редкость: 0.000\\%. Планеты: Mo Ju.\r\n\r\n" +
    kBharathi.LatexBold() +
    "\r\n\\subsection{Сунапха йога}\r\n\r\n"
    "Формула: (Ma:h02/Mo|Me:h02/Mo|Ve:h02/Mo|Ju:h02/Mo|Sa:h02/Mo). Редкость: 35.300\\%. Планеты: Mo.\r\n\r\n" +
    kSunapha.LatexBold() +
    "\r\n\\subsection{Чатуссагара йога}\r\n\r\n"
    "Формула: (-h01:Emp,-h04:Emp,-h07:Emp,-h10:Emp). Редкость: 0.000\\%. Планеты:.\r\n\r\n" +
    kChatussagara.LatexBold();
// clang-format on

// clang-format off
const std::string kShortLatexReport =
    "\r\n\\subsubsection{Малавья йога}\r\n\r\n" + kMalavya.LatexBold() +
    "\r\n\\subsubsection{Бхратрусапа Сутакшая йога}\r\n\r\n" + kBhratrusapa.LatexBold() +
    "\r\n\\subsubsection{Бхарати 1 йога}\r\n\r\n" + kBharathi.LatexBold() +
    "\r\n\\subsubsection{Бхарати 3 йога}\r\n\r\n" + kBharathi.LatexBold() +
    "\r\n\\subsubsection{Сунапха йога}\r\n\r\n" + kSunapha.LatexBold() +
    "\r\n\\subsubsection{Чатуссагара йога}\r\n\r\n" + kChatussagara.LatexBold();
// clang-format on

TEST(YogaReport, WholeReportInEveryStyle) {
  const CTKDoc doc = ChartWithYogas();
  struct Case {
    OutputStyle style;
    const std::string& expected;
  };
  const std::string empty;
  // clang-format off
  const Case cases[] = {
      {OutputStyle::Plain, kPlainReport},
      {OutputStyle::PlainCaps, kPlainReport},
      {OutputStyle::HtmlH3, kHtmlReport},
      {OutputStyle::LatexSubsection, kLatexReport},
      {OutputStyle::LatexSubsubsection, kShortLatexReport},
      {OutputStyle::LatexBold, empty},
      {OutputStyle::HtmlBold, empty},
      {OutputStyle::LatexDashaSummary, empty},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(YogaReport(doc, c.style, FixtureLibrary()), c.expected) << "style " << static_cast<int>(c.style);
  }
}

// Without yogas the text window shows the title and the total line alone,
// and the report sections are empty.
TEST(YogaReport, ChartWithoutYogas) {
  const CTKDoc doc;
  EXPECT_EQ(YogaReport(doc, OutputStyle::PlainCaps, FixtureLibrary()),
            "ЙОГИ (КОМБИНАЦИИ ПЛАНЕТ) ДЛЯ ТЕКУЩЕЙ КАРТЫ\r\n\r\n\r\nВсего найдено йог: 0 (ограничение - 100)");
  EXPECT_EQ(YogaReport(doc, OutputStyle::HtmlH3, FixtureLibrary()), "");
  EXPECT_EQ(YogaReport(doc, OutputStyle::LatexSubsection, FixtureLibrary()), "");
  EXPECT_EQ(YogaReport(doc, OutputStyle::LatexSubsubsection, FixtureLibrary()), "");
}

// The total line gives the count of yogas that held, whatever number of
// records is stored.
TEST(YogaReport, TotalLineShowsTheCount) {
  CTKDoc doc = ChartWithYogas();
  doc.yogaResults.records.resize(1);
  doc.yogaResults.count = 59;
  const std::string report = YogaReport(doc, OutputStyle::Plain, FixtureLibrary());
  const std::string total = "\r\nВсего найдено йог: 59 (ограничение - 100)";
  ASSERT_GE(report.size(), total.size());
  EXPECT_EQ(report.substr(report.size() - total.size()), total);
}

// Mooka (37) writes "not" as "^" and Budha-Aditya (55) as "~": LaTeX would
// take them for a superscript outside math (an error that stops the whole
// document) and a non-breaking space (the "not" lost), so the documents get
// their safe forms; the text window shows the formulas as stored. The
// fixture library has no entry 37 or 55, so their descriptions are empty.
TEST(YogaReport, FormulasInTheirSafeFormsInDocuments) {
  CTKDoc doc;
  doc.yogaResults.count = 2;
  doc.yogaResults.records = {
      Record(37, "Мука", "(Lo02:h08,Ju:h08,^Ju:Ex|Own)", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}, 1.0f / 576),
      Record(55, "Будха-Адитья", "Me:Cj/Su,~Combust", {1, 1, 0, 0, 1, 0, 0, 0, 0, 0}, 0.5f),
  };
  EXPECT_EQ(YogaReport(doc, OutputStyle::LatexSubsection, FixtureLibrary()),
            "\r\n\\subsection{Мука йога}\r\n\r\n"
            "Формула: (Lo02:h08,Ju:h08,\\textasciicircum{}Ju:Ex|Own). Редкость: 0.174\\%. Планеты: Ju.\r\n"
            "\r\n\\subsection{Будха-Адитья йога}\r\n\r\n"
            "Формула: Me:Cj/Su,\\textasciitilde{}Combust. Редкость: 50.000\\%. Планеты: Su Me.\r\n");
  const std::string plain = YogaReport(doc, OutputStyle::PlainCaps, FixtureLibrary());
  EXPECT_NE(plain.find("Формула: (Lo02:h08,Ju:h08,^Ju:Ex|Own). Редкость: 0.174%."), std::string::npos);
  EXPECT_NE(plain.find("Формула: Me:Cj/Su,~Combust. Редкость: 50.000%."), std::string::npos);

  // A record whose texts carry markup keeps it out of the HTML report.
  doc.yogaResults.records[0].russianName = "<i>Мука</i>";
  doc.yogaResults.records[0].formula = "a<b&c";
  const std::string html = YogaReport(doc, OutputStyle::HtmlH3, FixtureLibrary());
  EXPECT_NE(html.find("<h3>&lt;i&gt;Мука&lt;/i&gt; йога</h3>"), std::string::npos);
  EXPECT_NE(html.find("<p>Формула: a&lt;b&amp;c. "), std::string::npos);
}

// A library without yog-a.txt: each entry's place holds the reader's failure
// line and the report goes on to the next yoga and the total.
TEST(YogaReport, MissingInterpretationFile) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tarkon_yoga_report_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  CTKDoc doc = ChartWithYogas();
  doc.yogaResults.records.resize(2);
  doc.yogaResults.count = 2;
  const std::string failure = "Can't open file INT/yog-a.txt, error = 2!!!\r\n";
  // clang-format off
  const std::string expected =
      "ЙОГИ (КОМБИНАЦИИ ПЛАНЕТ) ДЛЯ ТЕКУЩЕЙ КАРТЫ\r\n\r\n"
      "МАЛАВЬЯ ЙОГА\r\n"
      "Формула: (Ve:Ken,Own,Ex). Редкость: 8.333%. Планеты: Ve.\r\n" +
      failure +
      "БХРАТРУСАПА СУТАКШАЯ ЙОГА\r\n"
      "Формула: (Lo01:h08,Lo05:h08,Lo03:h05,Ma:h05,Ra:h05). Редкость: 0.000%. Планеты: Su Ma Ra.\r\n" +
      failure + "\r\nВсего найдено йог: 2 (ограничение - 100)";
  // clang-format on
  EXPECT_EQ(YogaReport(doc, OutputStyle::PlainCaps, InterpretationLibrary{dir.string()}), expected);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tarkon
