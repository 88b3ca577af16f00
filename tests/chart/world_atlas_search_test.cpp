// The world atlas's search on a small gazetteer of its own: the ranking
// (whole names, then beginnings, then later words; by population within
// each), either case and script, "ё" as "е", diacritics folded, aliases and
// the catalogue's mended names, the --country and --state filters, and a
// name for a chart told apart by the options each candidate lists.
#include "chart/world_atlas_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/world_atlas.h"
#include "chart/world_place.h"

namespace tarkon {
namespace {

// The gazetteer speaks UTF-8; this file's plain literals are Windows-1251.
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

GazetteerPlace Place(const char8_t* name, const char8_t* state, const char8_t* country, const char8_t* latinName,
                     const char8_t* latinState, const char8_t* latinCountry, const char* code, uint32_t population) {
  GazetteerPlace p;
  p.name = U8(name);
  p.state = U8(state);
  p.country = U8(country);
  p.latinName = U8(latinName);
  p.latinState = U8(latinState);
  p.latinCountry = U8(latinCountry);
  p.countryCode = code;
  p.timeZone = "Etc/UTC";
  p.population = population;
  return p;
}

// Indices of the fixture's places.
enum : int {
  kKirovskMurmansk,
  kKirovskLeningrad,
  kKirovskLuhansk,
  kKirovskoye,
  kSaintPetersburg,
  kPetersburgVirginia,
  kSaoPaulo,
  kOryol,
  kKozhikode,
  kKolkata,
  kConakry,
  kBissau,
  kHayesNorth,
  kHayesSouth,
};

WorldAtlas Fixture() {
  GazetteerReading g;
  g.russianNames = RussianNameSource::kMessageLocale;
  g.places = {
      Place(u8"Кировск", u8"Мурманская область", u8"Россия", u8"Kirovsk", u8"Murmansk Oblast", u8"Russia", "RU", 29605),
      Place(u8"Кировск", u8"Ленинградская область", u8"Россия", u8"Kirovsk", u8"Leningradskaya Oblast'", u8"Russia",
            "RU", 24678),
      Place(u8"Кировск", u8"Луганская область", u8"Украина", u8"Kirovsk", u8"Luhansk", u8"Ukraine", "UA", 26838),
      Place(u8"Кировское", u8"Донецкая область", u8"Украина", u8"Kirovskoye", u8"Donetsk Oblast", u8"Ukraine", "UA",
            27441),
      Place(u8"Санкт-Петербург", u8"Санкт-Петербург", u8"Россия", u8"Saint Petersburg", u8"Saint Petersburg",
            u8"Russia", "RU", 5028000),
      Place(u8"Петербург", u8"Вирджиния", u8"США", u8"Petersburg", u8"Virginia", u8"United States of America", "US",
            32477),
      Place(u8"Сан-Паулу", u8"São Paulo", u8"Бразилия", u8"São Paulo", u8"São Paulo", u8"Brazil", "BR", 10021295),
      Place(u8"Орёл", u8"Орловская область", u8"Россия", u8"Oryol", u8"Orel Oblast", u8"Russia", "RU", 324200),
      // The catalogue's own mistake: Kozhikode under the Russian name of Kolkata.
      Place(u8"Калькутта", u8"Керала", u8"Индия", u8"Kozhikode", u8"Kerala", u8"India", "IN", 550440),
      Place(u8"Колката", u8"Западная Бенгалия", u8"Индия", u8"Kolkata", u8"State of West Bengal", u8"India", "IN",
            4631392),
      Place(u8"Конакри", u8"Конакри", u8"Гвинея", u8"Conakry", u8"Conakry", u8"Guinea", "GN", 1767200),
      Place(u8"Бисау", u8"Бисау", u8"Гвинея-Бисау", u8"Bissau", u8"Bissau", u8"Guinea-Bissau", "GW", 388028),
      Place(u8"Hayes", u8"Англия", u8"Британия", u8"Hayes", u8"England", u8"United Kingdom", "GB", 83564),
      Place(u8"Hayes", u8"Англия", u8"Британия", u8"Hayes", u8"England", u8"United Kingdom", "GB", 25000),
  };
  return BuildWorldAtlas(g);
}

const WorldAtlas& Atlas() {
  static const WorldAtlas atlas = Fixture();
  return atlas;
}

std::vector<int> Found(std::string_view query, const WorldPlaceFilter& filter = {}, std::size_t limit = 10) {
  std::vector<int> places;
  for (const WorldPlaceMatch& m : SearchWorldAtlas(Atlas(), query, filter, limit)) places.push_back(m.place);
  return places;
}

std::vector<int> CountryCodes(std::initializer_list<const char*> codes) {
  std::vector<int> indices;
  for (const char* code : codes) {
    for (std::size_t i = 0; i < Atlas().countries.size(); ++i) {
      if (Atlas().countries[i].code == code) indices.push_back(static_cast<int>(i));
    }
  }
  return indices;
}

TEST(WorldAtlasSearch, WholeNamesFirstThenBeginningsThenLaterWordsEachByPopulation) {
  struct Case {
    const char* query;
    std::size_t limit;
    std::vector<int> places;
  };
  const Case kCases[] = {
      // Three whole names by population, then the name that begins so.
      {"Кировск", 10, {kKirovskMurmansk, kKirovskLuhansk, kKirovskLeningrad, kKirovskoye}},
      {"Киров", 10, {kKirovskMurmansk, kKirovskoye, kKirovskLuhansk, kKirovskLeningrad}},
      {"Киров", 2, {kKirovskMurmansk, kKirovskoye}},
      // A small town of that whole name before the capital where it is a later word.
      {"Петербург", 10, {kPetersburgVirginia, kSaintPetersburg}},
      {"Petersburg", 10, {kPetersburgVirginia, kSaintPetersburg}},
      {"Saint Petersburg", 10, {kSaintPetersburg}},
      {"Урюпинск", 10, {}},
      {"", 10, {}},
      {"-", 10, {}},
  };
  for (const Case& c : kCases) EXPECT_EQ(Found(c.query, {}, c.limit), c.places) << c.query;
}

TEST(WorldAtlasSearch, EitherCaseAndScriptYoAsYeAndDiacriticsFolded) {
  struct Case {
    std::string query;
    int place;
  };
  const Case kCases[] = {
      {"орел", kOryol},
      {"ОРЁЛ", kOryol},
      {"Орёл", kOryol},
      {"oryol", kOryol},
      {"ORYOL", kOryol},
      {"санкт петербург", kSaintPetersburg},
      {"Saint-Petersburg", kSaintPetersburg},
      {"saint petersburg", kSaintPetersburg},
      {"Sao Paulo", kSaoPaulo},
      {"сан-паулу", kSaoPaulo},
      {"Kolkata", kKolkata},
  };
  for (const Case& c : kCases) {
    const std::vector<int> found = Found(c.query);
    ASSERT_FALSE(found.empty()) << c.query;
    EXPECT_EQ(found.front(), c.place) << c.query;
  }
  // Stored as Windows-1251 can hold them.
  EXPECT_EQ(Atlas().places[kSaoPaulo].latinName, "Sao Paulo");
  EXPECT_EQ(Atlas().states[Atlas().places[kSaoPaulo].state].name, "Sao Paulo");
  EXPECT_EQ(Atlas().places[kOryol].name, "Орёл");
}

TEST(WorldAtlasSearch, AliasesFindTodaysPlaceAndMendedNamesTheirOwn) {
  const std::vector<WorldPlaceMatch> calcutta = SearchWorldAtlas(Atlas(), "Калькутта");
  ASSERT_EQ(calcutta.size(), 1u);
  EXPECT_EQ(calcutta[0].place, kKolkata);
  EXPECT_EQ(calcutta[0].rank, WorldMatchRank::kExact);
  EXPECT_EQ(calcutta[0].by, WorldNameKind::kAlias);
  EXPECT_EQ(Found("Calcutta"), std::vector<int>{kKolkata});
  EXPECT_EQ(Found("Ленинград"), std::vector<int>{kSaintPetersburg});
  EXPECT_EQ(Found("Leningrad"), std::vector<int>{kSaintPetersburg});
  EXPECT_EQ(Atlas().places[kKozhikode].name, "Кожикоде");
  EXPECT_EQ(Found("Кожикоде"), std::vector<int>{kKozhikode});
  // Its own name before an alias: Kolkata found by name.
  EXPECT_EQ(SearchWorldAtlas(Atlas(), "Колката").front().by, WorldNameKind::kRussian);
}

TEST(WorldAtlasSearch, CountriesAndStatesByNameOrCodeWholeNamesBeforeBeginnings) {
  struct Case {
    const char* text;
    std::vector<int> countries;
  };
  const Case kCases[] = {
      {"RU", CountryCodes({"RU"})},
      {"ru", CountryCodes({"RU"})},
      {"Россия", CountryCodes({"RU"})},
      {"россия", CountryCodes({"RU"})},
      {"Russia", CountryCodes({"RU"})},
      {"Великобритания", CountryCodes({"GB"})},
      {"Британия", CountryCodes({"GB"})},
      {"Гвинея", CountryCodes({"GN"})},  // not Гвинея-Бисау, whose name only begins so
      {"Гвин", CountryCodes({"GN", "GW"})},
      {"Guinea-Bissau", CountryCodes({"GW"})},
      {"Xx", {}},
  };
  for (const Case& c : kCases) EXPECT_EQ(CountriesNamed(Atlas(), c.text), c.countries) << c.text;

  const int murmansk = Atlas().places[kKirovskMurmansk].state;
  const int luhansk = Atlas().places[kKirovskLuhansk].state;
  EXPECT_EQ(StatesNamed(Atlas(), "Мурманская область", std::nullopt), std::vector<int>{murmansk});
  EXPECT_EQ(StatesNamed(Atlas(), "murmansk oblast", std::nullopt), std::vector<int>{murmansk});
  EXPECT_EQ(StatesNamed(Atlas(), "Мурман", std::nullopt), std::vector<int>{murmansk});
  EXPECT_EQ(StatesNamed(Atlas(), "Луганская", CountryCodes({"UA"})), std::vector<int>{luhansk});
  EXPECT_TRUE(StatesNamed(Atlas(), "Луганская", CountryCodes({"RU"})).empty());

  WorldPlaceFilter inUkraine;
  inUkraine.countries = CountryCodes({"UA"});
  EXPECT_EQ(Found("Кировск", inUkraine), (std::vector<int>{kKirovskLuhansk, kKirovskoye}));
  WorldPlaceFilter inMurmansk;
  inMurmansk.states = std::vector<int>{murmansk};
  EXPECT_EQ(Found("Кировск", inMurmansk), std::vector<int>{kKirovskMurmansk});
}

TEST(WorldAtlasSearch, ANameForAChartMeansOnePlaceOrListsTheOptionsThatPickEach) {
  struct Candidate {
    int place;
    std::string options;
  };
  struct Case {
    const char* name;
    std::optional<int> place;
    std::size_t matches;
    std::vector<Candidate> candidates;
  };
  const Case kCases[] = {
      {"Кировск",
       std::nullopt,
       3,
       {{kKirovskMurmansk, "--country RU --state 'Мурманская область'"},
        {kKirovskLuhansk, "--country UA"},
        {kKirovskLeningrad, "--country RU --state 'Ленинградская область'"}}},
      // A Latin name gets the Latin names of states, quoted as a shell reads them.
      {"Kirovsk",
       std::nullopt,
       3,
       {{kKirovskMurmansk, "--country RU --state 'Murmansk Oblast'"},
        {kKirovskLuhansk, "--country UA"},
        {kKirovskLeningrad, "--country RU --state 'Leningradskaya Oblast'\\'''"}}},
      // No whole name: the beginnings are meant.
      {"Кировс",
       std::nullopt,
       4,
       {{kKirovskMurmansk, "--country RU --state 'Мурманская область'"},
        {kKirovskoye, "--country UA --state 'Донецкая область'"},
        {kKirovskLuhansk, "--country UA --state 'Луганская область'"},
        {kKirovskLeningrad, "--country RU --state 'Ленинградская область'"}}},
      {"Кировское", kKirovskoye, 1, {}},
      // A whole name is meant before a later word of another.
      {"Петербург", kPetersburgVirginia, 1, {}},
      {"Ленинград", kSaintPetersburg, 1, {}},
      // Two towns of one name in one state: no option tells them apart.
      {"Hayes", std::nullopt, 2, {{kHayesNorth, ""}, {kHayesSouth, ""}}},
      {"Урюпинск", std::nullopt, 0, {}},
  };
  for (const Case& c : kCases) {
    const WorldPlaceResolution r = ResolveWorldPlace(Atlas(), c.name);
    EXPECT_EQ(r.place, c.place) << c.name;
    EXPECT_EQ(r.matches, c.matches) << c.name;
    ASSERT_EQ(r.candidates.size(), c.candidates.size()) << c.name;
    for (std::size_t i = 0; i < c.candidates.size(); ++i) {
      EXPECT_EQ(r.candidates[i].place, c.candidates[i].place) << c.name << " #" << i;
      EXPECT_EQ(r.candidates[i].options, c.candidates[i].options) << c.name << " #" << i;
    }
  }
  // The options of a candidate pick it.
  WorldPlaceFilter picked;
  picked.countries = CountriesNamed(Atlas(), "RU");
  picked.states = StatesNamed(Atlas(), "Мурманская область", picked.countries);
  EXPECT_EQ(ResolveWorldPlace(Atlas(), "Кировск", picked).place, kKirovskMurmansk);
  // At most as many candidates as asked for, the matches still counted.
  const WorldPlaceResolution two = ResolveWorldPlace(Atlas(), "Кировск", {}, 2);
  EXPECT_EQ(two.candidates.size(), 2u);
  EXPECT_EQ(two.matches, 3u);
}

TEST(WorldAtlasSearch, CountriesStatesAndZonesAreKeptOnce) {
  const WorldAtlas& a = Atlas();
  EXPECT_EQ(a.places.size(), 14u);
  EXPECT_EQ(a.countries.size(), 8u);  // RU UA US BR IN GN GW GB
  EXPECT_EQ(a.places[kHayesNorth].state, a.places[kHayesSouth].state);
  EXPECT_NE(a.places[kKirovskMurmansk].state, a.places[kKirovskLeningrad].state);
  EXPECT_EQ(a.timeZones, std::vector<std::string>{"Etc/UTC"});
  EXPECT_EQ(CountryOf(a, a.places[kKirovskLuhansk]).chartRegion, 1);
  EXPECT_EQ(CountryOf(a, a.places[kPetersburgVirginia]).chartRegion, 6);
}

TEST(WorldAtlasSearch, APlaceIsShownWithItsStateAndCountry) {
  EXPECT_EQ(DescribeWorldPlace(Atlas(), Atlas().places[kKirovskMurmansk]), "Кировск, Мурманская область, Россия");
  EXPECT_EQ(DescribeWorldPlace(Atlas(), Atlas().places[kSaoPaulo]), "Сан-Паулу, Sao Paulo, Бразилия");
  // A state of the place's own name is not said twice.
  EXPECT_EQ(DescribeWorldPlace(Atlas(), Atlas().places[kSaintPetersburg]), "Санкт-Петербург, Россия");
}

}  // namespace
}  // namespace tarkon
