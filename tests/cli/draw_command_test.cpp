// tarkon-cli draw, run as a user runs it: a page written as PNG, SVG or PDF
// without a display; bad options refused with one line and nothing written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/cli_run.h"
#include "text/cp1251.h"

namespace {

namespace fs = std::filesystem;
using tarkon::CliRun;
using tarkon::ReadFile;
using tarkon::RunTarkonCli;

// Arguments are UTF-8, as a terminal passes them.
const std::string kMoscow = tarkon::Cp1251ToUtf8(
    "--date 27.11.1986 --time 06:42:10 --zone 3 --lat 55n45 --lon 37e35 --surname 'Иванов' --given 'Иван'");

class DrawCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarkon-draw-test-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs without a display: the command chooses the offscreen platform itself.
  CliRun Run(const std::string& args) const { return RunTarkonCli(args, dir_, "env -u DISPLAY -u QT_QPA_PLATFORM"); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// The width and height a PNG file's header records.
std::pair<unsigned, unsigned> PngSize(const std::string& png) {
  // Reads four bytes, highest first. The step through unsigned char matters where char is signed:
  // width 1170 is stored as 00 00 04 92, and 0x92 would otherwise widen to a negative value
  // instead of adding 146 to 1024.
  auto be32 = [&](size_t at) {
    return (static_cast<unsigned>(static_cast<unsigned char>(png[at])) << 24) |
           (static_cast<unsigned>(static_cast<unsigned char>(png[at + 1])) << 16) |
           (static_cast<unsigned>(static_cast<unsigned char>(png[at + 2])) << 8) |
           static_cast<unsigned>(static_cast<unsigned char>(png[at + 3]));
  };
  // A PNG starts with an 8-byte signature, then the length and type of the IHDR chunk, 4 bytes
  // each, so width lies at 16 and height at 20. The string must hold at least 24 bytes.
  return {be32(16), be32(20)};
}

TEST_F(DrawCommand, WritesEachFormatAndTakesTheFormatFromTheFileName) {
  struct Case {
    std::string args, file, magic;
  };
  // clang-format off
  const Case cases[] = {
      {"--page 0 --format png", "page.png", "\x89PNG\r\n\x1a\n"},
      {"--page 1 --format svg", "page.svg", "<?xml"},
      {"--page 2 --format pdf", "page.pdf", "%PDF-"},
      {"--page 14", "divisional.PDF", "%PDF-"},
      {"--page 7 --format png", "no-extension", "\x89PNG\r\n\x1a\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const CliRun r = Run("draw " + c.args + " " + kMoscow + " --out '" + Path(c.file) + "'");
    // An assertion rather than an expectation, because the file read below is there only if the
    // run succeeded.
    ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_TRUE(r.err.empty()) << r.err;
    const std::string bytes = ReadFile(Path(c.file));
    EXPECT_EQ(bytes.substr(0, c.magic.size()), c.magic) << c.args;
  }
  // The file is still there from the second row, as the directory is cleared only between tests.
  EXPECT_NE(ReadFile(Path("page.svg")).find("width=\"198mm\""), std::string::npos);
}

// A PDF's title names the chart and the page, as a viewer's window shows it
// (read back with pdfinfo).
TEST_F(DrawCommand, APdfIsTitledWithTheChartAndThePage) {
  if (std::system("command -v pdfinfo >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdfinfo is not installed (poppler-utils)";
  const struct {
    const char* page;
    const char* title;
  } cases[] = {
      {"0", "Иванов Иван — Круглая карта"},
      {"4", "Иванов Иван — Варги D-1, D-9, D-2, D-3, D-12, D-30 (южно-индийский стиль)"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Run(std::string("draw --page ") + c.page + " " + kMoscow + " --out '" + Path("t.pdf") + "'").status, 0);
    const std::string info = Path("info.txt");
    ASSERT_EQ(std::system(("pdfinfo -enc UTF-8 '" + Path("t.pdf") + "' >'" + info + "'").c_str()), 0);
    const std::string text = ReadFile(info);
    const size_t at = text.find("Title:");
    ASSERT_NE(at, std::string::npos) << text;
    const size_t value = text.find_first_not_of(' ', at + 6);
    EXPECT_EQ(text.substr(value, text.find('\n', at) - value), tarkon::Cp1251ToUtf8(c.title));
  }
}

TEST_F(DrawCommand, ScaleGrowsThePngInProportion) {
  ASSERT_EQ(Run("draw --page 0 " + kMoscow + " --out '" + Path("a.png") + "'").status, 0);
  ASSERT_EQ(Run("draw --page 0 --scale 0.5 " + kMoscow + " --out '" + Path("b.png") + "'").status, 0);
  EXPECT_EQ(PngSize(ReadFile(Path("a.png"))), std::make_pair(1170u, 1754u));  // 198 x 297 mm at 150 dpi
  // Half of each side at full scale: 1170 / 2 = 585 and 1754 / 2 = 877.
  EXPECT_EQ(PngSize(ReadFile(Path("b.png"))), std::make_pair(585u, 877u));
}

TEST_F(DrawCommand, RefusesBadOptionsWithOneLineAndWritesNothing) {
  struct Case {
    std::string args;
    std::string mentions;  // the option and its allowed range
  };
  // clang-format off
  const Case cases[] = {
      {"--page 15 --format png", "--page: expected a page from 0 to 14"},
      {"--page x --format png", "--page: expected a page from 0 to 14"},
      {"--page -1 --format png", "--page: expected a page from 0 to 14"},
      {"--page 0 --format jpg", "--format: expected svg, png or pdf"},
      {"--page 0 --scale 0", "--scale: expected a scale from 0.1 to 4"},
      {"--page 0 --scale 5", "--scale: expected a scale from 0.1 to 4"},
      {"--page 0 --colour red", "--colour: unknown option of the draw command"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const CliRun r = Run("draw " + c.args + " " + kMoscow + " --out '" + Path("page.png") + "'");
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
    // The first line feed must also be the last character. Empty text would pass here too, since
    // npos equals size() - 1 for size 0, but the check for the mentioned text above rules that
    // out.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    // The rows share one target, so a file written by an early row would fail the later ones as
    // well.
    EXPECT_FALSE(fs::exists(Path("page.png"))) << c.args;
  }
  const CliRun noOut = Run("draw --page 0 --format png " + kMoscow);
  EXPECT_EQ(noOut.status, 2);
  EXPECT_NE(noOut.err.find("--out"), std::string::npos);
  // With no --format given the unknown extension is what gets refused, yet the message must still
  // name the option.
  const CliRun unknownFormat = Run("draw --page 0 " + kMoscow + " --out '" + Path("page.jpg") + "'");
  EXPECT_EQ(unknownFormat.status, 2);
  EXPECT_NE(unknownFormat.err.find("--format"), std::string::npos);
}

TEST_F(DrawCommand, DrawsASavedChart) {
  // The number is given here only, so finding it on the page below shows that it came through the
  // saved file.
  ASSERT_EQ(Run("new " + kMoscow + " --number 5 --save '" + Path("chart.ast") + "'").status, 0);
  const CliRun r = Run("draw --page 1 --file '" + Path("chart.ast") + "' --out '" + Path("page.svg") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The South Indian page names the chart in the centre of the rasi chart.
  EXPECT_NE(ReadFile(Path("page.svg")).find("No. 5"), std::string::npos);
}

// A file that cannot be written is exit status 1.
TEST_F(DrawCommand, AnUnwritableTargetIsAnOutputFailure) {
  // The directories missing/dir are never created, so the options are valid and only the writing
  // can fail.
  const CliRun r = Run("draw --page 0 " + kMoscow + " --out '" + Path("missing/dir/page.png") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("page.png"), std::string::npos) << r.err;
}

}  // namespace
