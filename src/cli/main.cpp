// tarkon-cli: the chart engine and its reports without a window.
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "catalog/report_table.h"
#include "chart/chart_file.h"
#include "chart/chart_json.h"
#include "cli/batch_command.h"
#include "cli/birth_options.h"
#include "cli/chart_source.h"
#include "cli/chart_table.h"
#include "cli/draw_command.h"
#include "cli/option_parser.h"
#include "cli/output_file.h"
#include "cli/places_command.h"
#include "cli/report_command.h"
#include "cli/usage_error.h"
#include "cli/zone_command.h"
#include "document/chart_file_io.h"
#include "document/chart_pipeline.h"
#include "document/new_chart.h"
#include "jyotish/panchanga_json.h"
#include "qt/qt_settings_store.h"
#include "text/message_text.h"
#include "text/save_interrupts.h"
#include "text/whole_file_writer.h"

namespace tarkon {
namespace {

// clang-format off
constexpr const char* kUsage =
    "Usage: tarkon-cli COMMAND [options]\n"
    "\n"
    "Commands:\n"
    "  chart [birth options | --file F.ast] [transit options] [--json]\n"
    "      Computes a chart (the present moment at the main place when no option is given) and\n"
    "      prints a table of the natal positions, or with --json every field of the chart record.\n"
    "  new [birth options | --file IN.ast] [transit options] --save F.ast\n"
    "      Computes a new chart (it takes the next chart number) or a loaded one and saves it.\n"
    "  report NAME [birth options | --file F.ast] [transit options] [--out FILE] [--utf8] [--int DIR]\n"
    "      Prints a report exactly as the text window saves it (Windows-1251, CR LF), or\n"
    "      writes it to FILE; --utf8 converts it for a terminal; --int reads the\n"
    "      interpretation library from DIR instead of INT beside the program.\n"
    "      NAME is one of:";
// clang-format on

// clang-format off
constexpr const char* kUsageAfterReports =
    "  Transit commands for any of them: --transit-now (the present moment at the main place),\n"
    "  --solar-return YEAR [--transit-bc] (the solar return at the transit place).\n"
    "\n";
// clang-format on

// The report names of the report table, wrapped to the width of the help text.
std::string ReportNamesHelp() {
  // The variable column is the width of the line so far. It starts at 21, the length of the last
  // line of kUsage, which has no line end and is continued by the first name.
  std::string out;
  size_t column = std::string("      NAME is one of:").size();
  std::vector<std::string> names;
  for (const Report& r : Reports()) names.push_back(r.name);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string word = names[i] + (i + 1 < names.size() ? "," : ".");
    // The 1 is the space before the word. With column at 85, a word of 9 characters, its comma
    // included, would reach 95, past 94, so it moves to a new line: 7 spaces, then its own space
    // and the word, leaving column at 17.
    if (column + 1 + word.size() > 94) {
      out += "\n       ";
      column = 7;
    }
    out += " " + word;
    column += 1 + word.size();
  }
  return out + "\n";
}

bool WriteAll(const std::string& text) { return WriteStdout(text); }

std::string HelpText() {
  return std::string(kUsage) + ReportNamesHelp() + kUsageAfterReports + DrawCommandHelp() + BatchCommandHelp() +
         ZoneCommandHelp() + PlacesCommandHelp() + "\n" + BirthOptionsHelp();
}

// The text is complete before any of it is written, so a UsageError from the options or the chart
// leaves stdout empty.
int RunChart(const std::vector<std::string>& args) {
  ChartSource source;
  bool json = false;
  CommandLine line{"chart"};
  AddChartSourceOptions(line.options, source);
  line.options.push_back(Flag("--json", json));
  ReadOptions(args, line);

  const auto settings = OpenProgramSettings();
  const CTKDoc doc = ChartFromSource(source, *settings);
  const std::string out = json ? ChartToJsonWithPanchanga(doc) + "\n" : ChartTable(doc);
  if (!WriteAll(out)) {
    PrintMessage("the output could not be written");
    return kExitOutputFailed;
  }
  return kExitDone;
}

// A new chart (the next chart number) or a loaded one, computed and saved.
int RunNew(const std::vector<std::string>& args) {
  ChartSource source;
  std::optional<std::string> target;
  CommandLine line{"new"};
  AddChartSourceOptions(line.options, source);
  line.options.push_back(NonEmptyValue("--save", target, "the chart file name"));
  ReadOptions(args, line);
  // Checked before the settings are opened and the chart computed, so forgetting --save cannot use
  // up a chart number.
  if (!target) throw UsageError("new: --save F.ast is missing (where to save the chart)");

  const auto settings = OpenProgramSettings();
  CTKDoc doc = ChartFromSource(source, *settings);
  // Filled by either save below, in the first case through the lambda's reference capture; still
  // empty afterwards means the chart was saved.
  std::optional<SaveFailure> failure;
  if (TakesNextChartNumber(source)) {
    // The number is taken under the settings' lock and kept only when the
    // chart is saved with it: a failed save uses no number.
    TakeNextChartNumber(*settings, [&](int number) {
      // ChartFromSource computed the chart before this number was known, so the number goes in
      // first and the chart is computed again before the save.
      doc.chartNumber = number;
      ComputeChart(doc);  // the status line names the number
      failure = SaveChartFile(*target, doc);
      return !failure;
    });
  } else {
    // A loaded chart, or one given --number, is saved with the number it has and as already
    // computed.
    failure = SaveChartFile(*target, doc);
  }
  if (failure) {
    PrintMessage(DescribeSaveFailure(*target, *failure));
    return kExitOutputFailed;
  }
  return kExitDone;
}

// Names are matched exactly, upper and lower case apart. A command gets only the arguments after
// its name and returns the exit status; an unknown name throws and becomes kExitBadInput in main.
int RunCommand(const std::string& command, const std::vector<std::string>& args) {
  if (command == "chart") return RunChart(args);
  if (command == "report") return RunReportCommand(args);
  if (command == "new") return RunNew(args);
  if (command == "batch") return RunBatchCommand(args);
  if (command == "draw") return RunDrawCommand(args);
  if (command == "zone") return RunZoneCommand(args);
  if (command == "places") return RunPlacesCommand(args);
  throw UsageError(EscapedForMessage(command, kMessageValueLength) +
                   ": unknown command (the commands are: chart, report, new, draw, batch, zone, places)");
}

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    const std::string help = HelpText();
    // The same text serves two cases: with no arguments it is a complaint, on stderr with a
    // bad-input status; when asked for, it is the output, on stdout, with success unless writing
    // fails.
    if (args.empty()) {
      std::fputs(help.c_str(), stderr);
      return kExitBadInput;
    }
    return WriteAll(help) ? kExitDone : kExitOutputFailed;
  }
  try {
    // ReadOptions throws HelpRequested for a --help among a command's options, as in "chart --json
    // --help". It is caught here and answered with the full help, while a UsageError passes on to
    // main.
    return RunCommand(args[0], {args.begin() + 1, args.end()});
  } catch (const HelpRequested&) {
    return WriteAll(HelpText()) ? kExitDone : kExitOutputFailed;
  }
}

}  // namespace
}  // namespace tarkon

// The handlers go in first, before a command can start saving. The two exceptions caught here
// become a message and a status: UsageError gives kExitBadInput, exhausted memory gives
// kExitOutputFailed. The latter prints a fixed literal, so the report itself builds no string.
int main(int argc, char** argv) {
  tarkon::InstallSaveInterruptHandlers("tarkon-cli");
  try {
    return tarkon::Run(argc, argv);
  } catch (const tarkon::UsageError& e) {
    tarkon::PrintMessage(e.what());
    return tarkon::kExitBadInput;
  } catch (const std::bad_alloc&) {
    // Whatever was being saved is not: the one writer renames only a whole file.
    std::fputs("tarkon-cli: out of memory; nothing was written\n", stderr);
    return tarkon::kExitOutputFailed;
  }
}
