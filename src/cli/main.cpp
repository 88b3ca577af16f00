// tarkon-cli: the chart engine and its reports without a window.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "chart/chart_pipeline.h"
#include "cli/birth_options.h"
#include "cli/qt_settings_store.h"
#include "cli/output_file.h"
#include "chart/chart_json.h"
#include "cli/chart_table.h"
#include "cli/report_command.h"
#include "cli/usage_error.h"

namespace tarkon {
namespace {

constexpr const char* kUsage =
    "Usage: tarkon-cli COMMAND [options]\n"
    "\n"
    "Commands:\n"
    "  chart [birth options] [transit options] [--json]\n"
    "      Computes a chart (the present moment at the main place when no option is given) and\n"
    "      prints a table of the natal positions, or with --json every field of the chart record.\n"
    "  report NAME [birth options] [transit options] [--out FILE] [--utf8] [--int DIR]\n"
    "      Prints a report exactly as the text window saves it (Windows-1251, CR LF), or\n"
    "      writes it to FILE; --utf8 converts it for a terminal; --int reads the\n"
    "      interpretation library from DIR instead of INT beside the program.\n"
    "      NAME is one of: periods, ashtakavarga, strength, special-points, yogas.\n"
    "\n";

bool WriteAll(const std::string& text) { return WriteStdout(text); }

int RunChart(const std::vector<std::string>& args) {
  std::vector<std::string> rest;
  CTKDoc doc = ChartFromOptions(args, LoadAppSettings(*OpenProgramSettings()), std::time(nullptr), rest);
  bool json = false;
  for (const auto& arg : rest) {
    if (arg == "--json") json = true;
    else throw UsageError(arg + ": unknown option of the chart command (see --help)");
  }
  ComputeChart(doc);
  const std::string out = json ? ChartToJson(doc) + "\n" : ChartTable(doc);
  if (!WriteAll(out)) {
    std::fprintf(stderr, "tarkon-cli: the output could not be written\n");
    return kExitOutputFailed;
  }
  return kExitDone;
}

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    const std::string help = std::string(kUsage) + BirthOptionsHelp();
    if (args.empty()) {
      std::fputs(help.c_str(), stderr);
      return kExitBadInput;
    }
    return WriteAll(help) ? kExitDone : kExitOutputFailed;
  }
  const std::string command = args[0];
  args.erase(args.begin());
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") return WriteAll(std::string(kUsage) + BirthOptionsHelp()) ? 0 : 1;
  }
  if (command == "chart") return RunChart(args);
  if (command == "report") return RunReportCommand(args);
  throw UsageError(command + ": unknown command (the commands are: chart, report)");
}

}  // namespace
}  // namespace tarkon

int main(int argc, char** argv) {
  try {
    return tarkon::Run(argc, argv);
  } catch (const tarkon::UsageError& e) {
    std::fprintf(stderr, "tarkon-cli: %s\n", e.what());
    return tarkon::kExitBadInput;
  }
}
