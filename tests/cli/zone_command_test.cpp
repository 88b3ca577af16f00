// tarkon-cli zone and --auto-zone, run as a user runs them: the clock rule
// of an atlas place at a date and time from the time-zone database, the
// options that give it to a chart, and the chart computed with them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "chart/zone_history.h"
#include "support/cli_run.h"
#include "text/cp1251.h"

namespace {

using nlohmann::json;
using tarkon::CliRun;

// Expected texts are written here in the source; the core's literals are
// Windows-1251, the command's output UTF-8.
std::string Utf8(const std::string& cp1251) { return tarkon::Cp1251ToUtf8(cp1251); }

CliRun RunCli(const std::string& args) {
  const auto dir = std::filesystem::temp_directory_path() / ("tarkon-zone-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  CliRun r = tarkon::RunTarkonCli(args, dir);
  std::filesystem::remove_all(dir);
  return r;
}

// Bad input: exit status 2, nothing on stdout, one line on stderr that says `mentions`.
void ExpectRefused(const std::string& args, const std::string& mentions) {
  const CliRun r = RunCli(args);
  EXPECT_EQ(r.status, 2) << args;
  EXPECT_TRUE(r.out.empty()) << args << ": " << r.out;
  EXPECT_NE(r.err.find(mentions), std::string::npos) << args << ": " << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << args << ": one line expected: " << r.err;
}

std::string Database() { return " (tzdata " + tarkon::TimeZoneDatabaseVersion() + ")"; }

TEST(ZoneCommand, PrintsTheRuleAndTheOptionsForTheChart) {
  struct Case {
    const char* args;
    std::string out;
  };
  // clang-format off
  const Case kCases[] = {
      {"zone --atlas Москва --date 01.07.1985 --time 12:00",
       "Место: Москва (Россия)\n"
       "Пояс: Europe/Moscow" + Database() + "\n"
       "Дата и время: 01.07.1985 12:00:00\n"
       "Правило: Europe/Moscow: MSD, UT+4, летнее время\n"
       "Для карты: --zone +3 --dst\n"},
      {"zone --atlas Мадрид --date 15.01.2000 --time 08:15:30",
       "Место: Мадрид (Европа)\n"
       "Пояс: Europe/Madrid" + Database() + "\n"
       "Дата и время: 15.01.2000 08:15:30\n"
       "Правило: Europe/Madrid: CET, UT+1\n"
       "Для карты: --zone +1\n"},
      {"zone --tz Europe/London --date 01.07.1944 --time 12:00",
       "Пояс: Europe/London" + Database() + "\n"
       "Дата и время: 01.07.1944 12:00:00\n"
       "Правило: Europe/London: BDST, UT+2, летнее время +2 ч к UT+0 (зона +1 и DST)\n"
       "Для карты: --zone +1 --dst\n"},
      {"zone --atlas Ташкент --date 01.01.1920 --time 12:00",
       "Место: Ташкент (СНГ)\n"
       "Пояс: Asia/Tashkent" + Database() + "\n"
       "Дата и время: 01.01.1920 12:00:00\n"
       "Правило: Asia/Tashkent: LMT, местное среднее время\n"
       "Для карты: --lmt\n"},
      {"zone --atlas Нью-Йорк --date 07.11.2021 --time 01:30",
       "Место: Нью-Йорк (США)\n"
       "Пояс: America/New_York" + Database() + "\n"
       "Дата и время: 07.11.2021 01:30:00\n"
       "Правило: America/New_York: 01:30:00 было дважды: UT-4 (EDT), затем UT-5 (EST); взято первое, EDT, UT-4, "
       "летнее время\n"
       "Первый раз: EDT, UT-4, летнее время; для карты: --zone -5 --dst\n"
       "Второй раз: EST, UT-5; для карты: --zone -5\n"},
      {"zone --atlas Нью-Йорк --date 14.03.2021 --time 02:30",
       "Место: Нью-Йорк (США)\n"
       "Пояс: America/New_York" + Database() + "\n"
       "Дата и время: 14.03.2021 02:30:00\n"
       "Правило: America/New_York: 02:30:00 не было: часы переведены с UT-5 (EST) на UT-4 (EDT); взято EST, UT-5\n"
       "До перевода часов: EST, UT-5; для карты: --zone -5\n"
       "После перевода часов: EDT, UT-4, летнее время; для карты: --zone -5 --dst\n"},
  };
  // clang-format on
  for (const Case& c : kCases) {
    const CliRun r = RunCli(Utf8(c.args));
    EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, Utf8(c.out)) << c.args;
    EXPECT_EQ(r.err, "") << c.args;
  }
}

TEST(ZoneCommand, BadInputIsRefusedWithOneLineNamingTheOption) {
  struct Case {
    const char* args;
    const char* mentions;
  };
  // clang-format off
  const Case kCases[] = {
      {"zone --date 01.07.1985", "--atlas NAME"},
      {"zone --atlas Москва --tz Europe/Moscow", "--tz"},
      {"zone --tz Europe/Atlantis", "no region \"Europe/Atlantis\""},
      {"zone --atlas Нигдебург", "no place"},
      {"zone --atlas Караганда", "--region: 0"},
      {"zone --atlas 50п0_30e0_3z --region 9", "no time-zone region"},
      {"zone --tz Europe/Moscow --region 0", "--region"},
      {"zone --atlas Москва --date 31.13.1985", "--date (month)"},
      {"zone --atlas Москва --time 25:00", "--time (hour)"},
      {"zone --atlas Москва --zone 3", "--zone"},
      {"zone --atlas", "--atlas"},
  };
  // clang-format on
  for (const Case& c : kCases) ExpectRefused(Utf8(c.args), Utf8(c.mentions));
}

// --auto-zone fills the chart's zone, DST and LMT from the atlas place's
// history; the chart then computes at the database's UT offset.
TEST(AutoZone, TheChartComputesAtTheDatabasesOffset) {
  struct Case {
    const char* args;
    double natalZone;
    int natalDst, natalLmt;
    double natalZoneHours;
    double transitZone;
    int transitDst;
    double transitZoneHours;
  };
  // clang-format off
  const Case kCases[] = {
      // Decree time with summer time; the transit at the natal place and moment.
      {"--atlas Москва --date 01.07.1985 --time 12:00 --auto-zone", 3, 1, 0, 4, 3, 1, 4},
      // UT+4 all year.
      {"--atlas Москва --date 01.07.2012 --time 12:00 --auto-zone", 4, 0, 0, 4, 4, 0, 4},
      // West of Greenwich at UT+2: the zone keeps its plus.
      {"--atlas Мадрид --date 01.07.2000 --time 12:00 --auto-zone", 1, 1, 0, 2, 1, 1, 2},
      // A transit of its own date at the natal place has that place's history.
      {"--atlas Нью-Йорк --date 04.07.1976 --time 12:30 --auto-zone --transit-date 15.01.2030 --transit-time 09:00 "
       "--transit-auto-zone",
       -5, 1, 0, -4, -5, 0, -5},
      // The main place of new charts, Vladivostok, is an atlas row.
      {"--date 01.07.2010 --time 12:00 --auto-zone", 10, 1, 0, 11, 10, 1, 11},
      // Double summer time, and a transit place of its own.
      {"--atlas Лондон --date 01.07.1944 --time 12:00 --auto-zone --transit-atlas Самара --transit-date 01.07.1991 "
       "--transit-time 12:00 --transit-auto-zone",
       1, 1, 0, 2, 2, 1, 3},
  };
  // clang-format on
  for (const Case& c : kCases) {
    const CliRun r = RunCli("chart " + Utf8(c.args) + " --json");
    ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
    const json doc = json::parse(r.out);
    EXPECT_EQ(doc["natalPlace"]["zone"].get<double>(), c.natalZone) << c.args;
    EXPECT_EQ(doc["natalMoment"]["dst"].get<int>(), c.natalDst) << c.args;
    EXPECT_EQ(doc["natalMoment"]["lmt"].get<int>(), c.natalLmt) << c.args;
    EXPECT_EQ(doc["natalMoment"]["zoneHours"].get<double>(), c.natalZoneHours) << c.args;
    EXPECT_EQ(doc["transitPlace"]["zone"].get<double>(), c.transitZone) << c.args;
    EXPECT_EQ(doc["transitMoment"]["dst"].get<int>(), c.transitDst) << c.args;
    EXPECT_EQ(doc["transitMoment"]["zoneHours"].get<double>(), c.transitZoneHours) << c.args;
  }
  // Before standard time: the place's own mean time (37°35' E), the atlas zone kept.
  const CliRun lmt = RunCli("chart " + Utf8("--atlas Москва --date 01.01.1850 --time 12:00 --auto-zone") + " --json");
  ASSERT_EQ(lmt.status, 0) << lmt.err;
  const json doc = json::parse(lmt.out);
  EXPECT_EQ(doc["natalMoment"]["lmt"].get<int>(), 1);
  EXPECT_EQ(doc["natalMoment"]["dst"].get<int>(), 0);
  EXPECT_EQ(doc["natalPlace"]["zone"].get<double>(), 3);
  EXPECT_NEAR(doc["natalMoment"]["zoneHours"].get<double>(), (37 + 35 / 60.0) / 15, 1e-12);
}

// In a batch table auto-zone is a flag column like dst: 1 applies it, 0 does not.
TEST(AutoZone, IsAFlagColumnOfBatchTables) {
  const auto dir = std::filesystem::temp_directory_path() / ("tarkon-zone-batch-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    std::ofstream csv(dir / "in.csv", std::ios::binary);
    csv << Utf8("atlas,date,time,auto-zone\nМосква,01.07.1985,12:00,1\nМосква,01.07.1985,12:00,0\n");
  }
  const CliRun r = tarkon::RunTarkonCli("batch in.csv --jobs 1", dir);
  std::filesystem::remove_all(dir);
  ASSERT_EQ(r.status, 0) << r.err;
  // The lagna of each line, against the chart of the same options (UT+4 with
  // the database's summer time, UT+3 as the atlas row stands).
  const auto lagna = [](const std::string& options) {
    const CliRun chart = RunCli("chart " + Utf8(options) + " --json");
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", json::parse(chart.out)["bodies"][0]["sidereal"].get<double>());
    return std::string(text);
  };
  const std::string summer = lagna("--atlas Москва --date 01.07.1985 --time 12:00 --auto-zone");
  const std::string standard = lagna("--atlas Москва --date 01.07.1985 --time 12:00");
  EXPECT_NE(summer, standard);
  EXPECT_NE(r.out.find("\n2," + summer + ","), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n3," + standard + ","), std::string::npos) << r.out;
}

TEST(AutoZone, RefusesWhatItCannotDecide) {
  struct Case {
    const char* args;
    const char* mentions;
  };
  // clang-format off
  const Case kCases[] = {
      {"chart --place Дача --auto-zone", "--auto-zone: needs a place of the atlas"},
      {"chart --atlas Москва --auto-zone --zone 3", "cannot be combined with --zone"},
      {"chart --atlas Москва --auto-zone --dst", "cannot be combined"},
      {"chart --atlas Москва --transit-lat 10n00 --transit-lon 10e00 --transit-lmt --transit-auto-zone",
       "--transit-auto-zone: cannot be combined"},
      {"chart --atlas 50п0_30e0_3z --region 9 --auto-zone", "has no time-zone region"},
      {"chart --atlas Нью-Йорк --date 07.11.2021 --time 01:30 --auto-zone",
       "01:30:00 on 07.11.2021 was shown twice in America/New_York, at UT-4 (EDT) and then at UT-5 (EST); give the "
       "zone yourself: --zone -5 --dst (the first) or --zone -5 (the second)"},
      {"chart --atlas Нью-Йорк --date 14.03.2021 --time 02:30 --auto-zone",
       "02:30:00 on 14.03.2021 did not exist in America/New_York, the clocks went from UT-5 (EST) to UT-4 (EDT); "
       "give the zone yourself: --zone -5 (before the change) or --zone -5 --dst (after it)"},
  };
  // clang-format on
  for (const Case& c : kCases) ExpectRefused(Utf8(c.args), c.mentions);
}

}  // namespace
