// The transit form: the values of the transit dialog as the user types them,
// read from the chart's transit, checked in the dialog's field order and
// written back on OK. What the chosen transit type then computes, and what
// the main-place mark does, belong to the transit commands.
#pragma once

#include <optional>
#include <string>

#include "chart/chart_record.h"
#include "document/entry_form.h"

namespace tarkon {

inline constexpr long long kMaxTransitPeriodDays = 10000000;

enum TransitKind : int {
  kTransitForTime = 0,  // "Транзит на данное Время"
  kSolarReturn = 1,     // "Солнечное возвращение"
};

struct TransitEntryForm {
  MomentEntry moment;
  PlaceEntry place;
  int transitKind = kTransitForTime;
  std::string periodDays;        // "Период: Дней", whole days
  bool mainPlaceMarked = false;  // "Главное место" was pressed while the dialog was open

  friend bool operator==(const TransitEntryForm&, const TransitEntryForm&) = default;
};

// The chart's transit as the dialog opens on it: the period is the whole days
// of the transit interval, the type "Транзит на данное Время", the mark off.
TransitEntryForm CopyInTransit(const CTKDoc& doc);

// The first field, in the dialog's order, that is not a number or lies
// outside its range (the zone as in the chart dialog: 0..13, or signed
// −12..+14); nullopt when all pass.
std::optional<EntryError> Check(const TransitEntryForm& form);

// OK: checks the form and, when every field passes, writes the transit place
// name, place, moment and period into the chart (the zone signed at entry).
// The transit title and the computation are the transit command's. On a
// failed check the chart is left untouched and the error returned.
std::optional<EntryError> CopyBack(const TransitEntryForm& form, CTKDoc& doc);

// The place of the form as it would be stored, for the main-place mark: the
// place record (region, coordinates, flags, signed zone), its name and the
// dst, lmt and bc choices. Checks the place fields only; lists with no valid
// selection take the chart's transit values.
struct EnteredPlace {
  PlaceRecord place;
  std::string placeName;
  int32_t dst = 0;
  int32_t lmt = 0;
  int32_t bc = 0;
};
std::optional<EntryError> ReadTransitPlace(const TransitEntryForm& form, const CTKDoc& doc, EnteredPlace& out);

}  // namespace tarkon
