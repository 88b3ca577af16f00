#include "jyotish/yogas.h"

#include "jyotish/yoga_rules.h"

namespace tarkon {

void ComputeYogas(CTKDoc& doc) {
  YogaResults& results = doc.yogaResults;
  results.count = 0;
  results.records.clear();
  for (const YogaRule& rule : kYogaRules) {
    YogaBodyFlags involved{};
    if (!rule.test(doc, involved)) continue;
    ++results.count;
    if (static_cast<int>(results.records.size()) >= kMaxYogaRecords) continue;
    involved[kLa] = 1;  // the lagna takes part in every yoga and is never shown
    results.records.push_back(YogaRecord{rule.number, rule.latinName, rule.russianName, rule.formula,
                                         kYogaInterpretationFile, involved, rule.rarity});
  }
}

}  // namespace tarkon
