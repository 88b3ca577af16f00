// The twelve kutas of marriage matching, each a rule on the two Moons.
#include "jyotish/compatibility.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_names.h"
#include "chart/chart_tables.h"
#include "jyotish/compatibility_kuta_tables.h"
#include "jyotish/compatibility_tables.h"
#include "text/format.h"

namespace tarkon {
namespace {

const NakshatraAttributes& Attributes(const PartnerMoon& moon) { return kNakshatraAttributes[moon.nakshatra]; }

// Takes star numbers from 1, while PartnerMoon counts from 0, so callers add 1 first.
bool Contains(const std::array<int, 8>& stars, int number) {
  return std::find(stars.begin(), stars.end(), number) != stars.end();
}

// Whether the ruler's sign holds the other sign under its control.
bool Controls(int ruler, int other) {
  // The second entry may be kNoVasyaSign (-1), which equals no sign 0..11, so a sign controlling
  // only one other needs no special case.
  const auto& row = kVasyaSigns[ruler];
  return row[0] == other || row[1] == other;
}

// The natural relation of planet x towards planet y (Sun .. Saturn).
int NaturalRelation(int x, int y) { return kBodyInfo[x].relations[y - kSu]; }

const char* GanaName(int gana) { return kGanaNames[WrapIndex(gana, 3)]; }
const char* NadiName(int nadi) { return kNadiNames[WrapIndex(nadi, 3)]; }
const char* VarnaName(int varna) { return kNames[kNameVarna + WrapIndex(varna, 4)]; }

}  // namespace

// The sign is taken as given and not recomputed from the longitude, so both arguments must come
// from the same placement. The star and pada follow from the longitude alone.
PartnerMoon PartnerMoonAt(double longitude, int sign) {
  PartnerMoon moon;
  // Subtracting whole turns with floor also handles negative input: -10 becomes 350, and 725
  // becomes 5.
  moon.longitude = longitude - 360.0 * std::floor(longitude / 360.0);
  if (moon.longitude >= 360.0) moon.longitude = 0;  // a tiny negative rounds up to 360
  const double L = moon.longitude;
  moon.sign = WrapIndex(sign, 12);
  // A nakshatra spans 40/3 degrees. Longitude 100 gives 7.5: nakshatra 7, halfway through it and
  // so pada 3, padaCount 30 and navamsa sign 30 mod 12 = 6. The caps below keep each index inside
  // its range whatever the rounding near 360.
  const double star = L * 3 / 40;
  moon.nakshatra = std::min(static_cast<int>(star), 26);
  moon.padaCount = std::min(static_cast<int>(4 * L * 3 / 40), 107);
  moon.padaInNakshatra = 1 + std::min(static_cast<int>(4 * (star - std::floor(star))), 3);
  moon.navamsaSign = moon.padaCount % 12;
  return moon;
}

// Placement 1 holds the natal Moon and placement 0 the transit Moon. Both are converted in the
// same way, and only then does the sex decide which one is the man.
Couple CoupleOfChart(const CTKDoc& doc) {
  const CPlanet& moon = doc.bodies[kMo];
  const VargaPlacement& natal = moon.placements[1];
  const VargaPlacement& transit = moon.placements[0];
  const PartnerMoon natalMoon = PartnerMoonAt(natal.longitude, natal.sign);
  const PartnerMoon transitMoon = PartnerMoonAt(transit.longitude, transit.sign);
  Couple couple;
  couple.manIsNatal = doc.sex != 2;
  couple.man = couple.manIsNatal ? natalMoon : transitMoon;
  couple.woman = couple.manIsNatal ? transitMoon : natalMoon;
  return couple;
}

// Adding 27 before the remainder keeps the result non-negative: man 2 and woman 25 give 4, not
// -23. Swapping the partners changes the distance, so the kutas built on it depend on who is who.
int NakshatraDistance(const Couple& c) { return (c.man.nakshatra - c.woman.nakshatra + 27) % 27; }

int NakshatraCount(const Couple& c) { return NakshatraDistance(c) + 1; }

int SignDistance(const Couple& c) { return (c.man.sign - c.woman.sign + 12) % 12; }

// The inclusive count is reduced mod 9 and an even remainder wins, 0 included. Distance 5 is count
// 6 and scores 3; distance 8 is count 9, remainder 0, and also scores 3.
KutaResult DinaKuta(const Couple& c) {
  const int star = NakshatraCount(c) % 9;
  if (star % 2 == 0) return {3, true, Format("3 - Есть, %d накшатра (0,2,4,6,8)", star)};
  return {0, true, Format("0 - Нет, %d накшатра (0,2,4,6,8)", star)};
}

KutaResult GanaKuta(const Couple& c) {
  const int woman = Attributes(c.woman).gana;
  const int man = Attributes(c.man).gana;
  // Gana 0 is Rakshasa. This test is one-sided: a Rakshasa woman with another man gets 0, while a
  // Rakshasa man with another woman falls through to 2.
  if (woman == 0 && man != 0) return {0, true, Format("0 - Плохо, Ж: Ракшас, М: %s.", GanaName(man))};
  if (woman == man) return {6, true, Format("6 - Хорошо, общая гана: %s.", GanaName(man))};
  return {2, true, Format("2 - Средне, Ж: %s, М: %s.", GanaName(woman), GanaName(man))};
}

KutaResult MahendraKuta(const Couple& c) {
  const int d = NakshatraDistance(c);
  // Counts 4, 7, 10 and so on are distances divisible by 3. Distance 0 also divides but is count
  // 1, which is not in the series, so it is excluded.
  const char* form = d % 3 == 0 && d != 0 ? "Есть, %d накшатра (4,7,10,...)" : "Нет, %d накшатра (4,7,10,...)";
  return {0, false, Format(form, d + 1)};
}

KutaResult StriDirghaKuta(const Couple& c) {
  const int d = NakshatraDistance(c);
  // The negative text is printed as the program has always printed it.
  const char* form = d > 8 ? "Есть, %d накшатра (М-Ж > 9)" : "Нет, %d накшшатра (М-Ж > 9)";
  return {0, false, Format(form, d + 1)};
}

KutaResult YoniKuta(const Couple& c) {
  static constexpr const char* kWords[] = {"Очень плохо.", "Плохо.", "Средне.", "Хорошо.", "Очень хорошо."};
  const NakshatraAttributes& woman = Attributes(c.woman);
  const NakshatraAttributes& man = Attributes(c.man);
  const int s = kYoniScores[woman.yoni][man.yoni];
  std::string text = Format("%d - ", s);
  // The range check guards the word list; a score outside 0..4 would still be printed, with the
  // default wording.
  text += s >= 0 && s <= 4 ? kWords[s] : "По умолчанию.";
  AppendFormat(text, " Ж: %s %s, М: %s %s.", SexLabel(woman.yoniSex), kYoniNames[woman.yoni], SexLabel(man.yoniSex),
               kYoniNames[man.yoni]);
  return {s, true, text};
}

KutaResult RasiKuta(const Couple& c) {
  // clang-format off
  static constexpr const char* kMeanings[12] = {
      "",
      "Плохие результаты.",
      "Страдания и скорбь.",
      "Большая бедность.",
      "Несчастье.",
      "Потеря детей.",
      "Здоровье, согласие, счастье.",
      "Процветание потомков.",
      "Наслаждение и процветание.",
      "Большое богатство.",
      "Счастье.",
      "Долгая жизнь пары.",
  };
  // clang-format on
  const int r = SignDistance(c);
  // r counts from 0 but the text shows it from 1: woman in Aries and man in Libra give r = 6,
  // printed as 7, for 7 points. Entry 0 of the meanings stays blank because r = 0 goes on to the
  // star rules below.
  if (r >= 6) return {7, true, Format("7 - Хорошо (%d). ", r + 1) + kMeanings[r]};
  if (r >= 1) return {0, true, Format("0 - Плохо (%d). ", r + 1) + kMeanings[r]};

  // Both Moons in one sign: decided by the order of their stars.
  const int d = NakshatraDistance(c);
  // One sign touches at most three nakshatras, so with matching longitudes the distance is 0..2
  // when the man's star is the same or later, and 25 or 26 when it is earlier. A value above 3
  // therefore means the man's star comes first: man 0 and woman 1 give 26.
  if (d > 3) return {7, true, "7 - Хорошо. Тот же знак. "};
  if (d == 0) {
    const int star = c.man.nakshatra + 1;
    if (Contains(kGoodCommonStars, star)) return {7, true, "7 - Хорошо. Общий знак. Хорошая общая звезда."};
    if (Contains(kBadCommonStars, star)) return {0, true, "0 - Плохо. Общий знак. Плохая общая звезда."};
    return {3, true, "3 - Средне. Общий знак. Обычная общая звезда."};
  }
  return {0, true, "0 - Плохо. Общий знак. Звезда Ж перед М."};
}

KutaResult GrahaMaitramKuta(const Couple& c) {
  const int a = kSignInfo[c.woman.sign].lord;
  const int b = kSignInfo[c.man.sign].lord;
  // Natural relations need not be mutual, so both directions are read. Two friends score 5, a
  // friend and a neutral 3, and all else 0, two neutrals included. A shared lord gets no branch of
  // its own; its relation to itself comes from the table.
  const int ab = NaturalRelation(a, b);
  const int ba = NaturalRelation(b, a);
  const char* woman = kBodyInfo[a].russianName;
  const char* man = kBodyInfo[b].russianName;
  if (ab == kRelationFriend && ba == kRelationFriend) return {5, true, Format("5 - Хорошо, Ж: %s, М: %s.", woman, man)};
  if ((ab == kRelationFriend && ba == kRelationNeutral) || (ab == kRelationNeutral && ba == kRelationFriend))
    return {3, true, Format("3 - Средне, Ж: %s, М: %s.", woman, man)};
  return {0, true, Format("0 - Плохо, Ж: %s, М: %s.", woman, man)};
}

KutaResult VasyaKuta(const Couple& c) {
  const bool womanControls = Controls(c.woman.sign, c.man.sign);
  const bool manControls = Controls(c.man.sign, c.woman.sign);
  // Mutual control must be tested before the either-way test, which it would also satisfy.
  if (womanControls && manControls) return {2, true, "2 - Хорошо, взаимный магнетический контроль."};
  if (womanControls || manControls) return {1, true, "1 - Средне, односторонний магнетический контроль."};
  return {0, true, "0 - Нет магнетического контроля."};
}

KutaResult RajjuKuta(const Couple& c) {
  // clang-format off
  static constexpr const char* kSameRajju[5] = {
      "Плохо: постоянные скитания.", "Плохо: вероятна бедность.", "Плохо: вероятна смерть детей.",
      "Плохо: жена может умереть.",  "Плохо: муж может умереть.",
  };
  // clang-format on
  const int woman = Attributes(c.woman).rajju;
  const int man = Attributes(c.man).rajju;
  // When the values are equal, the shared rajju indexes the five texts, so the attribute table
  // must keep it in 0..4.
  return {0, false, woman != man ? "Хорошо: разные Раджджу." : kSameRajju[woman]};
}

KutaResult VedhaKuta(const Couple& c) {
  // Only the woman's entry is looked up, so the answer is independent of who is who only if the
  // table names each pair from both sides.
  const bool afflicted = Attributes(c.woman).vedhaPartner == c.man.nakshatra;
  return {0, false, afflicted ? "Плохо: звезды поражены." : "Хорошо: нет поражения звезд."};
}

KutaResult VarnaKuta(const Couple& c) {
  const int woman = kVarnaBySign[c.woman.sign];
  const int man = kVarnaBySign[c.man.sign];
  if (woman == man) return {1, true, Format("1 - Хорошо, общая варна: %s.", VarnaName(man))};
  // Varnas rise from Shudra (0) to Brahman (3), so a woman below the man scores and a woman above
  // him does not.
  if (woman < man) return {1, true, Format("1 - Хорошо, Ж: %s, М: %s.", VarnaName(woman), VarnaName(man))};
  return {0, true, Format("0 - Плохо, Ж: %s, М: %s.", VarnaName(woman), VarnaName(man))};
}

KutaResult NadiKuta(const Couple& c) {
  const int woman = Attributes(c.woman).nadi;
  const int man = Attributes(c.man).nadi;
  if (woman != man) return {8, true, Format("8 - Хорошо, Ж: %s, М: %s.", NadiName(woman), NadiName(man))};
  // A shared nadi 1 (Pitta) ends at 0 at once; the padas can rescue only the other two.
  if (woman == 1) return {0, true, Format("0 - Плохо, оба: %s.", NadiName(woman))};
  // A shared Kapha or Vata nadi is decided by the nadis of the two padas.
  const int womanPada = kPadaNadiPattern[c.woman.padaCount % 6];
  // The pattern repeats every six padas from 0° Aries, so padaCount 30 reads entry 0 and 31 entry
  // 1. Different entries restore the full 8 points.
  const int manPada = kPadaNadiPattern[c.man.padaCount % 6];
  if (womanPada != manPada)
    return {8, true,
            Format("8 - Хорошо, Ж: %s, М: %s. в %s.", NadiName(womanPada), NadiName(manPada), NadiName(woman))};
  return {0, true, Format("0 - Плохо, оба: %s. в %s.", NadiName(womanPada), NadiName(woman))};
}

// The report pairs these results with its row headers by index, so both lists must change
// together.
std::array<KutaResult, kKutaCount> EvaluateKutas(const Couple& c) {
  return {DinaKuta(c),         GanaKuta(c),  MahendraKuta(c), StriDirghaKuta(c), YoniKuta(c),  RasiKuta(c),
          GrahaMaitramKuta(c), VasyaKuta(c), RajjuKuta(c),    VedhaKuta(c),      VarnaKuta(c), NadiKuta(c)};
}

int KutaTotal(const std::array<KutaResult, kKutaCount>& kutas) {
  int total = 0;
  // Report-only kutas are skipped. The scored maxima 3 + 6 + 4 + 7 + 5 + 2 + 1 + 8 add up to
  // kKutaMaximum, 36.
  for (const KutaResult& kuta : kutas)
    if (kuta.scored) total += kuta.points;
  return total;
}

const char* UnionVerdict(int total) {
  if (total <= 18) return "Плохой союз.";
  if (total <= 25) return "Возможный союз.";
  return "Прекрасный союз.";
}

}  // namespace tarkon
