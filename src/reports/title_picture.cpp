#include "reports/title_picture.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <system_error>

#include "reports/latex_report.h"

namespace tarkon {
namespace {

namespace fs = std::filesystem;

bool EndsWithTex(const std::string& path) {
  const std::string ext = fs::path(path).extension().string();
  if (ext.size() != 4) return false;
  std::string lower;
  for (char c : ext) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == ".tex";
}

}  // namespace

TitlePictureResult PlaceTitlePictureBeside(const std::string& savedReportPath, const InterpretationLibrary& library) {
  TitlePictureResult result;
  if (!EndsWithTex(savedReportPath)) return result;

  const fs::path directory = fs::path(savedReportPath).parent_path();
  const fs::path target = directory / kLatexTitlePicture;
  result.picturePath = target.string();
  std::error_code error;
  if (fs::exists(fs::symlink_status(target, error))) {
    result.outcome = TitlePictureOutcome::AlreadyThere;
    return result;
  }
  const fs::path source = fs::path(library.directory) / kLatexTitlePicture;
  if (!fs::is_regular_file(source, error)) {
    result.outcome = TitlePictureOutcome::MissingInLibrary;
    result.detail = source.string();
    return result;
  }

  // A temporary name of our own in the same directory, so the rename below
  // is atomic and a failed copy never leaves a truncated picture. The name
  // can be guessed, and the directory may be shared (a report saved into
  // /tmp): whatever stands under it is removed (a link itself, never what it
  // points to) and the copy then creates the file afresh, so a link planted
  // there cannot make the copy overwrite another file of the user.
  const fs::path temporary =
      directory / (std::string(".") + kLatexTitlePicture + "." + std::to_string(::getpid()) + ".tmp");
  fs::remove(temporary, error);
  error.clear();
  fs::copy_file(source, temporary, fs::copy_options::none, error);
  if (!error) fs::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    result.outcome = TitlePictureOutcome::Failed;
    result.detail = error.message();
    return result;
  }
  result.outcome = TitlePictureOutcome::Copied;
  return result;
}

}  // namespace tarkon
