// Speed of the world atlas: its search against the gazetteer's own
// geonames_query_cities_sync on the same queries in the same run (the place
// box asks on every keystroke), and the one-time reading of the gazetteer
// and building of the index, with the memory the index holds. Each search
// iteration asks every query once; the "query" counter is the time per query.
#include <benchmark/benchmark.h>
#include <geonames.h>
#include <libintl.h>
#include <locale.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "chart/gazetteer.h"
#include "chart/place_name_text.h"
#include "chart/world_atlas.h"
#include "chart/world_atlas_search.h"

namespace tarkon {
namespace {

// What users type: beginnings and whole names, Russian and Latin, one and
// several words, a former name, a common beginning with many matches.
constexpr const char8_t* kQueries[] = {
    u8"Новосиб",   u8"Урюпинск", u8"Madrid",    u8"Кировск", u8"Санкт-Петербург", u8"Mos", u8"New York",
    u8"Калькутта", u8"Берлин",   u8"Sao Paulo", u8"Пар",     u8"Екатеринбург",
};
constexpr std::size_t kQueryCount = std::size(kQueries);

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

benchmark::Counter PerQuery() {
  return benchmark::Counter(static_cast<double>(kQueryCount),
                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// state.range(0): at most that many places a query (the place box shows ten),
// 0 for every match, as the gazetteer's own search returns them.
void BM_WorldAtlasSearch(benchmark::State& state) {
  const WorldAtlas& atlas = SharedWorldAtlas();
  const std::size_t limit = state.range(0) > 0 ? static_cast<std::size_t>(state.range(0)) : atlas.places.size();
  std::vector<std::string> queries;
  for (const char8_t* q : kQueries) queries.push_back(FoldToCp1251(Utf8(q)).value());
  std::size_t found = 0;
  for (auto _ : state) {
    for (const std::string& q : queries) {
      const std::vector<WorldPlaceMatch> matches = SearchWorldAtlas(atlas, q, {}, limit);
      found += matches.size();
      benchmark::DoNotOptimize(matches.data());
    }
  }
  state.counters["query"] = PerQuery();
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WorldAtlasSearch)->Arg(10)->Arg(0)->Unit(benchmark::kMicrosecond);

// The gazetteer's own search, under the Russian message locale so that it
// matches Russian names too (in "C" it finds only Latin ones).
void BM_GazetteerQueryBaseline(benchmark::State& state) {
  bind_textdomain_codeset("geonames", "UTF-8");
  const locale_t russian = newlocale(LC_MESSAGES_MASK, "ru_RU.UTF-8", static_cast<locale_t>(nullptr));
  const locale_t previous = russian != nullptr ? uselocale(russian) : nullptr;
  geonames_get_n_cities();  // the data is loaded before the clock runs
  std::size_t found = 0;
  for (auto _ : state) {
    for (const char8_t* q : kQueries) {
      guint length = 0;
      gint* indices = geonames_query_cities_sync(Utf8(q).c_str(), GEONAMES_QUERY_DEFAULT, &length, nullptr, nullptr);
      found += length;
      benchmark::DoNotOptimize(indices);
      g_free(indices);
    }
  }
  if (russian != nullptr) {
    uselocale(previous);
    freelocale(russian);
  }
  state.counters["query"] = PerQuery();
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GazetteerQueryBaseline)->MinTime(2.0)->Unit(benchmark::kMillisecond);

// Reading the gazetteer: every place in Latin and in Russian.
void BM_ReadGazetteer(benchmark::State& state) {
  for (auto _ : state) {
    GazetteerReading reading = ReadGazetteer();
    benchmark::DoNotOptimize(reading.places.data());
  }
}
BENCHMARK(BM_ReadGazetteer)->Unit(benchmark::kMillisecond);

// Building the index from a reading, and the heap it holds afterwards.
void BM_BuildWorldAtlas(benchmark::State& state) {
  const GazetteerReading reading = ReadGazetteer();
  std::size_t heldBytes = 0;
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    WorldAtlas atlas = BuildWorldAtlas(reading);
    heldBytes = mallinfo2().uordblks - before;
    benchmark::DoNotOptimize(atlas.keys.data());
  }
  state.counters["heldBytes"] = static_cast<double>(heldBytes);
  state.counters["keys"] = static_cast<double>(BuildWorldAtlas(reading).keys.size());
}
BENCHMARK(BM_BuildWorldAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarkon

BENCHMARK_MAIN();
