/*
 * Builds the transit report as one string by appending sections in a fixed order. Measure first
 * compares each body's transit placement with the natal chart, and the table and most of the text
 * sections reuse those zero-based results, adding 1 or another offset when they print a number or
 * choose an entry. Positions inside a nakshatra, sign or lunar day are worked out again from the
 * longitudes where they are needed.
 */
#include "jyotish/transit_report.h"

#include <array>

#include "astro/floor.h"
#include "chart/chart_names.h"
#include "chart/chart_tables.h"
#include "jyotish/compatibility_tables.h"
#include "jyotish/position_text.h"
#include "text/cp1251.h"
#include "text/format.h"
#include "text/interpretation_join.h"

namespace tarkon {
namespace {

// Indices into a body's placements: 0 holds the transit position, 1 the natal one.
constexpr int kTransit = 0, kRasi = 1;
constexpr int kRowBodies = kPl + 1;  // Lagna .. Pluto
constexpr double kJ2000Mjd = 51544.5;
constexpr OutputStyle kStyle = OutputStyle::PlainCaps;

// Drops the fraction toward zero, which equals the floor only for values that are not negative.
int Trunc(double x) { return static_cast<int>(x); }

// Carries no line end, unlike DashRule, so callers add their own.
std::string Rule() { return std::string(66, '-'); }

const char* SignLordAbbreviation(int sign) { return BodyAbbreviation(kSignInfo[WrapIndex(sign, 12)].lord); }

// Russian tara names follow the nine English ones in the name list.
const char* TaraName(int tara) { return kNames[kNameTara + 9 + WrapIndex(tara, 9)]; }

// What the table measures for each transiting body and the texts reuse.
struct TransitMeasures {
  std::array<int, kRowBodies> moonHouse{};  // house 0..11 of the transit sign from the natal Moon's sign
  // Stays 0 for bodies that HasAshtakavarga turns down.
  std::array<int, kRowBodies> bindus{};     // own natal bindus at the transit sign (Sun .. Rahu)
  std::array<int, kRowBodies> tara{};       // 0..8 from the natal Moon's nakshatra
};

// A range test, so it depends on the body indices from kSu to kRa being consecutive.
bool HasAshtakavarga(int b) { return b >= kSu && b <= kRa; }

TransitMeasures Measure(const CTKDoc& doc) {
  TransitMeasures m;
  const int natalMoonSign = doc.bodies[kMo].placements[kRasi].sign;
  const int natalMoonNakshatra = doc.bodies[kMo].nakshatra;
  for (int b = kLa; b < kRowBodies; ++b) {
    const VargaPlacement& t = doc.bodies[b].placements[kTransit];  // its part is the nakshatra
    const int sign = WrapIndex(t.sign, 12);
    // Adding 24, two full circles, keeps the difference positive without changing the house.
    // Transit sign 2 from Moon sign 9 gives 17, so house 5, printed as MH06.
    m.moonHouse[b] = WrapIndex(sign - natalMoonSign + 24, 12);
    if (HasAshtakavarga(b)) m.bindus[b] = doc.bodies[b].placements[kRasi].bindus[sign];
    // As 27 is a multiple of 9, adding it leaves the tara unchanged while lifting a negative
    // difference. Nakshatra 3 from 20 gives 10, so tara 1, printed as 2.
    m.tara[b] = WrapIndex(t.part - natalMoonNakshatra + 27, 9);
  }
  return m;
}

double Longitude(const CTKDoc& doc, int b) { return doc.bodies[b].placements[kTransit].longitude; }

std::string TableRow(const CTKDoc& doc, int b, const TransitMeasures& m) {
  const VargaPlacement& t = doc.bodies[b].placements[kTransit];
  const int sign = WrapIndex(t.sign, 12);
  const int nakshatra = WrapIndex(t.part, 27);
  // Position in nakshatras of 40/3 degrees, four padas to each. Longitude 100 gives n = 7.5: half
  // of the nakshatra is run, so the pada is 3, and 4n = 30 whole padas make navamsa sign 30 % 12 =
  // 6, whose lord stands in the brackets. The nakshatra's name comes from the stored part instead,
  // so part and longitude must agree.
  const double n = t.longitude * 3 / 40;
  std::string row = Format("%-8s ", kBodyInfo[b].russianName);
  row += FormatPlacementPosition(t);
  AppendFormat(row, "%3s ", kNakshatraInfo[nakshatra].code);
  row += FormatNakshatraCode(nakshatra) + ":";
  AppendFormat(row, "P%d(%s) ", 1 + Trunc(4 * Frac(n)), SignLordAbbreviation(Trunc(4 * n) % 12));
  AppendFormat(row, "MH%02d ", m.moonHouse[b] + 1);
  if (HasAshtakavarga(b)) {
    const VargaPlacement& natal = doc.bodies[b].placements[kRasi];
    AppendFormat(row, "%d/%d ", natal.bindus[sign], natal.reducedBindus[sign]);
  } else {
    // Four spaces take the place of two one-digit counts, the slash and the blank, keeping the
    // tara column aligned.
    row += "    ";
  }
  AppendFormat(row, "%d: %s\r\n", m.tara[b] + 1, TaraName(m.tara[b]));
  return row;
}

std::string Header(const CTKDoc& doc) {
  const MomentRecord& moment = doc.transitMoment;
  // Sunrise and sunset are held in UT; they are shown on the transit place's clock.
  const double zoneDays = moment.zoneHours / 24;
  std::string out = "ТЕКУЩИЕ ТРАНЗИТЫ\r\n\r\n" + Rule();
  out += "\r\nТип транзита      | " + doc.transitTitle;
  out += "\r\nВремя транзита    | " + FormatTransitDateTime(doc);
  out += "\r\nМесто транзита    | " + doc.transitPlaceName;
  out += "\r\nКоординаты        | " + FormatTransitCoordinates(doc);
  out += "\r\n" + Rule();
  AppendFormat(out, "\r\nЮлианский день    | %.4f", moment.mjd);
  AppendFormat(out, "\r\nДень J2000.0      | %.4f", moment.mjd - kJ2000Mjd);
  // Sun events are in days, so the zone is added as a fraction of a day: 3 hours add 0.125.
  out += "\r\nВосход            | " + FormatSunEventTime(zoneDays + doc.transitSunEvents.sunrise);
  out += "\r\nЗакат             | " + FormatSunEventTime(zoneDays + doc.transitSunEvents.sunset);
  out += "\r\nДень недели       | " + FormatWeekday(moment.weekday);
  out += "\r\nНакшатра          | " + FormatNakshatraLine(kTransit, doc, false);
  out += "\r\nПада              | " + FormatPadaLine(kTransit, doc, false);
  out += "\r\nЛунный день       | " + FormatLunarDayLine(kTransit, doc, false);
  out += "\r\nТитхи             | " + FormatTithiLine(kTransit, doc);
  return out;
}

std::string Table(const CTKDoc& doc, const TransitMeasures& m) {
  // Header ends without a line end, so the table has to begin with one.
  std::string out = "\r\n" + Rule() + "\r\n";
  out += "Планета  Долгота      Накшатра    Пада   MoHm AV  Тара\r\n";
  out += Rule() + "\r\n";
  for (int b = kLa; b < kRowBodies; ++b) {
    // Rules set the luminaries and the nodes apart from the other planets.
    if (b == kMa || b == kKe) out += Rule() + "\r\n";
    out += TableRow(doc, b, m);
  }
  out += Rule() + "\r\n\r\n";
  return out;
}

std::string MoonNakshatraSection(const CTKDoc& doc, const InterpretationLibrary& library, const TransitMeasures& m) {
  const double n = Longitude(doc, kMo) * 3 / 40;
  const int t = WrapIndex(doc.bodies[kMo].placements[kTransit].part, 27);
  // Capitals are applied after formatting so that the inserted names are raised too.
  std::string out = ToUpperCp1251(Format("%s - в накшатре %s, прошло %.1f%% накшатры\r\n", kBodyInfo[kMo].russianName,
                                         kNakshatraInfo[t].russianName, Frac(n) * 100));
  // The file is entered in steps of three: nakshatra 0 reads entry 1, nakshatra 1 entry 4 and
  // nakshatra 26 entry 79.
  AppendInterpretation(out, ReadInterpretation(library, "INT\\zz-a.txt", 3 * t + 1, kStyle), kStyle);
  AppendInterpretation(out, ReadInterpretation(library, "INT\\zz-b.txt", kNakshatraAttributes[t].nature + 1, kStyle),
                       kStyle);
  AppendInterpretation(out, ReadInterpretation(library, "INT\\zz-t.txt", m.tara[kMo] + 1, kStyle), kStyle);
  out += Rule() + "\r\n";
  return out;
}

std::string LunarDaySection(const CTKDoc& doc, const InterpretationLibrary& library) {
  // The Moon's lead over the Sun as a part of the circle; adding 360 keeps it positive when the
  // Moon has the smaller longitude. Moon 10 and Sun 340 give 30 / 360, so d = 2.5: first quarter,
  // half of the third lunar day run, text entry 3.
  const double c = Frac((Longitude(doc, kMo) - Longitude(doc, kSu) + 360) / 360);
  const double d = 30 * c;
  std::string out = ToUpperCp1251(Format("луна - в %d-й четверти (%.1f%%), прошло %.1f%% лунного дня\r\n",
                                         Trunc(4 * c) + 1, Frac(4 * c) * 100, Frac(d) * 100));
  // The waxing and the waning fortnight share the entries 1..15.
  AppendInterpretation(out, ReadInterpretation(library, "INT\\mo-d.txt", Trunc(d) % 15 + 1, kStyle), kStyle);
  out += Rule() + "\r\n";
  return out;
}

// Pairs a body with its text file; the order of the array below is the order of the sections in
// the report.
struct SignSection {
  int body;
  const char* file;
};

// clang-format off
constexpr std::array<SignSection, 8> kSignSections = {{
    {kMo, "INT\\mo-t.txt"},
    {kSu, "INT\\su-t.txt"},
    {kJu, "INT\\ju-t.txt"},
    {kSa, "INT\\sa-t.txt"},
    {kMa, "INT\\ma-t.txt"},
    {kMe, "INT\\me-t.txt"},
    {kVe, "INT\\ve-t.txt"},
    {kRa, "INT\\ra-t.txt"},
}};
// clang-format on

std::string SignSectionText(const CTKDoc& doc, const InterpretationLibrary& library, const TransitMeasures& m,
                            const SignSection& section) {
  const int b = section.body;
  const VargaPlacement& t = doc.bodies[b].placements[kTransit];
  std::string out = ToUpperCp1251(Format("%s - в знаке %s, прошло %.1f%% знака\r\n", kBodyInfo[b].russianName,
                                         kSignInfo[WrapIndex(t.sign, 12)].russianName, Frac(t.longitude / 30) * 100));
  // Entries 1..12: the house from the natal Moon; 13..21: the bindus of the sign.
  AppendInterpretation(out, ReadInterpretation(library, section.file, m.moonHouse[b] + 1, kStyle), kStyle);
  // Rahu gets the house text only, although the table prints its bindus. For the others 0 bindus
  // read entry 13 and 8 read entry 21, just past the twelve house entries.
  if (b != kRa) AppendInterpretation(out, ReadInterpretation(library, section.file, m.bindus[b] + 13, kStyle), kStyle);
  out += Rule() + "\r\n";
  return out;
}

}  // namespace

// Measure must run before the table and the sections that take its result. Each part from the
// table on closes with a line end, so the next can start on a fresh line.
std::string CurrentTransitReport(const CTKDoc& doc, const InterpretationLibrary& library) {
  const TransitMeasures m = Measure(doc);
  std::string out = Header(doc);
  out += Table(doc, m);
  out += MoonNakshatraSection(doc, library, m);
  out += LunarDaySection(doc, library);
  for (const SignSection& section : kSignSections) out += SignSectionText(doc, library, m, section);
  return out;
}

}  // namespace tarkon
