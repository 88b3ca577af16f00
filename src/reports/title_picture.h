// The title picture of the short LaTeX report: the document names it, so it
// must lie beside the saved ".tex" file when the user typesets it. Saving a
// report as ".tex" (the text window, the command line) places a copy of the
// library's picture there when none is there yet.
#pragma once

#include <string>
#include <string_view>

#include "text/interpretation_reader.h"

namespace tarkon {

enum class TitlePictureOutcome {
  NotLatex,          // the saved file does not end in ".tex": nothing to do
  AlreadyThere,      // a file of that name is beside it: left as it is
  Copied,            // the library's picture was copied beside it
  MissingInLibrary,  // the library holds no picture to copy
  Failed,            // the copy could not be written; nothing half-written is left
};

struct TitlePictureResult {
  TitlePictureOutcome outcome = TitlePictureOutcome::NotLatex;
  std::string picturePath;  // where the picture is, or was to be placed
  std::string detail;       // the system's reason when the copy failed
};

// Places a copy of the title picture of `library` beside `savedReportPath`
// when that path ends in ".tex" (in any letter case) and no file of the
// picture's name is in its directory. The copy is written to a temporary
// file and renamed into place, so an interrupted copy leaves no damaged
// picture behind.
TitlePictureResult PlaceTitlePictureBeside(const std::string& savedReportPath, const InterpretationLibrary& library);

// True when the report names the title picture (both LaTeX reports do), so
// it typesets only with the picture beside it.
bool NamesTitlePicture(std::string_view report);

}  // namespace tarkon
