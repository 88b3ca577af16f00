/*
 * Pins down the chart file format byte by byte, then the saving, loading and creation of charts
 * around it. HandChart and kHandChartBytes are one chart in two forms, and most format tests start
 * from saved bytes of that chart, patch them and load the result. Patching by fixed offset works
 * on EmptyStringsChart, whose strings take one byte each. Failed loads start from Sentinel, so
 * that ExpectUntouched can tell whether the document was written to. The last tests create, number
 * and stamp charts with a MemorySettingsStore and a FixedClock, which keeps their results
 * independent of the machine.
 */
#include "chart/chart_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "astro/time_zone.h"
#include "chart/chart_json.h"
#include "document/chart_file_io.h"
#include "document/chart_pipeline.h"
#include "document/new_chart.h"
#include "support/chart_fixture.h"
#include "support/fixed_clock.h"
#include "support/reference_charts.h"

namespace tarkon {
namespace {

namespace fs = std::filesystem;

// Turns pairs of hex digits into bytes and skips spaces between pairs; a space inside a pair would
// shift the reading. The result is a std::string with its own length, so zero bytes in the middle
// are kept, which a plain character literal would not manage.
std::string Hex(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    i += 2;
  }
  return out;
}

// A file that can't be opened reads as an empty string, so a comparison with expected bytes fails
// instead of the helper reporting an error.
std::string ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A scratch directory of its own for each test.
class ScratchDir {
 public:
  // Must run inside a test, since current_test_info() is null outside one. The process id and the
  // test name in the path keep test processes that run side by side out of each other's directory.
  ScratchDir() {
    path_ = fs::temp_directory_path() / ("chart_file_test." + std::to_string(::getpid()) + "." +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An aborted run with the same process id could have left files here, and they would show up
    // in Names().
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }
  // Directory iteration has no set order, so a test that expects more than one name would have to
  // sort the result first.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
    return names;
  }

 private:
  fs::path path_;
};

// A small chart filled by hand; its file bytes below follow from the item
// table alone.
CTKDoc HandChart() {
  // givenName, transitTitle and transitPlaceName stay empty and each becomes a single 00 byte in
  // the file. The two places lie on opposite sides of Greenwich and the two moments carry
  // different flags, so a swap of natal and transit items shows up in the bytes.
  CTKDoc doc;
  doc.surname = "Ab";
  doc.placeName = "X";
  doc.natalMoment = MomentAt("07.03.1985", "14:05:09 LMT");
  doc.chartNumber = 7;
  doc.sex = 2;
  doc.socionicType = 16;
  doc.natalPlace = PlaceAt("55n45", "37e37", 3, /*region=*/1);
  doc.transitMoment = MomentAt("01.01.2000 BC", "12:00:00 DST");
  doc.transitPlace = PlaceAt("40n42", "74w00", -5, /*region=*/9);
  doc.transitInterval = 30.0;
  doc.ayanamsaKind = 1;
  doc.yearKind = 1;
  doc.created = 1700000000;
  doc.notes = "Hi";
  return doc;
}

// Integers are four bytes, low byte first: C1 07 00 00 is 0x07C1 = 1985. Short strings are a count
// byte and then their characters, so "Ab" is 02 41 62. Degrees, minutes and the hemisphere flags
// take one byte each, the zone is a 4-byte float, and the interval is an 8-byte double.
const std::string kHandChartBytes =
    Hex("02 41 62  00  01 58 "                                                      // surname, givenName, placeName
        "C1 07 00 00 03 00 00 00 07 00 00 00 0E 00 00 00 05 00 00 00 09 00 00 00 "  // 1985-03-07 14:05:09
        "00 00 00 00 01 00 00 00 00 00 00 00 "                                      // dst, lmt, bc
        "07 00 00 00 02 00 00 00 10 00 00 00 "                                      // number, sex, socionic type
        "37 2D 25 25 37 00 00  00 00 40 40  01 00 00 00 "  // 55°45' 37°37', 55 again, E N, +3.0, region 1
        "00 00 "                                           // transitTitle, transitPlaceName
        "D0 07 00 00 01 00 00 00 01 00 00 00 0C 00 00 00 00 00 00 00 00 00 00 00 "  // 2000-01-01 12:00:00
        "01 00 00 00 00 00 00 00 01 00 00 00 "                                      // dst, lmt, bc
        "28 2A 4A 00 28 01 00  00 00 A0 C0  09 00 00 00 "  // 40°42' 74°00', 40 again, W N, -5.0, region 9
        "00 00 00 00 00 00 3E 40 "                         // interval 30.0
        "01 00 00 00 01 00 00 00 "                         // ayanamsa, year
        "0A 00 00 80  00 F1 53 65 00 00 00 00 "            // marker, created 1700000000
        "02 48 69");                                       // notes

// A valid chart with all six strings empty: item offsets are those of the
// 148-byte file.
CTKDoc EmptyStringsChart() {
  // Keeps the other values of HandChart, so a load of this chart passes the range checks; a
  // default CTKDoc would not do, as its year is 0.
  CTKDoc doc = HandChart();
  doc.surname = doc.placeName = doc.notes = "";
  return doc;
}
// Three one-byte string counts put the natal year at 3; five 4-byte integers later comes the
// second, at 3 + 5 * 4 = 23. The offsets hold only while the strings in front of them are empty:
// HandChart's "Ab" and "X" move everything after them by 3.
constexpr std::size_t kNatalYear = 3, kNatalSecond = 23, kNatalZone = 58, kNatalRegion = 62, kTransitYear = 68;
constexpr std::size_t kNatalLatDeg = 51, kNatalLatDegAgain = 55, kNatalWest = 56, kNatalSouth = 57;
constexpr std::size_t kTransitMonth = 72, kTransitHour = 80, kTransitMinute = 84, kNatalDay = 11;
constexpr std::size_t kTransitZone = 111, kInterval = 119, kStamp = 135;

// Works on its own copy and overwrites in place, so the length and all later offsets stay the same
// as long as the patch ends within the file.
std::string WithBytes(std::string file, std::size_t at, std::string_view bytes) {
  file.replace(at, bytes.size(), bytes);
  return file;
}

// Takes the value as unsigned, so a negative number is passed as its two's complement: 0xFFFFFFFF
// gives FF FF FF FF, which the loader reads as -1. Le32(10000) gives 10 27 00 00.
std::string Le32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}

TEST(ChartFile, HandChartBytesFollowTheItemTable) {
  EXPECT_EQ(SaveChartBytes(HandChart()), kHandChartBytes);

  CTKDoc loaded;
  std::string error;
  ASSERT_TRUE(LoadChartBytes(kHandChartBytes, loaded, error)) << error;
  EXPECT_EQ(loaded.surname, "Ab");
  EXPECT_EQ(loaded.placeName, "X");
  EXPECT_EQ(loaded.natalMoment.year, 1985);
  EXPECT_EQ(loaded.natalMoment.second, 9);
  EXPECT_EQ(loaded.natalMoment.lmt, 1);
  EXPECT_EQ(loaded.transitMoment.bc, 1);
  EXPECT_EQ(loaded.natalPlace.latDeg, 55);
  EXPECT_EQ(loaded.natalPlace.lonMin, 37);
  EXPECT_EQ(loaded.transitPlace.west, 1);
  EXPECT_EQ(loaded.transitPlace.zone, -5.0f);
  EXPECT_EQ(loaded.transitPlace.region, 9);
  EXPECT_EQ(loaded.socionicType, 16);
  EXPECT_EQ(loaded.created, 1700000000);
  EXPECT_EQ(loaded.notes, "Hi");
  // Saving what was loaded must give the same bytes, which also covers the items not compared one
  // by one above.
  EXPECT_EQ(SaveChartBytes(loaded), kHandChartBytes);
}

TEST(ChartFile, EmptyStringsMakeA148ByteFile) {
  // A default document has year 0 and is still saved in full: the range check sits in loading, not
  // in saving.
  EXPECT_EQ(SaveChartBytes(CTKDoc{}).size(), 148u);
  EXPECT_EQ(SaveChartBytes(EmptyStringsChart()).size(), 148u);
}

// The three count forms, at their edges, in every string item.
TEST(ChartFile, StringCountForms) {
  // Up to 254 the count is one byte, then FF and two bytes, then FF FF FF and four bytes. The
  // two-byte form stops at 65533 because 65534 would be written FF FE FF, the very bytes that mark
  // a wide string, so that length already takes the four-byte form.
  const struct {
    std::size_t length;
    std::string prefix;
  } cases[] = {
      {0, Hex("00")},
      {254, Hex("FE")},
      {255, Hex("FF FF 00")},
      {300, Hex("FF 2C 01")},
      {65533, Hex("FF FD FF")},
      {65534, Hex("FF FF FF FE FF 00 00")},
      {70000, Hex("FF FF FF 70 11 01 00")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    CTKDoc doc = EmptyStringsChart();
    doc.notes = std::string(c.length, 'n');
    doc.surname = std::string(c.length, 's');
    doc.transitTitle = std::string(c.length, 't');
    const std::string bytes = SaveChartBytes(doc);
    // Three strings are filled, and each replaces a one-byte zero count. For length 255 with its
    // 3-byte prefix that is 148 + 3 * (255 + 3 - 1) = 919.
    EXPECT_EQ(bytes.size(), 148 + 3 * (c.length + c.prefix.size() - 1));
    EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix);
    // The notes are the last item, so their prefix begins exactly prefix plus text before the end
    // of the file.
    EXPECT_EQ(bytes.substr(bytes.size() - c.length - c.prefix.size(), c.prefix.size()), c.prefix);
    CTKDoc loaded;
    std::string error;
    ASSERT_TRUE(LoadChartBytes(bytes, loaded, error)) << error;
    EXPECT_EQ(loaded.notes, doc.notes);
    EXPECT_EQ(loaded.surname, doc.surname);
    EXPECT_EQ(loaded.transitTitle, doc.transitTitle);
  }
}

TEST(ChartFile, WesternZoneFiveIsStoredNegative) {
  CTKDoc doc = EmptyStringsChart();
  doc.natalPlace.west = 1;
  // Five hours typed without a sign at a western place mean -5. The chart is computed before it is
  // saved, so the check also shows that the computation leaves the stored zone alone.
  doc.natalPlace.zone = static_cast<float>(SignEnteredZone(5.0, /*hasExplicitSign=*/false, /*west=*/true));
  ComputeChart(doc);
  EXPECT_EQ(SaveChartBytes(doc).substr(kNatalZone, 4), Hex("00 00 A0 C0"));  // -5.0f
}

// Saving a computed chart and opening the file again gives back the same
// entered fields (the same bytes) and, after the computation, the same chart.
TEST(ChartFile, RoundTripReproducesEveryField) {
  ScratchDir dir;
  MemorySettingsStore settings;
  const nlohmann::json refs = LoadReferenceCharts();
  int i = 0;
  for (const auto& ref : refs) {
    SCOPED_TRACE(i);
    CTKDoc doc = ReferenceEnteredChart(ref);
    doc.surname = "Иванова";
    doc.givenName = "Мария";
    doc.placeName = "Москва";
    doc.transitTitle = "Новый Транзит";
    // Three hundred bytes push this string into the two-byte count form, while the other strings
    // here stay in the one-byte form.
    doc.transitPlaceName = std::string(300, '\xE0');
    doc.notes = "Строка 1\r\nСтрока 2";
    doc.sex = 2;
    doc.socionicType = 5;
    // Too large for 32 bits, so the round trip fails if the creation time is narrowed anywhere on
    // the way.
    doc.created = 1234567890123LL;
    // The zoom is not an item of the file; loading fills it from the settings. The store is empty
    // here, and 6 is also the zoom that NewChartAfterClearedSettings expects from an empty store.
    doc.zoom = 6;
    ComputeChart(doc);

    const std::string path = (dir.path() / ("chart" + std::to_string(i++) + ".ast")).string();
    // SaveChartFile returns an optional failure, so an empty result, false here, means the file
    // was saved.
    ASSERT_FALSE(SaveChartFile(path, doc));
    std::string error;
    CTKDoc loaded;
    ASSERT_TRUE(LoadChartFile(path, loaded, settings, error)) << error;
    EXPECT_EQ(SaveChartBytes(loaded), ReadFileBytes(path));
    EXPECT_EQ(SaveChartBytes(loaded), SaveChartBytes(doc));
    EXPECT_EQ(ChartToJson(loaded), ChartToJson(doc));
  }
}

TEST(ChartFile, ThirtyTwoBitTimeStampIsRead) {
  const struct {
    uint32_t stamp;
    // The short stamp is a signed number that is widened with its sign, so 0xFFFFFFFF becomes -1
    // and not 4294967295.
    int64_t created;
  } cases[] = {{0, 0}, {1000000000, 1000000000}, {0x7FFFFFFF, INT32_MAX}, {0xFFFFFFFF, -1}, {0x80000000, INT32_MIN}};
  const std::string modern = SaveChartBytes(HandChart());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp);
    // Cuts out the 4-byte marker and the 8-byte creation time, 12 bytes in all, and puts a bare
    // 4-byte stamp in their place. The 3 is the length of "Ab" and "X", which shift kStamp. The
    // notes check below shows that reading goes on at the right byte after the shorter item.
    std::string legacy = modern.substr(0, kStamp + 3) + Le32(c.stamp) + modern.substr(kStamp + 3 + 12);
    CTKDoc loaded;
    std::string error;
    ASSERT_TRUE(LoadChartBytes(legacy, loaded, error)) << error;
    EXPECT_EQ(loaded.created, c.created);
    EXPECT_EQ(loaded.notes, "Hi");
  }
}

TEST(ChartFile, WideStringsAreReadAsWindows1251) {
  const struct {
    const char* name;
    // Replaces the surname's count byte. FF FE FF announces two-byte characters, then comes a
    // count in one of the three usual forms, in UTF-16 units and not bytes: 02 16 04 61 00 is two
    // units, U+0416 and U+0061. A character that Windows-1251 lacks turns into one question mark,
    // and so does a whole surrogate pair, which is why six units give five characters in the
    // second case.
    std::string surnameItem;
    std::string expected;
  } cases[] = {
      {"short count", Hex("FF FE FF 02 16 04 61 00"),
       "\xC6"
       "a"},  // "Жa"
      {"unmapped characters", Hex("FF FE FF 06 AC 20 2D 4E 3D D8 00 DE 29 04 98 00"),
       "\x88??\xD9?"},  // euro sign, a CJK ideograph, a surrogate pair, "Щ", U+0098
      {"lone surrogate", Hex("FF FE FF 02 00 D8 41 00"), "?A"},
      {"empty", Hex("FF FE FF 00"), ""},
      {"uint16 count",
       Hex("FF FE FF FF 2C 01") +
           [] {
             std::string s;
             for (int k = 0; k < 300; ++k) s += Hex("30 04");  // "а"
             return s;
           }(),
       std::string(300, '\xE0')},
      {"uint32 count", Hex("FF FE FF FF FF FF 01 00 00 00 1F 04"), "\xCF"},  // "П"
  };
  const std::string base = SaveChartBytes(EmptyStringsChart());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CTKDoc loaded;
    std::string error;
    // substr(1) drops the empty surname's count byte, so the new item joins directly onto
    // givenName. The year checked below would come out wrong if the loader consumed one byte too
    // many or too few.
    ASSERT_TRUE(LoadChartBytes(c.surnameItem + base.substr(1), loaded, error)) << error;
    EXPECT_EQ(loaded.surname, c.expected);
    EXPECT_EQ(loaded.natalMoment.year, 1985);
  }
}

// A document that a failed load must leave exactly as it was.
CTKDoc Sentinel() {
  CTKDoc doc;
  doc.surname = "sentinel";
  doc.chartNumber = 99;
  return doc;
}

// Looks at the first item of the file, at one from the middle and at the natal year between them.
// The test files hold a valid or a deliberately bad year there, never the default 0 together with
// this surname, so a load that writes items as it reads them is noticed.
void ExpectUntouched(const CTKDoc& doc) {
  EXPECT_EQ(doc.surname, "sentinel");
  EXPECT_EQ(doc.chartNumber, 99);
  EXPECT_EQ(doc.natalMoment.year, 0);
}

TEST(ChartFile, EveryShorterPrefixIsRejected) {
  CTKDoc full = HandChart();
  // With these lengths the file contains the one-byte, two-byte and four-byte count forms, and the
  // second file starts with a wide string. Cutting at each length therefore also cuts inside every
  // kind of prefix, not just between items.
  full.givenName = std::string(300, 'g');
  full.notes = std::string(70000, 'n');
  // clang-format off
  const std::string files[] = {
      SaveChartBytes(full),
      Hex("FF FE FF 02 16 04 61 00") + SaveChartBytes(EmptyStringsChart()).substr(1),
  };
  // clang-format on
  for (const std::string& file : files) {
    for (std::size_t length = 0; length < file.size(); ++length) {
      CTKDoc doc = Sentinel();
      std::string error;
      ASSERT_FALSE(LoadChartBytes(std::string_view(file).substr(0, length), doc, error)) << length;
      EXPECT_NE(error.find("item "), std::string::npos) << length << ": " << error;
      // The document is compared at length 0 and then at each multiple of 997; rejection and the
      // item number in the message are checked at every length.
      if (length % 997 == 0) ExpectUntouched(doc);
    }
  }
}

TEST(ChartFile, MalformedFilesAreRejectedWithTheReason) {
  const std::string good = SaveChartBytes(EmptyStringsChart());
  const struct {
    const char* name;
    // Each file breaks one thing in an otherwise loadable chart. Cutting at 66 ends right before
    // the count of item 25; a surname count of C8 claims 200 characters where 147 bytes are left;
    // and 01 at offset 147, the last byte, promises a note that isn't there.
    std::string file;
    const char* message;
  } cases[] = {
      {"truncated title", good.substr(0, 66), "truncated in item 25 (transitTitle)"},
      {"count beyond the end", WithBytes(good, 0, Hex("C8")),
       "a string count beyond the end of the file in item 1 (surname)"},
      {"uint32 count beyond the end", Hex("FF FF FF FF FF FF FF") + good.substr(1),
       "a string count beyond the end of the file in item 1 (surname)"},
      {"notes count beyond the end", WithBytes(good, 147, Hex("01")),
       "a string count beyond the end of the file in item 49 (notes)"},
      {"wide marker inside a wide string", Hex("FF FE FF FF FE FF 00") + good.substr(1),
       "a wide-string marker inside a wide string in item 1 (surname)"},
      {"wide count one byte too long", Hex("FF FE FF 4A") + good.substr(1),  // 74 × 2 > 147
       "a wide string count beyond the end of the file in item 1 (surname)"},
      {"zone NaN", WithBytes(good, kNatalZone, Hex("00 00 C0 7F")), "item 23 (natal zone) is not a finite number"},
      {"zone infinite", WithBytes(good, kTransitZone, Hex("00 00 80 FF")),
       "item 43 (transit zone) is not a finite number"},
      {"zone far from UT", WithBytes(good, kNatalZone, Hex("00 00 C8 42")),
       "item 23 (natal zone) is 100 hours, outside -24..24"},
      {"interval NaN", WithBytes(good, kInterval, Hex("00 00 00 00 00 00 F8 7F")),
       "item 45 (transitInterval) is not a finite number"},
      {"year 0", WithBytes(good, kNatalYear, Le32(0)), "item 4 (natal year) is 0, outside 1..9999"},
      {"year 10000", WithBytes(good, kNatalYear, Le32(10000)), "item 4 (natal year) is 10000, outside 1..9999"},
      {"year INT32_MAX", WithBytes(good, kTransitYear, Le32(INT32_MAX)),
       "item 27 (transit year) is 2147483647, outside 1..9999"},
      {"year INT32_MIN", WithBytes(good, kTransitYear, Le32(0x80000000u)),
       "item 27 (transit year) is -2147483648, outside 1..9999"},
      {"month 13", WithBytes(good, kTransitMonth, Le32(13)), "item 28 (transit month) is 13, outside 1..12"},
      {"day 0", WithBytes(good, kNatalDay, Le32(0)), "item 6 (natal day) is 0, outside 1..31"},
      {"hour 24", WithBytes(good, kTransitHour, Le32(24)), "item 30 (transit hour) is 24, outside 0..23"},
      {"minute 60", WithBytes(good, kTransitMinute, Le32(60)), "item 31 (transit minute) is 60, outside 0..59"},
      {"second -1", WithBytes(good, kNatalSecond, Le32(0xFFFFFFFFu)), "item 9 (natal second) is -1, outside 0..59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CTKDoc doc = Sentinel();
    std::string error;
    EXPECT_FALSE(LoadChartBytes(c.file, doc, error));
    // Compares just the beginning, so the loader may add more detail after the expected text. Item
    // numbers in the messages count from 1.
    EXPECT_EQ(error.substr(0, std::strlen(c.message)), c.message);
    ExpectUntouched(doc);
  }
}

// Values another writer may leave that still open, normalised.
TEST(ChartFile, TolerableValuesAreNormalised) {
  const std::string good = SaveChartBytes(EmptyStringsChart());
  const struct {
    const char* name;
    std::string file;
    // Values expected after loading; where nothing was patched they are HandChart's region 1 and
    // 55° north, east. The latitude degrees are stored twice, and when the two differ the later
    // one counts: 10 at offset 51 and 50 at offset 55 load as 50. A nonzero hemisphere byte loads
    // as 1.
    int region, latDeg, west, south;
  } cases[] = {
      {"region -1", WithBytes(good, kNatalRegion, Le32(0xFFFFFFFFu)), 9, 55, 0, 0},
      {"region 10", WithBytes(good, kNatalRegion, Le32(10)), 9, 55, 0, 0},
      {"region INT32_MIN", WithBytes(good, kNatalRegion, Le32(0x80000000u)), 9, 55, 0, 0},
      {"region 5", WithBytes(good, kNatalRegion, Le32(5)), 5, 55, 0, 0},
      {"west and south bytes 7 and 255", WithBytes(good, kNatalWest, Hex("07 FF")), 1, 55, 1, 1},
      {"items 16 and 20 differ", WithBytes(WithBytes(good, kNatalLatDeg, Hex("0A")), kNatalLatDegAgain, Hex("32")), 1,
       50, 0, 0},
      {"bytes after item 49", good + "trailing", 1, 55, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CTKDoc doc;
    std::string error;
    ASSERT_TRUE(LoadChartBytes(c.file, doc, error)) << error;
    EXPECT_EQ(doc.natalPlace.region, c.region);
    EXPECT_EQ(doc.natalPlace.latDeg, c.latDeg);
    EXPECT_EQ(doc.natalPlace.west, c.west);
    EXPECT_EQ(doc.natalPlace.south, c.south);
  }
}

TEST(ChartFile, FailedWriteKeepsThePreviousFile) {
  ScratchDir dir;
  const std::string path = (dir.path() / "chart.ast").string();
  ASSERT_FALSE(SaveChartFile(path, HandChart()));
  const std::string before = ReadFileBytes(path);

  CTKDoc changed = HandChart();
  changed.notes = std::string(5000, 'z');
  std::size_t offered = 0;
  // Takes the place of the real write: half of the data reaches the descriptor, then the call
  // reports failure, as on a disk that fills up midway.
  auto halfThenFull = [&](int fd, const char* data, std::size_t size) {
    offered = size;
    if (::write(fd, data, size / 2) < 0) return false;
    // Set after the write, since that call may change errno itself, and SaveChartFile is expected
    // to hand this value on as systemError.
    errno = ENOSPC;
    return false;
  };
  const std::optional<SaveFailure> failure = SaveChartFile(path, changed, halfThenFull);
  ASSERT_TRUE(failure);
  // The writer was given the whole file in one piece, so the failure really struck in the middle
  // of the new contents.
  EXPECT_EQ(offered, SaveChartBytes(changed).size());
  EXPECT_EQ(failure->step, SaveStep::kWrite);
  EXPECT_EQ(failure->systemError, ENOSPC);
  EXPECT_EQ(ReadFileBytes(path), before);
  // The half-written data must be gone too: the directory holds the old file and no leftover
  // beside it.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"chart.ast"});

  // A save that succeeds replaces the file and leaves nothing else behind.
  ASSERT_FALSE(SaveChartFile(path, changed));
  EXPECT_EQ(ReadFileBytes(path), SaveChartBytes(changed));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"chart.ast"});

  // With no directory to write into, the save fails one step earlier, at creating the file, and
  // reports ENOENT instead of a write error.
  const std::optional<SaveFailure> missing = SaveChartFile((dir.path() / "no-such-dir" / "c.ast").string(), changed);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->step, SaveStep::kCreate);
  EXPECT_EQ(missing->systemError, ENOENT);
}

TEST(ChartFile, LoadingSetsZoomComputesAndNamesTheFileOnError) {
  ScratchDir dir;
  MemorySettingsStore settings;
  settings.WriteInt("Zoom", 3);
  const std::string path = (dir.path() / "hand.ast").string();
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded below.
  std::ofstream(path, std::ios::binary) << kHandChartBytes;

  CTKDoc loaded;
  std::string error;
  ASSERT_TRUE(LoadChartFile(path, loaded, settings, error)) << error;
  EXPECT_EQ(loaded.zoom, 3);
  CTKDoc expected = HandChart();
  expected.zoom = 3;
  ComputeChart(expected);
  // LoadChartFile must also have run the computation; LoadChartBytes alone would leave the derived
  // fields unlike those of the computed chart.
  EXPECT_EQ(ChartToJson(loaded), ChartToJson(expected));

  const std::string cut = (dir.path() / "cut.ast").string();
  std::ofstream(cut, std::ios::binary) << kHandChartBytes.substr(0, 100);
  const std::string missing = (dir.path() / "missing.ast").string();
  // A file cut at 100 bytes, a path that doesn't exist and a directory cover bad contents and two
  // kinds of unreadable path. The error has to begin with the path in each case.
  for (const std::string& bad : {cut, missing, dir.path().string()}) {
    CTKDoc doc = Sentinel();
    EXPECT_FALSE(LoadChartFile(bad, doc, settings, error));
    EXPECT_EQ(error.find(bad), 0u) << error;
    ExpectUntouched(doc);
  }
}

TEST(ChartDocument, NewChartAfterClearedSettings) {
  MemorySettingsStore settings;
  // The first argument is the instant in Unix seconds, here 08:05:07 UT on the same day. The
  // default place's zone of +10 turns it into the 18:05:07 expected below.
  const FixedClock clock(1797753907, LocalTime(2026, 12, 20, 18, 5, 7, 0));
  // Starts from a filled document, so a field that NewChart forgets to reset would show up as a
  // difference.
  CTKDoc doc = Sentinel();
  NewChart(doc, settings, clock);

  CTKDoc expected;
  expected.chartNumber = 2;
  expected.surname = "Текущее";
  expected.givenName = "Событие";
  expected.created = 1797753907;
  expected.natalMoment = MomentAt("20.12.2026", "18:05:07", {.weekday = 1});
  expected.natalPlace = PlaceAt("43n08", "131e54", 10);
  expected.placeName = "Владивосток";
  expected.transitMoment = expected.natalMoment;
  expected.transitPlace = expected.natalPlace;
  expected.transitPlaceName = "Владивосток";
  expected.transitTitle = "Новый Транзит";
  expected.transitInterval = 30.0;
  expected.ayanamsaKind = 1;
  expected.yearKind = 1;
  expected.notes = "Новая Карта, сгенерированная на текущий момент времени и место.";
  expected.zoom = 6;
  ComputeChart(expected);
  EXPECT_EQ(ChartToJson(doc), ChartToJson(expected));
  EXPECT_EQ(SaveChartBytes(doc), SaveChartBytes(expected));
  // The number is written back to the settings, which is why the second call below, on the same
  // store, gives 3.
  EXPECT_EQ(settings.ReadInt("Current Chart Number"), 2);

  NewChart(doc, settings, clock);
  EXPECT_EQ(doc.chartNumber, 3);
  EXPECT_EQ(settings.ReadInt("Current Chart Number"), 3);
}

TEST(ChartDocument, NewChartTakesTheMainPlaceAndOptionsFromTheSettings) {
  MemorySettingsStore settings;
  settings.WriteInt("Current Chart Number", 41);
  settings.WriteInt("GrLat", 40);
  settings.WriteInt("MiLat", 25);
  settings.WriteInt("GrLon", 3);
  settings.WriteInt("MiLon", 42);
  settings.WriteInt("EW", 1);
  settings.WriteInt("NS", 0);
  settings.WriteInt("2xZone", 4);  // Madrid: west of Greenwich, +1
  settings.WriteInt("Country", 4);
  // A place typed by hand, of no atlas: its clock is the stored zone with
  // the stored summer-time choice.
  settings.WriteText("Main Place", "Дача под Мадридом");
  settings.WriteInt("DST", 1);
  settings.WriteInt("BC", 1);
  settings.WriteInt("Ayanamsa", 3);
  settings.WriteInt("Year", 2);
  settings.WriteInt("Zoom", 2);
  // The local time given to the clock, 23:59:60, disagrees with the instant on purpose of the
  // check below: the natal time must come out as 02:00:00, worked out from the instant and the
  // place's clock and not copied from the local time.
  const FixedClock clock(-86400, LocalTime(1969, 12, 31, 23, 59, 60, 3));  // 31.12.1969 0:00 UT
  CTKDoc doc;
  NewChart(doc, settings, clock);

  EXPECT_EQ(doc.chartNumber, 42);
  EXPECT_EQ(settings.ReadInt("Current Chart Number"), 42);
  EXPECT_EQ(doc.created, -86400);
  // UT + 1 h + 1 h of summer time.
  EXPECT_EQ(doc.natalMoment.day, 31);
  EXPECT_EQ(doc.natalMoment.hour, 2);
  EXPECT_EQ(doc.natalMoment.second, 0);
  EXPECT_EQ(doc.natalMoment.dst, 1);
  EXPECT_EQ(doc.natalMoment.bc, 1);
  EXPECT_EQ(doc.natalMoment.lmt, 0);
  // The place keeps its standard zone without the summer hour; the hour is added in
  // natalMoment.zoneHours, which is 2.0.
  EXPECT_EQ(doc.natalPlace.zone, 1.0f);
  EXPECT_EQ(doc.natalPlace.west, 1);
  EXPECT_EQ(doc.natalPlace.region, 4);
  EXPECT_EQ(doc.placeName, "Дача под Мадридом");
  EXPECT_EQ(doc.transitPlaceName, "Дача под Мадридом");
  EXPECT_EQ(doc.transitPlace.lonDeg, 3);
  EXPECT_EQ(doc.ayanamsaKind, 3);
  EXPECT_EQ(doc.yearKind, 2);
  EXPECT_EQ(doc.zoom, 2);
  EXPECT_DOUBLE_EQ(doc.natalMoment.zoneHours, 2.0);  // +1 and an hour of summer time
  // The new chart saves and opens again.
  CTKDoc loaded;
  std::string error;
  ASSERT_TRUE(LoadChartBytes(SaveChartBytes(doc), loaded, error)) << error;
}

TEST(ChartDocument, NumberingWrapsAfterTheLargestCounter) {
  MemorySettingsStore settings;
  // Adding 1 to INT_MAX would overflow a signed int, which is undefined behaviour, so numbering
  // has to start again at 1 and store that.
  settings.WriteInt("Current Chart Number", INT_MAX);
  EXPECT_EQ(NextChartNumber(settings), 1);
  EXPECT_EQ(settings.ReadInt("Current Chart Number"), 1);
}

TEST(ChartDocument, EditStampIsAppendedAndNeverCut) {
  CTKDoc doc;
  doc.natalPlace = PlaceAt("55n45", "37e37", 3);
  doc.natalMoment = MomentAt("07.03.1985", "14:05:09 LMT", {.weekday = 4, .zoneHours = 3.0});
  doc.transitMoment = doc.natalMoment;
  // Five characters short of the limit for typed notes, so the first stamp already runs past it.
  // Both stamps must still be there in full, and the load at the end shows that the file format
  // accepts such long notes.
  doc.notes = std::string(kMaxTypedNotesLength - 5, 'x');
  const FixedClock clock(0, LocalTime(2026, 2, 3, 4, 5, 6, 2));
  AppendEditStamp(doc, clock);
  AppendEditStamp(doc, clock);
  // The stamp opens with two line breaks, gives the clock's local date and time without seconds,
  // and then the natal moment and place, with the LMT mark moved to the end.
  const std::string stamp = "\r\n\r\n03.02.2026 04:05 Карта изменена: 07.03.1985 14:05:09  55n45 37e37 LMT";
  EXPECT_EQ(doc.notes, std::string(kMaxTypedNotesLength - 5, 'x') + stamp + stamp);

  CTKDoc loaded;
  std::string error;
  ASSERT_TRUE(LoadChartBytes(SaveChartBytes(doc), loaded, error)) << error;
  EXPECT_EQ(loaded.notes, doc.notes);
}

}  // namespace
}  // namespace tarkon
