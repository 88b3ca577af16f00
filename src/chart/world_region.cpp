/*
 * Maps a country code to a region number by scanning a constant table, after folding the code to
 * upper case. A code of the wrong length or found in no row falls to region 9, which therefore has
 * no row.
 */
#include "chart/world_region.h"

#include <cctype>
#include <string>

namespace tarkon {
namespace {

struct RegionCountries {
  int region;
  const char* codes;  // ISO 3166 alpha-2 codes, one space between them
};

// The space that ends a wrapped piece keeps the joined string in steps of three; without it the
// codes after the join would be missed.
constexpr RegionCountries kRegionCountries[] = {
    {0, "RU"},
    {1, "AM AZ BY EE GE KG KZ LT LV MD TJ TM UA UZ"},
    {2,
     "AD AL AT AX BA BE BG CH CY CZ DE DK ES FI FO FR GB GG GI GR HR HU IE IM IS IT JE LI LU MC ME MK MT NL "
     "NO PL PT RO RS SE SI SJ SK SM TR VA XK"},
    {3, "IN"},
    {4, "CN HK MO"},
    {5,
     "AE AF BD BH BN BT ID IL IO IQ IR JO JP KH KP KR KW LA LB LK MM MN MV MY NP OM PH PK PS QA SA SG SY TH "
     "TL TW VN YE"},
    {6, "US"},
    {7,
     "AG AI AR AW BB BL BM BO BQ BR BS BZ CA CL CO CR CU CW DM DO EC FK GD GF GL GP GT GY HN HT JM KN KY LC "
     "MF MQ MS MX NI PA PE PM PR PY SR SV SX TC TT UY VC VE VG VI"},
    {8,
     "AO BF BI BJ BW CD CF CG CI CM CV DJ DZ EG EH ER ET GA GH GM GN GQ GW KE KM LR LS LY MA MG ML MR MU MW "
     "MZ NA NE NG RE RW SC SD SH SL SN SO SS ST SZ TD TG TN TZ UG YT ZA ZM ZW"},
};

constexpr int kEverythingElse = 9;

}  // namespace

int ChartRegionOfCountry(std::string_view countryCode) {
  if (countryCode.size() != 2) return kEverythingElse;
  std::string code;
  for (const char c : countryCode) code.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  for (const RegionCountries& r : kRegionCountries) {
    const std::string_view codes = r.codes;
    // In "AM AZ BY" the codes start at 0, 3 and 6; the bound still admits the last, which no space
    // follows.
    for (std::size_t at = 0; at + 2 <= codes.size(); at += 3) {
      if (codes.substr(at, 2) == code) return r.region;
    }
  }
  return kEverythingElse;
}

}  // namespace tarkon
