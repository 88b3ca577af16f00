#include "reports/title_picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "reports/latex_report.h"
#include "support/cli_run.h"

namespace tarkon {
namespace {

namespace fs = std::filesystem;

int BigEndian16(const std::string& bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]) * 256 + static_cast<unsigned char>(bytes[at + 1]);
}

// The picture's natural size in points: pixels at the JFIF density. The
// report scales the bounding box 434 × 559 to its width, so a picture of
// another natural size would come out smaller and off centre.
struct JpegSize {
  int width = 0, height = 0, dpi = 0;
};

JpegSize ReadJpegSize(const std::string& jpeg) {
  JpegSize size;
  // APP0 "JFIF": units 1 (dots per inch) and the densities follow the version.
  if (jpeg.size() > 18 && jpeg.compare(6, 5, std::string("JFIF\0", 5)) == 0 && jpeg[13] == 1)
    size.dpi = BigEndian16(jpeg, 14) == BigEndian16(jpeg, 16) ? BigEndian16(jpeg, 14) : 0;
  for (size_t at = 2; at + 9 < jpeg.size(); at += 2 + static_cast<size_t>(BigEndian16(jpeg, at + 2))) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    if (marker == 0xC0 || marker == 0xC2) {
      size.height = BigEndian16(jpeg, at + 5);
      size.width = BigEndian16(jpeg, at + 7);
      break;
    }
  }
  return size;
}

class TitlePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarkon-title-picture-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "INT");
    fs::create_directories(dir_ / "out");
    std::ofstream(dir_ / "INT" / kLatexTitlePicture, std::ios::binary) << "picture bytes";
  }
  void TearDown() override { fs::remove_all(dir_); }
  InterpretationLibrary Library() const { return {(dir_ / "INT").string()}; }
  fs::path Beside() const { return dir_ / "out" / kLatexTitlePicture; }

  fs::path dir_;
};

TEST_F(TitlePicture, CopiedBesideATexFileOnly) {
  EXPECT_EQ(PlaceTitlePictureBeside((dir_ / "out" / "chart.htm").string(), Library()).outcome,
            TitlePictureOutcome::NotLatex);
  EXPECT_EQ(PlaceTitlePictureBeside((dir_ / "out" / "chart.tex.txt").string(), Library()).outcome,
            TitlePictureOutcome::NotLatex);
  EXPECT_FALSE(fs::exists(Beside()));

  const TitlePictureResult r = PlaceTitlePictureBeside((dir_ / "out" / "chart.TeX").string(), Library());
  EXPECT_EQ(r.outcome, TitlePictureOutcome::Copied);
  EXPECT_EQ(r.picturePath, Beside().string());
  EXPECT_EQ(ReadFile(Beside()), "picture bytes");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()), 1);
}

// A picture the user put there (their own, or an earlier copy) is kept.
TEST_F(TitlePicture, AnExistingPictureIsLeftAlone) {
  std::ofstream(Beside(), std::ios::binary) << "the user's own";
  EXPECT_EQ(PlaceTitlePictureBeside((dir_ / "out" / "chart.tex").string(), Library()).outcome,
            TitlePictureOutcome::AlreadyThere);
  EXPECT_EQ(ReadFile(Beside()), "the user's own");
}

// In a shared directory someone may plant a link under the copy's temporary
// name, pointing at another file of the user: the copy must not write
// through it.
// The copy goes through a temporary of an unguessable name created afresh,
// so a link planted beside the report (under the name an older copy used)
// never makes it overwrite another file of the user.
TEST_F(TitlePicture, ALinkPlantedBesideIsNeverFollowed) {
  const fs::path victim = dir_ / "victim.txt";
  std::ofstream(victim, std::ios::binary) << "precious";
  const fs::path planted =
      dir_ / "out" / (std::string(".") + kLatexTitlePicture + "." + std::to_string(::getpid()) + ".tmp");
  fs::create_symlink(victim, planted);

  const TitlePictureResult r = PlaceTitlePictureBeside((dir_ / "out" / "chart.tex").string(), Library());
  EXPECT_EQ(r.outcome, TitlePictureOutcome::Copied) << r.detail;
  EXPECT_EQ(ReadFile(victim), "precious");
  EXPECT_FALSE(fs::is_symlink(Beside()));
  EXPECT_EQ(ReadFile(Beside()), "picture bytes");
}

TEST_F(TitlePicture, MissingPictureAndFailedCopy) {
  const InterpretationLibrary empty{(dir_ / "none").string()};
  EXPECT_EQ(PlaceTitlePictureBeside((dir_ / "out" / "chart.tex").string(), empty).outcome,
            TitlePictureOutcome::MissingInLibrary);
  EXPECT_FALSE(fs::exists(Beside()));

  // A directory the picture cannot be written into (here: one that is not
  // there) gives a failure with the system's reason, and leaves nothing.
  const TitlePictureResult r = PlaceTitlePictureBeside((dir_ / "gone" / "chart.tex").string(), Library());
  EXPECT_EQ(r.outcome, TitlePictureOutcome::Failed);
  EXPECT_FALSE(r.detail.empty());
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
}

// `tarkon-cli report latex-short --out F.tex` places the shipped picture
// beside the report, as the text window's "В файл" does.
TEST_F(TitlePicture, CommandLinePlacesTheShippedPicture) {
  const std::string chart = " --date 10.05.1985 --time 08:00:00 --zone 3 --lat 55n45 --lon 37e37";
  const fs::path tex = dir_ / "out" / "short.tex";
  const CliRun r = RunTarkonCli("report latex-short" + chart + " --out '" + tex.string() + "'", dir_);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;
  EXPECT_NE(ReadFile(tex).find("{Siva_parvati.jpg}"), std::string::npos);
  EXPECT_EQ(ReadFile(Beside()), ReadFile(fs::path(TARKON_INT_DIR) / kLatexTitlePicture));
  // The JPEG the library ships, of the size the report's bounding box names.
  const std::string jpeg = ReadFile(Beside());
  ASSERT_GT(jpeg.size(), 1000u);
  EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
  const JpegSize size = ReadJpegSize(jpeg);
  EXPECT_EQ(size.width, 434);
  EXPECT_EQ(size.height, 559);
  EXPECT_EQ(size.dpi, 72);

  // A library without the picture: the report is written, with a warning.
  fs::remove(Beside());
  const CliRun warned = RunTarkonCli(
      "report latex-short" + chart + " --int '" + (dir_ / "none").string() + "' --out '" + tex.string() + "'", dir_);
  EXPECT_EQ(warned.status, 0);
  EXPECT_NE(warned.err.find("warning: the title picture"), std::string::npos) << warned.err;
  EXPECT_FALSE(fs::exists(Beside()));

  // Another format saved under another name gets no picture.
  const CliRun html = RunTarkonCli("report html" + chart + " --out '" + (dir_ / "out" / "r.htm").string() + "'", dir_);
  EXPECT_EQ(html.status, 0);
  EXPECT_FALSE(fs::exists(Beside()));
}

}  // namespace
}  // namespace tarkon
