/*
 * Writes the strength report as one string, each section appended to the same buffer in a fixed
 * order: relationships, strength components, varga points, angles. Apart from the natural
 * relationships, which are asked for cell by cell, the figures are read from the chart, so
 * ComputeShadbala must have filled it beforehand. The strength section is driven by a table of
 * labels and member pointers, and one helper prints each of its rows. Sections share the ruled
 * lines between them: the strengths end without one and the varga section opens with it, so
 * reordering them breaks the layout.
 */
#include "jyotish/shadbala_report.h"

#include <array>

#include "jyotish/relationships.h"
#include "text/format.h"

namespace tarkon {
namespace {

// Built at run time when this file's globals are initialised, so no other file's static
// initialiser may ask for a report.
const std::string kRule = std::string(66, '-') + "\r\n";

// Report texts of relationship codes 0..5.
constexpr std::array<const char*, 6> kRelationText = {"N", "E", "F", "GE", "GF", " "};

// A code outside 0..5 gives an empty text, which the field widths pad to the same blanks as code
// 5, so the columns hold.
const char* RelationText(int code) {
  return code >= 0 && code < static_cast<int>(kRelationText.size()) ? kRelationText[code] : "";
}

// Matches rows made of a 17-character label and seven 7-character values: 17 + 7 × 7 = 66, the
// length of the rule.
constexpr const char* kStrengthHeader = "                   Su     Mo     Ma     Me     Ju     Ve     Sa   \r\n";

// The member pointer lets one loop print any component; a new component needs only a row here and
// a higher rowCount.
struct StrengthRow {
  const char* label;  // 17 characters
  double StrengthComponents::*field;
};

struct StrengthGroup {
  const char* title;
  std::array<StrengthRow, 10> rows;
  // Slots past this count hold a null label and a null member pointer, so loops must stop here and
  // not at rows.size().
  int rowCount;
};

// clang-format off
const std::array<StrengthGroup, 6> kGroups = {{
    {"СТХАНА БАЛА - СИЛА ПОЛОЖЕНИЯ\r\n",
     {{{"Учча             ", &StrengthComponents::uchcha},
       {"Саптаваргаджа    ", &StrengthComponents::saptavargaja},
       {"Оджаюгмарасьямша ", &StrengthComponents::ojaYugma},
       {"Кендра           ", &StrengthComponents::kendradi},
       {"Дреккана         ", &StrengthComponents::drekkana},
       {"Суммарно         ", &StrengthComponents::sthana}}},
     6},
    {"ДИК БАЛА - СИЛА НАПРАВЛЕНИЯ\r\n", {{{"Дик Бала         ", &StrengthComponents::dig}}}, 1},
    {"КАЛА БАЛА - ВРЕМЕННАЯ СИЛА\r\n",
     {{{"Натхоннатха      ", &StrengthComponents::nathonnatha},
       {"Пакша            ", &StrengthComponents::paksha},
       {"Трибхага         ", &StrengthComponents::tribhaga},
       {"Абда             ", &StrengthComponents::abda},
       {"Маса             ", &StrengthComponents::masa},
       {"Вара             ", &StrengthComponents::vara},
       {"Хора             ", &StrengthComponents::hora},
       {"Аяна             ", &StrengthComponents::ayana},
       {"Юддха            ", &StrengthComponents::yuddha},
       {"Суммарно         ", &StrengthComponents::kala}}},
     10},
    {"ЧЕСТА БАЛА - СИЛА ДВИЖЕНИЯ\r\n", {{{"Честа Бала       ", &StrengthComponents::cheshta}}}, 1},
    {"НАИСАРГИКА БАЛА - ПОСТОЯННАЯ СИЛА\r\n", {{{"Найсаргика Бала  ", &StrengthComponents::naisargika}}}, 1},
    {"ДРИК БАЛА - СИЛА АСПЕКТОВ\r\n", {{{"Дрик Бала        ", &StrengthComponents::drik}}}, 1},
}};
// clang-format on

template <typename Value>
void AppendPlanetValues(std::string& out, const char* label, Value value) {
  out += label;
  // The width is a minimum: up to 999.99 fits, and a longer number pushes the rest of its row to
  // the right.
  for (int k = kSu; k <= kSa; ++k) AppendFormat(out, "%6.2f ", value(k));
  out += "\r\n";
}

void AppendRelationships(std::string& out, const CTKDoc& doc) {
  out += "ПОСТОЯННЫЕ, ВРЕМЕННЫЕ И КОМБИНИРОВАННЫЕ ОТНОШЕНИЯ ПЛАНЕТ\r\n";
  out += kRule;
  out += "           Su      Mo      Ma      Me      Ju      Ve      Sa    \r\n";
  out += "           P T CB  P T CB  P T CB  P T CB  P T CB  P T CB  P T CB\r\n";
  out += kRule;
  for (int k = kSu; k <= kSa; ++k) {
    const CPlanet& planet = doc.bodies[k];
    AppendFormat(out, "%-10s ", kBodyInfo[k].russianName);
    // Each cell is eight characters wide, with P at 0, T at 2 and CB at 4. The one-character
    // fields suit only one-letter texts; GE or GF there would shift the row. The diagonal is not
    // skipped.
    for (int i = kSu; i <= kSa; ++i) {
      AppendFormat(out, "%1s ", RelationText(NaturalRelation(k, i)));
      AppendFormat(out, "%1s ", RelationText(planet.temporaryRelations[i]));
      AppendFormat(out, "%-2s  ", RelationText(planet.combinedRelations[i]));
    }
    out += "\r\n";
  }
  out += kRule;
  out += "ВАРИАНТЫ ОТНОШЕНИЙ ПЛАНЕТ:\r\n";
  out += "N - Нейтральный (Neutral), F - Друг (Friend), E - Враг (Enemy),\r\n";
  out += "GF - Лучший Друг (Great Friend), GE - Злейший Враг (Great Enemy),\r\n";
  out += "ОБОЗНАЧЕНИЯ КЛАССА ОТНОШЕНИЙ:\r\n";
  out += "P - Постоянные (Permanent), T - Временные (Temporary),\r\n";
  out += "CB - Комбинированные (Combined)\r\n";
  out += std::string(66, '-') + "\r\n\r\n";
}

void AppendStrengths(std::string& out, const CTKDoc& doc) {
  out += "СИЛЫ ПЛАНЕТ - ШАТ БАЛА\r\n";
  out += kRule;
  out += kStrengthHeader;
  out += kRule;
  // One rule separates each title from its rows and each group from the next.
  for (const StrengthGroup& group : kGroups) {
    out += group.title;
    out += kRule;
    for (int r = 0; r < group.rowCount; ++r) {
      const StrengthRow& row = group.rows[r];
      // The temporal, motional and aspectual rows print 0.00 after ComputeShadbala, which leaves
      // those components at 0.
      AppendPlanetValues(out, row.label, [&](int k) { return doc.bodies[k].strength.*row.field; });
    }
    out += kRule;
  }
  AppendPlanetValues(out, "ШАТ БАЛА         ", [&](int k) { return doc.bodies[k].strength.total; });
  // 60 virupas make one rupa, so a total of 390 prints as 6.50.
  AppendPlanetValues(out, "ШАТ БАЛА (РУПЫ)  ", [&](int k) { return doc.bodies[k].strength.total / 60.0; });
}

void AppendVargaPoints(std::string& out, const CTKDoc& doc) {
  out += std::string(66, '-') + "\r\n\r\n";
  out += "СТХАНА БАЛА В ВАРГАХА\r\n";
  out += kRule;
  out += kStrengthHeader;
  out += kRule;
  // The name column is as wide as the longest varga name, "Двадаша-Двадашамша"
  // (18 characters), so the values of every row stand in the same columns.
  for (int s = 1; s < kPlacementCount; ++s) {
    AppendFormat(out, "%-18s", kVargaInfo[s].russianName);
    // Starting at placement 1 leaves out placement 0, the transit, although it has varga points
    // too.
    for (int k = kSu; k <= kSa; ++k) AppendFormat(out, "%6.2f ", doc.bodies[k].placements[s].vargaPoints);
    out += "\r\n";
  }
}

void AppendAnglePoints(std::string& out, const CTKDoc& doc) {
  out += kRule;
  // House indices count from 0, so 0, 6, 9 and 3 are houses 1, 7, 10 and 4, the cusps DigBala
  // measures from. Rounding can print 360.00 for a cusp of 359.996.
  AppendFormat(out, "ASC = %6.2f \r\n", doc.houses[0].cusp);
  AppendFormat(out, "DSC = %6.2f \r\n", doc.houses[6].cusp);
  AppendFormat(out, " MC = %6.2f \r\n", doc.houses[9].cusp);
  AppendFormat(out, " IC = %6.2f \r\n", doc.houses[3].cusp);
}

}  // namespace

std::string StrengthReport(const CTKDoc& doc) {
  std::string out;
  AppendRelationships(out, doc);
  AppendStrengths(out, doc);
  AppendVargaPoints(out, doc);
  AppendAnglePoints(out, doc);
  return out;
}

}  // namespace tarkon
