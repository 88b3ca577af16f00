// Bad command-line input: reported in one line naming the option and its
// allowed range, with exit status 2 and nothing written.
#pragma once

#include <stdexcept>
#include <string>

namespace tarkon {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// --help (or -h) among a command's options: the command stops and the help
// is printed instead, whatever else the options hold.
struct HelpRequested {};

inline constexpr int kExitDone = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitBatchLinesFailed = 3;

}  // namespace tarkon
