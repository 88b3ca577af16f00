// Fuzz target for the ".ast" chart loader. Properties checked on every input:
// - a rejected file leaves the record untouched and says why;
// - an accepted file saves to bytes that load again and save to the same
//   bytes (the saved form is the canonical one: narrow strings, 64-bit stamp);
// - the saved form cut short by one byte is rejected (a file that ends early).
// Accepted charts whose place also lies in the entry ranges are computed, one
// in kComputeEvery of them, because that is what opening a file does next.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "chart/chart_file.h"
#include "chart/chart_record.h"
#include "document/chart_pipeline.h"
#include "fuzz_support.h"

namespace {

constexpr const char* kFuzzer = "chart_file_fuzzer";

[[noreturn]] void Violated(const char* property, const std::string& detail) {
  tarkon_fuzz::Violated(kFuzzer, property, detail);
}

// A full computation takes about 0.35 ms under the sanitizers, far more than
// the load itself; computing one accepted chart in eight keeps the loader's
// executions per second high while every part of the pipeline still runs
// thousands of times a minute. The choice is made from a hash of the input,
// not a counter, so an input that fails in ComputeChart fails again when it
// is run alone (the high half: the low bits of FNV-1a see only the low bits
// of each byte).
constexpr uint32_t kComputeEvery = 8;

// The ranges the chart dialog allows for a place; the loader checks the zone
// (within a day of UT) but takes any byte for degrees and minutes.
bool PlaceInEntryRanges(const tarkon::PlaceRecord& p) {
  return p.latDeg <= 89 && p.latMin <= 59 && p.lonDeg <= 179 && p.lonMin <= 59;
}

// The loader already rejects civil date and time fields outside the entry
// ranges. Flags, the ayanamsa and the year kind are taken as any number: the
// computation reads a flag as set when non-zero and an unknown kind as its
// default, so those stay unrestricted.
bool WorthComputing(const tarkon::CTKDoc& doc) {
  return PlaceInEntryRanges(doc.natalPlace) && PlaceInEntryRanges(doc.transitPlace);
}

// A record a failed load must leave exactly as it was.
tarkon::CTKDoc Sentinel() {
  tarkon::CTKDoc doc;
  doc.surname = "sentinel";
  doc.chartNumber = -7;
  doc.natalMoment.year = 4242;
  doc.notes = "untouched";
  return doc;
}

bool IsSentinel(const tarkon::CTKDoc& doc) {
  return doc.surname == "sentinel" && doc.chartNumber == -7 && doc.natalMoment.year == 4242 &&
         doc.notes == "untouched" && doc.givenName.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  tarkon::CTKDoc doc = Sentinel();
  std::string error;
  if (!tarkon::LoadChartBytes(bytes, doc, error)) {
    if (!IsSentinel(doc)) Violated("a rejected file changed the record", error);
    if (error.empty()) Violated("a rejected file gave no reason", "");
    return 0;
  }

  const std::string saved = tarkon::SaveChartBytes(doc);
  tarkon::CTKDoc again = Sentinel();
  if (!tarkon::LoadChartBytes(saved, again, error)) Violated("the saved chart does not load", error);
  if (tarkon::SaveChartBytes(again) != saved) Violated("saving the reloaded chart gives other bytes", "");

  tarkon::CTKDoc cut = Sentinel();
  if (tarkon::LoadChartBytes(std::string_view(saved).substr(0, saved.size() - 1), cut, error)) {
    Violated("the saved chart less its last byte loads", "");
  }

  if (WorthComputing(doc) && tarkon_fuzz::Fnv1a(data, size) % kComputeEvery == 0) tarkon::ComputeChart(doc);
  return 0;
}
