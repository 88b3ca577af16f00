// tarkon-cli batch as a stream: a table of 400,000 lines runs in the memory
// of a short one; an interrupted run leaves the previous output and no
// temporary; memory running out ends the run with one line and exit status
// 1, whatever it was doing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/cli_run.h"

namespace {

namespace fs = std::filesystem;
using tarkon::ReadFile;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;  // its shadow memory is no measure of the program's
#else
constexpr bool kAddressSanitizer = false;
#endif

class BatchStream : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarkon-batch-stream-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // A table of `lines` charts at Moscow, every line a moment of its own.
  std::string Table(int lines) const {
    const std::string path = Path("table-" + std::to_string(lines) + ".csv");
    std::ofstream out(path, std::ios::binary);
    out << "date,time,zone,lat,lon,ayanamsa,year-kind\r\n";
    for (int k = 0; k < lines; ++k) {
      out << 1 + k % 28 << '.' << 1 + k / 28 % 12 << '.' << 1900 + k / 336 % 200 << ',' << k % 24 << ':' << k % 60
          << ':' << k * 7 % 60 << ",3,55n45,37e37,1,1\r\n";
    }
    return path;
  }

  struct Child {
    pid_t pid = -1;
  };

  // tarkon-cli started with `args`, its standard output to `out`, its errors
  // to the file "stderr", a settings store of its own and, with `memory`, a
  // cap on its address space.
  Child Start(const std::vector<std::string>& args, const std::string& out = "/dev/null", rlim_t memory = 0) const {
    const std::string err = Path("stderr"), config = Path("config");
    Child c;
    c.pid = ::fork();
    if (c.pid == 0) {
      ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
      const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(o, 1);
      ::dup2(e, 2);
      if (memory != 0) {
        const rlimit limit{memory, memory};
        ::setrlimit(RLIMIT_AS, &limit);
      }
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(TARKON_CLI_PATH));
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(TARKON_CLI_PATH, argv.data());
      ::_exit(127);
    }
    return c;
  }

  // Waits for the child: its wait status and its peak resident memory (KiB).
  static int Wait(const Child& c, long* peakKib = nullptr) {
    int status = 0;
    rusage usage{};
    ::wait4(c.pid, &status, 0, &usage);
    if (peakKib) *peakKib = usage.ru_maxrss;
    return status;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

// The input is read and the rows written as the run goes: 400,000 lines
// take no more memory than 20,000 (the run's fixed part: its threads, the
// pieces in flight, the libraries), and well under 100 MB.
TEST_F(BatchStream, PeakMemoryDoesNotGrowWithTheInput) {
  if (kAddressSanitizer) GTEST_SKIP() << "memory is measured in the plain build";
  long shortRun = 0, longRun = 0;
  const Child a = Start({"batch", Table(20000), "--jobs", "2", "--out", "/dev/null"});
  ASSERT_EQ(Wait(a, &shortRun), 0) << ReadFile(Path("stderr"));
  const Child b = Start({"batch", Table(400000), "--jobs", "2", "--out", "/dev/null"});
  ASSERT_EQ(Wait(b, &longRun), 0) << ReadFile(Path("stderr"));
  EXPECT_LT(longRun, 100 * 1024) << "KiB at the peak of 400,000 lines";
  EXPECT_LT(longRun, shortRun + 8 * 1024) << "KiB at the peak: 20,000 lines " << shortRun << ", 400,000 " << longRun;
}

// SIGINT or SIGTERM while the rows stream into their temporary: the
// temporary is removed and named, the previous output stays, and the run
// ends as the signal ends it.
TEST_F(BatchStream, AnInterruptedRunLeavesThePreviousOutput) {
  const std::string table = Table(100000);
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    std::ofstream(Path("out.csv")) << "the previous results";
    const Child c = Start({"batch", table, "--jobs", "1", "--out", Path("out.csv")});
    // Wait until the rows are on their way into the temporary.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool streaming = false;
    while (!streaming && std::chrono::steady_clock::now() < until) {
      for (const std::string& name : Names()) streaming = streaming || name.rfind("out.csv.tmp-", 0) == 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(streaming) << ReadFile(Path("stderr"));
    ::kill(c.pid, signal);
    const int status = Wait(c);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_NE(ReadFile(Path("stderr")).find("tarkon-cli: interrupted; removed the unfinished "), std::string::npos)
        << ReadFile(Path("stderr"));
    EXPECT_EQ(ReadFile(Path("out.csv")), "the previous results");
    for (const std::string& name : Names()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  }
}

// Under caps on its address space from too small to start with to enough,
// a run either does its work or ends with one line on stderr and exit
// status 1, its output unwritten: never killed by an uncaught exception.
TEST_F(BatchStream, RunningOutOfMemoryEndsWithOneLine) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer's reserved memory cannot be capped";
  // A line with a 3 MB cell, which the reading and parsing copy several times.
  {
    std::ofstream out(Path("long.csv"), std::ios::binary);
    out << "date,time,zone,lat,lon,surname\n27.11.1986,06:42:10,3,55n45,37e35," << std::string(3000000, 'x') << "\n";
  }
  int outOfMemory = 0;
  for (rlim_t megabytes = 40; megabytes <= 400; megabytes += 20) {
    SCOPED_TRACE(megabytes);
    fs::remove(Path("out.csv"));  // an earlier run may have written it
    const Child c =
        Start({"batch", Path("long.csv"), "--jobs", "4", "--out", Path("out.csv")}, "/dev/null", megabytes << 20);
    const int status = Wait(c);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << ": " << ReadFile(Path("stderr"));
    const std::string err = ReadFile(Path("stderr"));
    if (WEXITSTATUS(status) == 0) continue;
    if (WEXITSTATUS(status) == 127) continue;  // too little to load the program at all
    EXPECT_EQ(WEXITSTATUS(status), 1) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    EXPECT_NE(err.find("nothing was written"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(Path("out.csv"))) << err;
    if (err.find("out of memory") != std::string::npos) ++outOfMemory;
    for (const std::string& name : Names()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  }
  EXPECT_GT(outOfMemory, 0) << "no cap was tight enough for an allocation to fail";
}

}  // namespace
