#include "cli/batch_command.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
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
#include "document/ordered_batch.h"
#include "qt/qt_settings_store.h"
#include "text/csv.h"
#include "text/format.h"
#include "text/interpretation_reader.h"
#include "text/message_text.h"
#include "text/regular_file_reader.h"
#include "text/whole_file_writer.h"

namespace tarkon {
namespace {

struct BatchOptions {
  std::string input;
  InputEncoding encoding = InputEncoding::kUtf8;
  std::optional<std::string> out;
  int jobs = 0;  // 0: one per hardware thread
  const Report* report = nullptr;
  std::optional<std::string> outDir;
  InterpretationLibrary library;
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
         "      reported with its line number and skipped; the exit status is then 3. IN is read and the\n"
         "      rows written as a stream, so a table of any length runs in little memory.\n"
         "      --input-encoding cp1251 reads IN as Windows-1251 (tables saved by Windows programs).\n";
}

namespace {

// About this much input makes a piece of work: some hundred lines of a
// table, handed to one worker at a time.
constexpr std::size_t kPieceBytes = std::size_t{16} << 10;
// Pieces in flight per worker: enough that no worker waits for the one
// delivering, few enough that memory stays small.
constexpr std::size_t kPiecesPerWorker = 4;
// The longest line of a table the run reads (a megabyte in a cell is still
// read, and refused by the option it fills), and what the pieces in flight
// may hold together, so that even a table of such lines runs in bounded
// memory.
constexpr std::size_t kMaxLineBytes = std::size_t{4} << 20;
constexpr std::size_t kInFlightBytes = std::size_t{24} << 20;

// One piece of the input and what it gives.
struct Piece {
  CsvChunk input;            // whole CSV records or whole lines
  std::string rows;          // the results rows of its charts
  std::size_t charts = 0;    // how many rows
  std::string messages;      // its lines for standard error, in input order
  bool linesFailed = false;  // a line could not be computed
  bool reportsFailed = false;
};

// What every worker reads.
struct BatchRun {
  const BatchOptions& options;
  const AppSettings& defaults;
  const CTKDoc& newChart;               // what a cell not given takes
  std::optional<BatchColumns> columns;  // a CSV table's; none for a list of chart files
};

// A line for standard error as PrintMessage writes it, kept to be printed
// in input order.
void AddMessage(Piece& piece, const std::string& message) {
  piece.messages += "tarkon-cli: ";
  piece.messages += EscapedForMessage(message);
  piece.messages += '\n';
}

void FailLine(Piece& piece, const BatchRun& run, int line, const std::string& why) {
  AddMessage(piece, run.options.input + ", line " + std::to_string(line) + ": " + why);
  piece.linesFailed = true;
}

// The row of a computed chart and, when asked, its report file.
void ChartDone(Piece& piece, const BatchRun& run, int line, const CTKDoc& doc) {
  AppendBatchRow(piece.rows, line, doc);
  ++piece.charts;
  if (!run.options.report) return;
  const std::string error =
      WriteFileWhole(ReportFileName(*run.options.outDir, line), run.options.report->build(doc, run.options.library));
  if (error.empty()) return;
  AddMessage(piece, error);
  piece.reportsFailed = true;
}

// Computes one chart: `compute()` enters and computes it and gives the
// record; a line that cannot be computed is reported and skipped. A failed
// allocation is no fault of the line and ends the run.
template <typename Compute>
void ComputeLine(Piece& piece, const BatchRun& run, int line, Compute&& compute) {
  try {
    ChartDone(piece, run, line, compute());
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    FailLine(piece, run, line, e.what());
  }
}

// The charts of the records of a piece of a table, each entered and
// computed in one working record, so the record is neither built nor freed
// for every row.
void ComputeRecords(Piece& piece, const BatchRun& run, const std::vector<CsvRecord>& records, AstroContext& ctx) {
  BatchChartReader reader(*run.columns, run.newChart);
  CTKDoc doc;
  for (const CsvRecord& record : records) {
    const std::string error = reader.Read(record);
    if (!error.empty()) {
      FailLine(piece, run, record.line, error);
      continue;
    }
    ComputeLine(piece, run, record.line, [&]() -> const CTKDoc& {
      reader.Enter(doc);
      ComputeChart(doc, ctx);
      return doc;
    });
  }
}

// The charts of the items of a list of chart files, each line bad before
// any computation reported as it comes.
void ComputeFiles(Piece& piece, const BatchRun& run, const std::vector<BatchItem>& items, AstroContext& ctx) {
  for (const BatchItem& item : items) {
    if (!item.error.empty()) {
      FailLine(piece, run, item.line, item.error);
      continue;
    }
    ComputeLine(piece, run, item.line, [&] { return LoadChart(item.chartFile, run.defaults.zoom, ctx); });
  }
}

// A piece of the input as UTF-8: a table in Windows-1251 is converted piece
// by piece, one byte a character, so a piece converts on its own.
std::string PieceText(const Piece& piece, const BatchRun& run) {
  return InputAsUtf8(piece.input.bytes, run.options.encoding);
}

void ComputePiece(Piece& piece, const BatchRun& run, AstroContext& ctx) {
  piece.rows.clear();
  piece.messages.clear();
  piece.charts = 0;
  piece.linesFailed = piece.reportsFailed = false;
  if (!piece.input.error.empty()) {
    FailLine(piece, run, piece.input.firstLine, piece.input.error);
  } else if (run.columns) {
    ComputeRecords(piece, run, ParseCsvRecords(PieceText(piece, run), piece.input.firstLine), ctx);
  } else {
    ComputeFiles(piece, run, ItemsFromListLines(run.options.input, PieceText(piece, run), piece.input.firstLine), ctx);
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
    case FileReadFailure::kNotRegular:
      throw UsageError(path + ": not a table or list: a device or pipe, not a regular file");
    default: throw UsageError(path + ": cannot open: " + std::strerror(file->systemError()));
  }
}

// The header record of a CSV table: the first record, past empty lines.
CsvRecord ReadHeader(const BatchOptions& o, CsvChunkReader& reader) {
  const std::string& path = o.input;
  CsvChunk chunk;
  while (reader.Next(chunk, 1)) {
    if (!chunk.error.empty())
      throw UsageError(Format("%s, line %d: %s", path.c_str(), chunk.firstLine, chunk.error.c_str()));
    std::vector<CsvRecord> records = ParseCsvRecords(InputAsUtf8(chunk.bytes, o.encoding), chunk.firstLine);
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
  batch.weight = [&](std::size_t slot) { return pieces[slot].input.bytes.size(); };
  batch.budget = kInFlightBytes;
  batch.compute = [&](std::size_t slot, AstroContext& ctx) { ComputePiece(pieces[slot], run, ctx); };
  batch.deliver = [&](std::size_t slot) {
    Piece& piece = pieces[slot];
    std::fputs(piece.messages.c_str(), stderr);
    const bool written = output.Write(piece.rows);
    std::lock_guard lock(counting);
    delivered.charts += piece.charts;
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
                        kMaxLineBytes, table ? ChunkRecords::kCsv : ChunkRecords::kLines);
  // Every chart takes what a field not given would have from the same
  // settings and the same moment (the one the run started at), so the
  // results do not depend on timing.
  const auto settings = OpenProgramSettings();
  const AppSettings defaults = LoadAppSettings(*settings);
  const CTKDoc newChart = NewChartFields(defaults, StoppedClock(std::time(nullptr)));
  BatchRun run{o, defaults, newChart, std::nullopt};
  if (table) run.columns = BatchColumns::FromHeader(o.input, ReadHeader(o, reader));
  // The world atlas is read once, before the threads start, rather than by
  // whichever thread meets the first place name.
  if (run.columns && run.columns->NamesAtlasPlaces()) SharedWorldAtlas();
  if (o.outDir) {
    std::error_code ec;
    std::filesystem::create_directories(*o.outDir, ec);
    if (ec) {
      PrintMessage("cannot create the directory " + *o.outDir + ": " + ec.message());
      return kExitOutputFailed;
    }
  }

  BatchOutput output(o.out);
  if (!output.Write(CsvLine(BatchHeader()))) {
    PrintMessage(output.Error());
    return kExitOutputFailed;
  }
  BatchProgress progress(input->size());
  const Delivered delivered = RunPieces(run, reader, output, progress);
  progress.End(delivered.charts);
  if (reader.readFailed()) {
    // The output stays unwritten: a table read only in part is no result.
    PrintMessage(o.input + ": cannot read the file: " + std::strerror(input->systemError()));
    return kExitBadInput;
  }
  if (!output.Error().empty() || !output.Finish()) {
    PrintMessage(output.Error());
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
  } catch (const std::system_error& e) {
    // Threads that cannot be started: the rows written so far are in the
    // temporary, which goes with the writer.
    PrintMessage(std::string("batch: cannot run: ") + e.what() + "; nothing was written");
    return kExitOutputFailed;
  }
}

}  // namespace tarkon
