// The one reader of a command's arguments: flags, values, operands, and the
// faults of a command line (a missing value, an unknown option, --help).
#include "cli/option_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/usage_error.h"

namespace {

using tarkon::CommandLine;
using tarkon::Flag;
using tarkon::NonEmptyValue;
using tarkon::ReadOptions;
using tarkon::Value;

// A command with a flag, a value, a file name and one operand.
struct Given {
  bool json = false;
  std::optional<std::string> zone, out;
  std::vector<std::string> operands;
};

// The outcome of reading `args`: what was stored, or the message.
struct Read {
  Given given;
  std::string error;  // "help" for --help
};

Read ReadArgs(const std::vector<std::string>& args) {
  Read r;
  CommandLine line{"test",
                   {Flag("--json", r.given.json), Value("--zone", r.given.zone),
                    NonEmptyValue("--out", r.given.out, "the file name")},
                   &r.given.operands,
                   1};
  try {
    ReadOptions(args, line);
  } catch (const tarkon::UsageError& e) {
    r.error = e.what();
  } catch (const tarkon::HelpRequested&) {
    r.error = "help";
  }
  return r;
}

TEST(OptionParser, StoresEachFlagValueAndOperand) {
  const Read r = ReadArgs({"NAME", "--json", "--zone", "-5", "--out", "a.txt"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.given.json);
  EXPECT_EQ(r.given.zone, "-5");  // a value is the next argument, whatever it looks like
  EXPECT_EQ(r.given.out, "a.txt");
  EXPECT_EQ(r.given.operands, std::vector<std::string>{"NAME"});

  // Options look like values where a value is due, so "--json" and "--help"
  // can be a value, and the flag is then not given.
  const Read value = ReadArgs({"--zone", "--json", "--out", "--help"});
  ASSERT_EQ(value.error, "");
  EXPECT_EQ(value.given.zone, "--json");
  EXPECT_EQ(value.given.out, "--help");
  EXPECT_FALSE(value.given.json);

  // A repeated option: the last value counts; a repeated flag is the flag.
  const Read repeated = ReadArgs({"--zone", "3", "--json", "--zone", "5", "--json"});
  ASSERT_EQ(repeated.error, "");
  EXPECT_EQ(repeated.given.zone, "5");
  EXPECT_TRUE(repeated.given.json);

  // Nothing given is nothing stored; an empty value where it is allowed.
  const Read empty = ReadArgs({"--zone", ""});
  ASSERT_EQ(empty.error, "");
  EXPECT_EQ(empty.given.zone, "");
  EXPECT_FALSE(empty.given.out.has_value());
}

TEST(OptionParser, FaultsAreNamedInOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case kCases[] = {
      {{"--zone"}, "--zone: a value is missing"},
      {{"--out"}, "--out: the file name is missing"},
      {{"--out", ""}, "--out: the file name is missing"},
      {{"--colour", "red"}, "--colour: unknown option of the test command (see --help)"},
      {{"NAME", "OTHER"}, "OTHER: unknown option of the test command (see --help)"},
      {{"NAME", "-x"}, "-x: unknown option of the test command (see --help)"},
      // The first fault is the one reported.
      {{"--colour", "--zone"}, "--colour: unknown option of the test command (see --help)"},
      {{"--out", "", "--colour"}, "--out: the file name is missing"},
      // An argument the command does not take is echoed escaped and cut.
      {{"--x\n\x1b[31m"}, "--x\\n\\x1b[31m: unknown option of the test command (see --help)"},
      {{"--" + std::string(100, 'y')},
       "--" + std::string(61, 'y') + "\xE2\x80\xA6: unknown option of the test command (see --help)"},
      // --help in the place of an option wins over any fault.
      {{"--colour", "--help"}, "help"},
      {{"--out", "", "-h"}, "help"},
      {{"NAME", "--zone", "5", "--help"}, "help"},
  };
  for (const Case& c : kCases) EXPECT_EQ(ReadArgs(c.args).error, c.error) << c.error;
}

}  // namespace
