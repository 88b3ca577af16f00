/*
 * Decides, rule by rule, whether a natal chart shows a yoga, using small predicates over houses,
 * signs, house lords and per-house counts. The rule table pairs each entry's texts with a test
 * function, and ComputeYogas calls these through the YogaTest pointer. A test that names bodies
 * marks them first and evaluates its condition afterwards, so flags are filled even when it
 * returns false and mean something only after a true result. Tests only read the chart and share
 * no state, so each call needs its own zeroed flags. Two numberings coexist: house indices 0..11
 * and house numbers or counts 1..12.
 */
#include "jyotish/yoga_rules.h"

#include <initializer_list>

#include "chart/chart_names.h"

namespace tarkon {
namespace {

// Every term below reads the natal rasi chart: the body's D-1 house and sign,
// the house lords and the house statistics of placement 1.
constexpr int kRasi = 1;
// Selects the D-9 entry of a body's placements, which are indexed by the number of the divisional
// chart.
constexpr int kNavamsa = 9;

// The result is an index from 0, so the 1st house is 0 and the 10th is 9. Code that works with
// house numbers has to add 1.
int HouseOf(const CTKDoc& d, int body) { return WrapIndex(d.bodies[body].house, 12); }
int SignOf(const CTKDoc& d, int body) { return WrapIndex(d.bodies[body].sign, 12); }

// X in house N (1..12).
bool InHouse(const CTKDoc& d, int body, int n) { return HouseOf(d, body) == n - 1; }

// The k-th house (1..12) that Y stands in, counted from X (X itself is the 1st).
int CountFrom(const CTKDoc& d, int from, int body) { return WrapIndex(HouseOf(d, body) - HouseOf(d, from), 12) + 1; }

// The house index of the k-th house from X.
int HouseFrom(const CTKDoc& d, int from, int k) { return WrapIndex(HouseOf(d, from) + k - 1, 12); }

// Takes a house number or a count of 1..12, not an index. The 1st is included, so a body sharing
// the house of its reference point is in a kendra from it.
constexpr bool IsKendra(int houseNumber) {
  return houseNumber == 1 || houseNumber == 4 || houseNumber == 7 || houseNumber == 10;
}
// The 1st is left out here and belongs to the kendras alone. A body is therefore never in a
// trikona from itself or from a body in the same house.
constexpr bool IsTrikona(int houseNumber) { return houseNumber == 5 || houseNumber == 9; }
constexpr bool IsDusthana(int houseNumber) { return houseNumber == 6 || houseNumber == 8 || houseNumber == 12; }

bool InKendra(const CTKDoc& d, int body) { return IsKendra(HouseOf(d, body) + 1); }
bool InDusthana(const CTKDoc& d, int body) { return IsDusthana(HouseOf(d, body) + 1); }
// With the reference body in house 11 and the other in house 2, the indices 10 and 1 differ by -9,
// which wraps to 3 and gives a count of 4: a kendra.
bool InKendraFrom(const CTKDoc& d, int from, int body) { return IsKendra(CountFrom(d, from, body)); }
bool InTrikonaFrom(const CTKDoc& d, int from, int body) { return IsTrikona(CountFrom(d, from, body)); }

// The lord of house N (1..12), always one of Sun .. Saturn in a computed chart.
int Lord(const CTKDoc& d, int n) {
  // Unlike the statistics helpers, this does not wrap, so n has to lie in 1..12.
  const int lord = d.houses[n - 1].lord;
  // A lord outside the body range becomes the lagna, so that callers can index the bodies with the
  // result without checking it again.
  return lord >= 0 && lord < kBodyCount ? lord : kLa;
}

// This is how the rules test a conjunction: by sign alone, whatever the distance in degrees. A
// body always shares its own sign, so a term comparing two lords holds by itself when one planet
// rules both houses.
bool SameSign(const CTKDoc& d, int a, int b) { return SignOf(d, a) == SignOf(d, b); }

// The size check comes first because a body past the end of kBodyInfo has no exaltation sign to
// read; it counts as not exalted.
bool Exalted(const CTKDoc& d, int body) {
  return body < static_cast<int>(kBodyInfo.size()) && SignOf(d, body) == kBodyInfo[body].exaltationSign;
}

// Any one of the three signs is enough. The range check has to precede the reference into
// kBodyInfo.
bool OwnOrExalted(const CTKDoc& d, int body) {
  if (body >= static_cast<int>(kBodyInfo.size())) return false;
  const BodyInfo& info = kBodyInfo[body];
  const int sign = SignOf(d, body);
  return sign == info.ownSign || sign == info.secondOwnSign || sign == info.exaltationSign;
}

// The lord of the sign the body occupies in the navamsa (D-9).
int NavamsaDispositor(const CTKDoc& d, int body) {
  return kSignInfo[WrapIndex(d.bodies[body].placements[kNavamsa].sign, 12)].lord;
}

// Takes an index, not a house number, and wraps it, so both HouseFrom results and literals such as
// 9 for the 10th house can be passed.
const HouseVargaStats& Stats(const CTKDoc& d, int houseIndex) {
  return d.houses[WrapIndex(houseIndex, 12)].stats[kRasi];
}

// No planet Sun .. Saturn in the house.
bool Empty(const CTKDoc& d, int houseIndex) { return Stats(d, houseIndex).planets == 0; }
bool BeneficIn(const CTKDoc& d, int houseIndex) { return Stats(d, houseIndex).benefics > 0; }
bool MaleficIn(const CTKDoc& d, int houseIndex) { return Stats(d, houseIndex).malefics > 0; }

// X casts a full planetary aspect on the Moon: code 1 (aspect only) or 4
// (aspect together with the sign aspect). The code of body j towards the Moon
// is kept in the Moon's relations[j].
bool AspectsMoon(const CTKDoc& d, int body) {
  const int code = d.bodies[kMo].relations[body];
  return code == 1 || code == 4;
}

// Only sets flags and never clears them. Naming one planet twice, as happens when it rules two
// houses, does no harm, and a body without a slot in the array is skipped instead of being written
// past its end.
void Involve(YogaBodyFlags& flags, std::initializer_list<int> bodies) {
  for (int b : bodies) {
    if (b >= 0 && b < static_cast<int>(flags.size())) flags[b] = 1;
  }
}

// The five true planets that make the lunar and solar yogas of the 2nd and 12th.
constexpr int kTaraGrahas[] = {kMa, kMe, kVe, kJu, kSa};

// Sunapha, Anapha, Vesi, Vasi: at least one of Mars .. Saturn in the k-th from the light.
template <int Light, int K>
bool PlanetFlanksLight(const CTKDoc& d, YogaBodyFlags& f) {
  // Only the light is marked; the planet found beside it is not, so the report names just the Sun
  // or the Moon.
  Involve(f, {Light});
  for (int p : kTaraGrahas) {
    // K = 12 means the house just before the light: with the light at index 0 and a planet at
    // index 11 the count is 12. Testing listed planets instead of Empty keeps the other light from
    // making the yoga.
    if (CountFrom(d, Light, p) == K) return true;
  }
  return false;
}

// The five great-person yogas: the planet in a kendra, in its own or exaltation sign.
template <int Planet>
bool Mahapurusha(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {Planet});
  // Both parts are required: a kendra counted from the 1st house, and one of the planet's own
  // signs or its exaltation sign.
  return InKendra(d, Planet) && OwnOrExalted(d, Planet);
}

// Dur, Daridra, Harsha, Sarala, Vimala, Aputra: the lord of house N in a dusthana.
template <int N>
bool LordInDusthana(const CTKDoc& d, YogaBodyFlags& f) {
  // N is the house whose lord is looked up, not the house it must stand in. For N = 10, a 10th
  // lord at index 7 is in house 8 and the yoga holds.
  const int lord = Lord(d, N);
  Involve(f, {lord});
  return InDusthana(d, lord);
}

// Bharathi: the navamsa dispositor of the lord of house N exalted and in the sign of Lo09.
template <int N>
bool Bharathi(const CTKDoc& d, YogaBodyFlags& f) {
  // Only this lookup uses the navamsa. The dispositor it yields is then judged by its place in the
  // rasi chart. If it is itself the 9th lord, the shared sign is given and exaltation alone
  // decides.
  const int dispositor = NavamsaDispositor(d, Lord(d, N));
  const int lord9 = Lord(d, 9);
  Involve(f, {dispositor, lord9});
  return Exalted(d, dispositor) && SameSign(d, dispositor, lord9);
}

// Nishturabhashi 2 and 3: Saturn with the Moon, and the named planet aspects
// the Moon. Both record Jupiter among the bodies, as their stored formula does.
template <int Aspecting>
bool MoonWithSaturnAspected(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kMo, kSa, kJu});
  return SameSign(d, kSa, kMo) && AspectsMoon(d, Aspecting);
}

bool ChandraMangala(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kMo, kMa});
  return SameSign(d, kMa, kMo);
}

// Jupiter is counted from the Moon, and a count of 1 passes, so the two standing together also
// make the yoga. Four of twelve houses qualify, in line with the rarity of 1/3.
bool Gajakeshari(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kJu, kMo});
  return InKendraFrom(d, kMo, kJu);
}

// The four planets may stand in different kendras. The rarity of 1/81 is four independent chances
// of 1/3.
bool Rajalakshana(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kJu, kVe, kMe, kMo});
  return InKendra(d, kJu) && InKendra(d, kVe) && InKendra(d, kMe) && InKendra(d, kMo);
}

// The direction matters: the Moon is counted from Jupiter. Swapping the two would turn 6 into 8
// and 8 into 6, but 12 into 2, which is no dusthana.
bool Sakata(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kJu, kMo});
  return IsDusthana(CountFrom(d, kJu, kMo));
}

// This and the next two tests each check one alternative of a shared formula. They are separate
// rules under number 16, so one chart can yield up to three records with the same description
// entry.
bool SareeraSoukhya1(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord1 = Lord(d, 1);
  Involve(f, {lord1});
  return InKendra(d, lord1);
}

bool SareeraSoukhya2(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kJu});
  return InKendra(d, kJu);
}

bool SareeraSoukhya3(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kVe});
  return InKendra(d, kVe);
}

// Empty also counts the Sun, so the Sun alone on one side of the Moon is enough here, although it
// does not make Sunapha or Anapha.
bool Dhurdhura(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kMo});
  return !Empty(d, HouseFrom(d, kMo, 2)) && !Empty(d, HouseFrom(d, kMo, 12));
}

// The Moon left alone: nothing on either side of it, nothing in the kendras
// from it and nothing in the kendras from the lagna. The Moon standing in a
// kendra of the lagna fills that kendra, so the yoga does not hold.
bool Kemadruma(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kMo});
  // The 1st from the Moon is missing on purpose: the Moon itself occupies that house, so testing
  // it would make the yoga impossible.
  for (int k : {2, 12, 4, 7, 10}) {
    if (!Empty(d, HouseFrom(d, kMo, k))) return false;
  }
  // These are house indices for the 1st, 4th, 7th and 10th, while the loop above uses counts from
  // the Moon.
  for (int h : {0, 3, 6, 9}) {
    if (!Empty(d, h)) return false;
  }
  return true;
}

// One benefic in any of the three houses is enough. With the Moon at index 8 they are indices 1, 2
// and 3, after wrapping past the 12th house.
bool Adhi(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kMo});
  return BeneficIn(d, HouseFrom(d, kMo, 6)) || BeneficIn(d, HouseFrom(d, kMo, 7)) || BeneficIn(d, HouseFrom(d, kMo, 8));
}

// No single body is named, so the flags stay untouched. ComputeYogas adds only the lagna, which
// the report does not print, and the list of planets comes out empty.
bool Chatussagara(const CTKDoc& d, YogaBodyFlags&) {
  return !Empty(d, 0) && !Empty(d, 3) && !Empty(d, 6) && !Empty(d, 9);
}

bool Amala(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kMo});
  // The second term looks at index 9, the 10th house from the lagna. The Moon is marked even when
  // only that term holds.
  return BeneficIn(d, HouseFrom(d, kMo, 10)) || BeneficIn(d, 9);
}

// Needs a benefic on both sides of the Sun, so it is stricter than Vesi and Vasi together, which
// accept any of the five planets.
bool Obhayachari(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kSu});
  return BeneficIn(d, HouseFrom(d, kSu, 2)) && BeneficIn(d, HouseFrom(d, kSu, 12));
}

// The last term fixes the Sun's house: the 8th from a Moon in house 7 (index 6) is index 13,
// wrapped to 1, that is house 2.
bool Kusuma(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kJu, kMo, kSu});
  return InHouse(d, kJu, 1) && InHouse(d, kMo, 7) && CountFrom(d, kMo, kSu) == 8;
}

// The three lords must stand in three different houses, so the yoga cannot hold when one planet
// rules two of the 5th, 9th and 10th.
bool Siva(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord5 = Lord(d, 5), lord9 = Lord(d, 9), lord10 = Lord(d, 10);
  Involve(f, {lord5, lord9, lord10});
  return InHouse(d, lord5, 9) && InHouse(d, lord9, 10) && InHouse(d, lord10, 5);
}

// Each planet is counted from a lord. A planet that is itself that lord has a count of 1, so its
// term holds at once. The lords serve only as reference points and are not marked.
bool Brahma(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kJu, kVe, kMe});
  return InKendraFrom(d, Lord(d, 9), kJu) && InKendraFrom(d, Lord(d, 11), kVe) &&
         (InKendraFrom(d, Lord(d, 10), kMe) || InKendraFrom(d, Lord(d, 1), kMe));
}

bool Indra(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord5 = Lord(d, 5), lord11 = Lord(d, 11);
  Involve(f, {lord5, lord11, kMo});
  return InHouse(d, lord5, 11) && InHouse(d, lord11, 5) && InHouse(d, kMo, 5);
}

// If Saturn rules the 10th, its place in the 3rd satisfies two terms. If the Sun rules the 10th,
// it would have to be in the 10th and the 3rd at once, and the yoga fails.
bool Ravi(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord10 = Lord(d, 10);
  Involve(f, {kSu, kSa, lord10});
  return InHouse(d, kSu, 10) && InHouse(d, kSa, 3) && InHouse(d, lord10, 3);
}

// A closed ring of lords: the 1st in the 2nd, the 2nd in the 11th, the 11th in the 1st.
bool Bahudravyarjana(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord1 = Lord(d, 1), lord2 = Lord(d, 2), lord11 = Lord(d, 11);
  Involve(f, {lord1, lord2, lord11});
  return InHouse(d, lord1, 2) && InHouse(d, lord2, 11) && InHouse(d, lord11, 1);
}

bool Ayatnadhanalabha(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord1 = Lord(d, 1), lord2 = Lord(d, 2);
  Involve(f, {lord1, lord2});
  return InHouse(d, lord1, 2) && InHouse(d, lord2, 1);
}

// Each count starts from the body fixed before it. With the Sun in house 1, Mercury must be in 2,
// the Moon in 12 and Jupiter in 4 or 8.
bool Bhaskara(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kJu, kMo, kMe});
  return CountFrom(d, kSu, kMe) == 2 && CountFrom(d, kMe, kMo) == 11 && InTrikonaFrom(d, kMo, kJu);
}

// With Venus in house 1, Jupiter must be in 5 or 9, which puts the Moon in 9 or 1; the Sun then
// needs a kendra from the Moon. Jupiter beside Venus does not count as a trikona.
bool Marud(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kJu, kMo, kSu});
  return InTrikonaFrom(d, kVe, kJu) && CountFrom(d, kJu, kMo) == 5 && InKendraFrom(d, kMo, kSu);
}

// Rahu's place follows from the Moon's, and the Sun and Mars must share the house that follows
// from Rahu's: a Moon in house 4 needs Rahu in 5 and both of them in 7.
bool Budha(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kJu, kMo, kSu, kRa, kMa});
  return InHouse(d, kJu, 1) && InKendra(d, kMo) && CountFrom(d, kMo, kRa) == 2 && CountFrom(d, kRa, kSu) == 3 &&
         CountFrom(d, kRa, kMa) == 3;
}

// A Jupiter in its own or exaltation sign cancels the yoga. When Jupiter rules the 2nd, the two
// house terms are one and the same.
bool Mooka(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord2 = Lord(d, 2);
  Involve(f, {lord2, kJu});
  return InHouse(d, lord2, 8) && InHouse(d, kJu, 8) && !OwnOrExalted(d, kJu);
}

bool Andha1(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kMe, kMo});
  return InHouse(d, kMe, 2) && InHouse(d, kMo, 2);
}

bool Andha2(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord1 = Lord(d, 1), lord2 = Lord(d, 2);
  Involve(f, {lord1, lord2, kSu});
  return InHouse(d, lord1, 2) && InHouse(d, lord2, 2) && InHouse(d, kSu, 2);
}

// Mars must be in the 5th or 9th from the 3rd lord, so the yoga fails whenever Mars is that lord:
// its count from itself is 1.
bool DwadasaSahodara(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord3 = Lord(d, 3);
  Involve(f, {lord3, kMa, kJu});
  return InKendra(d, lord3) && Exalted(d, kMa) && SameSign(d, kJu, kMa) && InTrikonaFrom(d, lord3, kMa);
}

bool Ekabhagini(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord3 = Lord(d, 3);
  Involve(f, {lord3, kMa, kMe, kSa});
  return InHouse(d, kMe, 3) && SameSign(d, kMo, lord3) && SameSign(d, kMa, kSa);
}

// Three comparisons are enough to place all four bodies in one sign, because each links to a body
// already compared. No particular house is required.
bool VichitraSaudhaPrakara(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord4 = Lord(d, 4), lord10 = Lord(d, 10);
  Involve(f, {lord4, lord10, kMa, kSa});
  return SameSign(d, lord4, lord10) && SameSign(d, lord4, kMa) && SameSign(d, kMa, kSa);
}

// The 5th and 8th lords must exchange houses. One planet ruling both cannot stand in two houses,
// so the yoga then fails.
bool MatrusapaSutakshaya(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord5 = Lord(d, 5), lord8 = Lord(d, 8), lord4 = Lord(d, 4);
  Involve(f, {lord5, lord8, lord4, kMo});
  return InHouse(d, lord5, 8) && InHouse(d, lord8, 5) && InHouse(d, lord4, 6) && InHouse(d, kMo, 6);
}

bool BhratrusapaSutakshaya(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord1 = Lord(d, 1), lord5 = Lord(d, 5), lord3 = Lord(d, 3);
  Involve(f, {lord1, lord5, lord3, kMa, kRa});
  return InHouse(d, lord1, 8) && InHouse(d, lord5, 8) && InHouse(d, lord3, 5) && InHouse(d, kMa, 5) &&
         InHouse(d, kRa, 5);
}

// Accepts houses 1, 4, 5, 7, 9 and 10, half of the twelve, which agrees with the rarity of 1/2.
// The 1st enters through the kendra test.
bool Ekaputra(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord5 = Lord(d, 5);
  Involve(f, {lord5});
  const int house = HouseOf(d, lord5) + 1;
  return IsKendra(house) || IsTrikona(house);
}

// Jupiter is bound to a house, the other two only to each other's sign. When Venus rules the 5th,
// Jupiter's place alone decides.
bool KalanirdesatPutra1(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord5 = Lord(d, 5);
  Involve(f, {lord5, kJu, kVe});
  return InHouse(d, kJu, 5) && SameSign(d, lord5, kVe);
}

// The 9th from a Jupiter in house 9 is index 8 + 8 = 16, wrapped to 4, so Venus, and the 1st lord
// with it, belongs in house 5.
bool KalanirdesatPutra2(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord1 = Lord(d, 1);
  Involve(f, {lord1, kJu, kVe});
  return InHouse(d, kJu, 9) && CountFrom(d, kJu, kVe) == 9 && SameSign(d, lord1, kVe);
}

// The second term passes the index 4, the 5th house from the lagna. With Jupiter in house 1 both
// terms look at the same house and one malefic satisfies them.
bool KalanirdesatPutranasa2(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kJu});
  return MaleficIn(d, HouseFrom(d, kJu, 5)) && MaleficIn(d, 4);
}

// The dispositor comes from the 10th lord's navamsa sign, but its exaltation and its place in the
// 10th are read from the rasi chart.
bool Gauri(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord10 = Lord(d, 10);
  const int dispositor = NavamsaDispositor(d, lord10);
  Involve(f, {dispositor, lord10});
  return InHouse(d, Lord(d, 1), 10) && Exalted(d, dispositor) && InHouse(d, dispositor, 10);
}

// Vishnu: the stored formula names h10 for the dispositor; the yoga asks for house 2.
bool Vishnu(const CTKDoc& d, YogaBodyFlags& f) {
  const int lord9 = Lord(d, 9), lord10 = Lord(d, 10);
  const int dispositor = NavamsaDispositor(d, lord9);
  Involve(f, {dispositor, lord10, lord9});
  return InHouse(d, lord9, 2) && InHouse(d, lord10, 2) && InHouse(d, dispositor, 2);
}

// The variants 2 and 3 require this same conjunction plus an aspect, so a chart that shows either
// of them also gets this record.
bool Nishturabhashi(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kMo, kSa});
  return SameSign(d, kSa, kMo);
}

// Sharing the sign is not enough: a combust Mercury, whose flag is not zero, rules the yoga out.
bool BudhaAditya(const CTKDoc& d, YogaBodyFlags& f) {
  Involve(f, {kMe, kSu});
  return SameSign(d, kMe, kSu) && d.bodies[kMe].combust == 0;
}

// Shared by the three entries numbered 16, so each of them prints all three alternatives and not
// just the one that held.
constexpr const char* kSareeraFormula = "(Lo01:Ken|Ju:Ken|Ve:Ken)";
constexpr const char* kNishturabhashiFormula = "Mo:Cj/Sa,Asp/Ju";

}  // namespace

// Rarities are the fractions of charts expected to show the yoga, as single
// precision values of the fractions themselves.
// clang-format off
constexpr std::array<YogaRule, kYogaRuleCount> kYogaRules = {{
    {1, "Chandra-Mangala", "Чандра-Мангала", "(Ma+Mo)", 1.0f / 12, &ChandraMangala},
    {2, "Bhadra", "Бхадра", "(Me:Ken,Own,Ex)", 1.0f / 18, &Mahapurusha<kMe>},
    {3, "Malavya", "Малавья", "(Ve:Ken,Own,Ex)", 1.0f / 12, &Mahapurusha<kVe>},
    {4, "Ruchaka", "Ручака", "(Ma:Ken,Own,Ex)", 1.0f / 12, &Mahapurusha<kMa>},
    {5, "Hamsa", "Хамса", "(Ju:Ken,Own,Ex)", 1.0f / 12, &Mahapurusha<kJu>},
    {6, "Sasa", "Саши", "(Sa:Ken,Own,Ex)", 1.0f / 12, &Mahapurusha<kSa>},
    {7, "Gajakeshari", "Гаджакешари", "(Ju:Ken/Mo)", 1.0f / 3, &Gajakeshari},
    {8, "Rajalakshana", "Раджалакшана", "(Ju:Ken,Ve:Ken,Me:Ken,Mo:Ken)", 1.0f / 81, &Rajalakshana},
    {9, "Dur", "Дур", "(Lo10:Dus)", 1.0f / 4, &LordInDusthana<10>},
    {10, "Daridra", "Даридра", "(Lo11:Dus)", 1.0f / 4, &LordInDusthana<11>},
    {11, "Harsha", "Харша", "(Lo06:Dus)", 1.0f / 4, &LordInDusthana<6>},
    {12, "Sarala", "Сарала", "(Lo08:Dus)", 1.0f / 4, &LordInDusthana<8>},
    {13, "Vimala", "Вимала", "(Lo12:Dus)", 1.0f / 4, &LordInDusthana<12>},
    {14, "Aputra", "Апутра", "(Lo05:Dus)", 1.0f / 4, &LordInDusthana<5>},
    {15, "Sakata", "Саката", "(Mo:Dus/Ju)", 1.0f / 3, &Sakata},
    {16, "Sareera Soukhya 1", "Шарира Соукхья 1", kSareeraFormula, 1.0f / 3, &SareeraSoukhya1},
    {16, "Sareera Soukhya 2", "Шарира Соукхья 2", kSareeraFormula, 1.0f / 3, &SareeraSoukhya2},
    {16, "Sareera Soukhya 3", "Шарира Соукхья 3", kSareeraFormula, 1.0f / 3, &SareeraSoukhya3},
    {17, "Sunapha", "Сунапха", "(Ma:h02/Mo|Me:h02/Mo|Ve:h02/Mo|Ju:h02/Mo|Sa:h02/Mo)", 0.353f,
     &PlanetFlanksLight<kMo, 2>},
    {18, "Anapha", "Анапха", "(Ma:h12/Mo|Me:h12/Mo|Ve:h12/Mo|Ju:h12/Mo|Sa:h12/Mo)", 0.353f,
     &PlanetFlanksLight<kMo, 12>},
    {19, "Dhurdhura", "Дхурдхура", "(-h02:Emp/Mo,-h12:Emp/Mo)", 0.0f, &Dhurdhura},
    {20, "Kemadruma", "Кемадрума", "(h02:Emp/Mo,h12:Emp/Mo)", 0.0f, &Kemadruma},
    {21, "Adhi", "Адхи", "(h06/Mo:Ben|h07/Mo:Ben|h08/Mo:Ben)", 0.0f, &Adhi},
    {22, "Chatussagara", "Чатуссагара", "(-h01:Emp,-h04:Emp,-h07:Emp,-h10:Emp)", 0.0f, &Chatussagara},
    {23, "Amala", "Амала", "(h10/Mo:Ben|h10:Ben)", 0.0f, &Amala},
    {24, "Vesi", "Веси", "(Ma:h02/Su|Me:h02/Su|Ve:h02/Su|Ju:h02/Su|Sa:h02/Su)", 0.353f,
     &PlanetFlanksLight<kSu, 2>},
    {25, "Vasi", "Васи", "(Ma:h12/Su|Me:h12/Su|Ve:h12/Su|Ju:h12/Su|Sa:h12/Su)", 0.353f,
     &PlanetFlanksLight<kSu, 12>},
    {26, "Obhayachari", "Обхаячари", "(h02/Su:Ben,h12/Su:Ben)", 0.0f, &Obhayachari},
    {27, "Kusuma", "Кусума", "(Ju:h01,Mo:h07,Su:h08/Mo)", 1.0f / 1728, &Kusuma},
    {28, "Siva", "Шива", "(Lo05:h09,Lo09:h10,Lo10:h05)", 1.0f / 1728, &Siva},
    {29, "Brahma", "Брахма", "(Ju:Ken/Lo09,Ve:Ken/Lo11,Me:Ken/(Lo10|Lo01))", 1.0f / 27, &Brahma},
    {30, "Indra", "Индра", "(Lo05:h11,Lo11:h05,Mo:h05)", 1.0f / 1728, &Indra},
    {31, "Ravi", "Рави", "(Su:h10,Sa:h03,Lo10:h03)", 1.0f / 1728, &Ravi},
    {32, "Bahudravyarjana", "Бахудравьярджана", "(Lo01:h02,Lo02:h11,Lo11:h01)", 1.0f / 1728, &Bahudravyarjana},
    {33, "Ayatnadhanalabha", "Аятнадханалабха", "(Lo01:h02,Lo02:h01)", 1.0f / 144, &Ayatnadhanalabha},
    {34, "Bhaskara", "Бхаскара", "(Me:h02/Su,Mo:h11/Me,Ju:Tri/Mo)", 1.0f / 864, &Bhaskara},
    {35, "Marud", "Маруд", "(Ju:Tri/Ve,Mo:h05/Ju,Su:Ken/Mo)", 1.0f / 216, &Marud},
    {36, "Budha", "Будха", "(Ju:h01,Mo:Ken,Ra:h02/Mo,Su:h03/Ra,Ma:h03/Ra)", 1.0f / 62208, &Budha},
    {37, "Mooka", "Мука", "(Lo02:h08,Ju:h08,^Ju:Ex|Own)", 1.0f / 576, &Mooka},
    {38, "Andha 1", "Андха 1", "(Me:h02,Mo:h02)", 1.0f / 144, &Andha1},
    {39, "Andha 2", "Андха 2", "(Lo01:h02,Lo02:h02,Su:h02)", 1.0f / 1728, &Andha2},
    {40, "Dwadasa Sahodara", "Двадаша Саходара", "(Lo03:Ken,Ma:Ex,Cj/Ju,Tri/Lo03)", 1.0f / 2592, &DwadasaSahodara},
    {41, "Ekabhagini", "Экабхагини", "(Me:h03,Mo:Cj/Lo03,Ma:Cj/Sa)", 1.0f / 1728, &Ekabhagini},
    {42, "Vichitra Saudha Prakara", "Вичитра Сауда Пракара", "(Lo04:Cj/Lo10,Cj/Ma,Cj/Sa)", 1.0f / 20736,
     &VichitraSaudhaPrakara},
    {43, "Matrusapa Sutakshaya", "Матрусапа Сутакшая", "(Lo05:h08,Lo08:h05,Lo04:h06,Mo:h06)", 1.0f / 20736,
     &MatrusapaSutakshaya},
    {44, "Bhratrusapa Sutakshaya", "Бхратрусапа Сутакшая", "(Lo01:h08,Lo05:h08,Lo03:h05,Ma:h05,Ra:h05)",
     1.0f / 248832, &BhratrusapaSutakshaya},
    {45, "Ekaputra", "Экапутра", "(Lo05:Ken|Tri)", 1.0f / 2, &Ekaputra},
    {46, "Kalanirdesat Putra 1", "Каланирдешат Путра 1", "(Ju:h05,Lo05:Cj/Ve)", 1.0f / 144, &KalanirdesatPutra1},
    {47, "Kalanirdesat Putra 2", "Каланирдешат Путра 2", "(Ju:h09,Ve:h09/Ju,Lo01:Cj/Ve)", 1.0f / 1728,
     &KalanirdesatPutra2},
    {48, "Kalanirdesat Putranasa 2", "Каланирдешат Путранаса 2", "h05/Ju:Mal,h05/La:Mal)", 0.0f,
     &KalanirdesatPutranasa2},
    {49, "Gauri", "Гаури", "(Lo01:h10,Lod9Lo10:h10,Ex)", 0.0f, &Gauri},
    {50, "Bharathi 1", "Бхарати 1", "(Lod9Lo02:Ex,Cj/Lo09)", 0.0f, &Bharathi<2>},
    {50, "Bharathi 2", "Бхарати 2", "(Lod9Lo05:Ex,Cj/Lo09)", 0.0f, &Bharathi<5>},
    {50, "Bharathi 3", "Бхарати 3", "(Lod9Lo11:Ex,Cj/Lo09)", 0.0f, &Bharathi<11>},
    {51, "Vishnu", "Вишну", "(Lo09:h02,Lo10:h02,Lod9Lo09:h10)", 0.0f, &Vishnu},
    {52, "Nishturabhashi", "Ништурабхаши", "(Sa+Mo)", 1.0f / 12, &Nishturabhashi},
    {53, "Nishturabhashi 2", "Ништурабхаши 2", kNishturabhashiFormula, 1.0f / 48, &MoonWithSaturnAspected<kJu>},
    // The stored formula and flags name Jupiter; the yoga is Mars aspecting the Moon.
    {54, "Nishturabhashi 3", "Ништурабхаши 3", kNishturabhashiFormula, 1.0f / 48, &MoonWithSaturnAspected<kMa>},
    {55, "Budha-Aditya", "Будха-Адитья", "Me:Cj/Su,~Combust", 1.0f / 2, &BudhaAditya},
}};
// clang-format on

}  // namespace tarkon
