// The table of yoga rules: 59 named combinations of planetary placements in
// the natal rasi chart, in the order they are tested, each with its stored
// texts, its rarity and the test that decides whether the chart shows it.
#pragma once

#include <array>
#include <cstdint>

#include "chart/chart_record.h"

namespace tarkon {

// The bodies a yoga involves: one flag per body 0..9 (Lagna .. Ketu).
using YogaBodyFlags = std::array<int32_t, 10>;

// Decides whether the natal chart shows the yoga and sets the flags of the
// bodies the rule names (lords and dispositors resolved in this chart).
using YogaTest = bool (*)(const CTKDoc& doc, YogaBodyFlags& involved);

struct YogaRule {
  int number;  // 1..55, also the entry of "INT\yog-a.txt"
  const char* latinName;
  const char* russianName;
  const char* formula;  // display notation, never parsed
  float rarity;         // the fraction of charts expected to show it
  YogaTest test;
};

inline constexpr int kYogaRuleCount = 59;

// The rules in test order.
extern const std::array<YogaRule, kYogaRuleCount> kYogaRules;

// The interpretation file that describes every yoga.
inline constexpr const char* kYogaInterpretationFile = "INT\\yog-a.txt";

}  // namespace tarkon
