/*
 * Builds option rows and runs the loop that applies a table of them to the arguments. A row stores
 * no result itself: it points at a caller's bool or optional string, which must still exist when
 * ReadOptions writes through it. The targets are to be used only after ReadOptions returns, since
 * on a fault some may already be filled when it throws.
 */
#include "cli/option_parser.h"

#include "cli/usage_error.h"
#include "text/message_text.h"

namespace tarkon {

Option Flag(std::string_view name, bool& given) { return Option{name, &given, nullptr}; }

Option Value(std::string_view name, std::optional<std::string>& value) { return Option{name, nullptr, &value}; }

Option NonEmptyValue(std::string_view name, std::optional<std::string>& value, std::string_view missing) {
  return Option{name, nullptr, &value, missing, /*emptyIsMissing=*/true};
}

const Option* FindOption(const std::vector<Option>& table, std::string_view name) {
  for (const Option& option : table) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

namespace {

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// An argument the command does not take, as the message names it.
UsageError NotTaken(const std::string& arg, std::string_view command) {
  return UsageError(EscapedForMessage(arg, kMessageValueLength) + ": unknown option of the " + std::string(command) +
                    " command (see --help)");
}

}  // namespace

void ReadOptions(const std::vector<std::string>& args, const CommandLine& line) {
  // The first fault is reported once every argument is read, so that a
  // --help after it still gives the help.
  std::optional<UsageError> fault;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (IsHelp(arg)) throw HelpRequested{};
    // One dash does not make an option here: "-x" counts as an operand and is taken when the
    // command has room for one.
    const bool named = arg.rfind("--", 0) == 0;
    const Option* option = named ? FindOption(line.options, arg) : nullptr;
    if (option == nullptr) {
      if (!named && line.operands != nullptr && line.operands->size() < line.maxOperands) {
        line.operands->push_back(arg);
      } else if (!fault) {
        fault = NotTaken(arg, line.command);
      }
      continue;
    }
    if (option->flag != nullptr) {
      *option->flag = true;
      continue;
    }
    const bool given = i + 1 < args.size() && !(option->emptyIsMissing && args[i + 1].empty());
    if (given) {
      *option->value = args[i + 1];
    } else if (!fault) {
      fault = UsageError(std::string(option->name) + ": " + std::string(option->missing) + " is missing");
    }
    // Steps over the value even when it was refused as empty, so that it is not read again as an
    // argument of its own; with no value left, this just ends the loop.
    ++i;
  }
  if (fault) throw *fault;
}

}  // namespace tarkon
