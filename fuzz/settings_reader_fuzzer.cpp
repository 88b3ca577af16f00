// Fuzz target for the reader of the program's settings: the input fills an
// in-memory store with any of the sixteen values (a byte for each name in
// turn: odd, the value is there, read from the next four bytes or, for the
// text, a length byte and that many bytes), which LoadAppSettings reads.
// Properties checked on every input:
// - the values checked when read lie in their ranges: "Country" 0..9,
//   "Zoom" 0..13, and the main place's zone -12..+14 in quarter hours;
// - what is read, saved and read again is what was read (the store keeps
//   the program's settings as they were);
// - the chart counter advances to the number it stores.
// One input in kComputeEvery whose main place lies in the entry ranges also
// gives a new chart, computed, as "Новая Карта" does.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "command_line_checks.h"
#include "document/app_settings.h"
#include "document/chart_pipeline.h"
#include "document/clock.h"
#include "document/new_chart.h"
#include "document/settings_store.h"

namespace {

constexpr const char* kFuzzer = "settings_reader_fuzzer";
constexpr uint32_t kComputeEvery = 8;
constexpr std::time_t kNow = 946728000;  // 2000-01-01 12:00 UT

// The names of the store, in the order the input fills them.
constexpr const char* kIntNames[] = {"Current Chart Number",
                                     "GrLat",
                                     "MiLat",
                                     "GrLon",
                                     "MiLon",
                                     "EW",
                                     "NS",
                                     "2xZone",
                                     "Country",
                                     "DST",
                                     "LMT",
                                     "BC",
                                     "Ayanamsa",
                                     "Year",
                                     "Zoom"};
constexpr const char* kTextName = "Main Place";

// Reads the input a byte at a time; past its end every byte is 0.
struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  uint8_t Next() { return at < size ? data[at++] : 0; }
  int32_t NextInt() {
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(Next()) << (8 * k);
    return static_cast<int32_t>(v);
  }
};

tarkon::MemorySettingsStore StoreOf(const uint8_t* data, size_t size) {
  Bytes in{data, size};
  tarkon::MemorySettingsStore store;
  for (const char* name : kIntNames) {
    if ((in.Next() & 1) != 0) store.WriteInt(name, in.NextInt());
  }
  if ((in.Next() & 1) != 0) {
    std::string text;
    for (uint8_t n = in.Next(); n > 0 && in.at < in.size; --n) text.push_back(static_cast<char>(in.Next()));
    store.WriteText(kTextName, text);
  }
  return store;
}

bool SameSettings(const tarkon::AppSettings& a, const tarkon::AppSettings& b) {
  const tarkon::PlaceRecord& p = a.mainPlace;
  const tarkon::PlaceRecord& q = b.mainPlace;
  return a.currentChartNumber == b.currentChartNumber && p.region == q.region && p.latDeg == q.latDeg &&
         p.latMin == q.latMin && p.lonDeg == q.lonDeg && p.lonMin == q.lonMin && p.west == q.west &&
         p.south == q.south && p.zone == q.zone && a.mainPlaceName == b.mainPlaceName && a.dst == b.dst &&
         a.lmt == b.lmt && a.bc == b.bc && a.ayanamsa == b.ayanamsa && a.year == b.year && a.zoom == b.zoom;
}

void CheckRanges(const tarkon::AppSettings& s) {
  if (s.mainPlace.region < 0 || s.mainPlace.region > 9) tarkon_fuzz::Violated(kFuzzer, "a region outside 0..9", "");
  if (s.zoom < 0 || s.zoom > 13) tarkon_fuzz::Violated(kFuzzer, "a zoom outside 0..13", "");
  const float quarters = s.mainPlace.zone * 4;
  if (!(quarters >= -48 && quarters <= 56) || quarters != static_cast<float>(static_cast<int>(quarters))) {
    tarkon_fuzz::Violated(kFuzzer, "a zone that is not -12..+14 in quarter hours", std::to_string(s.mainPlace.zone));
  }
}

bool InEntryRanges(const tarkon::AppSettings& s) {
  const tarkon::PlaceRecord& p = s.mainPlace;
  return p.latDeg <= 89 && p.latMin <= 59 && p.lonDeg <= 179 && p.lonMin <= 59;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarkon::MemorySettingsStore store = StoreOf(data, size);
  const tarkon::AppSettings read = tarkon::LoadAppSettings(store);
  CheckRanges(read);

  tarkon::MemorySettingsStore saved;
  tarkon::SaveMainPlaceSettings(saved, read);
  tarkon::SaveChartCounter(saved, read.currentChartNumber);
  if (!SameSettings(tarkon::LoadAppSettings(saved), read)) {
    tarkon_fuzz::Violated(kFuzzer, "the settings read, saved and read again differ", "");
  }

  const int next = tarkon::NextChartNumber(store);
  if (tarkon::LoadAppSettings(store).currentChartNumber != next) {
    tarkon_fuzz::Violated(kFuzzer, "the chart counter does not keep the number it gave", std::to_string(next));
  }

  if (InEntryRanges(read) && tarkon_fuzz::Fnv1a(data, size) % kComputeEvery == 0) {
    tarkon::CTKDoc doc = tarkon::NewChartFields(read, tarkon::StoppedClock(kNow));
    tarkon::ComputeChart(doc);
  }
  return 0;
}
