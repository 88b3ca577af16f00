/*
 * Builds one named report for a chart and writes it to a file or to stdout. The arguments and the
 * report name are checked first, so a mistake there ends the command before the settings are
 * opened or the chart is made. The chart and the interpretation library then go to the report's
 * build function, and the text it returns may be turned into UTF-8 before it is written. Trouble
 * with the title picture gives only a warning; a failed write of the report decides the exit
 * status.
 */
#include "cli/report_command.h"

#include <cstdio>
#include <ctime>
#include <optional>

#include "catalog/report_table.h"
#include "cli/chart_source.h"
#include "cli/option_parser.h"
#include "cli/output_file.h"
#include "cli/usage_error.h"
#include "document/chart_pipeline.h"
#include "qt/qt_settings_store.h"
#include "reports/document_charset.h"
#include "reports/latex_report.h"
#include "reports/title_picture.h"
#include "text/interpretation_reader.h"
#include "text/message_text.h"
#include "text/terminal_text.h"

namespace tarkon {

std::string ReportNames() {
  std::string names;
  // The comma goes before each name but the first, so names a and b give "a, b".
  for (const auto& r : Reports()) names += names.empty() ? r.name : std::string(", ") + r.name;
  return names;
}

namespace {

// A ".tex" report names the title picture, which must lie beside it to be
// typeset; the report itself is written either way, so a picture that cannot
// be placed is a warning.
void PlaceTitlePicture(const std::string& savedPath, const InterpretationLibrary& library) {
  // Outcomes other than the two tested below pass without a message.
  const TitlePictureResult r = PlaceTitlePictureBeside(savedPath, library);
  if (r.outcome == TitlePictureOutcome::MissingInLibrary) {
    PrintMessage("warning: the title picture " + r.detail + " is missing, so none was placed beside " + savedPath);
  } else if (r.outcome == TitlePictureOutcome::Failed) {
    PrintMessage("warning: the title picture could not be written to " + r.picturePath + ": " + r.detail);
  }
}

// Standard output has no directory to place the title picture in, and
// pdflatex stops where the picture is missing.
void WarnNoTitlePicturePlaced() {
  std::fprintf(stderr,
               "tarkon-cli: warning: the report needs the picture %s beside it to typeset; written to standard "
               "output, none was placed: write it with --out FILE.tex to have the picture placed beside it\n",
               kLatexTitlePicture);
}

// The report of the command's operand.
const Report& NamedReport(const std::vector<std::string>& operands) {
  if (operands.empty()) {
    throw UsageError("report: the name of a report is missing (one of: " + ReportNames() + ")");
  }
  const Report* report = FindReport(operands.front());
  if (!report) {
    throw UsageError("report: unknown report " + QuotedForMessage(operands.front()) + " (one of: " + ReportNames() +
                     ")");
  }
  return *report;
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args) {
  ChartSource source;
  std::vector<std::string> operands;
  std::optional<std::string> out, libraryDirectory;
  bool utf8 = false;
  // The line holds the address of operands, and its options fill source and the variables above,
  // so all of these must outlive ReadOptions.
  CommandLine line{"report", {}, &operands, 1};
  AddChartSourceOptions(line.options, source);
  line.options.insert(line.options.end(), {
                                              NonEmptyValue("--out", out),
                                              NonEmptyValue("--int", libraryDirectory),
                                              Flag("--utf8", utf8),
                                          });
  ReadOptions(args, line);
  const Report& report = NamedReport(operands);

  const auto settings = OpenProgramSettings();
  const CTKDoc doc = ChartFromSource(source, *settings);
  InterpretationLibrary library = LibraryBesideExecutable();
  // --int changes only the directory; the rest of the library stays as found beside the
  // executable.
  if (libraryDirectory) library.directory = *libraryDirectory;

  std::string text = report.build(doc, library);
  // DeclaredAsUtf8 works on the text as built, and TerminalText takes its result. Without --utf8
  // the bytes go out just as the report made them.
  if (utf8) text = TerminalText(DeclaredAsUtf8(text));
  if (out) {
    const std::string error = WriteFileWhole(*out, text);
    if (!error.empty()) {
      PrintMessage(error);
      return kExitOutputFailed;
    }
    // Done only once the report is saved, so a failed save leaves no picture without its report.
    PlaceTitlePicture(*out, library);
    return kExitDone;
  }
  if (!WriteStdout(text)) {
    PrintMessage("the output could not be written");
    return kExitOutputFailed;
  }
  if (NamesTitlePicture(text)) WarnNoTitlePicturePlaced();
  return kExitDone;
}

}  // namespace tarkon
