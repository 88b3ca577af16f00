#include <gtest/gtest.h>

#include <array>
#include <string>

#include "jyotish/astro_socionics_report.h"

namespace tarkon {
namespace {

// Signs of the lagna and Sun .. Saturn in the rasi chart (placement 1).
CTKDoc ChartWithSigns(std::array<int, 8> signs) {
  CTKDoc doc;
  for (int b = 0; b < 8; ++b) doc.bodies[b].placements[1].sign = static_cast<uint8_t>(signs[b]);
  return doc;
}

// Varnas by sign, Aries .. Pisces: 1, 0, 1, 3, 2, 0, 2, 3, 2, 0, 1, 3
// (0 Шудра, 1 Вайшья, 2 Кшатрий, 3 Брахман); the function of varna v is
// Сенсорика, Логика, Этика, Интуиция.
TEST(AstroSocionicsReport, WholeReport) {
  struct Case {
    const char* what;
    std::array<int, 8> signs;  // La Su Mo Ma Me Ju Ve Sa
    std::string expected;
  };
  // clang-format off
  const Case cases[] = {
      {"Moon in Cancer, lagna in Aries",
       {0, 4, 3, 0, 1, 8, 11, 10},
       "АСТРОСОЦИОНИКА"
       "\r\n\r\n1. Правило Рамана. Варна: (1) Брахман. Ведущай Функция: (3) Интуиция."
       "\r\n\r\n2. Правило Аушры: (1) Экстратимность. Базовый Аспект: Черная Интуиция."
       "\r\n\r\n3. Правило Лагны. Вероятный Второй Аспект: (2) Этика."
       "\r\n\r\n4. Правило Гракх."
       "\r\n Sun     - Этика"
       "\r\n Moon    - Интуиция"
       "\r\n Mars    - Логика"
       "\r\n Mercury - Сенсорика"
       "\r\n Jupiter - Этика"
       "\r\n Venus   - Интуиция"
       "\r\n Saturn  - Логика"},
      {"Moon and lagna in Taurus",
       {1, 2, 1, 5, 6, 7, 9, 3},
       "АСТРОСОЦИОНИКА"
       "\r\n\r\n1. Правило Рамана. Варна: (4) Шудра. Ведущай Функция: (0) Сенсорика."
       "\r\n\r\n2. Правило Аушры: (2) Интратимность. Базовый Аспект: Белая Сенсорика."
       "\r\n\r\n3. Правило Лагны. Вероятный Второй Аспект: (0) Сенсорика."
       "\r\n\r\n4. Правило Гракх."
       "\r\n Sun     - Логика"
       "\r\n Moon    - Сенсорика"
       "\r\n Mars    - Сенсорика"
       "\r\n Mercury - Этика"
       "\r\n Jupiter - Интуиция"
       "\r\n Venus   - Сенсорика"
       "\r\n Saturn  - Интуиция"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(AstroSocionicsReport(ChartWithSigns(c.signs)), c.expected) << c.what;
  }
}

// Rules 1 and 3 for the Moon and the lagna in each sign: the varna table and
// the second-aspect table (Aries .. Pisces: 2, 0, 1, 3, 2, 0, 2, 0, 1, 3, 1, 3).
TEST(AstroSocionicsReport, RulesOfTheMoonAndTheLagnaInEverySign) {
  // clang-format off
  const char* const rule1[12] = {
      "(3) Вайшья. Ведущай Функция: (1) Логика.",    "(4) Шудра. Ведущай Функция: (0) Сенсорика.",
      "(3) Вайшья. Ведущай Функция: (1) Логика.",    "(1) Брахман. Ведущай Функция: (3) Интуиция.",
      "(2) Кшатрий. Ведущай Функция: (2) Этика.",    "(4) Шудра. Ведущай Функция: (0) Сенсорика.",
      "(2) Кшатрий. Ведущай Функция: (2) Этика.",    "(1) Брахман. Ведущай Функция: (3) Интуиция.",
      "(2) Кшатрий. Ведущай Функция: (2) Этика.",    "(4) Шудра. Ведущай Функция: (0) Сенсорика.",
      "(3) Вайшья. Ведущай Функция: (1) Логика.",    "(1) Брахман. Ведущай Функция: (3) Интуиция.",
  };
  // clang-format on
  // clang-format off
  const char* const rule3[12] = {
      "(2) Этика.", "(0) Сенсорика.", "(1) Логика.",    "(3) Интуиция.", "(2) Этика.",  "(0) Сенсорика.",
      "(2) Этика.", "(0) Сенсорика.", "(1) Логика.",    "(3) Интуиция.", "(1) Логика.", "(3) Интуиция.",
  };
  // clang-format on
  for (int s = 0; s < 12; ++s) {
    const std::string report = AstroSocionicsReport(ChartWithSigns({s, 0, s, 0, 0, 0, 0, 0}));
    EXPECT_NE(report.find(std::string("\r\n\r\n1. Правило Рамана. Варна: ") + rule1[s] + "\r\n\r\n2."),
              std::string::npos)
        << "sign " << s;
    const char* basic =
        s % 2 == 0 ? "(1) Экстратимность. Базовый Аспект: Черная " : "(2) Интратимность. Базовый Аспект: Белая ";
    EXPECT_NE(report.find(std::string("\r\n\r\n2. Правило Аушры: ") + basic), std::string::npos) << "sign " << s;
    EXPECT_NE(report.find(std::string("\r\n\r\n3. Правило Лагны. Вероятный Второй Аспект: ") + rule3[s] + "\r\n\r\n4."),
              std::string::npos)
        << "sign " << s;
  }
}

InterpretationLibrary FixtureLibrary() { return {std::string(TARKON_TEST_DATA_DIR) + "/INT2"}; }

// The texts of the stored type: its entry of soctypes.txt, then the same
// entry of so-f.txt for a woman and of so-m.txt otherwise, headings in capitals.
TEST(SocionicsReport, EntriesOfTheStoredType) {
  struct Case {
    int type;
    int sex;
    std::string expected;
  };
  // clang-format off
  const Case cases[] = {
      {5, 2, "ТИП 5\r\n\r\nТекст тип 5.\r\n\r\nЖЕНЩИНА 5\r\n\r\nТекст женщина 5.\r\n\r\n"},
      {16, 1, "ТИП 16\r\n\r\nТекст тип 16.\r\n\r\nМУЖЧИНА 16\r\n\r\nТекст мужчина 16.\r\n\r\n"},
      {3, 0, "ТИП 3\r\n\r\nТекст тип 3.\r\n\r\nМУЖЧИНА 3\r\n\r\nТекст мужчина 3.\r\n\r\n"},
      {0, 2, "ТИП 0\r\n\r\nТекст тип 0.\r\n\r\nЖЕНЩИНА 0\r\n\r\nТекст женщина 0.\r\n\r\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    CTKDoc doc;
    doc.socionicType = c.type;
    doc.sex = c.sex;
    EXPECT_EQ(SocionicsReport(doc, OutputStyle::PlainCaps, FixtureLibrary()), c.expected)
        << "type " << c.type << " sex " << c.sex;
  }
}

// Without the library each of the two texts is the reader's failure line.
TEST(SocionicsReport, MissingFiles) {
  CTKDoc doc;
  doc.socionicType = 7;
  doc.sex = 1;
  EXPECT_EQ(SocionicsReport(doc, OutputStyle::PlainCaps, InterpretationLibrary{"/nonexistent-tarkon-library"}),
            "Can't open file INT/soctypes.txt, error = 2!!!\r\nCan't open file INT/so-m.txt, error = 2!!!\r\n");
}

}  // namespace
}  // namespace tarkon
