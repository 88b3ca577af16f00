// The world atlas on the installed gazetteer: places of several countries
// with the coordinates and IANA zones the library gives them, the aliases
// that find today's places, the two Кировск of Russia told apart by state,
// the clocks' history of world places at dates of their changes, the chart
// record a world place fills, and the world place a saved chart finds again.
#include "chart/world_atlas.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "chart/place_name_text.h"
#include "chart/world_atlas_aliases.h"
#include "chart/world_atlas_search.h"
#include "chart/world_place.h"
#include "chart/zone_history.h"
#include "support/civil_moment.h"

namespace tarkon {
namespace {

// Each call gives the same atlas by const reference, so a place index taken from one search can be
// used in Atlas().places later in the test.
const WorldAtlas& Atlas() { return SharedWorldAtlas(); }

// The one place of that name in that country (ISO code); -1 after a failure.
int PlaceIn(const char* name, const char* country) {
  // The country filter narrows the candidates before the name is resolved, so a name shared across
  // borders can still come down to one place. A name found twice within the country is a failure
  // here.
  WorldPlaceFilter filter;
  filter.countries = CountriesNamed(Atlas(), country);
  const WorldPlaceResolution r = ResolveWorldPlace(Atlas(), name, filter);
  // ADD_FAILURE marks the test as failed but lets it run on, and unlike FAIL it may stand in a
  // function that returns a value. Callers therefore check the result with ASSERT_GE before they
  // use it as an index, since -1 would read outside the vector.
  if (!r.place) ADD_FAILURE() << name << " in " << country << ": " << r.matches << " places";
  return r.place.value_or(-1);
}

TEST(WorldAtlas, HoldsEveryPlaceOfTheGazetteerWithRussianNames) {
  // The exact count ties this test to the installed gazetteer data: a data set with more or fewer
  // places fails here even when the atlas code has not changed.
  EXPECT_EQ(Atlas().places.size(), 24361u);
  EXPECT_NE(Atlas().russianNames, RussianNameSource::kNone);
  // Every place's clocks are in the installed time-zone database.
  for (const std::string& zone : Atlas().timeZones) EXPECT_TRUE(TimeZoneExists(zone)) << zone;
}

// Whether gettext can answer in Russian for this process: a Russian locale
// is installed and no LANGUAGE variable puts another language first.
bool RussianMessageLocaleAvailable() {
  // An unset LANGUAGE and an empty one are treated alike. Otherwise rfind with position 0 can
  // match only at the start, so "ru_RU:en" passes while "en:ru" does not, because the first
  // language of the list is the one asked first.
  const char* language = std::getenv("LANGUAGE");
  if (language != nullptr && language[0] != '\0' && std::string(language).rfind("ru", 0) != 0) return false;
  // newlocale returns null when the locale cannot be loaded. The object serves only as proof that
  // it exists and is freed at once; the locale the process runs under is left as it was.
  const locale_t russian = newlocale(LC_MESSAGES_MASK, "ru_RU.UTF-8", static_cast<locale_t>(nullptr));
  if (russian == nullptr) return false;
  freelocale(russian);
  return true;
}

TEST(WorldAtlas, TheCatalogueFileGivesTheNamesTheMessageLocaleGives) {
  const GazetteerReading byLocale = ReadGazetteer(RussianNameSource::kMessageLocale);
  // Without a Russian locale the first reading cannot be expected to come from gettext, so the
  // assertion below would fail because of the machine and not the code. GTEST_SKIP also returns
  // from the test, so nothing after it runs.
  if (!RussianMessageLocaleAvailable()) {
    GTEST_SKIP() << "no Russian message locale here (LANGUAGE set, or ru_RU.UTF-8 missing)";
  }
  // Where gettext can answer in Russian, the names come from it.
  ASSERT_EQ(byLocale.russianNames, RussianNameSource::kMessageLocale);
  const GazetteerReading byFile = ReadGazetteer(RussianNameSource::kCatalogueFile);
  ASSERT_EQ(byFile.russianNames, RussianNameSource::kCatalogueFile);
  // The loop indexes both readings with one counter, so their sizes must agree first. It also
  // relies on both listing the places in the same order.
  ASSERT_EQ(byFile.places.size(), byLocale.places.size());
  // Counts places whose Russian name differs from the Latin one. If both readings fell back to
  // Latin names everywhere, all the comparisons in the loop would still pass; this count is what
  // shows that translation took place.
  std::size_t translated = 0;
  for (std::size_t i = 0; i < byLocale.places.size(); ++i) {
    const GazetteerPlace& a = byLocale.places[i];
    const GazetteerPlace& b = byFile.places[i];
    // ASSERT stops at the first place that differs and prints its index, where EXPECT could print
    // thousands of failures after a single shift in the order.
    ASSERT_EQ(a.name, b.name) << i;
    ASSERT_EQ(a.state, b.state) << i;
    ASSERT_EQ(a.country, b.country) << i;
    ASSERT_EQ(a.latinName, b.latinName) << i;
    if (a.name != a.latinName) ++translated;
  }
  EXPECT_GT(translated, 10000u);  // about half the places have a Russian name of their own
}

TEST(WorldAtlas, PlacesOfSeveralCountriesAsTheGazetteerGivesThem) {
  // The country code serves twice: it filters the search and is then compared with the code of the
  // place found. The rows cover the chart regions from 0 to 9, and the queries mix Russian names,
  // Latin names and a mere beginning, "Новосиб".
  struct Case {
    const char* query;
    const char* country;
    const char* name;
    const char* state;
    const char* countryName;
    const char* timeZone;
    double latitude, longitude;
    int chartRegion;
  };
  const Case kCases[] = {
      {"Новосиб", "RU", "Новосибирск", "Новосибирская область", "Россия", "Asia/Novosibirsk", 55.0415, 82.9346, 0},
      {"Урюпинск", "RU", "Урюпинск", "Волгоградская область", "Россия", "Europe/Volgograd", 50.80470, 42.01380, 0},
      {"Киев", "UA", "Киев", "Киев", "Украина", "Europe/Kiev", 50.45466, 30.52380, 1},
      {"Madrid", "ES", "Мадрид", "Область Мадрид", "Испания", "Europe/Madrid", 40.41650, -3.70256, 2},
      {"Kolkata", "IN", "Колката", "Западная Бенгалия", "Индия", "Asia/Kolkata", 22.56263, 88.36304, 3},
      {"Пекин", "CN", "Пекин", "Beijing Municipality", "Китай", "Asia/Shanghai", 39.90750, 116.39723, 4},
      {"Токио", "JP", "Токио", "Tokyo", "Япония", "Asia/Tokyo", 35.68950, 139.69171, 5},
      {"New York", "US", "Нью-Йорк", "Нью-Йорк", "США", "America/New_York", 40.71427, -74.00597, 6},
      {"Буэнос-Айрес", "AR", "Буэнос-Айрес", "Buenos Aires F.D.", "Аргентина", "America/Argentina/Buenos_Aires",
       -34.61315, -58.37723, 7},
      {"Cape Town", "ZA", "Кейптаун", "Western Cape", "Южно-Африканская Республика", "Africa/Johannesburg", -33.92584,
       18.42322, 8},
      {"Сидней", "AU", "Сидней", "Новый Южный Уэльс", "Австралия", "Australia/Sydney", -33.86785, 151.20732, 9},
  };
  for (const Case& c : kCases) {
    WorldPlaceFilter filter;
    filter.countries = CountriesNamed(Atlas(), c.country);
    // With a limit of 1 only the best match comes back, so a size of 1 means that something was
    // found, not that the name is unique. What the row tests is that the expected place ranks
    // first within its country.
    const std::vector<WorldPlaceMatch> found = SearchWorldAtlas(Atlas(), c.query, filter, 1);
    ASSERT_EQ(found.size(), 1u) << c.query;
    const WorldPlace& p = Atlas().places[found[0].place];
    EXPECT_EQ(p.name, c.name) << c.query;
    EXPECT_EQ(StateOf(Atlas(), p).name, c.state) << c.query;
    EXPECT_EQ(CountryOf(Atlas(), p).name, c.countryName) << c.query;
    EXPECT_EQ(CountryOf(Atlas(), p).code, c.country) << c.query;
    EXPECT_EQ(TimeZoneOf(Atlas(), p), c.timeZone) << c.query;
    // The expected coordinates are written to at most five decimals, and 5e-6 is half a unit of
    // the fifth, so a value passes if it rounds to the one in the table.
    EXPECT_NEAR(p.latitude, c.latitude, 5e-6) << c.query;
    EXPECT_NEAR(p.longitude, c.longitude, 5e-6) << c.query;
    EXPECT_EQ(CountryOf(Atlas(), p).chartRegion, c.chartRegion) << c.query;
  }
  // "Madrid" is Madrid of Spain first, then Madrid of Colombia and the places
  // of the Madrid region.
  const std::vector<WorldPlaceMatch> madrid = SearchWorldAtlas(Atlas(), "Madrid");
  // No country filter is given here, so the order among countries is tested as well. The size must
  // be known before the first two matches are read.
  ASSERT_GE(madrid.size(), 4u);
  EXPECT_EQ(CountryOf(Atlas(), Atlas().places[madrid[0].place]).code, "ES");
  EXPECT_EQ(CountryOf(Atlas(), Atlas().places[madrid[1].place]).code, "CO");
}

TEST(WorldAtlas, FormerAndForeignNamesFindTodaysPlace) {
  struct Case {
    const char* alias;
    const char* name;  // today's, as the atlas holds it
    const char* country;
  };
  const Case kCases[] = {
      {"Ленинград", "Санкт-Петербург", "RU"},
      {"Свердловск", "Екатеринбург", "RU"},
      {"Горький", "Нижний Новгород", "RU"},
      {"Калинин", "Тверь", "RU"},
      {"Сталинград", "Волгоград", "RU"},
      {"Фрунзе", "Бишкек", "KG"},
      {"Калькутта", "Колката", "IN"},
      {"Бомбей", "Мумбаи", "IN"},
      {"Мадрас", "Ченнаи", "IN"},
      {"Leningrad", "Санкт-Петербург", "RU"},
      {"Calcutta", "Колката", "IN"},
      {"Peking", "Пекин", "CN"},
      {"Алма-Ата", "Алматы", "KZ"},
  };
  for (const Case& c : kCases) {
    // The alias is searched in the whole atlas without a filter, so today's place must come first
    // among the matches of all countries.
    const std::vector<WorldPlaceMatch> found = SearchWorldAtlas(Atlas(), c.alias);
    ASSERT_FALSE(found.empty()) << c.alias;
    const WorldPlace& p = Atlas().places[found[0].place];
    EXPECT_EQ(p.name, c.name) << c.alias;
    EXPECT_EQ(CountryOf(Atlas(), p).code, c.country) << c.alias;
    // A former name given in full ranks as a whole name, not as a weaker kind of match.
    EXPECT_EQ(found[0].rank, WorldMatchRank::kExact) << c.alias;
  }
  // "Калькутта" no longer names Kozhikode, as the catalogue had it.
  const int kozhikode = PlaceIn("Kozhikode", "IN");
  ASSERT_GE(kozhikode, 0);
  EXPECT_EQ(Atlas().places[kozhikode].name, "Кожикоде");
  // Resolving needs a single place, so this also fails if the old name still leads to a second
  // one. If PlaceIn fails, its -1 cannot equal a real index either.
  EXPECT_EQ(ResolveWorldPlace(Atlas(), "Калькутта").place, PlaceIn("Kolkata", "IN"));
}

TEST(WorldAtlas, EveryAliasFindsThePlaceItNames) {
  for (const PlaceAlias& alias : PlaceAliases()) {
    bool found = false;
    // Other places may match the same text, so the place meant need not come first, only be among
    // the first 50 matches.
    for (const WorldPlaceMatch& m : SearchWorldAtlas(Atlas(), alias.name, {}, 50)) {
      const WorldPlace& p = Atlas().places[m.place];
      // One match must meet all three conditions at once: a whole-name match, the alias's country
      // and its Latin name. Latin names are compared by their PlaceNameKey, so two spellings with
      // the same key count as equal. Once found is true, later matches leave it so.
      found = found || (m.rank == WorldMatchRank::kExact && CountryOf(Atlas(), p).code == alias.countryCode &&
                        PlaceNameKey(p.latinName) == PlaceNameKey(alias.latinName));
    }
    EXPECT_TRUE(found) << alias.name << " -> " << alias.latinName;
  }
}

TEST(WorldAtlas, TheTwoKirovskOfRussiaAreToldApartByState) {
  WorldPlaceFilter russia;
  russia.countries = CountriesNamed(Atlas(), "Россия");
  const WorldPlaceResolution both = ResolveWorldPlace(Atlas(), "Кировск", russia);
  // This asks whether the optional holds a value, so a place with index 0 would not pass for "no
  // place".
  EXPECT_FALSE(both.place);
  EXPECT_EQ(both.matches, 2u);
  struct Case {
    const char* state;
    double latitude;
  };
  // Each state is given in several ways: its Russian name, its Latin name, and for Leningrad
  // oblast also a beginning in lower case. The latitudes lie more than seven degrees apart, so
  // they show which town was picked.
  const Case kCases[] = {
      {"Мурманская область", 67.61475},     {"Murmansk Oblast", 67.61475}, {"Ленинградская область", 59.88101},
      {"Leningradskaya Oblast'", 59.88101}, {"ленинградская", 59.88101},
  };
  for (const Case& c : kCases) {
    // Each case starts from a fresh copy of the country filter, so the states of one case do not
    // carry over into the next.
    WorldPlaceFilter filter = russia;
    filter.states = StatesNamed(Atlas(), c.state, russia.countries);
    const WorldPlaceResolution one = ResolveWorldPlace(Atlas(), "Кировск", filter);
    ASSERT_TRUE(one.place) << c.state;
    EXPECT_NEAR(Atlas().places[*one.place].latitude, c.latitude, 5e-6) << c.state;
  }
}

TEST(WorldAtlas, ClocksOfWorldPlacesAtTheDatesOfTheirChanges) {
  // utOffset is the whole difference from UT, while zone leaves out the summer hour that dst
  // stands for. Samara shows +04 in July of both 1990 and 2011, but the first is 3 plus a summer
  // hour and the second is 4 with none. Buenos Aires in February 1974 is -3 plus 1, which gives
  // -2.
  struct Case {
    const char* place;
    const char* country;
    int day, month, year;
    const char* abbreviation;
    double utOffset;
    float zone;
    bool dst;
    const char* why;
  };
  const Case kCases[] = {
      {"Волгоград", "RU", 1, 7, 2019, "+04", 4, 4, false, "Samara time from 28 October 2018"},
      {"Волгоград", "RU", 1, 7, 2021, "MSK", 3, 3, false, "back to Moscow time on 27 December 2020"},
      {"Самара", "RU", 15, 1, 1990, "+03", 3, 3, false, "Moscow time since 1989, winter"},
      {"Самара", "RU", 15, 7, 1990, "+04", 4, 3, true, "Moscow summer time of 1990"},
      {"Самара", "RU", 15, 1, 2011, "+03", 3, 3, false, "Moscow time since 2010, winter"},
      {"Самара", "RU", 15, 7, 2011, "+04", 4, 4, false, "UT+4 all year from 27 March 2011"},
      {"Киев", "UA", 15, 1, 1989, "MSK", 3, 3, false, "Moscow time until 1 July 1990"},
      {"Киев", "UA", 15, 7, 1989, "MSD", 4, 3, true, "Moscow summer time"},
      {"Мадрид", "ES", 1, 1, 1940, "WET", 0, 0, false, "Greenwich time until 16 March 1940"},
      {"Мадрид", "ES", 1, 7, 1943, "CEST", 2, 1, true, "summer time of the war years"},
      {"Мадрид", "ES", 15, 1, 1945, "CET", 1, 1, false, "Central European time ever since"},
      {"Буэнос-Айрес", "AR", 15, 1, 1975, "-03", -3, -3, false, "no summer time from May 1974 to 1988"},
      {"Буэнос-Айрес", "AR", 15, 7, 1975, "-03", -3, -3, false, "UT-3 since October 1969"},
      {"Буэнос-Айрес", "AR", 15, 2, 1974, "-02", -2, -3, true, "the summer time of early 1974"},
  };
  for (const Case& c : kCases) {
    const int place = PlaceIn(c.place, c.country);
    ASSERT_GE(place, 0) << c.place;
    // Noon keeps clear of the night hours when clocks are usually changed, so every row can expect
    // a single reading of its clock time.
    const ZoneHistory h = WorldPlaceZoneHistory(Atlas(), Atlas().places[place], Civil(c.day, c.month, c.year, 12, 0));
    const std::string label = std::string(c.place) + " " + std::to_string(c.year) + ": " + c.why;
    // The rule and the choices are worth comparing only after a lookup without error, so a failed
    // one ends the test here with its label.
    ASSERT_EQ(h.error, ZoneLookupError::kNone) << label;
    EXPECT_EQ(h.reading, ClockReading::kUnique) << label;
    EXPECT_EQ(h.rule.abbreviation, c.abbreviation) << label;
    EXPECT_DOUBLE_EQ(h.rule.utOffsetHours, c.utOffset) << label;
    EXPECT_FLOAT_EQ(h.choices.zone, c.zone) << label;
    EXPECT_EQ(h.choices.dst, c.dst) << label;
    EXPECT_FALSE(h.choices.lmt) << label;
  }
}

TEST(WorldAtlas, AWorldPlaceFillsTheChartsPlaceAndIsFoundAgainFromIt) {
  // Degrees and minutes carry no sign; south and west hold it. For Buenos Aires, -34.61315 becomes
  // 34 degrees and 0.61315 * 60 = 36.8 minutes, rounded to 37, with south set.
  struct Case {
    const char* place;
    const char* country;
    int latDeg, latMin, lonDeg, lonMin;
    bool south, west;
    int region;
  };
  const Case kCases[] = {
      {"Новосибирск", "RU", 55, 2, 82, 56, false, false, 0},  // 55.0415, 82.9346
      {"Буэнос-Айрес", "AR", 34, 37, 58, 23, true, true, 7},  // -34.61315, -58.37723
      {"Мадрид", "ES", 40, 25, 3, 42, false, true, 2},        // 40.4165, -3.70256
  };
  for (const Case& c : kCases) {
    const int place = PlaceIn(c.place, c.country);
    ASSERT_GE(place, 0) << c.place;
    // The zone 1.5 belongs to none of these places, so finding it in the record shows that it
    // comes from the argument and not from the place's own clocks.
    const PlaceRecord r = WorldPlaceRecord(Atlas(), Atlas().places[place], 1.5f);
    EXPECT_EQ(r.name, c.place);
    EXPECT_EQ(r.latDeg, c.latDeg) << c.place;
    EXPECT_EQ(r.latMin, c.latMin) << c.place;
    EXPECT_EQ(r.lonDeg, c.lonDeg) << c.place;
    EXPECT_EQ(r.lonMin, c.lonMin) << c.place;
    EXPECT_EQ(r.south, c.south) << c.place;
    EXPECT_EQ(r.west, c.west) << c.place;
    EXPECT_EQ(r.region, c.region) << c.place;
    EXPECT_FLOAT_EQ(r.zone, 1.5f) << c.place;
    // The record keeps only whole minutes, so the way back must allow for the rounding and still
    // end at the same index.
    EXPECT_EQ(FindWorldPlaceOfChart(Atlas(), c.place, r), place) << c.place;
  }

  // Kirovsk of Leningrad oblast, 59.88101 30.99507: 59°53', and 30°59.7'
  // rounds up to 31°00'. Its name is shared; its coordinates tell which.
  WorldPlaceFilter leningrad;
  leningrad.countries = CountriesNamed(Atlas(), "RU");
  leningrad.states = StatesNamed(Atlas(), "Ленинградская область", leningrad.countries);
  const int kirovsk = ResolveWorldPlace(Atlas(), "Кировск", leningrad).place.value_or(-1);
  ASSERT_GE(kirovsk, 0);
  PlaceRecord r = WorldPlaceRecord(Atlas(), Atlas().places[kirovsk], 3);
  EXPECT_EQ(r.latDeg, 59);
  EXPECT_EQ(r.latMin, 53);
  // The rounded 60 minutes must carry into the degrees; a record of 30 degrees and 60 minutes
  // would fail here.
  EXPECT_EQ(r.lonDeg, 31);
  EXPECT_EQ(r.lonMin, 0);
  EXPECT_EQ(FindWorldPlaceOfChart(Atlas(), "Кировск", r), kirovsk);
  EXPECT_EQ(FindWorldPlaceOfChart(Atlas(), "Kirovsk", r), kirovsk);
  // The coordinates still fit, but this name is longer than the town's. Matching coordinates alone
  // do not make it the same place.
  EXPECT_EQ(FindWorldPlaceOfChart(Atlas(), "Кировский", r), std::nullopt);
  r.latMin = 55;  // two minutes off: another place
  EXPECT_EQ(FindWorldPlaceOfChart(Atlas(), "Кировск", r), std::nullopt);
}

TEST(WorldAtlas, EveryCountryHasTheRegionOfItsPartOfTheWorld) {
  // Oceania, Antarctica and the southern islands: "Остальной мир".
  const std::set<std::string> kRestOfTheWorld = {"AS", "AU", "CK", "FJ", "FM", "GU", "KI", "MH", "MP", "NC", "NF",
                                                 "NR", "NU", "NZ", "PF", "PG", "PN", "PW", "SB", "TF", "TK", "TO",
                                                 "TV", "UM", "VU", "WF", "WS", "AQ", "BV", "HM", "GS", "CC", "CX"};
  for (const WorldCountry& c : Atlas().countries) {
    EXPECT_GE(c.chartRegion, 0) << c.code;
    EXPECT_LE(c.chartRegion, 9) << c.code;
    // Comparing two truth values checks both directions: a listed country must have region 9, and
    // one not listed must not. Japan, for instance, passes as false == false. The loop runs over
    // the atlas's countries, so a listed code that the atlas does not hold is not looked at.
    EXPECT_EQ(c.chartRegion == 9, kRestOfTheWorld.count(c.code) == 1) << c.code << " " << c.latinName;
  }
}

}  // namespace
}  // namespace tarkon
