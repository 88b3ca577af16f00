/*
 * Puts the library's title picture next to a saved LaTeX report and tells the caller how that
 * went. PlaceTitlePictureBeside goes through its checks from the cheapest on: the report's
 * extension, a file already at the target, then the picture in the library. Only after these does
 * it read the picture whole and hand the bytes to WriteWholeFile.
 */
#include "reports/title_picture.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "reports/latex_report.h"
#include "text/whole_file_writer.h"

namespace tarkon {
namespace {

namespace fs = std::filesystem;

bool EndsWithTex(const std::string& path) {
  const std::string ext = fs::path(path).extension().string();
  if (ext.size() != 4) return false;
  std::string lower;
  // tolower is undefined for negative values, hence the cast to unsigned char first.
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
  // symlink_status does not follow links, so even a link that points nowhere counts as a file
  // already there.
  if (fs::exists(fs::symlink_status(target, error))) {
    result.outcome = TitlePictureOutcome::AlreadyThere;
    return result;
  }
  const fs::path source = fs::path(library.directory) / kLatexTitlePicture;
  if (!fs::is_regular_file(source, error)) {
    result.outcome = TitlePictureOutcome::MissingInLibrary;
    // Here the detail is the path that was looked for, not a system message.
    result.detail = source.string();
    return result;
  }

  std::ifstream in(source, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A failed open sets the fail bit without the end-of-file bit; the stream gives no error number,
  // so EIO stands in.
  if (!in.good() && !in.eof()) {
    result.outcome = TitlePictureOutcome::Failed;
    result.detail = std::strerror(EIO);
    return result;
  }
  // Through the one writer of whole files, which never replaces a picture
  // that appeared under the name meanwhile and never leaves a truncated one.
  if (const std::optional<SaveFailure> failure = WriteWholeFile(target.string(), bytes, ExistingTarget::kKeep)) {
    // The name was free at the earlier check but taken by the time of writing; the outcome is the
    // same as if it had been found then.
    if (failure->step == SaveStep::kExists) {
      result.outcome = TitlePictureOutcome::AlreadyThere;
      return result;
    }
    result.outcome = TitlePictureOutcome::Failed;
    result.detail = std::strerror(failure->systemError);
    return result;
  }
  result.outcome = TitlePictureOutcome::Copied;
  return result;
}

bool NamesTitlePicture(std::string_view report) { return report.find(kLatexTitlePicture) != std::string_view::npos; }

}  // namespace tarkon
