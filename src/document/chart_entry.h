// The chart form: the values of the chart dialog as the user types them, read
// from the chart, checked in the dialog's field order, and written back with
// the edit stamp on OK.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "chart/chart_record.h"
#include "document/clock.h"
#include "document/entry_form.h"

namespace tarkon {

inline constexpr std::size_t kNameLengthLimit = 30;
inline constexpr std::size_t kNotesLengthLimit = 10000;
inline constexpr long long kMaxChartNumber = 1000000000;

struct ChartEntryForm {
  std::string surname;    // first line of "Фамилия и Имя"
  std::string givenName;  // second line
  MomentEntry moment;
  PlaceEntry place;
  int sex = 0;       // 0 "Без пола", 1 "Мужчина", 2 "Женщина"
  int socionic = 0;  // 0 "Нет данных", 1..16
  std::string notes;
  int ayanamsa = 0;  // 0..10, every kind the engine computes
  int yearKind = 0;  // 0..2
  std::string chartNumber;
  // Text limits. The written limits apply to what the user types; a text the
  // chart already held longer (notes grown by edit stamps, a long name from a
  // file) is accepted at the length it was opened with, and never cut.
  std::size_t surnameLimit = kNameLengthLimit;
  std::size_t givenNameLimit = kNameLengthLimit;
  std::size_t notesLimit = kNotesLengthLimit;

  friend bool operator==(const ChartEntryForm&, const ChartEntryForm&) = default;
};

// The chart's values as the dialog opens on them.
ChartEntryForm CopyInChart(const CTKDoc& doc);

// The first field, in the dialog's order, that is not a number or lies
// outside its range, with a message naming the range; nullopt when all pass.
std::optional<EntryError> Check(const ChartEntryForm& form);

// OK: checks the form and, when every field passes, writes it into the chart
// (the zone signed at entry; a list with no valid selection keeps the chart's
// value, or the value it computes as) and appends the edit stamp to the
// notes. On a failed check the chart is left untouched and the error returned.
// The caller then computes the chart and marks it modified.
std::optional<EntryError> CopyBack(const ChartEntryForm& form, CTKDoc& doc, const Clock& clock);

}  // namespace tarkon
