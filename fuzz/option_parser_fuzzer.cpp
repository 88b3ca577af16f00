// Fuzz target for the command line's option reading: the input is a list of
// arguments separated by NUL bytes, read by the chart command's table (the
// birth and transit options, --file, --transit-now, --solar-return, --json)
// and applied to a new chart. Properties checked on every input:
// - bad input is a UsageError whose message is one short line of UTF-8,
//   every echoed value escaped (no control character reaches the terminal);
// - a chart the options give has every entered field in the entry ranges.
// One accepted chart in kComputeEvery is also computed, as the command does
// next. Nothing here opens a file: --file and the transit commands are read
// but not carried out.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "cli/birth_options.h"
#include "cli/chart_source.h"
#include "cli/option_parser.h"
#include "cli/usage_error.h"
#include "command_line_checks.h"
#include "document/app_settings.h"
#include "document/chart_pipeline.h"
#include "document/clock.h"

namespace {

constexpr const char* kFuzzer = "option_parser_fuzzer";
constexpr uint32_t kComputeEvery = 8;
// 2000-01-01 12:00 UT: the present moment of every new chart here.
constexpr std::time_t kNow = 946728000;
// More arguments than any command takes; a longer list only slows the run.
constexpr std::size_t kMostArguments = 64;

std::vector<std::string> Arguments(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size && args.size() <= kMostArguments; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back().push_back(static_cast<char>(data[i]));
    }
  }
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> args = Arguments(data, size);
  tarkon::ChartSource source;
  bool json = false;
  tarkon::CommandLine line{"chart"};
  tarkon::AddChartSourceOptions(line.options, source);
  line.options.push_back(tarkon::Flag("--json", json));
  tarkon::CTKDoc doc;
  try {
    tarkon::ReadOptions(args, line);
    doc = tarkon::ChartFromBirthOptions(
        source.birth, tarkon::NewChartFields(tarkon::DefaultAppSettings(), tarkon::StoppedClock(kNow)));
  } catch (const tarkon::UsageError& e) {
    tarkon_fuzz::CheckMessage(kFuzzer, e.what());
    return 0;
  } catch (const tarkon::HelpRequested&) {
    return 0;
  }
  tarkon_fuzz::CheckEnteredChart(kFuzzer, doc);
  if (tarkon_fuzz::Fnv1a(data, size) % kComputeEvery == 0) tarkon::ComputeChart(doc);
  return 0;
}
