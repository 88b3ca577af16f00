#include "jyotish/position_text.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "astro/calendar.h"
#include "chart/chart_names.h"
#include "text/format.h"

namespace tarkon {
namespace {

// The name syllable of each navamsa of the zodiac, by absolute pada
// (nakshatra × 4 + pada); one row per nakshatra, Ashvini first.
// clang-format off
constexpr std::array<const char*, kPadaCount> kPadaSyllables = {
    "ЧУ",   "ЧАЙ",  "ЧО",   "ЛА",    // Ашвини
    "ЛЕ",   "ЛУ",   "ЛАЙ",  "ЛО",    // Бхарани
    "АА",   "ЭЭ",   "У",    "А",     // Криттика
    "О",    "ВА",   "ВЕ",   "ВИ",    // Рохини
    "ВАЙ",  "ВО",   "КА",   "КИ",    // Мригашира
    "КУ",   "КХАМ", "ЖНА",  "ЧА",    // Ардра
    "КАЙ",  "КО",   "ХА",   "ХИ",    // Пунарвасу
    "ХУ",   "ХАЙ",  "ХО",   "ДА",    // Пушья
    "ДЕ",   "ДУ",   "ДАЙ",  "ДО",    // Ашлеша
    "МА",   "МЕ",   "МУ",   "МАЙ",   // Магха
    "МО",   "ТА",   "ТИ",   "ТУ",    // Пурвапхалгуни
    "ТАЙ",  "ТО",   "ПА",   "ПИ",    // Уттарапхалгуни
    "ПУ",   "ШАВ",  "НА",   "ДХА",   // Хаста
    "ПАЙ",  "ПО",   "РО",   "РИ",    // Читра
    "РУ",   "РАЙ",  "РО",   "ТХА",   // Свати
    "ТХИ",  "ТХУ",  "ТХАЙ", "ТХО",   // Вишакха
    "НА",   "НИ",   "НУ",   "НАЙ",   // Анурадха
    "НО",   "Я",    "Е",    "Ю",     // Джйештха
    "ЯЙ",   "Ё",    "БА",   "БИ",    // Мула
    "БУ",   "ТХХА", "БХА",  "ДХА",   // Пурвашадха
    "БАЙ",  "БО",   "ЖА",   "ЖИ",    // Уттарашадха
    "ЖУ",   "ЖАЙ",  "ЖО",   "ГХА",   // Шравана
    "ГА",   "ГИ",   "ГУ",   "ГАЙ",   // Дхаништха
    "ГО",   "СА",   "СИ",   "СУ",    // Шатабхиша
    "САЙ",  "СО",   "ТХА",  "ТХИ",   // Пурвабхадрапада
    "ТХУ",  "СЙАМ", "ЧА",   "ТХА",   // Уттарабхадрапада
    "ТХАЙ", "ТХО",  "ЧА",   "ЧИ",    // Ревати
};
// clang-format on

constexpr std::array<const char*, 3> kPakshaNames = {"", "Кришна", "Шукла"};
constexpr int kPakshaNone = 0, kPakshaKrishna = 1, kPakshaShukla = 2;

// clang-format off
constexpr std::array<const char*, 16> kTithiNames = {
    "Пратипат", "Двития",  "Трития",  "Чатуртхи",  "Панчами",   "Шаштхи",  "Саптами", "Аштами",
    "Навами",   "Дашами",  "Экадаши", "Двадаши",   "Трайодаши", "Чатурдаши", "Пурнима", "Амавасья",
};
// clang-format on
constexpr int kTithiPurnima = 14, kTithiAmavasya = 15;

// An index of a cyclic quantity (sign, nakshatra, pada) brought into 0..n−1.
int Trunc(double x) { return static_cast<int>(x); }

const char* SignAbbreviation(int sign) { return kSignInfo[WrapIndex(sign, 12)].abbreviation; }

const char* SignLordAbbreviation(int sign) { return BodyAbbreviation(kSignInfo[WrapIndex(sign, 12)].lord); }

const char* NakshatraLordAbbreviation(int nakshatra) {
  return BodyAbbreviation(kVimshottariLords[WrapIndex(nakshatra, 27) % 9]);
}

// An arc-seconds or arc-minutes value as it is to be printed with `decimals`
// places: unchanged, unless printf's rounding would make the field read 60 (an
// impossible angle); then the largest value below 60 at that precision.
double BelowSixty(double value, int decimals) {
  if (Format("%.*f", decimals, value) != Format("%.*f", decimals, 60.0)) return value;
  return 60.0 - std::pow(10.0, -decimals);
}

// The percent sign of the lunar lines: "%" in text and HTML, "\%" in LaTeX.
const char* Percent(bool latex) { return latex ? "\\%" : "%"; }

// The Moon's and the Sun's longitudes in one placement (0 transit, 1 natal).
double MoonLongitude(const CTKDoc& doc, int placement) {
  return doc.bodies[kMo].placements.at(static_cast<size_t>(placement)).longitude;
}
double SunLongitude(const CTKDoc& doc, int placement) {
  return doc.bodies[kSu].placements.at(static_cast<size_t>(placement)).longitude;
}

// The Moon's elongation from the Sun as a fraction of the lunation, [0, 1).
double LunationPhase(const CTKDoc& doc, int placement) {
  return Frac((MoonLongitude(doc, placement) - SunLongitude(doc, placement) + 360.0) / 360.0);
}

// Nakshatra position of the Moon: 0 ≤ n < 27, one unit per 13°20′.
double NakshatraPosition(const CTKDoc& doc, int placement) { return MoonLongitude(doc, placement) * 3 / 40; }

}  // namespace

const char* PadaSyllable(int absolutePada) { return kPadaSyllables[WrapIndex(absolutePada, kPadaCount)]; }

const char* PakshaName(int index) {
  return index >= 0 && index < static_cast<int>(kPakshaNames.size()) ? kPakshaNames[index] : "";
}

const char* TithiName(int index) {
  return index >= 0 && index < static_cast<int>(kTithiNames.size()) ? kTithiNames[index] : "";
}

std::string FormatNatalPosition(int sign, int degree, int minute, double seconds) {
  return Format("%s %2d°%02d'%05.2f\" ", SignAbbreviation(sign), degree, minute, BelowSixty(seconds, 2));
}

std::string FormatNatalPositionLatex(int sign, int degree, int minute, double seconds) {
  return Format(" %s %2d°%02d'%05.2f\" ", SignAbbreviation(sign), degree, minute, BelowSixty(seconds, 2));
}

std::string FormatNatalPositionTenths(int sign, int degree, int minute, double seconds) {
  return Format("%s %2d°%02d'%02.1f\" ", SignAbbreviation(sign), degree, minute, BelowSixty(seconds, 1));
}

std::string FormatNatalPositionTenthsPadded(int sign, int degree, int minute, double seconds) {
  return Format("%s %2d°%02d'%04.1f\" ", SignAbbreviation(sign), degree, minute, BelowSixty(seconds, 1));
}

std::string FormatPlacementPosition(const VargaPlacement& placement) {
  const double L = placement.longitude;
  const int degree = Trunc(Frac(L / 30) * 30);
  return Format("%s %2d°%04.1f' ", SignAbbreviation(placement.sign), degree, BelowSixty(Frac(L) * 60, 1));
}

std::string FormatRetrogradeMarker(bool retrograde) { return retrograde ? "R  " : "   "; }

std::string FormatHouseColumn(int houseIndex) { return Format("H%02d  ", WrapIndex(houseIndex, 12) + 1); }

std::string FormatNakshatraCode(int nakshatra) {
  return Format("Z%02d(%s)", WrapIndex(nakshatra, 27) + 1, NakshatraLordAbbreviation(nakshatra));
}

std::string FormatPadaCode(int absolutePada) {
  const int q = WrapIndex(absolutePada, kPadaCount);
  return Format("P%d(%s)", q % 4 + 1, SignLordAbbreviation(q % 12));
}

std::string FormatChartNumber(const CTKDoc& doc) {
  std::string out = "КАРТА No. ";
  AppendInteger(out, doc.chartNumber);
  return out;
}

std::string FormatPlainChartNumber(const CTKDoc& doc) { return Format("%ld", static_cast<long>(doc.chartNumber)); }

std::string FormatSocionicType(const CTKDoc& doc) { return SocionicTypeName(doc.socionicType); }

std::string FormatWeekday(int weekday) { return WeekdayName(weekday); }

// Written digit by digit as "%d%s%02d %d%s%02d" and " Zone:%g" print them:
// the status line of every computed chart shows them.
std::string FormatCoordinates(const PlaceRecord& place, const MomentRecord& moment) {
  std::string out;
  AppendInteger(out, place.latDeg);
  out += place.south ? 's' : 'n';
  AppendZeroPadded(out, place.latMin, 2);
  out += ' ';
  AppendInteger(out, place.lonDeg);
  out += place.west ? 'w' : 'e';
  AppendZeroPadded(out, place.lonMin, 2);
  // The flags are read as the computation reads them: any non-zero value is set.
  if (moment.lmt != 0) {
    out += " LMT";
  } else {
    out += " Zone:";
    AppendGeneral(out, static_cast<double>(place.zone));
    if (moment.dst != 0) out += "+DST";
  }
  return out;
}

std::string FormatBirthCoordinates(const CTKDoc& doc) { return FormatCoordinates(doc.natalPlace, doc.natalMoment); }

std::string FormatTransitCoordinates(const CTKDoc& doc) {
  return FormatCoordinates(doc.transitPlace, doc.transitMoment);
}

namespace {

// "%02d.%02d.%04d" and " BC" for a date before the era.
void AppendDate(std::string& out, const MomentRecord& m) {
  AppendZeroPadded(out, m.day, 2);
  out += '.';
  AppendZeroPadded(out, m.month, 2);
  out += '.';
  AppendZeroPadded(out, m.year, 4);
  if (m.bc != 0) out += " BC";
}

}  // namespace

std::string FormatDate(const MomentRecord& m) {
  std::string out;
  AppendDate(out, m);
  return out;
}

std::string FormatDateTime(const MomentRecord& m) {
  std::string out;
  AppendDate(out, m);
  out += ' ';
  AppendZeroPadded(out, m.hour, 2);
  out += ':';
  AppendZeroPadded(out, m.minute, 2);
  out += ':';
  AppendZeroPadded(out, m.second, 2);
  return out;
}

std::string FormatBirthDateTime(const CTKDoc& doc) { return FormatDateTime(doc.natalMoment); }

std::string FormatTransitDateTime(const CTKDoc& doc) { return FormatDateTime(doc.transitMoment); }

std::string FormatInterval(const CTKDoc& doc) { return Format("Интервал: %g дней", doc.transitInterval); }

std::string FormatLocalDate(double localMjd) {
  const CivilDate date = MjdToCivil(localMjd);
  return Format("%02d.%02d.%04d", date.day, date.month, date.year);
}

namespace {

// The clock reading of a local MJD, hours, minutes and seconds truncated,
// with the astronomical year kept as it is.
MomentRecord LocalClockReading(double localMjd) {
  const CivilDate date = MjdToCivil(localMjd);
  MomentRecord m;
  m.day = date.day;
  m.month = date.month;
  m.year = date.year;
  m.hour = Trunc(date.hour);
  m.minute = Trunc(Frac(date.hour) * 60);
  m.second = Trunc(Frac(Frac(date.hour) * 60) * 60);
  return m;
}

// The same reading as a date is entered: a year before 1 AD counted BC
// (astronomical year 0 is 1 BC, −43 is 44 BC).
MomentRecord WithEra(MomentRecord m) {
  if (m.year <= 0) {
    m.year = 1 - m.year;
    m.bc = 1;
  }
  return m;
}

}  // namespace

std::string FormatSunEventTime(double localMjd) {
  const MomentRecord m = LocalClockReading(localMjd);
  return Format("%02d.%02d.%04d %02d:%02d:%02d", m.day, m.month, m.year, m.hour, m.minute, m.second);
}

std::string FormatLocalDateWithEra(double localMjd) { return FormatDate(WithEra(LocalClockReading(localMjd))); }

std::string FormatSunEventTimeWithEra(double localMjd) { return FormatDateTime(WithEra(LocalClockReading(localMjd))); }

std::string FormatAyanamsaValue(double degrees, int ayanamsaKind) {
  // Degrees, minutes and seconds are those of the magnitude, so an ayanamsa
  // before its zero year (Lahiri before about 285 AD) reads as a signed angle.
  const double A = std::fabs(degrees);
  const int whole = Trunc(A);
  const int minutes = Trunc(Frac(A) * 60);
  const double seconds = BelowSixty(Frac(Frac(A) * 60) * 60, 1);
  return Format("%s%02d°%02d'%02.1f\" - %s", degrees < 0 ? "-" : "", whole, minutes, seconds,
                AyanamsaName(ayanamsaKind));
}

std::string FormatAyanamsa(const CTKDoc& doc) { return FormatAyanamsaValue(doc.ayanamsaValue, doc.ayanamsaKind); }

std::string FormatNakshatraLine(int placement, const CTKDoc& doc, bool latex) {
  const double n = NakshatraPosition(doc, placement);
  const int k = WrapIndex(Trunc(n), 27);
  return Format("%s - Z%02d(%s) (%.1f%s)", kNakshatraInfo[k].russianName, k + 1, NakshatraLordAbbreviation(k),
                Frac(n) * 100, Percent(latex));
}

std::string FormatPadaLine(int placement, const CTKDoc& doc, bool latex) {
  const double n = NakshatraPosition(doc, placement);
  const double p = n * 4;
  const int q = WrapIndex(Trunc(p), kPadaCount);
  const int padaNumber = 1 + Trunc(4 * Frac(n));
  return Format("P%d(%s) - N%03d (%.1f%s) Слог: \"%s\"", padaNumber, SignLordAbbreviation(q % 12), q + 1, Frac(p) * 100,
                Percent(latex), kPadaSyllables[q]);
}

std::string FormatLunarDayLine(int placement, const CTKDoc& doc, bool latex) {
  const double c = LunationPhase(doc, placement);
  const double d = c * 30;
  return Format("D%02d - Q%d (четверть) (%.1f%s)", Trunc(d) + 1, Trunc(c * 4) + 1, Frac(d) * 100, Percent(latex));
}

std::string FormatTithiLine(int placement, const CTKDoc& doc) {
  const int t = WrapIndex(Trunc(LunationPhase(doc, placement) * 30), 30);
  const int a = t % 15;
  int paksha = kPakshaNone;
  int tithi = a;
  if (a == 14) {
    // The 15th tithi is the full moon in the bright half and the new moon in
    // the dark half; neither carries a paksha name.
    tithi = t == 14 ? kTithiPurnima : kTithiAmavasya;
  } else {
    paksha = t < 15 ? kPakshaShukla : kPakshaKrishna;
  }
  return Format("T%02d - %s %s", a + 1, kPakshaNames[paksha], kTithiNames[tithi]);
}

}  // namespace tarkon
