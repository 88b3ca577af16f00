/*
 * Makes texts fit the room they are given, first by setting them smaller and then by cutting them
 * with an ellipsis. Single texts are measured by FitText and drawn with the text size changed only
 * for the call. Wrapped texts are split into paragraphs and then into lines, and the whole is laid
 * out again at smaller sizes until its height fits the box.
 */
#include "draw/text_fit.h"

#include <algorithm>
#include <cmath>

namespace tarkon {
namespace {

constexpr std::string_view kEllipsis = "…";
// A line of a wrapped text is kept whole where it fits at this part of the
// text's size; a longer one is word-wrapped.
constexpr double kWholeLineShrink = 0.75;
constexpr double kSizeStep = 2;

// The largest whole size not above `size` at which a text `widthAtSize` wide
// at `size` fits `width` (a text's width grows in proportion to its size).
double SizeToFit(double size, double widthAtSize, double width) {
  // At size 40 a text 600 wide needs floor(40 * 500 / 600) = 33 to fit 500. The test for zero
  // width avoids a division by zero.
  return widthAtSize <= 0 ? size : std::min(size, std::floor(size * width / widthAtSize));
}

// The longest start of `text` that fits `width` at `size` with the ellipsis after it.
std::string CutWithEllipsis(const Canvas& canvas, std::string_view text, double width, double size) {
  // Binary search: `fits` is the longest length known to fit, `tooLong` one known not to. The
  // caller has already found the whole text too wide at this size. If no start fits, the ellipsis
  // stands alone.
  size_t fits = 0, tooLong = text.size();
  while (tooLong - fits > 1) {
    const size_t middle = (fits + tooLong) / 2;
    std::string candidate(text.substr(0, middle));
    candidate += kEllipsis;
    if (canvas.TextWidth(candidate, size) <= width) {
      fits = middle;
    } else {
      tooLong = middle;
    }
  }
  std::string cut(text.substr(0, fits));
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut + std::string(kEllipsis);
}

std::vector<std::string_view> Paragraphs(std::string_view text) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    // An empty text, or the end of one after a final line break, still gives one empty paragraph.
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    out.push_back(paragraph);
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// The lines of one paragraph at the text size `size`.
void AppendParagraph(const Canvas& canvas, std::string_view paragraph, double width, double size,
                     std::vector<FittedText>& lines) {
  // An empty paragraph keeps its height as a blank line.
  if (paragraph.empty()) {
    lines.push_back({"", size});
    return;
  }
  const double whole = SizeToFit(size, canvas.TextWidth(paragraph, size), width);
  if (whole >= size * kWholeLineShrink && whole >= kSmallestTextSize) {
    lines.push_back({std::string(paragraph), whole});
    return;
  }
  // Breaking happens at the full size, so FitText changes only a line that is still too wide, such
  // as a single long word.
  for (const std::string& line : BreakAtBlanks(canvas, paragraph, width, size))
    lines.push_back(FitText(canvas, line, width, size));
}

double TotalHeight(const std::vector<FittedText>& lines) {
  double height = 0;
  for (const FittedText& line : lines) height += line.size;
  return height;
}

}  // namespace

FittedText FitText(const Canvas& canvas, std::string_view text, double width, double size) {
  const double textWidth = canvas.TextWidth(text, size);
  if (textWidth <= width) return {std::string(text), size};
  // A caller asking for less than kSmallestTextSize keeps its own size as the limit, so the text
  // is never enlarged.
  const double smallest = std::min(size, kSmallestTextSize);
  double fit = SizeToFit(size, textWidth, width);
  // Rounding in the metrics may leave the text a hair too wide.
  while (fit >= smallest && canvas.TextWidth(text, fit) > width) fit -= 1;
  if (fit >= smallest) return {std::string(text), fit};
  return {CutWithEllipsis(canvas, text, width, smallest), smallest};
}

void DrawFittedAt(Canvas& canvas, Point at, const FittedText& fitted) {
  const double previous = canvas.SetTextSize(fitted.size);
  canvas.TextAt(at, fitted.text);
  canvas.SetTextSize(previous);
}

void DrawFittedInBox(Canvas& canvas, const Box& box, const FittedText& fitted, TextLayout layout) {
  const double previous = canvas.SetTextSize(fitted.size);
  canvas.TextInBox(box, fitted.text, layout);
  canvas.SetTextSize(previous);
}

void FittedTextAt(Canvas& canvas, Point at, std::string_view text, double right) {
  const FittedText fitted = FitText(canvas, text, right - at.x - kTextGap);
  // Page y grows upwards, so subtracting the drop lowers a shrunk text, keeping its baseline level
  // with full-size text in the same row.
  const double drop = (kPageFontSize - fitted.size) * kPageFontAscent;
  DrawFittedAt(canvas, {at.x, at.y - drop}, fitted);
}

void FittedTextInBox(Canvas& canvas, const Box& box, std::string_view text, TextLayout layout) {
  // The sides may come in either order; a gap is kept at both.
  const double width = std::abs(box.right - box.left) - 2 * kTextGap;
  DrawFittedInBox(canvas, box, FitText(canvas, text, width), layout);
}

std::vector<std::string> BreakAtBlanks(const Canvas& canvas, std::string_view text, double width, double size) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t blank = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, blank - start);
    start = blank + 1;
    // Runs of blanks count as one, and blanks at either end vanish.
    if (word.empty()) continue;
    std::string joined = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    // A word wider than the line is still accepted when the line is empty, so every word gets
    // placed.
    if (!line.empty() && canvas.TextWidth(joined, size) > width) {
      lines.push_back(std::move(line));
      line = std::string(word);
    } else {
      line = std::move(joined);
    }
  }
  // A text without words still returns one empty line.
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

std::vector<FittedText> WrappedLines(const Canvas& canvas, std::string_view text, double width, double height) {
  const std::vector<std::string_view> paragraphs = Paragraphs(text);
  std::vector<FittedText> lines;
  for (double size = kPageFontSize; size >= kSmallestTextSize; size -= kSizeStep) {
    lines.clear();
    for (std::string_view paragraph : paragraphs) AppendParagraph(canvas, paragraph, width, size, lines);
    // If no size fits the height, the lines of the last size tried are returned and may run past
    // the box.
    if (TotalHeight(lines) <= height) break;
  }
  return lines;
}

void DrawWrappedText(Canvas& canvas, const Box& box, std::string_view text) {
  // Sorting the sides lets callers give the box with either corner first.
  const double left = std::min(box.left, box.right), right = std::max(box.left, box.right);
  const double top = std::max(box.top, box.bottom), bottom = std::min(box.top, box.bottom);
  double y = top;
  for (const FittedText& line : WrappedLines(canvas, text, right - left, top - bottom)) {
    // Empty lines are not drawn but still move y down, matching the heights summed by TotalHeight.
    if (!line.text.empty()) DrawFittedInBox(canvas, {left, y, right, y - line.size}, line, TextLayout::Centred);
    y -= line.size;
  }
}

}  // namespace tarkon
