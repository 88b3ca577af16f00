// Texts fitted to their room: kept as they are where they fit, set smaller
// where a small step does it, cut with an ellipsis past the smallest size;
// wrapped texts broken into lines that each fit.
#include "draw/text_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "support/recording_canvas.h"

namespace tarkon {
namespace {

using testing::PageFontTextWidth;
using testing::RecordingCanvas;

TEST(FitText, AsItIsSmallerOrCut) {
  const RecordingCanvas canvas;
  // "Меркурий" is 163.1 units wide at 40, "Джалапатха" 202.4.
  struct Case {
    const char* text;
    double width;
    const char* fitted;
    double size;
  };
  // clang-format off
  const Case kCases[] = {
      {"Меркурий", 200, "Меркурий", 40},    // fits
      {"Меркурий", 152, "Меркурий", 37},    // 40 * 152 / 163.1 = 37.3
      {"Джалапатха", 152, "Джалапатха", 30},
      {"Константинопольская-Щербакова", 200, "Константиноп…", 28},  // too long even at 28
  };
  // clang-format on
  for (const Case& c : kCases) {
    const FittedText fitted = FitText(canvas, c.text, c.width);
    EXPECT_EQ(fitted.text, c.fitted) << c.text;
    EXPECT_EQ(fitted.size, c.size) << c.text;
    EXPECT_LE(PageFontTextWidth(fitted.text, fitted.size), c.width) << c.text;
  }
}

TEST(FitText, ATextAtAPointKeepsItsRowsBaseline) {
  RecordingCanvas canvas;
  FittedTextAt(canvas, {60, -1750}, "Джалапатха", 220);
  ASSERT_EQ(canvas.calls.size(), 1u);
  const testing::DrawCall& c = canvas.calls[0];
  EXPECT_EQ(c.textSize, 30);
  EXPECT_EQ(c.points[0].x, 60);
  EXPECT_DOUBLE_EQ(c.points[0].y - 30 * kPageFontAscent, -1750 - 40 * kPageFontAscent);
  EXPECT_EQ(canvas.SetTextSize(kPageFontSize), kPageFontSize) << "the size is restored";
}

TEST(WrappedLines, ParagraphsKeptWholeOrWrapped) {
  const RecordingCanvas canvas;
  // The caption of a South Indian transit chart, 366 units wide: the
  // coordinates line (463 units at 40) is set smaller and kept whole, the
  // long title (649) wrapped at blanks.
  const std::string caption =
      "\nТРАНЗИТ\n\nВозвращение Солнца в знак рождения\n01.01.2027 12:00:00\n43n08 131e54 Zone:10+DST\n\nИнтервал: "
      "30 дней";
  const auto lines = WrappedLines(canvas, caption, 366, 376);
  std::vector<std::string> texts;
  for (const FittedText& line : lines) {
    texts.push_back(line.text);
    EXPECT_LE(PageFontTextWidth(line.text, line.size), 366) << line.text;
  }
  EXPECT_EQ(texts,
            (std::vector<std::string>{"", "ТРАНЗИТ", "", "Возвращение Солнца", "в знак рождения", "01.01.2027 12:00:00",
                                      "43n08 131e54 Zone:10+DST", "", "Интервал: 30 дней"}));
  EXPECT_EQ(lines[1].size, 40);
  EXPECT_LT(lines[6].size, 40);
  EXPECT_EQ(lines[6].size, 31);  // 40 * 366 / 462.8

  // Nine lines do not go into 300 units at 40: all are set smaller.
  const auto smaller = WrappedLines(canvas, caption, 366, 300);
  double height = 0;
  for (const FittedText& line : smaller) height += line.size;
  EXPECT_LE(height, 300);
  EXPECT_LT(smaller[1].size, 40);
}

}  // namespace
}  // namespace tarkon
