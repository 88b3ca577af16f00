// Text forms of the quantities every report, panel and page prints: body
// positions, the Moon's nakshatra and pada, the lunar day and tithi, dates,
// coordinates, the ayanamsa and sun-event times. One form each, so the text,
// HTML and LaTeX reports and the chart views print identical strings.
//
// All functions read the chart record only and return Windows-1251 bytes.
// Indices read from the record (signs, nakshatras, padas, weekdays, ayanamsa
// and socionic kinds) are wrapped or fall back to a safe name, so a stored
// index out of range never reads past a name table.
#pragma once

#include <string>

#include "chart/chart_record.h"

namespace tarkon {

// --- Name tables of the lunar calendar ---------------------------------------

inline constexpr int kPadaCount = 108;  // 27 nakshatras × 4 padas

// Syllable of an absolute pada 0..107 (nakshatra × 4 + pada), wrapped mod 108.
const char* PadaSyllable(int absolutePada);

// Paksha name 0..2: "" (the full and the new moon), "Кришна", "Шукла"; "" outside.
const char* PakshaName(int index);

// Tithi name 0..15: "Пратипат" .. "Пурнима" (14), "Амавасья" (15); "" outside.
const char* TithiName(int index);

// --- Inline position forms ----------------------------------------------------
// A printed seconds or minutes field never reads 60: where printf's rounding
// would print 60 at the field's precision, the largest value below 60 at that
// precision is printed instead ("59.99", "59.9"). Degree, minute and sign are
// printed as stored, with no carry.

// "%s %2d°%02d'%05.2f\" ": sign abbreviation, whole degrees, minutes, seconds
// (basic information report).
std::string FormatNatalPosition(int sign, int degree, int minute, double seconds);

// " %s %2d°%02d'%05.2f\" ": the same with a leading blank (LaTeX planet table).
std::string FormatNatalPositionLatex(int sign, int degree, int minute, double seconds);

// "%s %2d°%02d'%02.1f\" ": seconds to one decimal (chart views).
std::string FormatNatalPositionTenths(int sign, int degree, int minute, double seconds);

// "%s %2d°%02d'%04.1f\" ": seconds to one decimal, zero-padded to width 4
// (special lagna report).
std::string FormatNatalPositionTenthsPadded(int sign, int degree, int minute, double seconds);

// "%s %2d°%04.1f' ": a body in a placement by its longitude L: the placement's
// sign, whole degrees Trunc(Frac(L / 30) × 30), decimal minutes Frac(L) × 60
// (transit report, transit panel).
std::string FormatPlacementPosition(const VargaPlacement& placement);

// "R  " for a retrograde body, else three blanks.
std::string FormatRetrogradeMarker(bool retrograde);

// "H%02d  " with the house number 1..12 of a house index 0..11.
std::string FormatHouseColumn(int houseIndex);

// "Z%02d(%s)": nakshatra number 1..27 of a nakshatra index 0..26 and the
// abbreviation of its Vimshottari lord.
std::string FormatNakshatraCode(int nakshatra);

// "P%d(%s)": pada number 1..4 of an absolute pada 0..107 and the abbreviation
// of the lord of its navamsa sign (absolute pada mod 12).
std::string FormatPadaCode(int absolutePada);

// --- Chart data ---------------------------------------------------------------

// "КАРТА No. %ld" with the chart number.
std::string FormatChartNumber(const CTKDoc& doc);

// "%ld" with the chart number.
std::string FormatPlainChartNumber(const CTKDoc& doc);

// The socionic type's name ("Не известен" for none or an unknown index).
std::string FormatSocionicType(const CTKDoc& doc);

// The weekday's name, 0 = Sunday (wrapped mod 7).
std::string FormatWeekday(int weekday);

// Coordinates of a place with the zone of a moment: "55n45 37e37 Zone:3+DST";
// " LMT" instead of the zone when the moment is in local mean time. The zone
// is printed "%g" as the record holds it, signed (east of UT positive).
std::string FormatCoordinates(const PlaceRecord& place, const MomentRecord& moment);
std::string FormatBirthCoordinates(const CTKDoc& doc);
std::string FormatTransitCoordinates(const CTKDoc& doc);

// "%02d.%02d.%04d %02d:%02d:%02d" of a moment as entered; a moment BC reads
// "%02d.%02d.%04d BC %02d:%02d:%02d" with the positive year entered. This is
// the form of the chart's data block; FormatDate is its date alone.
std::string FormatDate(const MomentRecord& moment);
std::string FormatDateTime(const MomentRecord& moment);
std::string FormatBirthDateTime(const CTKDoc& doc);
std::string FormatTransitDateTime(const CTKDoc& doc);

// "Интервал: %g дней" with the transit interval in days.
std::string FormatInterval(const CTKDoc& doc);

// "dd.mm.yyyy" of a local MJD, the form of the period dates. Years before
// 1 AD print as astronomical years, with no "BC".
std::string FormatLocalDate(double localMjd);

// "%02d.%02d.%04d %02d:%02d:%02d" of a local MJD (the caller adds zoneHours / 24
// to the UT of the event). Years before 1 AD print as astronomical years, with
// no "BC"; hours, minutes and seconds are truncated.
std::string FormatSunEventTime(double localMjd);

// The same day and moment in the data block's form, for the chart pages and
// the status bar, where every date of a chart reads alike: a year before
// 1 AD is counted BC ("15.03.0044 BC", "15.03.0044 BC 06:12:09" for the
// astronomical year −43); later years as FormatLocalDate and
// FormatSunEventTime print them.
std::string FormatLocalDateWithEra(double localMjd);
std::string FormatSunEventTimeWithEra(double localMjd);

// "%02d°%02d'%02.1f\" - %s": the ayanamsa in degrees, minutes and seconds and
// the name of the system; a negative ayanamsa reads "-" and the degrees,
// minutes and seconds of its magnitude.
std::string FormatAyanamsaValue(double degrees, int ayanamsaKind);
std::string FormatAyanamsa(const CTKDoc& doc);

// --- The Moon in a placement (1 the natal chart, 0 the transit) --------------
// `latex` writes the percent sign as "\%".

// "%s - Z%02d(%s) (%.1f%%)": nakshatra name, number, lord, the part passed.
std::string FormatNakshatraLine(int placement, const CTKDoc& doc, bool latex);

// "P%d(%s) - N%03d (%.1f%%) Слог: \"%s\"": pada number and navamsa lord,
// absolute pada number 1..108, the part passed, the pada's syllable.
std::string FormatPadaLine(int placement, const CTKDoc& doc, bool latex);

// "D%02d - Q%d (четверть) (%.1f%%)": lunar day 1..30, quarter of the
// lunation 1..4, the part of the lunar day passed.
std::string FormatLunarDayLine(int placement, const CTKDoc& doc, bool latex);

// "T%02d - %s %s": tithi number within the fortnight 1..15, paksha, tithi
// name; the full and the new moon have an empty paksha.
std::string FormatTithiLine(int placement, const CTKDoc& doc);

}  // namespace tarkon
