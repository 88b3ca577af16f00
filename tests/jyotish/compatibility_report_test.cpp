/*
 * Checks the complete text of the compatibility report, byte for byte, for two hand-filled charts.
 * Each test puts moments, places and Moon positions into a CTKDoc through the small setters,
 * builds the expected report piece by piece and compares it with the returned string in one go.
 * The two charts differ in the sex field, which decides whether the natal or the transit data
 * print as the man's. A changed space, line break or rounded digit anywhere in the report
 * therefore fails the test.
 */
#include "jyotish/compatibility_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarkon {
namespace {

// Carries its own leading CRLF, so it is appended straight after a line's text. The parentheses
// matter: braces would build the two-character string of code 66 and '-'.
const std::string kDash = "\r\n" + std::string(66, '-');

// Day comes first, so {2, 11, 1990, ...} is 2 November.
struct Moment {
  int day, month, year, hour, minute, second;
};

// Leaves dst and lmt untouched; a test that needs either flag sets it on the record itself.
void SetMoment(MomentRecord& m, const Moment& v) {
  m.day = v.day;
  m.month = v.month;
  m.year = v.year;
  m.hour = v.hour;
  m.minute = v.minute;
  m.second = v.second;
}

// The zone is stored signed as passed and is not negated by west, so a western caller gives both
// true and -5. Degrees and minutes must fit in uint8_t.
void SetPlace(PlaceRecord& p, int latDeg, int latMin, int lonDeg, int lonMin, bool west, float zone) {
  p.latDeg = static_cast<uint8_t>(latDeg);
  p.latMin = static_cast<uint8_t>(latMin);
  p.lonDeg = static_cast<uint8_t>(lonDeg);
  p.lonMin = static_cast<uint8_t>(lonMin);
  p.west = west ? 1 : 0;
  p.zone = zone;
}

// Slot 1 holds the natal placement and slot 0 the transit. The sign is not derived from the
// longitude, so the caller must keep them in step: 200.25 / 30 = 6.675 gives sign 6.
void SetMoons(CTKDoc& doc, double natal, int natalSign, double transit, int transitSign) {
  doc.bodies[kMo].placements[1].longitude = natal;
  doc.bodies[kMo].placements[1].sign = static_cast<uint8_t>(natalSign);
  doc.bodies[kMo].placements[0].longitude = transit;
  doc.bodies[kMo].placements[0].sign = static_cast<uint8_t>(transitSign);
}

// A man's chart: his Moon in Rohini (Taurus 15°07.5'), the partner's entered
// as the transit in Vishakha (Libra 20°15.0'). Ganas clash, the signs are
// 8th from the woman's and share their lord Venus, the nadis agree (Kapha) but
// the padas differ: 0 + 0 + 2 + 7 + 0 + 1 + 0 + 8 = 18.
TEST(CompatibilityReport, MansChartWithTheWomanAsTransit) {
  auto doc = std::make_unique<CTKDoc>();
  doc->sex = 1;
  SetMoons(*doc, 45.125, 1, 200.25, 6);
  SetMoment(doc->natalMoment, {15, 3, 1985, 7, 30, 5});
  SetPlace(doc->natalPlace, 55, 45, 37, 37, false, 3);
  SetMoment(doc->transitMoment, {2, 11, 1990, 23, 5, 0});
  doc->transitMoment.dst = 1;
  SetPlace(doc->transitPlace, 59, 57, 30, 19, false, 3);

  // The title's CRLF plus the one opening kDash leaves a blank line between them.
  std::string expected = "АНАЛИЗ СОВМЕСТИМОСТИ\r\n" + kDash;
  expected += "\r\nМУЖЧИНА:";
  expected += "\r\nДанные: 15.03.1985 07:30:05 55n45 37e37 Zone:3";
  expected += "\r\nДолгота Луны: Tau 15°07.5', Накшатра: ROH Z04(Mo):P2(Ve):N014";
  expected += kDash;
  expected += "\r\nЖЕНЩИНА:";
  expected += "\r\nДанные: 02.11.1990 23:05:00 59n57 30e19 Zone:3+DST";
  // 200.25 / (10/3) = 60.075, so the zero-based pada is 60: printed as N061, and 60 mod 4 = 0
  // makes it P1.
  expected += "\r\nДолгота Луны: Lib 20°15.0', Накшатра: VIS Z16(Ju):P1(Ma):N061";
  expected += kDash;
  expected += "\r\n\r\nСуммарная таблица по 12-ти Кутам:";
  expected += "\r\nNo. Кута          Мак. Как они соотносятся";
  expected += kDash;
  // Counting inclusively from the woman's star 15 to the man's 3 gives (3 - 15 + 27) + 1 = 16, and
  // 16 mod 9 = 7. The two lines below that report 16 use the count before the mod.
  expected += "\r\n 1. Дина           3   0 - Нет, 7 накшатра (0,2,4,6,8)";
  expected += "\r\n 2. Гана           6   0 - Плохо, Ж: Ракшас, М: Манушья.";
  // Unscored kutas leave the maximum and points columns blank; the eight printed maxima add up to
  // 36.
  expected += "\r\n 3. Махендра           Есть, 16 накшатра (4,7,10,...)";
  expected += "\r\n 4. Стри Диргха        Есть, 16 накшатра (М-Ж > 9)";
  expected += "\r\n 5. Йони           4   2 - Средне. Ж: Муж. Тигр, М: Муж. Змея.";
  expected += "\r\n 6. Раси           7   7 - Хорошо (8). Процветание потомков.";
  expected += "\r\n 7. Граха Майтрам  5   0 - Плохо, Ж: Венера, М: Венера.";
  expected += "\r\n 8. Васья          2   1 - Средне, односторонний магнетический контроль.";
  expected += "\r\n 9. Раджджу            Хорошо: разные Раджджу.";
  expected += "\r\n10. Ведха              Хорошо: нет поражения звезд.";
  expected += "\r\n11. Варна          1   0 - Плохо, Ж: Кшатрий, М: Шудра.";
  expected += "\r\n12. Нади           8   8 - Хорошо, Ж: Вата, М: Питта. в Капха.";
  expected += kDash;
  // 18 / 36 = 50.0%. The last line has no CRLF after it.
  expected += "\r\nСуммарный балл:    36   18 (50.0%): Плохой союз.";

  EXPECT_EQ(CompatibilityReport(*doc), expected);
}

// A woman's chart: her own data and Moon (Magha, Leo 5°45.0') print under
// "ЖЕНЩИНА:", the transit (the man, Pushya, Cancer 10°30.0', entered in local
// mean time) under "МУЖЧИНА:". Sun and Moon are mutual friends, the man's
// sign is 12th from hers: 3 + 0 + 1 + 7 + 5 + 0 + 1 + 8 = 25.
TEST(CompatibilityReport, WomansChartPrintsTheTransitAsTheMan) {
  auto doc = std::make_unique<CTKDoc>();
  doc->sex = 2;
  SetMoons(*doc, 125.75, 4, 100.5, 3);
  SetMoment(doc->natalMoment, {7, 8, 1972, 14, 20, 30});
  SetPlace(doc->natalPlace, 40, 26, 79, 59, true, -5);
  SetMoment(doc->transitMoment, {21, 6, 1970, 3, 4, 5});
  doc->transitMoment.lmt = 1;
  SetPlace(doc->transitPlace, 48, 51, 2, 21, false, 1);

  std::string expected = "АНАЛИЗ СОВМЕСТИМОСТИ\r\n" + kDash;
  expected += "\r\nМУЖЧИНА:";
  // LMT takes the place of the zone, so the 1 stored for this place does not appear.
  expected += "\r\nДанные: 21.06.1970 03:04:05 48n51 2e21 LMT";
  expected += "\r\nДолгота Луны: Can 10°30.0', Накшатра: PUS Z08(Sa):P3(Ve):N031";
  expected += kDash;
  expected += "\r\nЖЕНЩИНА:";
  expected += "\r\nДанные: 07.08.1972 14:20:30 40n26 79w59 Zone:-5";
  // Degrees within the sign are padded to two columns, hence the double space before 5.
  expected += "\r\nДолгота Луны: Leo  5°45.0', Накшатра: MAK Z10(Ke):P2(Ve):N038";
  expected += kDash;
  expected += "\r\n\r\nСуммарная таблица по 12-ти Кутам:";
  expected += "\r\nNo. Кута          Мак. Как они соотносятся";
  expected += kDash;
  // From star 9 to star 7 the count is (7 - 9 + 27) + 1 = 26, and 26 mod 9 = 8.
  expected += "\r\n 1. Дина           3   3 - Есть, 8 накшатра (0,2,4,6,8)";
  expected += "\r\n 2. Гана           6   0 - Плохо, Ж: Ракшас, М: Дева.";
  expected += "\r\n 3. Махендра           Нет, 26 накшатра (4,7,10,...)";
  expected += "\r\n 4. Стри Диргха        Есть, 26 накшатра (М-Ж > 9)";
  expected += "\r\n 5. Йони           4   1 - Плохо. Ж: Муж. Крыса, М: Муж. Овца.";
  expected += "\r\n 6. Раси           7   7 - Хорошо (12). Долгая жизнь пары.";
  expected += "\r\n 7. Граха Майтрам  5   5 - Хорошо, Ж: Солнце, М: Луна.";
  expected += "\r\n 8. Васья          2   0 - Нет магнетического контроля.";
  expected += "\r\n 9. Раджджу            Хорошо: разные Раджджу.";
  expected += "\r\n10. Ведха              Хорошо: нет поражения звезд.";
  expected += "\r\n11. Варна          1   1 - Хорошо, Ж: Кшатрий, М: Брахман.";
  expected += "\r\n12. Нади           8   8 - Хорошо, Ж: Капха, М: Питта.";
  expected += kDash;
  // 25 / 36 = 69.44%, printed with one decimal.
  expected += "\r\nСуммарный балл:    36   25 (69.4%): Возможный союз.";

  EXPECT_EQ(CompatibilityReport(*doc), expected);
}

}  // namespace
}  // namespace tarkon
