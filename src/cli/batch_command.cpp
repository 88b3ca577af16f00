#include "cli/batch_command.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <new>
#include <optional>
#include <thread>

#include "catalog/report_table.h"
#include "chart/chart_file.h"
#include "cli/batch_table.h"
#include "cli/birth_options.h"
#include "cli/output_file.h"
#include "cli/report_command.h"
#include "cli/usage_error.h"
#include "document/app_settings.h"
#include "document/batch_rows.h"
#include "document/chart_pipeline.h"
#include "document/ordered_batch.h"
#include "qt/qt_settings_store.h"
#include "text/csv.h"
#include "text/format.h"
#include "text/interpretation_reader.h"
#include "text/regular_file_reader.h"
#include "text/whole_file_writer.h"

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

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A chart file read and computed in the worker's own context (the loader's
// checks and messages, the zoom of the settings). Only a regular file is
// read, so a FIFO in the list cannot hang a worker.
void LoadChart(const std::string& path, int zoom, AstroContext& ctx, CTKDoc& doc) {
  const FileRead file = ReadRegularFile(path);
  switch (file.failure) {
    case FileReadFailure::kNone: break;
    case FileReadFailure::kSystem: throw UsageError(path + ": cannot open: " + std::strerror(file.systemError));
    case FileReadFailure::kNotRegular: throw UsageError(path + ": not a regular file");
    case FileReadFailure::kTooLarge: throw UsageError(path + ": far too large for a chart file");
  }
  std::string why;
  if (!LoadChartBytes(file.bytes, doc, why)) throw UsageError(path + ": not a readable chart file: " + why);
  doc.zoom = zoom;
  ComputeChart(doc, ctx);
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
         "      reported with its line number and skipped; the exit status is then 3. The input is read\n"
         "      and the rows written as a stream, so a table of any length runs in little memory.\n";
}

namespace {

// About this much input makes a piece of work: some hundred lines of a
// table, handed to one worker at a time.
constexpr std::size_t kPieceBytes = 16 * 1024;
// Pieces in flight per worker: enough that no worker waits for the one
// delivering, few enough that memory stays small.
constexpr std::size_t kPiecesPerWorker = 4;

// One piece of the input and what it gives.
struct Piece {
  CsvChunk input;            // whole CSV records or whole lines
  std::string rows;          // the results rows of its charts
  std::string messages;      // its lines for standard error, in input order
  bool linesFailed = false;  // a line could not be computed
  bool reportsFailed = false;
};

// What every worker reads.
struct BatchRun {
  const BatchOptions& options;
  const AppSettings& defaults;
  const Clock& clock;
  std::optional<BatchTable> table;  // a CSV table; none for a list of chart files
  std::filesystem::path listDirectory;
};

void FailLine(Piece& piece, const BatchRun& run, int line, const std::string& why) {
  AppendFormat(piece.messages, "tarkon-cli: %s, line %d: %s\n", run.options.input.c_str(), line, why.c_str());
  piece.linesFailed = true;
}

// The row of a computed chart and, when asked, its report file.
void ChartDone(Piece& piece, const BatchRun& run, int line, const CTKDoc& doc) {
  AppendBatchRow(piece.rows, line, doc);
  if (!run.options.report) return;
  const std::string error =
      WriteFileWhole(ReportFileName(*run.options.outDir, line), run.options.report->build(doc, run.options.library));
  if (error.empty()) return;
  AppendFormat(piece.messages, "tarkon-cli: %s\n", error.c_str());
  piece.reportsFailed = true;
}

// Computes one chart with `make(doc)`; a line that cannot be computed is
// reported and skipped. A failed allocation is no fault of the line and
// ends the run.
template <typename Make>
void ComputeLine(Piece& piece, const BatchRun& run, int line, Make&& make) {
  try {
    CTKDoc doc;
    make(doc);
    ChartDone(piece, run, line, doc);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    FailLine(piece, run, line, e.what());
  }
}

void ComputeTablePiece(Piece& piece, const BatchRun& run, AstroContext& ctx) {
  for (const CsvRecord& record : ParseCsvRecords(piece.input.bytes, piece.input.firstLine)) {
    std::string error;
    const std::vector<std::string> options = run.table->OptionsOf(record, error);
    if (!error.empty()) {
      FailLine(piece, run, record.line, error);
      continue;
    }
    ComputeLine(piece, run, record.line, [&](CTKDoc& doc) {
      std::vector<std::string> rest;  // the header admits only options, so nothing is left over
      doc = ChartFromOptions(options, run.defaults, run.clock, rest);
      ComputeChart(doc, ctx);
    });
  }
}

// The lines of a list of chart files, relative to the list's directory;
// blank lines are skipped.
void ComputeListPiece(Piece& piece, const BatchRun& run, AstroContext& ctx) {
  std::string_view text = piece.input.bytes;
  for (int line = piece.input.firstLine; !text.empty(); ++line) {
    const std::size_t lf = text.find('\n');
    std::string name(text.substr(0, lf));
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    if (!name.empty() && name.back() == '\r') name.pop_back();
    if (name.find_first_not_of(" \t") == std::string::npos) continue;
    const std::filesystem::path file(name);
    const std::string path = (file.is_absolute() ? file : run.listDirectory / file).string();
    ComputeLine(piece, run, line, [&](CTKDoc& doc) { LoadChart(path, run.defaults.zoom, ctx, doc); });
  }
}

void ComputePiece(Piece& piece, const BatchRun& run, AstroContext& ctx) {
  piece.rows.clear();
  piece.messages.clear();
  piece.linesFailed = piece.reportsFailed = false;
  if (!piece.input.error.empty()) {
    FailLine(piece, run, piece.input.firstLine, piece.input.error);
  } else if (run.table) {
    ComputeTablePiece(piece, run, ctx);
  } else {
    ComputeListPiece(piece, run, ctx);
  }
}

// Where the results go: standard output, or through the one writer of
// whole files to --out, which holds them in a temporary beside the target
// until the run is done.
class BatchOutput {
 public:
  explicit BatchOutput(const std::optional<std::string>& path) : path_(path) {
    if (path_) writer_.emplace(*path_);
  }
  // The first failure so far, worded; empty when there is none.
  std::string Error() const {
    if (writer_ && writer_->failure()) return DescribeSaveFailure(*path_, *writer_->failure());
    return stdoutFailed_ ? "the output could not be written" : "";
  }
  bool Write(const std::string& bytes) {
    if (writer_) return writer_->Write(bytes);
    if (bytes.empty()) return true;
    stdoutFailed_ = stdoutFailed_ || std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size();
    return !stdoutFailed_;
  }
  // The output made whole: the file renamed into place, stdout flushed.
  bool Finish() {
    if (writer_) return !writer_->Commit();
    stdoutFailed_ = stdoutFailed_ || std::fflush(stdout) != 0;
    return !stdoutFailed_;
  }

 private:
  std::optional<std::string> path_;
  std::optional<WholeFileWriter> writer_;
  bool stdoutFailed_ = false;
};

// The input file, refused unless it is a regular file (a FIFO or /dev/zero
// would block or never end).
std::unique_ptr<RegularFileStream> OpenInput(const std::string& path) {
  auto file = std::make_unique<RegularFileStream>(path);
  switch (file->failure()) {
    case FileReadFailure::kNone: return file;
    case FileReadFailure::kNotRegular: throw UsageError(path + ": not a regular file (a table or a list of charts)");
    default: throw UsageError(path + ": cannot open: " + std::strerror(file->systemError()));
  }
}

// The header record of a CSV table: the first record, past empty lines.
CsvRecord ReadHeader(const std::string& path, CsvChunkReader& reader) {
  CsvChunk chunk;
  while (reader.Next(chunk, 1)) {
    if (!chunk.error.empty())
      throw UsageError(Format("%s, line %d: %s", path.c_str(), chunk.firstLine, chunk.error.c_str()));
    std::vector<CsvRecord> records = ParseCsvRecords(chunk.bytes, chunk.firstLine);
    if (!records.empty()) return std::move(records.front());
  }
  throw UsageError(path + ": the header line naming the columns is missing");
}

// Shows how far a run has come, once it has lasted long enough to wait for.
class BatchProgress {
 public:
  explicit BatchProgress(std::size_t inputBytes) : inputBytes_(inputBytes) {}
  void Show(std::size_t charts, std::size_t bytesDone) {
    if (std::chrono::steady_clock::now() - started_ < std::chrono::seconds(1)) return;
    const int percent = inputBytes_ ? static_cast<int>(std::min<std::size_t>(100, bytesDone * 100 / inputBytes_)) : 0;
    std::fprintf(stderr, "\r%zu charts, %d%%", charts, percent);
    std::fflush(stderr);
    shown_ = true;
  }
  void End(std::size_t charts) {
    if (shown_) std::fprintf(stderr, "\r%zu charts, done\n", charts);
  }

 private:
  std::size_t inputBytes_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  bool shown_ = false;
};

// What the delivery of the pieces has come to.
struct Delivered {
  std::size_t charts = 0;
  std::size_t inputBytes = 0;
  bool linesFailed = false;
  bool reportsFailed = false;
};

// Reads, computes and delivers every piece; returns what was delivered.
Delivered RunPieces(const BatchRun& run, CsvChunkReader& reader, BatchOutput& output, BatchProgress& progress) {
  const int jobs = run.options.jobs;
  std::vector<Piece> pieces(kPiecesPerWorker * static_cast<std::size_t>(jobs));
  Delivered delivered;
  std::mutex counting;  // `delivered` is written by the delivering worker, read by the progress
  OrderedBatch batch;
  batch.jobs = jobs;
  batch.window = pieces.size();
  batch.read = [&](std::size_t slot) { return reader.Next(pieces[slot].input, kPieceBytes); };
  batch.compute = [&](std::size_t slot, AstroContext& ctx) { ComputePiece(pieces[slot], run, ctx); };
  batch.deliver = [&](std::size_t slot) {
    Piece& piece = pieces[slot];
    std::fputs(piece.messages.c_str(), stderr);
    const bool written = output.Write(piece.rows);
    std::lock_guard lock(counting);
    delivered.charts += static_cast<std::size_t>(std::count(piece.rows.begin(), piece.rows.end(), '\n'));
    delivered.inputBytes += piece.input.bytes.size();
    delivered.linesFailed = delivered.linesFailed || piece.linesFailed;
    delivered.reportsFailed = delivered.reportsFailed || piece.reportsFailed;
    return written;
  };
  batch.progress = [&](std::size_t) {
    std::lock_guard lock(counting);
    progress.Show(delivered.charts, delivered.inputBytes);
  };
  RunOrderedBatch(batch);
  return delivered;
}

int RunBatch(const BatchOptions& o) {
  const std::unique_ptr<RegularFileStream> input = OpenInput(o.input);
  const bool table = EndsWith(o.input, ".csv");
  CsvChunkReader reader([&input](char* buffer, std::size_t capacity) { return input->Read(buffer, capacity); },
                        kMaxCsvRecordBytes, table ? ChunkRecords::kCsv : ChunkRecords::kLines);
  // Every chart takes what a field not given would have from the same
  // settings and the same moment (the one the run started at), so the
  // results do not depend on timing.
  const auto settings = OpenProgramSettings();
  const AppSettings defaults = LoadAppSettings(*settings);
  const StoppedClock clock(std::time(nullptr));
  BatchRun run{o, defaults, clock, std::nullopt, std::filesystem::path(o.input).parent_path()};
  if (table) run.table = BatchTable::FromHeader(o.input, ReadHeader(o.input, reader));
  if (o.outDir) {
    std::error_code ec;
    std::filesystem::create_directories(*o.outDir, ec);
    if (ec) {
      std::fprintf(stderr, "tarkon-cli: cannot create the directory %s: %s\n", o.outDir->c_str(), ec.message().c_str());
      return kExitOutputFailed;
    }
  }

  BatchOutput output(o.out);
  if (!output.Write(CsvLine(BatchHeader()))) {
    std::fprintf(stderr, "tarkon-cli: %s\n", output.Error().c_str());
    return kExitOutputFailed;
  }
  BatchProgress progress(input->size());
  const Delivered delivered = RunPieces(run, reader, output, progress);
  progress.End(delivered.charts);
  if (reader.readFailed()) {
    // The output stays unwritten: a table read only in part is no result.
    std::fprintf(stderr, "tarkon-cli: %s: cannot read the file: %s\n", o.input.c_str(),
                 std::strerror(input->systemError()));
    return kExitBadInput;
  }
  if (!output.Error().empty() || !output.Finish()) {
    std::fprintf(stderr, "tarkon-cli: %s\n", output.Error().c_str());
    return kExitOutputFailed;
  }
  if (delivered.reportsFailed) return kExitOutputFailed;
  return delivered.linesFailed ? kExitBatchLinesFailed : kExitDone;
}

}  // namespace

int RunBatchCommand(const std::vector<std::string>& args) {
  const BatchOptions o = ParseBatchOptions(args);
  try {
    return RunBatch(o);
  } catch (const std::bad_alloc&) {
    // Whatever was written is in the temporary, which goes with the writer.
    std::fprintf(stderr, "tarkon-cli: batch: out of memory; nothing was written\n");
    return kExitOutputFailed;
  } catch (const std::system_error& e) {
    std::fprintf(stderr, "tarkon-cli: batch: %s; nothing was written\n", e.what());
    return kExitOutputFailed;
  }
}

}  // namespace tarkon
