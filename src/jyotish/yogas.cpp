#include "jyotish/yogas.h"

#include <cstddef>

#include "jyotish/yoga_rules.h"

namespace tarkon {

void ComputeYogas(CTKDoc& doc) {
  YogaResults& results = doc.yogaResults;
  results.count = 0;
  // A recomputed chart writes over the records it already holds: assigning
  // the names keeps their strings' storage, where new records would each
  // allocate theirs again.
  std::size_t used = 0;
  for (const YogaRule& rule : kYogaRules) {
    YogaBodyFlags involved{};
    if (!rule.test(doc, involved)) continue;
    ++results.count;
    if (static_cast<int>(used) >= kMaxYogaRecords) continue;
    involved[kLa] = 1;  // the lagna takes part in every yoga and is never shown
    if (used == results.records.size()) results.records.emplace_back();
    YogaRecord& record = results.records[used++];
    record.number = rule.number;
    record.latinName = rule.latinName;
    record.russianName = rule.russianName;
    record.formula = rule.formula;
    record.file = kYogaInterpretationFile;
    record.involved = involved;
    record.rarity = rule.rarity;
  }
  results.records.resize(used);
}

}  // namespace tarkon
