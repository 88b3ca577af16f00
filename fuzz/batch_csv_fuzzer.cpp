// Fuzz target for the batch command's input: the first byte chooses the
// encoding (odd: Windows-1251, converted as --input-encoding cp1251 does;
// even: UTF-8), the rest is the CSV table, read into items and each item into
// the entered fields of a chart; the same bytes are also read as a list of
// chart files (whose files are not opened). Properties checked:
// - a header that spoils the run, and every bad line, is told in one short
//   line of UTF-8 with every echoed cell escaped;
// - items come in the order of their lines, each numbered by the line it
//   starts on;
// - a line that gives a chart gives one with every entered field in the
//   entry ranges (the cells follow the options' rules).
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "cli/batch_input.h"
#include "cli/usage_error.h"
#include "command_line_checks.h"
#include "document/app_settings.h"
#include "document/clock.h"

namespace {

constexpr const char* kFuzzer = "batch_csv_fuzzer";
constexpr std::time_t kNow = 946728000;  // 2000-01-01 12:00 UT
// The lines of one input turned into charts; more only slow the run.
constexpr std::size_t kMostCharts = 64;

void CheckOrder(const std::vector<tarkon::BatchItem>& items, int first) {
  int previous = first - 1;
  for (const tarkon::BatchItem& item : items) {
    if (item.line <= previous) tarkon_fuzz::Violated(kFuzzer, "items out of the order of their lines", "");
    previous = item.line;
  }
}

void ReadTable(const std::string& text) {
  std::vector<tarkon::BatchItem> items;
  try {
    items = tarkon::ItemsFromCsv("fuzz.csv", text);
  } catch (const tarkon::UsageError& e) {
    tarkon_fuzz::CheckMessage(kFuzzer, e.what());
    return;
  }
  CheckOrder(items, 2);  // line 1 at least is the header
  const tarkon::CTKDoc newChart = tarkon::NewChartFields(tarkon::DefaultAppSettings(), tarkon::StoppedClock(kNow));
  std::size_t charts = 0;
  for (const tarkon::BatchItem& item : items) {
    if (!item.error.empty()) {
      tarkon_fuzz::CheckMessage(kFuzzer, item.error);
      continue;
    }
    if (++charts > kMostCharts) break;
    try {
      tarkon_fuzz::CheckEnteredChart(kFuzzer, tarkon::ChartOfItem(item, newChart));
    } catch (const tarkon::UsageError& e) {
      tarkon_fuzz::CheckMessage(kFuzzer, e.what());
    }
  }
}

void ReadList(const std::string& text) {
  const std::vector<tarkon::BatchItem> items = tarkon::ItemsFromList("dir/fuzz.txt", text);
  CheckOrder(items, 1);
  for (const tarkon::BatchItem& item : items) {
    if (item.chartFile.empty()) tarkon_fuzz::Violated(kFuzzer, "a list item without a file", "");
    if (!item.error.empty()) tarkon_fuzz::CheckMessage(kFuzzer, item.error);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto encoding = (data[0] & 1) != 0 ? tarkon::InputEncoding::kCp1251 : tarkon::InputEncoding::kUtf8;
  const std::string text =
      tarkon::InputAsUtf8(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), encoding);
  if (encoding == tarkon::InputEncoding::kCp1251 && !tarkon::IsValidUtf8(text)) {
    tarkon_fuzz::Violated(kFuzzer, "a Windows-1251 input converted to text that is not UTF-8", "");
  }
  ReadTable(text);
  ReadList(text);
  return 0;
}
