#include "text/whole_file_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/save_interrupts.h"

namespace tarkon {
namespace {

namespace fs = std::filesystem;

class WholeFileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarkon-writer-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static unsigned Mode(const fs::path& p) {
    struct stat info {};
    ::stat(p.c_str(), &info);
    return info.st_mode & 07777;
  }

  fs::path dir_;
};

// The permission bits a save leaves: a new file those of any file the user
// writes (the umask applies), a replaced file its own.
TEST_F(WholeFileWriterTest, KeepsThePermissionsOfTheFileItReplaces) {
  const mode_t umask = ::umask(022);
  const struct {
    const char* name;
    int existingMode;  // -1: no file there before
    unsigned expected;
  } cases[] = {
      {"new.txt", -1, 0644},
      {"private.txt", 0600, 0600},
      {"shared.txt", 0664, 0664},
      {"readonly.txt", 0400, 0400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(c.name);
    if (c.existingMode >= 0) {
      Write(path, "earlier");
      ::chmod(path.c_str(), static_cast<mode_t>(c.existingMode));
    }
    EXPECT_FALSE(WriteWholeFile(path, "report"));
    EXPECT_EQ(Read(path), "report");
    EXPECT_EQ(Mode(path), c.expected);
  }
  ::umask(umask);
}

TEST_F(WholeFileWriterTest, AFailedWriteLeavesThePreviousFileAndNoTemporary) {
  const std::string path = Path("chart.ast");
  Write(path, "previous chart");
  auto halfThenFull = [](int fd, const char* data, std::size_t size) {
    if (::write(fd, data, size / 2) < 0) return false;
    errno = ENOSPC;
    return false;
  };
  const std::optional<SaveFailure> failure =
      WriteWholeFile(path, "a longer new chart", ExistingTarget::kReplace, halfThenFull);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->step, SaveStep::kWrite);
  EXPECT_EQ(failure->systemError, ENOSPC);
  EXPECT_EQ(Read(path), "previous chart");
  EXPECT_EQ(Names(), std::vector<std::string>{"chart.ast"});
  EXPECT_EQ(DescribeSaveFailure("chart.ast", *failure), "cannot write chart.ast: No space left on device");
}

TEST_F(WholeFileWriterTest, StreamsWholeOrNotAtAll) {
  const std::string path = Path("out.csv");
  {
    WholeFileWriter out(path);
    EXPECT_TRUE(out.Write("line,"));
    EXPECT_TRUE(out.Write("1\r\n"));
    EXPECT_FALSE(fs::exists(path));  // nothing reaches the target before the commit
    EXPECT_FALSE(out.Commit());
  }
  EXPECT_EQ(Read(path), "line,1\r\n");
  {
    WholeFileWriter abandoned(path);
    abandoned.Write("half of a table");
  }  // destroyed without a commit: the temporary goes, the file stays
  EXPECT_EQ(Read(path), "line,1\r\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
}

TEST_F(WholeFileWriterTest, LinksAreFollowedAndDevicesWrittenInPlace) {
  const std::string target = Path("target.txt");
  const std::string link = Path("link.txt");
  Write(target, "earlier");
  fs::create_symlink(target, link);
  EXPECT_FALSE(WriteWholeFile(link, "through the link"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "through the link");

  EXPECT_FALSE(WriteWholeFile("/dev/null", "discarded"));
  EXPECT_FALSE(fs::is_regular_file("/dev/null"));
  const std::optional<SaveFailure> full = WriteWholeFile("/dev/full", "bytes");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->systemError, ENOSPC);
}

TEST_F(WholeFileWriterTest, ErrorsNameTheStepAndTheCause) {
  const std::optional<SaveFailure> missing = WriteWholeFile(Path("no-such-dir/out.txt"), "x");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->step, SaveStep::kCreate);
  EXPECT_EQ(missing->systemError, ENOENT);
  EXPECT_EQ(DescribeSaveFailure("no-such-dir/out.txt", *missing),
            "cannot create no-such-dir/out.txt or a file beside it: No such file or directory");

  // A save that must not replace: the file already there stays as it is.
  const std::string picture = Path("picture.jpg");
  Write(picture, "the user's own");
  const std::optional<SaveFailure> kept = WriteWholeFile(picture, "ours", ExistingTarget::kKeep);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->step, SaveStep::kExists);
  EXPECT_EQ(Read(picture), "the user's own");
  EXPECT_FALSE(WriteWholeFile(Path("fresh.jpg"), "ours", ExistingTarget::kKeep));
  EXPECT_EQ(Read(Path("fresh.jpg")), "ours");
}

// A killed save leaves its temporary behind; its lock died with it, so the
// next save to the same target removes it. A save still in progress (its
// temporary locked) is left alone, and temporaries of other targets too.
TEST_F(WholeFileWriterTest, TheNextSaveRemovesTemporariesAKilledSaveLeft) {
  const std::string path = Path("out.csv");
  Write(path + ".tmp-0badf00d", "left by a killed save");
  Write(Path("other.csv.tmp-0badf00d"), "another target's");
  Write(path + ".tmp-notmine", "not a name the writer gives");
  WholeFileWriter running(path);
  ASSERT_TRUE(running.Write("first"));

  EXPECT_FALSE(WriteWholeFile(path, "second"));
  std::vector<std::string> names = Names();
  EXPECT_EQ(
      std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.rfind("out.csv.tmp-", 0) == 0; }),
      2)  // the running save's and the odd name
      << ::testing::PrintToString(names);
  EXPECT_TRUE(fs::exists(Path("other.csv.tmp-0badf00d")));
  EXPECT_FALSE(fs::exists(path + ".tmp-0badf00d"));

  EXPECT_FALSE(running.Commit());  // its temporary was left alone
  EXPECT_EQ(Read(path), "first");
}

// SIGTERM or SIGINT during a save removes its temporary, says so, and ends
// the program as the signal would.
TEST_F(WholeFileWriterTest, AnInterruptRemovesTheTemporaryAndSaysSo) {
  const std::string path = Path("interrupted.csv");
  Write(path, "the previous table");
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    EXPECT_EXIT(
        {
          InstallSaveInterruptHandlers("tarkon-test");
          WholeFileWriter out(path);
          out.Write("half of a table");
          ::raise(signal);
        },
        ::testing::KilledBySignal(signal),
        "tarkon-test: interrupted; removed the unfinished .*interrupted\\.csv\\.tmp-");
    EXPECT_EQ(Read(path), "the previous table");
    EXPECT_EQ(Names(), std::vector<std::string>{"interrupted.csv"});
  }
}

}  // namespace
}  // namespace tarkon
