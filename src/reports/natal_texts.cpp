// Natal interpretations. Each builder appends entries of the library in an
// order fixed by the facts of the chart and writes no words of its own (the
// upagraha heading of the text window aside). Signs, houses and nakshatras
// are those of the natal rasi chart; the Vimshottari lords play no part here.
#include "reports/natal_texts.h"

#include <string_view>

#include "astro/floor.h"
#include "chart/chart_names.h"
#include "jyotish/special_point_tables.h"
#include "text/interpretation_join.h"

namespace tarkon {
namespace {

// Appends entries of one style to one growing text.
struct EntryWriter {
  const InterpretationLibrary& library;
  OutputStyle style;
  std::string text;

  void Add(std::string_view file, int entry) {
    AppendInterpretation(text, ReadInterpretation(library, file, entry, style), style);
  }

  // The nakshatra text for the native's sex: "zz-m.txt" for a man,
  // "zz-f.txt" for a woman, nothing when the sex is not given.
  void AddBySex(int sex, int entry) {
    if (sex == 1)
      Add("INT\\zz-m.txt", entry);
    else if (sex == 2)
      Add("INT\\zz-f.txt", entry);
  }
};

// The 108 padas of 3°20′ counted from 0° Aries, 1..108.
int ZodiacPada(double siderealDeg) {
  double longitude = siderealDeg;
  if (!(longitude >= 0.0 && longitude < 360.0)) longitude = 360.0 * Frac(longitude / 360.0);
  return 1 + static_cast<int>(longitude * 3.0 / 10.0);
}

// A relation code 1 or 4 (a planetary aspect, with or without a sign aspect)
// means the other body casts its full aspect; conjunction codes 2 and 5 do not.
bool CastsAspect(int relationCode) { return relationCode % 3 == 1; }

// The aspect entries of planet `planet` from the files "xx-za.txt": for each
// other planet Sun .. Saturn that aspects it, 6·n + k, k the aspecting
// planet's place 1..6 in that list with `planet` left out. The nodes neither
// receive nor cast aspects here.
void AddAspects(EntryWriter& out, const CTKDoc& doc, int planet, std::string_view file) {
  const CPlanet& body = doc.bodies[planet];
  int k = 0;
  for (int other = kSu; other <= kSa; ++other) {
    if (other == planet) continue;
    ++k;
    if (CastsAspect(body.relations[other])) out.Add(file, 6 * body.nakshatra + k);
  }
}

struct PlanetFiles {
  Body body;
  const char* sign;
  const char* house;
  const char* pada;
  const char* aspects;
};

// clang-format off
constexpr PlanetFiles kPlanetFiles[] = {
    {kMa, "INT\\ma-s.txt", "INT\\ma-h.txt", "INT\\ma-n.txt", "INT\\ma-za.txt"},
    {kMe, "INT\\me-s.txt", "INT\\me-h.txt", "INT\\me-n.txt", "INT\\me-za.txt"},
    {kJu, "INT\\ju-s.txt", "INT\\ju-h.txt", "INT\\ju-n.txt", "INT\\ju-za.txt"},
    {kVe, "INT\\ve-s.txt", "INT\\ve-h.txt", "INT\\ve-n.txt", "INT\\ve-za.txt"},
    {kSa, "INT\\sa-s.txt", "INT\\sa-h.txt", "INT\\sa-n.txt", "INT\\sa-za.txt"},
};
// clang-format on

}  // namespace

std::string BuildLagnaMoonSunText(const CTKDoc& doc, OutputStyle style, const InterpretationLibrary& library) {
  EntryWriter out{library, style, {}};
  const CPlanet& lagna = doc.bodies[kLa];
  const CPlanet& moon = doc.bodies[kMo];
  const CPlanet& sun = doc.bodies[kSu];

  out.Add("INT\\la-s.txt", 0);
  out.Add("INT\\la-s.txt", lagna.sign + 1);
  out.Add("INT\\zz-a.txt", 3 * lagna.nakshatra + 1);
  out.Add("INT\\zz-a.txt", 3 * lagna.nakshatra + 2);
  out.AddBySex(doc.sex, lagna.nakshatra + 1);

  // A nakshatra already described for the lagna is not described again for
  // the Moon; only the text of the Moon in it is added.
  const bool moonOwnNakshatra = moon.nakshatra != lagna.nakshatra;
  out.Add("INT\\mo-s.txt", 0);
  out.Add("INT\\mo-s.txt", moon.sign + 1);
  out.Add("INT\\mo-h.txt", moon.house + 1);
  if (moonOwnNakshatra) out.Add("INT\\zz-a.txt", 3 * moon.nakshatra + 1);
  out.Add("INT\\zz-a.txt", 3 * moon.nakshatra + 3);
  if (moonOwnNakshatra) out.AddBySex(doc.sex, moon.nakshatra + 1);
  out.Add("INT\\mo-n.txt", ZodiacPada(moon.sidereal));
  AddAspects(out, doc, kMo, "INT\\mo-za.txt");

  out.Add("INT\\su-s.txt", 0);
  out.Add("INT\\su-s.txt", sun.sign + 1);
  out.Add("INT\\su-h.txt", sun.house + 1);
  if (sun.nakshatra != moon.nakshatra && sun.nakshatra != lagna.nakshatra) {
    out.Add("INT\\zz-a.txt", 3 * sun.nakshatra + 1);
    out.AddBySex(doc.sex, sun.nakshatra + 1);
  }
  out.Add("INT\\su-n.txt", ZodiacPada(sun.sidereal));
  AddAspects(out, doc, kSu, "INT\\su-za.txt");
  return out.text;
}

std::string BuildPlanetsText(const CTKDoc& doc, OutputStyle style, const InterpretationLibrary& library) {
  EntryWriter out{library, style, {}};
  for (const PlanetFiles& files : kPlanetFiles) {
    const CPlanet& planet = doc.bodies[files.body];
    out.Add(files.sign, 0);
    out.Add(files.sign, planet.sign + 1);
    out.Add(files.house, planet.house + 1);
    out.Add(files.pada, ZodiacPada(planet.sidereal));
    AddAspects(out, doc, files.body, files.aspects);
  }

  // The introductions of the nodes stand in their house files; Ketu has no
  // sign text.
  const CPlanet& rahu = doc.bodies[kRa];
  out.Add("INT\\ra-h.txt", 0);
  out.Add("INT\\ra-s.txt", rahu.sign + 1);
  out.Add("INT\\ra-h.txt", rahu.house + 1);
  out.Add("INT\\ra-n.txt", ZodiacPada(rahu.sidereal));

  const CPlanet& ketu = doc.bodies[kKe];
  out.Add("INT\\ke-h.txt", 0);
  out.Add("INT\\ke-h.txt", ketu.house + 1);
  out.Add("INT\\ke-n.txt", ZodiacPada(ketu.sidereal));
  return out.text;
}

std::string BuildHousesText(const CTKDoc& doc, OutputStyle style, const InterpretationLibrary& library) {
  EntryWriter out{library, style, {}};
  const int lagnaSign = doc.bodies[kLa].sign;
  for (int house = 1; house <= kHouseCount; ++house) {
    out.Add("INT\\ho-g.txt", house);
    // Whole-sign houses: house N holds the N-th sign from the lagna's.
    const int lordHouse = doc.bodies[SignOf(lagnaSign + house - 1).lord].house;
    out.Add("INT\\ho-h.txt", 12 * (house - 1) + lordHouse + 1);
  }
  return out.text;
}

std::string BuildUpagrahasText(const CTKDoc& doc, OutputStyle style, const InterpretationLibrary& library) {
  EntryWriter out{library, style, {}};
  if (style == OutputStyle::PlainCaps) out.text = "ИНТЕРПРЕТАЦИИ ПОЛОЖЕНИЯ УПАГРАХ В ДОМАХ\r\n\r\n";

  // The five points derived from the Sun in their record order (Dhuma,
  // Vyatipata, Parivesha, Indrachapa, Upaketu), then Gulika.
  constexpr const char* kSunUpagrahaFiles[] = {"INT\\dh-h.txt", "INT\\vp-h.txt", "INT\\pv-h.txt", "INT\\ic-h.txt",
                                               "INT\\uk-h.txt"};
  for (int i = 0; i < 5; ++i) out.Add(kSunUpagrahaFiles[i], doc.specialPoints[kFirstSunUpagrahaRecord + i].house + 1);
  constexpr int kGulikaRecord = kFirstSpecialLagnaRecord + (kGk - kBL);
  out.Add("INT\\gk-h.txt", doc.specialPoints[kGulikaRecord].house + 1);
  return out.text;
}

}  // namespace tarkon
