// tarkon-cli chart, run as a user runs it: options in, JSON or a table out,
// one-line errors with exit status 2 for bad input.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/cli_run.h"
#include "text/cp1251.h"

namespace {

using nlohmann::json;
using tarkon::CliRun;
using tarkon::ReadFile;
using tarkon::RunTarkonCli;

// Expected texts are written here in the source; the core's literals are
// Windows-1251, the command's output UTF-8.
std::string Utf8(const char* cp1251) { return tarkon::Cp1251ToUtf8(cp1251); }

// Runs tarkon-cli in a directory of its own, removed afterwards.
CliRun RunCli(const std::string& args, const std::string& env = "") {
  const auto dir = std::filesystem::temp_directory_path() / ("tarkon-cli-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  CliRun r = RunTarkonCli(args, dir, env);
  std::filesystem::remove_all(dir);
  return r;
}

TEST(ChartCommand, BadInputIsRefusedWithOneLineNamingTheOption) {
  struct Case {
    const char* args;
    const char* mentions;
  };
  // clang-format off
  const Case kCases[] = {
      {"chart --date 01.13.2000 --time 12:00:00", "--date (month)"},
      {"chart --date 31.12.20x0", "--date"},
      {"chart --date 2000-01-01", "--date"},
      {"chart --time 24:00:00", "--time (hour)"},
      {"chart --lat 95n00 --lon 37e35 --zone 3", "--lat (degrees)"},
      {"chart --lat 55n60 --lon 37e35 --zone 3", "--lat (minutes)"},
      {"chart --lat 55x45 --lon 37e35 --zone 3", "--lat"},
      {"chart --lat 55n45 --lon 37e35", "--zone"},
      {"chart --zone 14", "--zone"},
      {"chart --zone +15", "--zone"},
      {"chart --ayanamsa 11", "--ayanamsa"},
      {"chart --year-kind 3", "--year-kind"},
      {"chart --sex 3", "--sex"},
      {"chart --socionic 17", "--socionic"},
      {"chart --transit-date 30.02.2000x", "--transit-date"},
      {"chart --frobnicate", "--frobnicate"},
      {"chart --date", "--date"},
      {"chart --surname \"$(printf '\\344\\270\\255')\"", "--surname"},
      {"explode", "explode"},

  };
  // clang-format on
  std::vector<Case> cases(std::begin(kCases), std::end(kCases));
  // Arguments reach the program as UTF-8.
  const std::string nowhere = "chart --atlas " + Utf8("Нигдебург");
  const std::string karaganda = "chart --atlas " + Utf8("Караганда");
  cases.push_back({nowhere.c_str(), "no place"});
  cases.push_back({karaganda.c_str(), "--region: 0"});
  for (const auto& c : cases) {
    const CliRun r = RunCli(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args << ": " << r.out;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.args << ": one line expected: " << r.err;
  }
}

// A value echoed in a message is quoted with its control characters escaped
// and cut short, so a line break or a terminal's colour code in an option
// gives one plain line.
TEST(ChartCommand, EchoedValuesKeepTheMessageOnOneLine) {
  struct Case {
    std::string args;
    std::string err;  // the whole of stderr
  };
  const std::string longValue(5000, '7');
  // The shell's printf makes the control characters (sh has no $'...').
  // clang-format off
  const Case kCases[] = {
      {"chart --date \"$(printf '01.01.2000\\n\\033[31mFAKE')\"",
       "tarkon-cli: --date: expected a date DD.MM.YYYY, got \"01.01.2000\\n\\x1b[31mFAKE\"\n"},
      {"chart --zone \"$(printf '3\\r')\"",
       "tarkon-cli: --zone: expected a number from 0 to 13 (or signed, -12 to +14), got \"3\\r\"\n"},
      {"chart --sex " + longValue,
       "tarkon-cli: --sex: expected a whole number from 0 to 2, got \"" + longValue.substr(0, 63) + "\xE2\x80\xA6\"\n"},
      {"chart \"$(printf '%s\\nx' --json)\"", "tarkon-cli: --json\\nx: unknown option of the chart command (see --help)\n"},
      {"chart --atlas \"$(printf '\\033]0;title\\007')\"",
       "tarkon-cli: --atlas: no place \"\\x1b]0;title\\x07\" in the atlas\n"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    const CliRun r = RunCli(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args;
    EXPECT_EQ(r.err, c.err) << c.args;
  }
}

// Numbers are digits with an optional sign, and a point with digits where a
// fraction is allowed; the forms strtod would also read are refused.
TEST(ChartCommand, OnlyPlainNumbersAreNumbers) {
  const char* const kRefused[][2] = {
      {"--zone 0x1p3", "--zone"},
      {"--zone ' 5'", "--zone"},
      {"--zone 1e1", "--zone"},
      {"--zone .5", "--zone"},
      {"--zone 5.", "--zone"},
      {"--zone inf", "--zone"},
      {"--zone '+ 1'", "--zone"},
      {"--sex ' 1'", "--sex"},
      {"--number 1e3", "--number"},
      {"--ayanamsa 0x1", "--ayanamsa"},
      {"--region ' 0'", "--region"},
      {"--transit-interval 1e3", "--transit-interval"},
      {"--solar-return ' 2027'", "--solar-return"},
      {"--lat +55n45 --lon 37e35 --zone 3", "--lat"},
      {"--date ' 1.01.2000'", "--date"},
  };
  for (const auto& c : kRefused) {
    const CliRun r = RunCli(std::string("chart ") + c[0]);
    EXPECT_EQ(r.status, 2) << c[0];
    EXPECT_EQ(r.err.rfind(std::string("tarkon-cli: ") + c[1] + ":", 0), 0u) << c[0] << ": " << r.err;
  }
  // The plain forms, signed and with a fraction, at a western place: a
  // magnitude is west of UT, a sign is kept.
  struct Accepted {
    const char* zone;
    double signedZone;
  };
  const Accepted kAccepted[] = {{"5", -5}, {"5.5", -5.5}, {"-3.5", -3.5}, {"+1", 1}, {"-5", -5}, {"05", -5}};
  for (const auto& c : kAccepted) {
    const CliRun r = RunCli(
        std::string("chart --date 01.01.2000 --time 12:00 --lat 40n43 --lon 74w00 --sex +1 --json --zone ") + c.zone);
    ASSERT_EQ(r.status, 0) << c.zone << ": " << r.err;
    const json got = json::parse(r.out);
    EXPECT_EQ(got["natalPlace"]["zone"].get<double>(), c.signedZone) << c.zone;
    EXPECT_EQ(got["sex"], 1);
  }
}

// Arguments are UTF-8: Windows-1251 bytes are told as such, not as a
// character the code page lacks.
TEST(ChartCommand, ArgumentsThatAreNotUtf8AreToldSo) {
  const CliRun r = RunCli("chart --surname \"$(printf '\\310\\342\\340\\355\\356\\342')\"");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "tarkon-cli: --surname: the text is not valid UTF-8 (arguments are read as UTF-8): "
            "\"\\xc8\\xe2\\xe0\\xed\\xee\\xe2\"\n");
}

// The options of each reference chart give that chart: date, time, signed
// zones, summer time and the transit options all reach the record.
TEST(ChartCommand, JsonOfReferenceOptionsMatchesReferenceCharts) {
  std::ifstream in(std::string(TARKON_REFERENCE_DIR) + "/charts.json");
  const json charts = json::parse(in);
  for (const json& ref : charts) {
    const std::string options = ref["_options"];
    const CliRun r = RunCli("chart " + options + " --json");
    ASSERT_EQ(r.status, 0) << options << ": " << r.err;
    const json got = json::parse(r.out);
    for (const char* place : {"natalPlace", "transitPlace"}) EXPECT_EQ(got[place], ref[place]) << options;
    for (const char* moment : {"natalMoment", "transitMoment"}) {
      for (const char* key : {"year", "month", "day", "hour", "minute", "second", "weekday", "dst", "lmt", "bc"}) {
        EXPECT_EQ(got[moment][key], ref[moment][key]) << options << " " << moment << "." << key;
      }
      EXPECT_DOUBLE_EQ(got[moment]["zoneHours"].get<double>(), ref[moment]["zoneHours"].get<double>());
    }
    for (const char* key : {"ayanamsaKind", "yearKind", "natalDayBirth", "transitDayBirth", "charaKarakas"}) {
      EXPECT_EQ(got[key], ref[key]) << options << " " << key;
    }
    for (int b = 0; b <= 12; ++b) {
      EXPECT_NEAR(got["bodies"][b]["sidereal"].get<double>(), ref["bodies"][b]["sidereal"].get<double>(), 1e-7)
          << options << " body " << b;
      EXPECT_EQ(got["bodies"][b]["placements"][0]["sign"], ref["bodies"][b]["placements"][0]["sign"]);
    }
    // The whole record agrees with the reference, the analyses included;
    // what the record leaves undefined is null, never a made-up value.
    EXPECT_EQ(got["yogaResults"], ref["yogaResults"]) << options;
    EXPECT_EQ(got["bodies"][1]["placements"][9]["bindus"], ref["bodies"][1]["placements"][9]["bindus"]) << options;
    EXPECT_EQ(got["specialPoints"].size(), 51u);
    EXPECT_NEAR(got["specialPoints"][20]["longitude"].get<double>(),
                ref["specialPoints"][20]["longitude"].get<double>(), 1e-7);
    EXPECT_NEAR(got["bodies"][5]["strength"]["total"].get<double>(),
                ref["bodies"][5]["strength"]["total"].get<double>(), 1e-7);
    EXPECT_TRUE(got["bodies"][0]["strength"].is_null());
    EXPECT_TRUE(got["bodies"][13]["rightAscension"].is_null());
    EXPECT_TRUE(got["bodies"][19]["sidereal"].is_null());
  }
}

// Numbers are printed in the C locale whatever the user's locale is.
TEST(ChartCommand, OutputDoesNotDependOnTheLocale) {
  const std::string options = "chart --date 27.11.1986 --time 06:42:10 --zone 3 --lat 55n45 --lon 37e35 --json";
  const CliRun c = RunCli(options, "LC_ALL=C");
  const CliRun ru = RunCli(options, "LC_ALL=ru_RU.UTF-8");
  ASSERT_EQ(c.status, 0);
  ASSERT_EQ(ru.status, 0);
  // The creation stamp is the clock's second and may tick between the runs;
  // every number of the chart itself must read the same.
  const auto withoutStamp = [](const std::string& out) {
    std::string text = out;
    const size_t at = text.find("\"created\":");
    const size_t end = text.find(',', at);
    return at == std::string::npos ? text : text.erase(at, end - at);
  };
  EXPECT_EQ(withoutStamp(c.out), withoutStamp(ru.out));
  EXPECT_NE(ru.out.find("\"ayanamsaValue\":23.67"), std::string::npos);
}

// A zone of nought typed with either sign is Greenwich time, written "Zone:0".
TEST(ChartCommand, SignedZeroZoneIsGreenwichTime) {
  for (const char* zone : {"0", "+0", "-0", "-0.0"}) {
    SCOPED_TRACE(zone);
    const CliRun r =
        RunCli(std::string("chart --date 01.01.2000 --time 12:00:00 --lat 51n30 --lon 0w07 --zone ") + zone);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("0w07 Zone:0\n"), std::string::npos) << r.out.substr(0, 120);
    const CliRun j =
        RunCli(std::string("chart --date 01.01.2000 --time 12:00:00 --lat 51n30 --lon 0w07 --json --zone ") + zone);
    EXPECT_NE(j.out.find("\"zone\":0}"), std::string::npos);
    EXPECT_EQ(j.out.find("\"zone\":-0"), std::string::npos);
  }
}

// With no options the chart is a new chart: the present moment at the main place.
TEST(ChartCommand, NoOptionsGiveTheNewChartOfThePresentMoment) {
  const CliRun r = RunCli("chart --json");
  ASSERT_EQ(r.status, 0) << r.err;
  const json got = json::parse(r.out);
  EXPECT_EQ(got["placeName"], Utf8("Владивосток"));
  EXPECT_EQ(got["surname"], Utf8("Текущее"));
  EXPECT_EQ(got["natalPlace"]["latDeg"], 43);
  EXPECT_EQ(got["natalPlace"]["lonMin"], 54);
  EXPECT_EQ(got["natalPlace"]["zone"], 10.0);
  EXPECT_EQ(got["transitTitle"], Utf8("Новый Транзит"));
  EXPECT_EQ(got["zoom"], 6);
  EXPECT_EQ(got["ayanamsaKind"], 1);
  EXPECT_EQ(got["yearKind"], 1);
  const std::time_t now = std::time(nullptr);
  EXPECT_LE(std::llabs(got["created"].get<long long>() - static_cast<long long>(now)), 60);

  const CliRun table = RunCli("chart");
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_NE(table.out.find(Utf8("Солнце")), std::string::npos) << table.out;

  // Coordinates of their own do not keep the main place's name.
  const CliRun elsewhere = RunCli("chart --lat 55n45 --lon 37e35 --zone 3 --json");
  ASSERT_EQ(elsewhere.status, 0) << elsewhere.err;
  EXPECT_EQ(json::parse(elsewhere.out)["placeName"], "");
  const CliRun named = RunCli("chart --lat 55n45 --lon 37e35 --zone 3 --place Moskva --json");
  EXPECT_EQ(json::parse(named.out)["placeName"], "Moskva");
}

// The command line reads the desktop program's settings: the main place of
// a new chart comes from them.
TEST(ChartCommand, NewChartsTakeTheMainPlaceFromTheSettings) {
  const auto dir = std::filesystem::temp_directory_path() / ("tarkon-settings-test-" + std::to_string(::getpid()));
  const auto store = dir / "config" / "Tarkon - VA Expert System";
  std::filesystem::create_directories(store);
  {
    std::ofstream conf(store / "Tarkon - VA Expert System.conf", std::ios::binary);
    conf << "[Tarkon%20-%20VA%20Expert%20System]\n"
            "GrLat=55\nMiLat=45\nGrLon=3\nMiLon=42\nEW=1\n2xZone=4\nAyanamsa=2\n"
            "Main%20Place=\\x41c\\x430\\x434\\x440\\x438\\x434\n";  // Мадрид as QSettings escapes it
  }
  const std::string cmd = "XDG_CONFIG_HOME='" + (dir / "config").string() + "' '" + std::string(TARKON_CLI_PATH) +
                          "' chart --json >'" + (dir / "out").string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const json got = json::parse(ReadFile(dir / "out"));
  std::filesystem::remove_all(dir);
  EXPECT_EQ(got["placeName"], Utf8("Мадрид"));
  EXPECT_EQ(got["natalPlace"]["west"], 1);
  EXPECT_EQ(got["natalPlace"]["zone"], 1.0);  // the signed zone kept: UT+1 west of Greenwich
  EXPECT_EQ(got["natalMoment"]["zoneHours"], 1.0);
  EXPECT_EQ(got["ayanamsaKind"], 2);
}

// A place taken from the atlas by name brings its coordinates and its
// signed zone; options beside it override them.
TEST(ChartCommand, AtlasPlaces) {
  const std::string madridOption = "--atlas " + Utf8("Мадрид");
  const CliRun madrid = RunCli("chart " + madridOption + " --date 01.07.1990 --time 12:00:00 --json");
  ASSERT_EQ(madrid.status, 0) << madrid.err;
  const json m = json::parse(madrid.out);
  EXPECT_EQ(m["placeName"], Utf8("Мадрид"));
  EXPECT_EQ(m["natalPlace"]["west"], 1);
  EXPECT_EQ(m["natalPlace"]["zone"], 1.0);
  EXPECT_EQ(m["natalMoment"]["zoneHours"], 1.0);

  const CliRun summer = RunCli("chart " + madridOption + " --dst --date 01.07.1990 --time 12:00:00 --json");
  ASSERT_EQ(summer.status, 0) << summer.err;
  EXPECT_EQ(json::parse(summer.out)["natalMoment"]["zoneHours"], 2.0);

  const CliRun chosen = RunCli("chart --atlas " + Utf8("Караганда") + " --region 1 --json");
  ASSERT_EQ(chosen.status, 0) << chosen.err;
  EXPECT_EQ(json::parse(chosen.out)["natalPlace"]["region"], 1);
}

// A chart of the present moment and --transit-now take the main place's
// clock time now (Vladivostok's, UT+10), whatever the machine's time zone:
// the moment computes back to the UT of the run.
TEST(ChartCommand, ThePresentMomentIsTheMainPlacesClockTime) {
  for (const char* zone : {"UTC", "America/New_York", "Asia/Vladivostok"}) {
    const double before = static_cast<double>(std::time(nullptr));
    const CliRun r = RunCli("chart --transit-now --json", std::string("TZ=") + zone);
    const double after = static_cast<double>(std::time(nullptr));
    ASSERT_EQ(r.status, 0) << zone << ": " << r.err;
    const json doc = json::parse(r.out);
    for (const char* moment : {"natalMoment", "transitMoment"}) {
      const json& m = doc[moment];
      EXPECT_EQ(m["zoneHours"].get<double>(), 10.0) << zone << " " << moment;
      const double ut = (m["mjd"].get<double>() - m["zoneHours"].get<double>() / 24 - 40587) * 86400;
      EXPECT_GE(ut, before - 1) << zone << " " << moment;
      EXPECT_LE(ut, after + 1) << zone << " " << moment;
    }
  }
}

}  // namespace
