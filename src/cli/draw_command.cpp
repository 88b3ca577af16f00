/*
 * Draws one page of a chart into a file through Qt. The arguments are first gathered as raw text
 * in ChartSource and DrawValues, and CheckDrawOptions turns the latter into a complete
 * DrawOptions. Only then are the settings opened, the chart computed and the Qt application
 * started, so a wrong draw option ends the command before any of this work. Bad options leave as a
 * UsageError, while a failed drawing or write is printed here and returned as kExitOutputFailed.
 */
#include "cli/draw_command.h"

#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "cli/chart_source.h"
#include "cli/option_numbers.h"
#include "cli/option_parser.h"
#include "cli/output_file.h"
#include "cli/usage_error.h"
#include "document/clock.h"
#include "document/new_chart.h"
#include "draw/pages.h"
#include "qt/page_render.h"
#include "qt/qt_settings_store.h"
#include "text/format.h"
#include "text/message_text.h"

namespace tarkon {
namespace {

constexpr double kMinScale = 0.1, kMaxScale = 4;

// The format is empty only while CheckDrawOptions is at work; the options it returns have it set,
// which lets RunDrawCommand dereference it unchecked.
struct DrawOptions {
  int page = 0;
  std::optional<PageFileFormat> format;
  std::string out;
  double scale = 1;
};

std::optional<PageFileFormat> FormatNamed(const std::string& name) {
  if (name == "png") return PageFileFormat::Png;
  if (name == "svg") return PageFileFormat::Svg;
  if (name == "pdf") return PageFileFormat::Pdf;
  return std::nullopt;
}

// The format a file name's extension names, for a --format left out.
std::optional<PageFileFormat> FormatOfFileName(const std::string& path) {
  // Only the text after the last dot counts, so "chart.old.PDF" gives "pdf". A dot in a directory
  // name, as in "v1.2/page", leaves "2/page", which names no format.
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  // Lowers A to Z by hand, so the result does not depend on the locale. The value of --format
  // skips this step and must be typed in lower case.
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return FormatNamed(extension);
}

int ParsePage(const std::string& text) {
  const std::optional<long> page = ReadWholeNumber(text);
  // The value is read only once it is known to hold a number, and the range is checked on the
  // long, so the narrowing to int below loses nothing.
  if (!page || *page < 0 || *page >= kPageCount) {
    throw UsageError(
        Format("--page: expected a page from 0 to %d (0 circular, 1 South Indian, 2 North Indian, "
               "3..14 divisional pages), got %s",
               kPageCount - 1, QuotedForMessage(text).c_str()));
  }
  return static_cast<int>(*page);
}

double ParseScale(const std::string& text) {
  const std::optional<double> scale = ReadDecimalNumber(text);
  if (!scale || *scale < kMinScale || *scale > kMaxScale) {
    throw UsageError(Format("--scale: expected a scale from %g to %g, got %s", kMinScale, kMaxScale,
                            QuotedForMessage(text).c_str()));
  }
  return *scale;
}

// The draw command's own options as given.
struct DrawValues {
  std::optional<std::string> page, format, out, scale;
};

void AddDrawOptions(std::vector<Option>& table, DrawValues& into) {
  table.insert(table.end(), {
                                NonEmptyValue("--page", into.page),
                                NonEmptyValue("--format", into.format),
                                NonEmptyValue("--out", into.out),
                                NonEmptyValue("--scale", into.scale),
                            });
}

// The page, format, file and scale of the values given.
DrawOptions CheckDrawOptions(const DrawValues& values) {
  DrawOptions options;
  if (values.page) options.page = ParsePage(*values.page);
  if (values.format) {
    options.format = FormatNamed(*values.format);
    if (!options.format)
      throw UsageError("--format: expected svg, png or pdf, got " + QuotedForMessage(*values.format));
  }
  if (values.scale) options.scale = ParseScale(*values.scale);
  if (!values.out) throw UsageError("draw: --out FILE is missing (where to write the page)");
  options.out = *values.out;
  // A --format given wins over the extension: "--out page.svg --format png" writes a PNG into
  // page.svg.
  if (!options.format) options.format = FormatOfFileName(options.out);
  if (!options.format) {
    throw UsageError("--format: expected svg, png or pdf (the name of --out does not end in one of them)");
  }
  return options;
}

// Qt's messages go to stderr as usual, except the notice that no runtime
// directory is set, which the offscreen platform gives on every start and
// which says nothing about the drawing.
void ForwardQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

std::string DrawCommandHelp() {
  return "  draw --page MODE [birth options | --file F.ast] [transit options] --out FILE [--format svg|png|pdf]\n"
         "       [--scale S]\n"
         "      Draws a page of the chart window into FILE: MODE 0 the circular chart, 1 the South Indian,\n"
         "      2 the North Indian chart with their tables, 3..14 the divisional charts (mode mod 3 is the\n"
         "      style, mode / 3 the page 1..4). The format is taken from the name of FILE when --format is\n"
         "      not given. At scale 1 (0.1 to 4) the page is 198 x 297 mm: a PNG at 150 dpi, an SVG in\n"
         "      units of 0.1 mm, a one-page PDF.\n";
}

int RunDrawCommand(const std::vector<std::string>& args) {
  ChartSource source;
  DrawValues values;
  CommandLine line{"draw"};
  AddChartSourceOptions(line.options, source);
  AddDrawOptions(line.options, values);
  ReadOptions(args, line);
  const DrawOptions options = CheckDrawOptions(values);

  const auto settings = OpenProgramSettings();
  const CTKDoc doc = ChartFromSource(source, *settings);

  // Drawing needs a Qt application but no display.
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  // Installed before the application is made, since the notice it drops comes while Qt starts.
  qInstallMessageHandler(ForwardQtMessage);
  int qtArgc = 1;
  char programName[] = "tarkon-cli";
  // Qt refers to the count and the array for the whole life of the application, so both are locals
  // declared before it and outlive it.
  char* qtArgv[] = {programName, nullptr};
  const QGuiApplication application(qtArgc, qtArgv);
  // Must follow the constructor: on Unix QGuiApplication sets the locale from the environment, and
  // one with a decimal comma would make printf-style calls write 1.5 as 1,5.
  std::setlocale(LC_NUMERIC, "C");

  const QByteArray bytes =
      RenderPageFile(doc, options.page, CreationStamp(doc, SystemClock()), *options.format, options.scale);
  // Empty bytes are the sign of a failed drawing; returning here means FILE is not written.
  if (bytes.isEmpty()) {
    PrintMessage("the page could not be drawn");
    return kExitOutputFailed;
  }
  const std::string error =
      WriteFileWhole(options.out, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
  if (!error.empty()) {
    PrintMessage(error);
    return kExitOutputFailed;
  }
  return kExitDone;
}

}  // namespace tarkon
