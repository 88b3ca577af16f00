// The one reader of a command's arguments. Each command lists the options it
// takes in a table — the name, whether a value follows it, and where the
// flag or the value goes — and ReadOptions applies the rules of the whole
// command line to it:
// - an option's value is the next argument, whatever it looks like, so
//   "--zone -5" and "--notes --json" give the values "-5" and "--json";
// - a value missing at the end (or empty, where the table says so) is bad
//   input naming the option and what is missing;
// - a repeated option: its last value counts, as with most programs, so a
//   later option overrides one given before it; a repeated flag is the flag;
// - an argument that does not begin with "--" is an operand, for commands
//   that take them (the report's name, the batch's input), in order;
// - anything else — an option the table lacks, an operand too many — is bad
//   input naming it ("--colour: unknown option of the draw command");
// - --help or -h in the place of an option stops the command for its help.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarkon {

// One row of a command's table.
struct Option {
  std::string_view name;                        // "--date"
  bool* flag = nullptr;                         // a flag: set when given
  std::optional<std::string>* value = nullptr;  // or: the value given
  std::string_view missing = "a value";         // what is missing when the value is not given
  bool emptyIsMissing = false;                  // an empty value counts as none
};

// A flag, set to true when it is given.
Option Flag(std::string_view name, bool& given);
// An option with a value, any text (the empty one too).
Option Value(std::string_view name, std::optional<std::string>& value);
// An option whose value may not be empty, such as a file name; `missing`
// names it in the message ("--save: the chart file name is missing").
Option NonEmptyValue(std::string_view name, std::optional<std::string>& value, std::string_view missing = "a value");

// The row of `name`, or nothing.
const Option* FindOption(const std::vector<Option>& table, std::string_view name);

// What a command takes: its name for the messages, its options, and where
// its operands go (none when `operands` is null).
struct CommandLine {
  std::string_view command;  // "chart": "unknown option of the chart command"
  std::vector<Option> options;
  std::vector<std::string>* operands = nullptr;
  std::size_t maxOperands = 0;
};

// Reads `args` (the arguments after the command's name) by the table,
// storing each flag and value where its row says. Throws UsageError for bad
// input and HelpRequested for --help.
void ReadOptions(const std::vector<std::string>& args, const CommandLine& line);

}  // namespace tarkon
