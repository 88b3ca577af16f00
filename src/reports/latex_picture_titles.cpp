/*
 * Two constant tables pair a chart placement with its LaTeX title and an optional caption, and one
 * loop turns a table into a run of figures. A caller takes a table as a span and hands it to the
 * builder with the chart. Table order is the order of the figures in the output. Titles and
 * captions go into the picture unescaped, so they must be valid LaTeX with balanced braces. The
 * placement is an index and may differ from the number in the title: placement 13 is titled D -
 * 16.
 */
#include "reports/latex_picture_titles.h"

#include <array>

#include "reports/latex_report.h"

namespace tarkon {
namespace {

// clang-format off
constexpr std::array<LatexPictureTitle, 2> kMainPictures = {{
    {1, "{\\sf \\Large D - 1\\\\ \\bigskip Р~А~Ш~И}", "Карта D - 1: РАШИ. Физический уровень существования."},
    {9, "{\\sf \\Large D - 9\\\\ \\bigskip НАВАМША}",
     "Карта D - 9: НАВАМША. Брак и партнер в браке, дхарма, общение с людьми, таланты, внутреннее 'я'."},
}};
// clang-format on

// clang-format off
constexpr std::array<LatexPictureTitle, 13> kFurtherPictures = {{
    {3, "{\\sf \\Large D - 3\\\\ \\bigskip ДРЕККАНА\\\\ \\bigskip \\small Братья и сестры}", nullptr},
    {12,
     "{\\sf \\Large D - 12\\\\ \\bigskip ДВАДАСАМША\\\\ \\bigskip \\small Родители (также дяди, тети, бабушки, "
     "дедушки - кровные родственники)}",
     nullptr},
    {17,
     "{\\sf \\Large D - 30\\\\ \\bigskip ТРИМСАМША\\\\ \\bigskip \\small Преступления и наказания, подсознательное "
     "'я', некоторые болезни}",
     nullptr},
    {7, "{\\sf \\Large D - 7\\\\ \\bigskip САПТАМША\\\\ \\bigskip \\small Дети (также внуки)}", nullptr},
    {10,
     "{\\sf \\Large D - 10\\\\ \\bigskip ДАСАМША\\\\ \\bigskip \\small Карьера, деятельность и достижения, "
     "социальный статус}",
     nullptr},
    {13,
     "{\\sf \\Large D - 16\\\\ \\bigskip ШОДАСАМША\\\\ \\bigskip \\small Средства транспорта, удовольствия, комфорт "
     "и дискомфорт}",
     nullptr},
    {20, "{\\sf \\Large D - 60\\\\ \\bigskip ШАШТЬЯМША\\\\ \\bigskip \\small Карма прошлой жизни, прочее}", nullptr},
    {4,
     "{\\sf \\Large D - 4\\\\ \\bigskip ЧАТУРТХАМША\\\\ \\bigskip \\small Место жительства, недвижимое имущество, "
     "собственность и удача}",
     nullptr},
    {14, "{\\sf \\Large D - 20\\\\ \\bigskip ВИМСАМША\\\\ \\bigskip \\small Религиозность и духовность}", nullptr},
    {15, "{\\sf \\Large D - 24\\\\ \\bigskip ЧАТУРВИМСАМША\\\\ \\bigskip \\small Обучение, знание и образование}",
     nullptr},
    {16,
     "{\\sf \\Large D - 27\\\\ \\bigskip НАКШАТРАМША\\\\ \\bigskip \\small Сильные и слабые стороны личности, "
     "наследственность}",
     nullptr},
    {18,
     "{\\sf \\Large D - 40\\\\ \\bigskip КХАВЕДАМША\\\\ \\bigskip \\small Благоприятные и неблагоприятные события}",
     nullptr},
    {19, "{\\sf \\Large D - 45\\\\ \\bigskip АКШАВЕДАМША\\\\ \\bigskip \\small Различные предметы}", nullptr},
}};
// clang-format on

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const LatexPictureTitle> LatexMainPictures() { return kMainPictures; }

// Each entry here has a null caption, so these pictures come out uncaptioned even when captions
// are requested.
std::span<const LatexPictureTitle> LatexFurtherPictures() { return kFurtherPictures; }

// An empty span gives an empty string, and an entry whose placement is out of range adds nothing.
std::string BuildLatexPictures(const CTKDoc& doc, std::span<const LatexPictureTitle> titles, bool withCaptions) {
  std::string out;
  for (const LatexPictureTitle& t : titles) {
    // Without a caption the figure gets no \caption command at all, so LaTeX does not number it.
    const bool caption = withCaptions && t.caption != nullptr;
    // The empty string stands in for a null caption, because a string_view must not be built from
    // a null pointer.
    out += BuildLatexChartPicture(doc, t.placement, t.title, caption ? t.caption : "", caption);
  }
  return out;
}

}  // namespace tarkon
