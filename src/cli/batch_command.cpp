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
#include "cli/birth_options.h"
#include "cli/output_file.h"
#include "cli/report_command.h"
#include "cli/usage_error.h"
#include "document/app_settings.h"
#include "document/batch_rows.h"
#include "document/chart_pipeline.h"
#include "qt/qt_settings_store.h"
#include "text/csv.h"
#include "text/format.h"
#include "text/interpretation_reader.h"

namespace tarkon {
namespace {

struct BatchOptions {
  std::string input;
  std::optional<std::string> out;
  int jobs = 0;  // 0: one per hardware thread
  const Report* report = nullptr;
  std::optional<std::string> outDir;
  InterpretationLibrary library;
};

// One chart of the input: the options of a CSV line, or a chart file of a list.
struct BatchItem {
  int line = 0;
  std::vector<std::string> options;
  std::string chartFile;
  std::string error;  // the line is bad before any computation
};

// What became of one item.
struct BatchOutcome {
  std::string row;          // the CSV line of the results, when computed
  std::string error;        // why the line failed
  std::string reportError;  // why its report file could not be written
};

BatchOptions ParseBatchOptions(const std::vector<std::string>& args) {
  BatchOptions o;
  o.library = LibraryBesideExecutable();
  std::optional<std::string> reportName;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--out" || arg == "--jobs" || arg == "--report" || arg == "--out-dir" || arg == "--int") {
      if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError(arg + ": a value is missing");
      const std::string& value = args[++i];
      if (arg == "--out")
        o.out = value;
      else if (arg == "--report")
        reportName = value;
      else if (arg == "--out-dir")
        o.outDir = value;
      else if (arg == "--int")
        o.library.directory = value;
      else {
        char* end = nullptr;
        const long jobs = std::strtol(value.c_str(), &end, 10);
        if (*end != '\0' || jobs < 1 || jobs > 1024) {
          throw UsageError("--jobs: expected a whole number from 1 to 1024, got \"" + value + "\"");
        }
        o.jobs = static_cast<int>(jobs);
      }
    } else if (arg.rfind("--", 0) == 0 || !o.input.empty()) {
      throw UsageError(arg + ": unknown option of the batch command (see --help)");
    } else {
      o.input = arg;
    }
  }
  if (o.input.empty()) throw UsageError("batch: the input file is missing (a .csv table or a list of .ast files)");
  if (reportName) {
    o.report = FindReport(*reportName);
    if (!o.report) throw UsageError("--report: unknown report \"" + *reportName + "\" (one of: " + ReportNames() + ")");
    if (!o.outDir) throw UsageError("--report: --out-dir DIR is missing (where the report files go)");
  } else if (o.outDir) {
    throw UsageError("--out-dir: it holds the files of --report NAME, which is missing");
  }
  if (o.jobs == 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return o;
}

std::string ReadInput(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw UsageError(path + ": cannot open: " + std::strerror(EISDIR));
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError(path + ": cannot open: " + std::strerror(errno));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw UsageError(path + ": cannot read the file");
  return bytes;
}

// What a header column names: a birth or transit option that takes a value,
// or a flag (written 0 or 1). The option parser itself is asked, so the
// columns are exactly the options: a flag alone parses, an option alone
// lacks its value, and anything else is handed back as unknown.
enum class ColumnKind { kValue, kFlag, kUnknown };

ColumnKind KindOfColumn(const std::string& name) {
  std::vector<std::string> rest;
  try {
    ChartFromOptions({"--" + name}, DefaultAppSettings(), StoppedClock(0), rest);
  } catch (const UsageError&) {
    return ColumnKind::kValue;
  }
  return rest.empty() ? ColumnKind::kFlag : ColumnKind::kUnknown;
}

// The lines of a CSV table: the header names the options (without "--"),
// each further record gives one chart; an empty cell is an option not given.
std::vector<BatchItem> ItemsFromCsv(const std::string& path, const std::string& text) {
  const std::vector<CsvRecord> records = ParseCsv(text);
  if (records.empty()) throw UsageError(path + ": the header line naming the columns is missing");
  const CsvRecord& header = records.front();
  if (!header.error.empty())
    throw UsageError(Format("%s, line %d: %s", path.c_str(), header.line, header.error.c_str()));
  std::vector<ColumnKind> kinds;
  for (size_t c = 0; c < header.fields.size(); ++c) {
    const std::string& name = header.fields[c];
    if (name.empty()) throw UsageError(Format("%s: column %zu of the header has no name", path.c_str(), c + 1));
    for (size_t d = 0; d < c; ++d) {
      if (header.fields[d] == name)
        throw UsageError(Format("%s: the column \"%s\" is named twice", path.c_str(), name.c_str()));
    }
    kinds.push_back(KindOfColumn(name));
    if (kinds.back() == ColumnKind::kUnknown) {
      throw UsageError(
          Format("%s: unknown column \"%s\" (the columns are the birth and transit options without "
                 "\"--\", see --help)",
                 path.c_str(), name.c_str()));
    }
  }
  std::vector<BatchItem> items;
  for (size_t r = 1; r < records.size(); ++r) {
    const CsvRecord& record = records[r];
    BatchItem item;
    item.line = record.line;
    if (!record.error.empty()) {
      item.error = record.error;
    } else if (record.fields.size() != header.fields.size()) {
      item.error = Format("expected %zu fields as in the header, got %zu", header.fields.size(), record.fields.size());
    } else {
      for (size_t c = 0; c < record.fields.size() && item.error.empty(); ++c) {
        const std::string& cell = record.fields[c];
        const std::string option = "--" + header.fields[c];
        if (kinds[c] == ColumnKind::kValue) {
          if (!cell.empty()) item.options.insert(item.options.end(), {option, cell});
        } else if (cell == "1") {
          item.options.push_back(option);
        } else if (!cell.empty() && cell != "0") {
          item.error = header.fields[c] + ": expected 0 or 1 (or nothing), got \"" + cell + "\"";
        }
      }
    }
    items.push_back(std::move(item));
  }
  return items;
}

// The lines of a list of chart files, relative to the list's directory;
// blank lines are skipped.
std::vector<BatchItem> ItemsFromList(const std::string& path, const std::string& text) {
  const std::filesystem::path base = std::filesystem::path(path).parent_path();
  std::vector<BatchItem> items;
  size_t start = 0;
  for (int line = 1; start < text.size(); ++line) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string name = text.substr(start, end - start);
    start = end + 1;
    if (!name.empty() && name.back() == '\r') name.pop_back();
    if (name.find_first_not_of(" \t") == std::string::npos) continue;
    BatchItem item;
    item.line = line;
    const std::filesystem::path file(name);
    item.chartFile = (file.is_absolute() ? file : base / file).string();
    items.push_back(std::move(item));
  }
  return items;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A chart file read and computed in the worker's own context (the loader's
// checks and messages, the zoom of the settings).
CTKDoc LoadChart(const std::string& path, int zoom, AstroContext& ctx) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw UsageError(path + ": cannot open: " + std::strerror(EISDIR));
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError(path + ": cannot open: " + std::strerror(errno));
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw UsageError(path + ": cannot read the file");
  CTKDoc doc;
  std::string why;
  if (!LoadChartBytes(bytes, doc, why)) throw UsageError(path + ": not a readable chart file: " + why);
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
         "      Computes many charts on N threads (default: one per processor) and writes one CSV row\n"
         "      per chart, in input order, to OUT.csv or standard output. IN ending in \".csv\" is a UTF-8\n"
         "      table whose header names birth and transit options without \"--\" (date,time,zone,lat,\n"
         "      lon,...; flags such as dst, lmt, bc as 0/1; an empty cell is an option not given); any\n"
         "      other IN lists .ast files, one per line, relative to the list's directory. With --report\n"
         "      each chart's report is written to DIR/line-NNNN.txt (NNNN its line in IN). A bad line is\n"
         "      reported with its line number and skipped; the exit status is then 3.\n";
}

namespace {

// One chart of the run and the row (or the report) it gives.
BatchOutcome ComputeBatchItem(const BatchItem& item, const BatchOptions& o, const AppSettings& defaults,
                              const Clock& clock, AstroContext& ctx) {
  BatchOutcome outcome;
  if (!item.error.empty()) {
    outcome.error = item.error;
    return outcome;
  }
  try {
    CTKDoc doc;
    if (item.chartFile.empty()) {
      std::vector<std::string> rest;
      doc = ChartFromOptions(item.options, defaults, clock, rest);
      // The header admits only options, so nothing is left over.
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
      std::fprintf(stderr, "tarkon-cli: %s, line %d: %s\n", o.input.c_str(), items[k].line, outcome.error.c_str());
      linesFailed = true;
      continue;
    }
    table += outcome.row;
    if (!outcome.reportError.empty()) {
      std::fprintf(stderr, "tarkon-cli: %s\n", outcome.reportError.c_str());
      outputFailed = true;
    }
  }
  if (o.out) {
    const std::string error = WriteFileWhole(*o.out, table);
    if (!error.empty()) {
      std::fprintf(stderr, "tarkon-cli: %s\n", error.c_str());
      outputFailed = true;
    }
  } else if (!WriteStdout(table)) {
    std::fprintf(stderr, "tarkon-cli: the output could not be written\n");
    outputFailed = true;
  }
  if (outputFailed) return kExitOutputFailed;
  return linesFailed ? kExitBatchLinesFailed : kExitDone;
}

}  // namespace

int RunBatchCommand(const std::vector<std::string>& args) {
  const BatchOptions o = ParseBatchOptions(args);
  const std::string text = ReadInput(o.input);
  const std::vector<BatchItem> items =
      EndsWith(o.input, ".csv") ? ItemsFromCsv(o.input, text) : ItemsFromList(o.input, text);

  // Every chart takes what a field not given would have from the same
  // settings and the same moment (the one the run started at), so the
  // results do not depend on timing.
  const auto settings = OpenProgramSettings();
  const AppSettings defaults = LoadAppSettings(*settings);
  const StoppedClock clock(std::time(nullptr));
  if (o.outDir) {
    std::error_code ec;
    std::filesystem::create_directories(*o.outDir, ec);
    if (ec) {
      std::fprintf(stderr, "tarkon-cli: cannot create the directory %s: %s\n", o.outDir->c_str(), ec.message().c_str());
      return kExitOutputFailed;
    }
  }

  std::vector<BatchOutcome> outcomes(items.size());
  auto work = [&](std::size_t k, AstroContext& ctx) {
    outcomes[k] = ComputeBatchItem(items[k], o, defaults, clock, ctx);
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
