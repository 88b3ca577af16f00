#include "cli/report_command.h"

#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>

#include "catalog/report_table.h"
#include "cli/chart_source.h"
#include "cli/output_file.h"
#include "cli/usage_error.h"
#include "document/chart_pipeline.h"
#include "qt/qt_settings_store.h"
#include "reports/document_charset.h"
#include "reports/latex_report.h"
#include "reports/title_picture.h"
#include "text/interpretation_reader.h"
#include "text/terminal_text.h"

namespace tarkon {

namespace {

// A ".tex" report names the title picture, which must lie beside it to be
// typeset; the report itself is written either way, so a picture that cannot
// be placed is a warning.
void PlaceTitlePicture(const std::string& savedPath, const InterpretationLibrary& library) {
  const TitlePictureResult r = PlaceTitlePictureBeside(savedPath, library);
  if (r.outcome == TitlePictureOutcome::MissingInLibrary) {
    std::fprintf(stderr, "tarkon-cli: warning: the title picture %s is missing, so none was placed beside %s\n",
                 r.detail.c_str(), savedPath.c_str());
  } else if (r.outcome == TitlePictureOutcome::Failed) {
    std::fprintf(stderr, "tarkon-cli: warning: the title picture could not be written to %s: %s\n",
                 r.picturePath.c_str(), r.detail.c_str());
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

}  // namespace

std::string ReportNames() {
  std::string names;
  for (const auto& r : Reports()) names += names.empty() ? r.name : std::string(", ") + r.name;
  return names;
}

int RunReportCommand(const std::vector<std::string>& args) {
  if (args.empty() || args[0].rfind("--", 0) == 0) {
    throw UsageError("report: the name of a report is missing (one of: " + ReportNames() + ")");
  }
  const Report* report = FindReport(args[0]);
  if (!report) throw UsageError("report: unknown report \"" + args[0] + "\" (one of: " + ReportNames() + ")");

  const auto settings = OpenProgramSettings();
  std::vector<std::string> rest;
  const CTKDoc doc = ChartFromCommandLine({args.begin() + 1, args.end()}, *settings, /*advanceCounter=*/false, rest);
  std::optional<std::string> out;
  bool utf8 = false;
  InterpretationLibrary library = LibraryBesideExecutable();
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == "--utf8") {
      utf8 = true;
    } else if (rest[i] == "--out" || rest[i] == "--int") {
      if (i + 1 >= rest.size() || rest[i + 1].empty()) throw UsageError(rest[i] + ": a value is missing");
      if (rest[i] == "--out")
        out = rest[i + 1];
      else
        library.directory = rest[i + 1];
      ++i;
    } else {
      throw UsageError(rest[i] + ": unknown option of the report command (see --help)");
    }
  }

  std::string text = report->build(doc, library);
  if (utf8) text = TerminalText(DeclaredAsUtf8(text));
  if (out) {
    const std::string error = WriteFileWhole(*out, text);
    if (!error.empty()) {
      std::fprintf(stderr, "tarkon-cli: %s\n", error.c_str());
      return kExitOutputFailed;
    }
    PlaceTitlePicture(*out, library);
    return kExitDone;
  }
  if (!WriteStdout(text)) {
    std::fprintf(stderr, "tarkon-cli: the output could not be written\n");
    return kExitOutputFailed;
  }
  if (NamesTitlePicture(text)) WarnNoTitlePicturePlaced();
  return kExitDone;
}

}  // namespace tarkon
