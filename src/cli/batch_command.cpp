#include "cli/batch_command.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "catalog/report_table.h"
#include "chart/chart_file.h"
#include "chart/world_atlas.h"
#include "cli/batch_input.h"
#include "cli/option_numbers.h"
#include "cli/option_parser.h"
#include "cli/output_file.h"
#include "cli/report_command.h"
#include "cli/usage_error.h"
#include "document/app_settings.h"
#include "document/batch_rows.h"
#include "document/chart_file_io.h"
#include "document/chart_pipeline.h"
#include "document/new_chart.h"
#include "qt/qt_settings_store.h"
#include "text/csv.h"
#include "text/format.h"
#include "text/interpretation_reader.h"
#include "text/message_text.h"
#include "text/regular_file_reader.h"

namespace tarkon {
namespace {

// Far above any table of charts one would compute at once.
constexpr std::size_t kMaxBatchInputBytes = std::size_t{4} << 30;

struct BatchOptions {
  std::string input;
  InputEncoding encoding = InputEncoding::kUtf8;
  std::optional<std::string> out;
  int jobs = 0;  // 0: one per hardware thread
  const Report* report = nullptr;
  std::optional<std::string> outDir;
  InterpretationLibrary library;
};

// What became of one item.
struct BatchOutcome {
  std::string row;          // the CSV line of the results, when computed
  std::string error;        // why the line failed
  std::string reportError;  // why its report file could not be written
};

// The batch command's options as given.
struct BatchValues {
  std::vector<std::string> input;
  std::optional<std::string> out, jobs, report, outDir, library, encoding;
};

BatchValues ReadBatchOptions(const std::vector<std::string>& args) {
  BatchValues v;
  ReadOptions(args, CommandLine{"batch",
                                {
                                    NonEmptyValue("--out", v.out),
                                    NonEmptyValue("--jobs", v.jobs),
                                    NonEmptyValue("--report", v.report),
                                    NonEmptyValue("--out-dir", v.outDir),
                                    NonEmptyValue("--int", v.library),
                                    NonEmptyValue("--input-encoding", v.encoding),
                                },
                                &v.input,
                                1});
  if (v.input.empty()) throw UsageError("batch: the input file is missing (a .csv table or a list of .ast files)");
  return v;
}

BatchOptions ParseBatchOptions(const std::vector<std::string>& args) {
  const BatchValues v = ReadBatchOptions(args);
  BatchOptions o;
  o.input = v.input.front();
  o.out = v.out;
  o.outDir = v.outDir;
  o.library = LibraryBesideExecutable();
  if (v.library) o.library.directory = *v.library;
  if (v.jobs) o.jobs = static_cast<int>(ParseIntegerOption("--jobs", *v.jobs, 1, 1024));
  if (v.encoding) {
    const std::optional<InputEncoding> encoding = InputEncodingNamed(*v.encoding);
    if (!encoding) throw UsageError("--input-encoding: expected utf-8 or cp1251, got " + QuotedForMessage(*v.encoding));
    o.encoding = *encoding;
  }
  if (v.report) {
    o.report = FindReport(*v.report);
    if (!o.report) {
      throw UsageError("--report: unknown report " + QuotedForMessage(*v.report) + " (one of: " + ReportNames() + ")");
    }
    if (!o.outDir) throw UsageError("--report: --out-dir DIR is missing (where the report files go)");
  } else if (o.outDir) {
    throw UsageError("--out-dir: it holds the files of --report NAME, which is missing");
  }
  if (o.jobs == 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return o;
}

// The whole input table or list: a regular file only, so a FIFO or a device
// named as the input can neither block the run nor grow without end.
std::string ReadInput(const std::string& path) {
  FileRead read = ReadRegularFile(path, kMaxBatchInputBytes);
  switch (read.failure) {
    case FileReadFailure::kNone: break;
    case FileReadFailure::kSystem: throw UsageError(path + ": cannot open: " + std::strerror(read.systemError));
    case FileReadFailure::kNotRegular:
      throw UsageError(path + ": not a table or list: a device or pipe, not a regular file");
    case FileReadFailure::kTooLarge: throw UsageError(path + ": larger than the 4 GiB a batch input may be");
  }
  return std::move(read.bytes);
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A chart file read and computed in the worker's own context (the loader's
// checks and messages, the zoom of the settings).
CTKDoc LoadChart(const std::string& path, int zoom, AstroContext& ctx) {
  CTKDoc doc;
  if (const std::optional<ChartOpenFailure> failure = ReadChartFile(path, doc)) {
    throw UsageError(DescribeChartOpenFailure(path, *failure));
  }
  doc.zoom = zoom;
  ComputeChart(doc, ctx);
  return doc;
}

// The report file of the chart on line `line`: "line-0007.txt" in the
// directory (the line of the input, four digits at least, so the files sort
// in input order).
std::string ReportFileName(const std::string& dir, int line) {
  return (std::filesystem::path(dir) / Format("line-%04d.txt", line)).string();
}

}  // namespace

std::string BatchCommandHelp() {
  return "  batch IN [--out OUT.csv] [--jobs N] [--report NAME --out-dir DIR] [--int DIR]\n"
         "       [--input-encoding utf-8|cp1251]\n"
         "      Computes many charts on N threads (default: one per processor) and writes one CSV row\n"
         "      per chart, in input order, to OUT.csv or standard output. IN ending in \".csv\" is a UTF-8\n"
         "      table whose header names birth and transit options without \"--\" (date,time,zone,lat,\n"
         "      lon,...; flags such as dst, lmt, bc as 0/1; an empty cell is an option not given); any\n"
         "      other IN lists .ast files, one per line, relative to the list's directory. With --report\n"
         "      each chart's report is written to DIR/line-NNNN.txt (NNNN its line in IN). A bad line is\n"
         "      reported with its line number and skipped; the exit status is then 3.\n"
         "      --input-encoding cp1251 reads IN as Windows-1251 (tables saved by Windows programs).\n";
}

namespace {

// One chart of the run and the row (or the report) it gives.
BatchOutcome ComputeBatchItem(const BatchItem& item, const BatchOptions& o, const AppSettings& defaults,
                              const CTKDoc& newChart, AstroContext& ctx) {
  BatchOutcome outcome;
  if (!item.error.empty()) {
    outcome.error = item.error;
    return outcome;
  }
  try {
    CTKDoc doc;
    if (item.chartFile.empty()) {
      doc = ChartOfItem(item, newChart);
      ComputeChart(doc, ctx);
    } else {
      doc = LoadChart(item.chartFile, defaults.zoom, ctx);
    }
    outcome.row = CsvLine(BatchRow(item.line, doc));
    if (o.report) {
      outcome.reportError = WriteFileWhole(ReportFileName(*o.outDir, item.line), o.report->build(doc, o.library));
    }
  } catch (const std::exception& e) {
    outcome.row.clear();
    outcome.error = e.what();
  }
  return outcome;
}

// The table of the rows in input order, the failed lines named on stderr;
// the exit status of the run.
int WriteBatchOutput(const BatchOptions& o, const std::vector<BatchItem>& items,
                     const std::vector<BatchOutcome>& outcomes) {
  std::string table = CsvLine(BatchHeader());
  bool linesFailed = false;
  bool outputFailed = false;
  for (std::size_t k = 0; k < items.size(); ++k) {
    const BatchOutcome& outcome = outcomes[k];
    if (!outcome.error.empty()) {
      PrintMessage(o.input + ", line " + std::to_string(items[k].line) + ": " + outcome.error);
      linesFailed = true;
      continue;
    }
    table += outcome.row;
    if (!outcome.reportError.empty()) {
      PrintMessage(outcome.reportError);
      outputFailed = true;
    }
  }
  if (o.out) {
    const std::string error = WriteFileWhole(*o.out, table);
    if (!error.empty()) {
      PrintMessage(error);
      outputFailed = true;
    }
  } else if (!WriteStdout(table)) {
    PrintMessage("the output could not be written");
    outputFailed = true;
  }
  if (outputFailed) return kExitOutputFailed;
  return linesFailed ? kExitBatchLinesFailed : kExitDone;
}

}  // namespace

int RunBatchCommand(const std::vector<std::string>& args) {
  const BatchOptions o = ParseBatchOptions(args);
  const std::string text = InputAsUtf8(ReadInput(o.input), o.encoding);
  const std::vector<BatchItem> items =
      EndsWith(o.input, ".csv") ? ItemsFromCsv(o.input, text) : ItemsFromList(o.input, text);

  // Every chart takes what a field not given would have from the same
  // settings and the same moment (the one the run started at), so the
  // results do not depend on timing.
  const auto settings = OpenProgramSettings();
  const AppSettings defaults = LoadAppSettings(*settings);
  const CTKDoc newChart = NewChartFields(defaults, StoppedClock(std::time(nullptr)));
  // The world atlas is read once, before the threads start, rather than by
  // whichever thread meets the first place name.
  if (ItemsNameAtlasPlaces(items)) SharedWorldAtlas();
  if (o.outDir) {
    std::error_code ec;
    std::filesystem::create_directories(*o.outDir, ec);
    if (ec) {
      PrintMessage("cannot create the directory " + *o.outDir + ": " + ec.message());
      return kExitOutputFailed;
    }
  }

  std::vector<BatchOutcome> outcomes(items.size());
  auto work = [&](std::size_t k, AstroContext& ctx) {
    outcomes[k] = ComputeBatchItem(items[k], o, defaults, newChart, ctx);
  };

  // Progress only for runs long enough to wait for.
  const auto started = std::chrono::steady_clock::now();
  bool progressShown = false;
  auto progress = [&](std::size_t done) {
    if (std::chrono::steady_clock::now() - started < std::chrono::seconds(1)) return;
    std::fprintf(stderr, "\r%zu/%zu charts", done, items.size());
    std::fflush(stderr);
    progressShown = true;
  };
  RunBatch(items.size(), o.jobs, work, progress);
  if (progressShown) std::fprintf(stderr, "\r%zu/%zu charts\n", items.size(), items.size());
  return WriteBatchOutput(o, items, outcomes);
}

}  // namespace tarkon
