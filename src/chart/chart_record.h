// The chart record: what the user entered and everything the pipeline
// derives from it. Views, reports and interpretations only read it; the
// pipeline (ComputeChart, ComputeTransit), data entry and file loading write it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "astro/astro_context.h"
#include "astro/geo_position.h"
#include "astro/sun_events.h"
#include "chart/chart_tables.h"

namespace tarkon {

// One geographic place (atlas rows, the natal and the transit place, the main place).
struct PlaceRecord {
  int32_t region = 0;  // atlas region 0..9
  std::string name;    // atlas rows only; the chart keeps place names apart
  uint8_t latDeg = 0;  // 0..89
  uint8_t latMin = 0;  // 0..59
  uint8_t lonDeg = 0;  // 0..179
  uint8_t lonMin = 0;  // 0..59
  uint8_t west = 0;    // 1 = western longitude
  uint8_t south = 0;   // 1 = southern latitude
  float zone = 0;      // signed standard zone, hours east of UT
};

// Signed decimal degrees of a place, east and north positive.
double EastLongitude(const PlaceRecord& place);
double NorthLatitude(const PlaceRecord& place);
// Both, as the engine takes a place.
GeoPosition GeoPositionOf(const PlaceRecord& place);

// One civil moment as entered, plus what the pipeline derives from it.
struct MomentRecord {
  int32_t year = 0;  // 1..9999 as entered; with bc = 1 a year BC
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
  int32_t weekday = 0;   // derived, 0 = Sunday
  double zoneHours = 0;  // derived: the clock's offset from UT, east positive
  double mjd = 0;        // derived: MJD of the local clock reading
  int32_t dst = 0;       // 1 = "DST"
  int32_t lmt = 0;       // 1 = "LMT"
  int32_t bc = 0;        // 1 = "BC"
};

// A body in one of the 25 charts.
struct VargaPlacement {
  double longitude = 0;    // degrees [0, 360)
  double vargaPoints = 0;  // strength points in this chart (six-fold strength)
  uint8_t sign = 0;
  uint8_t house = 0;                    // from the lagna's sign in the same chart
  uint8_t order = 0;                    // rank among bodies 0..9 in the house, by longitude
  uint8_t part = 0;                     // division part (mod 256); the nakshatra for placement 0
  uint8_t lordRelation = 0;             // combined relationship towards its sign's lord
  std::array<uint8_t, 10> relations{};  // [0] house class, [j] code from body j
  std::array<uint8_t, 12> bindus{};     // ashtakavarga points by sign
  std::array<uint8_t, 12> reducedBindus{};
};

// One house in one chart.
struct HouseVargaStats {
  uint8_t occupants = 0;  // bodies 0..9
  uint8_t planets = 0;    // 1..7
  uint8_t grahas = 0;     // 1..9
  uint8_t malefics = 0;   // Su Ma Sa Ra Ke
  uint8_t benefics = 0;   // Mo Me Ju Ve
  uint8_t arudha = 0;     // sign of the house's arudha pada
};

struct CHome {
  double cusp = 0;   // houses 1, 4, 7, 10 only (sidereal); others 0
  int32_t lord = 0;  // body index of the lord of the house's natal sign
  std::array<HouseVargaStats, kPlacementCount> stats{};
};

// The six-fold strength of a planet (Sun .. Saturn), in virupas.
struct StrengthComponents {
  double uchcha = 0;        // exaltation
  double saptavargaja = 0;  // varga points of D-1, D-2, D-3, D-7, D-9, D-12, D-30
  double ojaYugma = 0;      // odd and even signs
  double kendradi = 0;      // angular houses
  double drekkana = 0;      // decanate
  double sthana = 0;        // positional strength: the five above
  double dig = 0;           // directional
  double nathonnatha = 0;   // the nine parts of temporal strength
  double paksha = 0;
  double tribhaga = 0;
  double abda = 0;
  double masa = 0;
  double vara = 0;
  double hora = 0;
  double ayana = 0;
  double yuddha = 0;
  double kala = 0;        // temporal strength: the nine above
  double cheshta = 0;     // motional
  double naisargika = 0;  // natural
  double drik = 0;        // aspectual
  double total = 0;       // shadbala
};

// One computed point: a special lagna, an upagraha or a sahama.
struct SpecialPoint {
  double longitude = 0;  // sidereal degrees [0, 360)
  double seconds = 0;    // arc-seconds within the minute
  uint8_t sign = 0;
  uint8_t house = 0;  // from the natal lagna's sign
  uint8_t degrees = 0;
  uint8_t minutes = 0;
  uint8_t houseFromMoon = 0;
  uint8_t houseFromSun = 0;
  uint8_t navamsaSign = 0;
  uint8_t navamsaHouse = 0;  // from the lagna's navamsa sign
  uint8_t nakshatra = 0;
  uint8_t pada = 0;
};

inline constexpr int kSpecialPointCount = 51;

// One yoga found in the chart.
struct YogaRecord {
  int32_t number = 0;  // 1..55, also the entry of the yoga's description
  std::string latinName;
  std::string russianName;
  std::string formula;
  std::string file;                    // the interpretation file, "INT\yog-a.txt"
  std::array<int32_t, 10> involved{};  // bodies 0..9; the lagna's flag always set
  float rarity = 0;                    // the fraction of charts expected to show it
};

inline constexpr int kMaxYogaRecords = 100;

struct YogaResults {
  int32_t count = 0;                // every rule that held, even past the stored records
  std::vector<YogaRecord> records;  // at most kMaxYogaRecords, in the order found
};

// One body: the engine's position block plus what the pipeline derives.
struct CPlanet : BodyPosition {
  double navamsaLongitude = 0;  // the D-9 placement longitude
  double speed = 0;             // degrees per day; the lagna's per hour
  double seconds = 0;           // arc-seconds of the sidereal longitude
  int32_t sign = 0;
  int32_t house = 0;
  int32_t degree = 0;  // whole degrees within the sign
  int32_t minute = 0;
  int32_t navamsaSign = 0;
  int32_t navamsaHouse = 0;
  int32_t nakshatra = 0;
  int32_t pada = 0;
  int32_t karakaRank = 0;  // 0..7, 8 none
  int32_t retrograde = 0;
  int32_t combust = 0;                  // bodies 2..7
  std::array<int32_t, 10> relations{};  // natal D-1: [0] house class, [j] code from body j
  std::array<int32_t, 8> temporaryRelations{};
  std::array<int32_t, 8> combinedRelations{};
  std::array<VargaPlacement, kPlacementCount> placements{};
  StrengthComponents strength{};  // planets Sun .. Saturn
};

struct CTKDoc {
  PlaceRecord natalPlace;
  PlaceRecord transitPlace;
  int32_t chartNumber = 0;
  int32_t socionicType = 0;  // 0 none, 1..16
  int32_t sex = 0;           // 0 none, 1 male, 2 female
  std::string placeName;
  std::string givenName;
  std::string surname;
  std::string transitTitle;
  std::string transitPlaceName;
  std::string notes;  // at most 10000 characters
  std::array<CHome, kHouseCount> houses{};
  std::array<CPlanet, kBodyCount> bodies{};
  std::array<SpecialPoint, kSpecialPointCount> specialPoints{};
  YogaResults yogaResults;
  MomentRecord natalMoment;
  MomentRecord transitMoment;
  double transitInterval = 0;  // days
  double ayanamsaValue = 0;    // at the natal moment
  double yearLength = 0;       // days
  SunEvents natalSunEvents;
  SunEvents transitSunEvents;
  int64_t created = 0;        // seconds since 1970-01-01 UT
  int32_t ayanamsaKind = 0;   // 0..10
  int32_t yearKind = 0;       // 0 → 365.2425, 1 → 360, 2 → 365.25, other → 360
  int32_t natalDayBirth = 0;  // 1 when the natal Sun is above the horizon
  int32_t transitDayBirth = 0;
  std::array<int32_t, 8> charaKarakas{};  // body at rank 0..7 (AK .. DK)
  int32_t zoom = 0;
  // The chart status text (number, birth date and coordinates) the main
  // window shows after a computation.
  std::string statusText;
};

}  // namespace tarkon
