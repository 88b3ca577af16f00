// --atlas with the world atlas, run as a user runs tarkon-cli: a name of the
// built-in atlas first, then of the world atlas (its Russian, Latin and
// former names), narrowed by --country and --state; a name of several places
// refused with the options that pick each; --auto-zone with world places at
// the dates their clocks changed; batch columns and chart files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/cli_run.h"
#include "text/cp1251.h"

namespace {

using nlohmann::json;
using tarkon::CliRun;

// Expected texts are written here in the source; the core's literals are
// Windows-1251, the command's output UTF-8.
std::string Utf8(const std::string& cp1251) { return tarkon::Cp1251ToUtf8(cp1251); }

std::filesystem::path WorkDir() {
  return std::filesystem::temp_directory_path() / ("tarkon-world-atlas-test-" + std::to_string(::getpid()));
}

CliRun RunCli(const std::string& args) {
  const auto dir = WorkDir();
  std::filesystem::create_directories(dir);
  CliRun r = tarkon::RunTarkonCli(args, dir);
  std::filesystem::remove_all(dir);
  return r;
}

json ChartJson(const std::string& cp1251Args) {
  const CliRun r = RunCli("chart " + Utf8(cp1251Args) + " --json");
  EXPECT_EQ(r.status, 0) << cp1251Args << ": " << r.err;
  return r.status == 0 ? json::parse(r.out) : json::object();
}

// A place of the world atlas: the library's coordinates to the nearest
// minute, the region by the country, and (without --auto-zone) the standard
// zone its clocks kept at the chart's date.
TEST(WorldAtlasOption, GivesTheCoordinatesRegionAndStandardZoneOfThePlace) {
  struct Case {
    const char* args;
    const char* placeName;
    int region;
    int latDeg, latMin, south, lonDeg, lonMin, west;
    double zone;
  };
  // clang-format off
  const Case kCases[] = {
      // 50.8047, 42.0138: Europe/Volgograd kept UT+4 from 2018 to 2020.
      {"--atlas Урюпинск --date 01.07.2019", "Урюпинск", 0, 50, 48, 0, 42, 1, 0, 4},
      {"--atlas Урюпинск --date 01.07.2021", "Урюпинск", 0, 50, 48, 0, 42, 1, 0, 3},
      // A former name finds today's place.
      {"--atlas Ленинград --date 01.07.1980", "Санкт-Петербург", 0, 59, 56, 0, 30, 19, 0, 3},
      // The built-in atlas has Калькутта; --country asks for the world atlas.
      {"--atlas Калькутта --country IN --date 01.07.1980", "Колката", 3, 22, 34, 0, 88, 22, 0, 5.5},
      {"--atlas Свердловск --country RU --date 01.07.1980", "Екатеринбург", 0, 56, 51, 0, 60, 37, 0, 5},
      // Latin names; west and south of Greenwich.
      {"--atlas Madrid --country Испания --date 01.07.1942", "Мадрид", 2, 40, 25, 0, 3, 42, 1, 1},
      {"--atlas Chicago --date 01.07.1990", "Чикаго", 6, 41, 51, 0, 87, 39, 1, -6},
      {"--atlas 'Buenos Aires' --date 01.07.1975", "Буэнос-Айрес", 7, 34, 37, 1, 58, 23, 1, -3},
      {"--atlas Пекин --country China --date 01.07.1990", "Пекин", 4, 39, 54, 0, 116, 24, 0, 8},
      // The two Кировск of Russia told apart by their oblast.
      {"--atlas Кировск --state 'Мурманская область' --date 01.07.1990", "Кировск", 0, 67, 37, 0, 33, 40, 0, 3},
      {"--atlas Kirovsk --country RU --state leningrad --date 01.07.1990", "Кировск", 0, 59, 53, 0, 31, 0, 0, 3},
  };
  // clang-format on
  for (const Case& c : kCases) {
    const json doc = ChartJson(std::string(c.args) + " --time 12:00");
    const json& p = doc["natalPlace"];
    EXPECT_EQ(doc["placeName"], Utf8(c.placeName)) << c.args;
    EXPECT_EQ(p["region"], c.region) << c.args;
    EXPECT_EQ(p["latDeg"], c.latDeg) << c.args;
    EXPECT_EQ(p["latMin"], c.latMin) << c.args;
    EXPECT_EQ(p["south"], c.south) << c.args;
    EXPECT_EQ(p["lonDeg"], c.lonDeg) << c.args;
    EXPECT_EQ(p["lonMin"], c.lonMin) << c.args;
    EXPECT_EQ(p["west"], c.west) << c.args;
    EXPECT_EQ(p["zone"].get<double>(), c.zone) << c.args;
    EXPECT_EQ(doc["natalMoment"]["dst"], 0) << c.args;
  }
  // The built-in atlas is looked in first: its Мадрид, zone 1 at 40°24' N 3°41' W.
  const json seed = ChartJson("--atlas Мадрид --date 01.07.1942 --time 12:00");
  EXPECT_EQ(seed["natalPlace"]["latMin"], 24);
  EXPECT_EQ(seed["natalPlace"]["lonMin"], 41);
}

// --auto-zone reads the world place's clock history at the chart's date and
// time; the chart computes at that UT offset.
TEST(WorldAtlasOption, AutoZoneTakesTheHistoricalZone) {
  struct Case {
    const char* args;
    double zone;
    int dst;
    double zoneHours;
  };
  // clang-format off
  const Case kCases[] = {
      {"--atlas Volgograd --date 01.07.2019", 4, 0, 4},             // UT+4, 2018-2020
      {"--atlas Volgograd --date 01.07.2021", 3, 0, 3},             // Moscow time again
      {"--atlas Samara --country RU --date 01.07.1990", 3, 1, 4},   // summer time of the decree
      {"--atlas Samara --country RU --date 01.07.2011", 4, 0, 4},   // UT+4 all year
      {"--atlas Kyiv --date 01.07.1989", 3, 1, 4},                  // Moscow summer time
      {"--atlas Madrid --country ES --date 01.07.1942", 1, 1, 2},   // a western place at UT+2
      {"--atlas 'Buenos Aires' --date 01.07.1975", -3, 0, -3},
  };
  // clang-format on
  for (const Case& c : kCases) {
    const json doc = ChartJson(std::string(c.args) + " --time 12:00 --auto-zone");
    EXPECT_EQ(doc["natalPlace"]["zone"].get<double>(), c.zone) << c.args;
    EXPECT_EQ(doc["natalMoment"]["dst"], c.dst) << c.args;
    EXPECT_EQ(doc["natalMoment"]["lmt"], 0) << c.args;
    EXPECT_EQ(doc["natalMoment"]["zoneHours"].get<double>(), c.zoneHours) << c.args;
  }
  // The transit's own world place, with the transit's options.
  const json doc = ChartJson(
      "--atlas Москва --date 01.07.1990 --time 12:00 --transit-atlas Kirovsk --transit-country RU "
      "--transit-state Murmansk --transit-date 01.07.2010 --transit-time 12:00 --transit-auto-zone");
  EXPECT_EQ(doc["transitPlaceName"], Utf8("Кировск"));
  EXPECT_EQ(doc["transitPlace"]["latDeg"], 67);
  EXPECT_EQ(doc["transitMoment"]["zoneHours"].get<double>(), 4);  // MSD
}

// A name of several places is refused with exit status 2 and one line
// listing them with the options that pick each; those options then do.
TEST(WorldAtlasOption, ANameOfSeveralPlacesListsTheOptionsThatPickEach) {
  const CliRun r = RunCli("chart " + Utf8("--atlas Кировск --date 01.07.1990"));
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(r.err, Utf8("tarkon-cli: --atlas: \"Кировск\" names 3 places of the world atlas; add the options that "
                        "pick one: Кировск, Мурманская область, Россия: --country RU --state 'Мурманская область'; "
                        "Кировск, Луганская область, Украина: --country UA; Кировск, Ленинградская область, Россия: "
                        "--country RU --state 'Ленинградская область'\n"));
  for (const char* options :
       {"--country RU --state 'Мурманская область'", "--country UA", "--country RU --state 'Ленинградская область'"}) {
    const json doc = ChartJson(std::string("--atlas Кировск ") + options + " --date 01.07.1990 --time 12:00");
    EXPECT_EQ(doc["placeName"], Utf8("Кировск")) << options;
  }

  const CliRun transit = RunCli("chart " + Utf8("--transit-atlas Кировск --transit-country RU"));
  EXPECT_EQ(transit.status, 2);
  EXPECT_NE(transit.err.find(Utf8("--transit-country RU --transit-state 'Мурманская область'")), std::string::npos)
      << transit.err;

  // A beginning of many names: a place that the options beside it cannot
  // pick is picked by its whole name; the list stays one line of moderate
  // length, the rest counted.
  const CliRun beginning = RunCli("chart " + Utf8("--atlas Сан"));
  EXPECT_EQ(beginning.status, 2);
  EXPECT_NE(beginning.err.find(Utf8("Сан-Паулу, Sao Paulo, Бразилия: --atlas Сан-Паулу;")), std::string::npos)
      << beginning.err;
  EXPECT_NE(beginning.err.find(" more (narrow it with --country or --state)\n"), std::string::npos) << beginning.err;
  EXPECT_LT(beginning.err.size(), 2048u);
  EXPECT_EQ(ChartJson("--atlas Сан --atlas Сан-Паулу --date 01.07.1990 --time 12:00")["placeName"], Utf8("Сан-Паулу"));

  // Two towns of one name in one state: the name and coordinates instead,
  // which --auto-zone knows again.
  const CliRun hayes = RunCli("chart --atlas Hayes");
  EXPECT_EQ(hayes.status, 2);
  EXPECT_NE(hayes.err.find("(twice in that region) --place Hayes --lat 51n31 --lon 0w25 in place of --atlas"),
            std::string::npos)
      << hayes.err;
  const json byCoordinates =
      ChartJson("--place Hayes --lat 51n31 --lon 0w25 --date 01.07.1990 --time 12:00 --auto-zone");
  EXPECT_EQ(byCoordinates["natalMoment"]["zoneHours"].get<double>(), 1);  // BST
}

TEST(WorldAtlasOption, RefusesWhatNamesNoPlace) {
  struct Case {
    const char* args;
    const char* err;
  };
  // clang-format off
  const Case kCases[] = {
      {"chart --atlas Урюпинск --country KZ",
       "--atlas: no place \"Урюпинск\" in the world atlas with that --country/--state"},
      {"chart --atlas Урюпинск --country Атлантида",
       "--country: no country of the world atlas is called \"Атлантида\" (a Russian or Latin name, or an ISO code "
       "such as RU)"},
      {"chart --atlas Нигдебург --region 3", "--atlas: no place \"Нигдебург\" in the atlas region 3, nor in the world atlas"},
      {"chart --country RU", "--country: narrows the name of --atlas NAME, which is missing"},
      {"chart --transit-state Murmansk", "--transit-state: narrows the name of --transit-atlas NAME, which is missing"},
      {"chart --atlas Караганда", "--atlas: \"Караганда\" is in several regions, choose one with --region: 0 (Россия), 1 (СНГ)"},
      {"zone --tz Europe/Moscow --state Murmansk", "--state: only with --atlas"},
  };
  // clang-format on
  for (const Case& c : kCases) {
    const CliRun r = RunCli(Utf8(c.args));
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args;
    EXPECT_EQ(r.err, "tarkon-cli: " + Utf8(c.err) + "\n") << c.args;
  }
}

// The zone command finds world places the same way.
TEST(WorldAtlasOption, TheZoneCommandNamesTheWorldPlace) {
  const CliRun r = RunCli("zone " + Utf8("--atlas Урюпинск --date 01.07.2019 --time 12:00"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find("(tzdata")),
            Utf8("Место: Урюпинск, Волгоградская область, Россия\nПояс: Europe/Volgograd "));
  EXPECT_NE(r.out.find(Utf8("Правило: Europe/Volgograd: +04, UT+4\nДля карты: --zone +4\n")), std::string::npos)
      << r.out;
}

// Batch tables take country and state columns like the options; a chart
// file of a world place finds its clock history again for --auto-zone.
TEST(WorldAtlasOption, BatchColumnsAndChartFiles) {
  const auto dir = WorkDir();
  std::filesystem::create_directories(dir);
  {
    std::ofstream csv(dir / "in.csv", std::ios::binary);
    csv << Utf8(
        "atlas,country,state,date,time,auto-zone\n"
        "Кировск,RU,Мурманская область,01.07.1990,12:00,1\n"
        "Кировск,,,01.07.1990,12:00,1\n");
  }
  const CliRun batch = tarkon::RunTarkonCli("batch in.csv --jobs 2", dir);
  EXPECT_EQ(batch.status, 3) << batch.err;
  EXPECT_NE(batch.out.find("\n2,"), std::string::npos) << batch.out;
  EXPECT_EQ(batch.out.find("\n3,"), std::string::npos) << batch.out;
  EXPECT_NE(batch.err.find(Utf8("in.csv, line 3: --atlas: \"Кировск\" names 3 places")), std::string::npos)
      << batch.err;

  // Saved with a zone of the wrong season; --auto-zone mends it from the
  // place's history (UT+4 in 2019), the file's layout unchanged.
  const CliRun saved =
      tarkon::RunTarkonCli(Utf8("new --atlas Урюпинск --date 01.07.2019 --time 12:00 --zone 3 --save u.ast"), dir);
  ASSERT_EQ(saved.status, 0) << saved.err;
  const CliRun mended = tarkon::RunTarkonCli("chart --file u.ast --auto-zone --json", dir);
  ASSERT_EQ(mended.status, 0) << mended.err;
  const json doc = json::parse(mended.out);
  EXPECT_EQ(doc["natalPlace"]["zone"].get<double>(), 4);
  EXPECT_EQ(doc["natalMoment"]["zoneHours"].get<double>(), 4);
  const CliRun other = tarkon::RunTarkonCli("chart --file u.ast --dst", dir);
  EXPECT_EQ(other.status, 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
