// tarkon-cli places, run as a user runs it: the world atlas's matches one a
// line with today's rule of their clocks, or as JSON; the filters; the same
// Russian names whatever the locale and LANGUAGE of the caller; bad input
// refused with one line naming the option.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/cli_run.h"
#include "text/cp1251.h"

namespace {

using nlohmann::json;
using tarkon::CliRun;

// Expected texts are written here in the source; the core's literals are
// Windows-1251, the command's output UTF-8.
std::string Utf8(const std::string& cp1251) { return tarkon::Cp1251ToUtf8(cp1251); }

// Runs the command once in a scratch directory that is made before the call and removed after it,
// so no file carries over to the next run. `args` is passed on as it stands: Russian text must
// already have gone through Utf8.
CliRun RunCli(const std::string& args, const std::string& env = "") {
  // The process id keeps test programs running at the same time apart. Calls within one process
  // share the path, so they must not overlap.
  const auto dir = std::filesystem::temp_directory_path() / ("tarkon-places-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  CliRun r = tarkon::RunTarkonCli(args, dir, env);
  std::filesystem::remove_all(dir);
  return r;
}

// Places whose clocks keep one rule all year, so today's rule is known.
TEST(PlacesCommand, ListsMatchesOneALineWithTodaysRule) {
  // Both fields hold source bytes and are converted only where they are used; failure messages
  // print `args` unconverted.
  struct Case {
    const char* args;
    const char* out;
  };
  // Coordinates are printed to four decimals: the 67.61475 and 33.67274 that the JSON test expects
  // for the first Кировск appear here as 67.6148 and 33.6727. An empty `out` means that finding no
  // place is still a success with nothing printed.
  const Case kCases[] = {
      {"places Новосиб",
       "Новосибирск | Новосибирская область | Россия | 55.0415 | 82.9346 | Asia/Novosibirsk | +07, UT+7\n"},
      {"places Кировск --country RU",
       "Кировск | Мурманская область | Россия | 67.6148 | 33.6727 | Europe/Moscow | MSK, UT+3\n"
       "Кировск | Ленинградская область | Россия | 59.8810 | 30.9951 | Europe/Moscow | MSK, UT+3\n"},
      {"places Кировск --country Россия --state 'Ленинградская область'",
       "Кировск | Ленинградская область | Россия | 59.8810 | 30.9951 | Europe/Moscow | MSK, UT+3\n"},
      {"places kirovsk --country russia --state murmansk",
       "Кировск | Мурманская область | Россия | 67.6148 | 33.6727 | Europe/Moscow | MSK, UT+3\n"},
      {"places Калькутта --limit 1",
       "Колката | Западная Бенгалия | Индия | 22.5626 | 88.3630 | Asia/Kolkata | IST, UT+5:30\n"},
      {"places Ленинград --limit 1",
       "Санкт-Петербург | Санкт-Петербург | Россия | 59.9386 | 30.3141 | Europe/Moscow | MSK, UT+3\n"},
      {"places Свердловск --limit 1",
       "Екатеринбург | Свердловская область | Россия | 56.8519 | 60.6122 | Asia/Yekaterinburg | +05, UT+5\n"},
      {"places УРЮПИНСК",
       "Урюпинск | Волгоградская область | Россия | 50.8047 | 42.0138 | Europe/Volgograd | MSK, UT+3\n"},
      {"places Урюпинск --country KZ", ""},
  };
  for (const Case& c : kCases) {
    const CliRun r = RunCli(Utf8(c.args));
    EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
    // The whole output is compared, so an extra match, another order or a missing last line end
    // fails the row.
    EXPECT_EQ(r.out, Utf8(c.out)) << c.args;
    EXPECT_EQ(r.err, "") << c.args;
  }
}

TEST(PlacesCommand, JsonHasOneObjectAPlaceWithTheKeysOfThePlaceList) {
  const CliRun r = RunCli(Utf8("places Кировск --json"));
  // Stops here on failure, because json::parse would throw on output that is not JSON.
  ASSERT_EQ(r.status, 0) << r.err;
  const json places = json::parse(r.out);
  ASSERT_TRUE(places.is_array());
  // The size must be asserted before the indexing below: reading past the end of a const json
  // array is undefined.
  ASSERT_EQ(places.size(), 4u);  // three Кировск by population, then Кировское
  const std::set<std::string> kKeys = {"name",     "state",      "country",   "countryCode", "latitude",    "longitude",
                                       "timeZone", "population", "latinName", "latinState",  "latinCountry"};
  // Comparing sets catches a missing key as well as an added one, while the order of the keys
  // stays free.
  for (const json& p : places) {
    std::set<std::string> keys;
    for (const auto& item : p.items()) keys.insert(item.key());
    EXPECT_EQ(keys, kKeys);
  }
  const json& first = places[0];
  EXPECT_EQ(first["name"], Utf8("Кировск"));
  EXPECT_EQ(first["state"], Utf8("Мурманская область"));
  EXPECT_EQ(first["country"], Utf8("Россия"));
  EXPECT_EQ(first["countryCode"], "RU");
  // The tolerance is half a unit of the fifth decimal. The four-decimal 67.6148 of the plain
  // listing is 0.00005 away and would fail, so JSON has to carry the finer value.
  EXPECT_NEAR(first["latitude"].get<double>(), 67.61475, 5e-6);
  EXPECT_NEAR(first["longitude"].get<double>(), 33.67274, 5e-6);
  EXPECT_EQ(first["timeZone"], "Europe/Moscow");
  EXPECT_EQ(first["population"], 29605);
  EXPECT_EQ(first["latinName"], "Kirovsk");
  EXPECT_EQ(first["latinState"], "Murmansk Oblast");
  // The Ukrainian town stands between the two Russian ones: matches are not grouped by country.
  EXPECT_EQ(places[1]["countryCode"], "UA");
  EXPECT_EQ(places[1]["timeZone"], "Europe/Zaporozhye");
  EXPECT_EQ(places[2]["state"], Utf8("Ленинградская область"));
  EXPECT_EQ(places[3]["name"], Utf8("Кировское"));

  // South and west negative; a name Windows-1251 cannot hold folded.
  const CliRun sao = RunCli(reinterpret_cast<const char*>(u8"places 'São Paulo' --limit 1 --json"));
  ASSERT_EQ(sao.status, 0) << sao.err;
  const json p = json::parse(sao.out).at(0);
  EXPECT_EQ(p["name"], Utf8("Сан-Паулу"));
  EXPECT_EQ(p["latinName"], "Sao Paulo");
  EXPECT_NEAR(p["latitude"].get<double>(), -23.5475, 5e-6);
  EXPECT_NEAR(p["longitude"].get<double>(), -46.63611, 5e-6);

  // With no match JSON output is still a valid document, an empty array, where the plain listing
  // prints nothing.
  EXPECT_EQ(RunCli(Utf8("places Урюпинск --country KZ --json")).out, "[]\n");
}

// The Russian names do not depend on the caller's locale: LANGUAGE would
// turn gettext's answers English, a Russian LC_ALL must not change numbers.
TEST(PlacesCommand, TheSameNamesWhateverTheLocaleAndLanguage) {
  const std::string args = Utf8("places Новосибирск");
  const CliRun plain = RunCli(args);
  // Without this stop, a failed first run would leave a useless baseline for the comparisons
  // below.
  ASSERT_EQ(plain.status, 0) << plain.err;
  // German and Russian locales write a decimal comma, so a number formatted by the caller's locale
  // would turn 55.0415 into 55,0415 and break the equality.
  for (const char* env :
       {"LANGUAGE=en_US:en", "LANGUAGE=de:ru LC_ALL=de_DE.UTF-8", "LC_ALL=ru_RU.UTF-8", "LC_ALL=C LANGUAGE=fr"}) {
    const CliRun r = RunCli(args, env);
    EXPECT_EQ(r.status, 0) << env << ": " << r.err;
    EXPECT_EQ(r.out, plain.out) << env;
  }
}

TEST(PlacesCommand, BadInputIsRefusedWithOneLineNamingTheOption) {
  struct Case {
    const char* args;
    const char* mentions;
  };
  // The limits 0 and 1001 lie just outside the accepted range. Техас is refused for being outside
  // the given country, with a different message from the unknown Нигдея. In the last row the
  // shell's printf makes the byte 0xFF, which no UTF-8 text contains; written as an ASCII escape,
  // it passes through Utf8 unchanged.
  const Case kCases[] = {
      {"places", "the name to look for is missing"},
      {"places --json", "the name to look for is missing"},
      {"places Москва Киев", "one name to look for"},
      {"places Москва --limit 0", "--limit: expected a whole number from 1 to 1000, got \"0\""},
      {"places Москва --limit 1001", "--limit: expected a whole number from 1 to 1000"},
      {"places Москва --limit x", "--limit"},
      {"places Москва --limit", "--limit: a value is missing"},
      {"places Москва --country Атлантида", "--country: no country of the world atlas is called"},
      {"places Москва --state Нигдея", "--state: no first-level region of the world atlas is called"},
      {"places Москва --country RU --state Техас", "--state: no first-level region of the world atlas in that country"},
      {"places Москва --zone 3", "--zone: unknown option of the places command"},
      {"places '!!'", "places: expected a place name"},
      {"places \"$(printf '\\377')\"", "places: the text is not UTF-8"},
  };
  for (const Case& c : kCases) {
    const CliRun r = RunCli(Utf8(c.args));
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args << ": " << r.out;
    EXPECT_NE(r.err.find(Utf8(c.mentions)), std::string::npos) << c.args << ": " << r.err;
    // The first line end must also be the last character. On empty stderr both sides would equal
    // npos, so it is the check for `mentions` above that proves a message was written.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.args << ": one line expected: " << r.err;
  }
}

TEST(PlacesCommand, TheHelpListsIt) {
  const CliRun r = RunCli("--help");
  EXPECT_EQ(r.status, 0);
  // Pins the usage text exactly, so a new or renamed option of the command has to be changed here
  // too.
  EXPECT_NE(r.out.find("places NAME [--country C] [--state S] [--limit N] [--json]"), std::string::npos);
}

}  // namespace
