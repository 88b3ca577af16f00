/*
 * Carries a transit between the chart and the text fields of its form. Check runs before any write
 * in CopyBack, so the chart is changed as a whole or not at all.
 */
#include "document/transit_entry.h"

#include <cmath>
#include <utility>

#include "text/format.h"

namespace tarkon {

TransitEntryForm CopyInTransit(const CTKDoc& doc) {
  TransitEntryForm form;
  form.moment = MomentToEntry(doc.transitMoment);
  form.place = PlaceToEntry(doc.transitPlace, doc.transitPlaceName);
  form.transitKind = kTransitForTime;
  // Truncated first because "%.0f" rounds: 29.7 days shows as 29, not 30. An interval such as -0.4
  // truncates to negative zero, which prints as "-0" and is put right below.
  form.periodDays = Format("%.0f", std::trunc(doc.transitInterval));
  if (form.periodDays == "-0") form.periodDays = "0";
  form.mainPlaceMarked = false;
  return form;
}

std::optional<EntryError> Check(const TransitEntryForm& form) {
  if (auto e = CheckDate(form.moment)) return e;
  if (auto e = CheckTime(form.moment)) return e;
  if (auto e = CheckPlace(form.place)) return e;
  if (!ReadInteger(form.periodDays, 0, kMaxTransitPeriodDays)) {
    return EntryError{EntryField::kPeriod, Format("Период: допустимо от 0 до %lld дней", kMaxTransitPeriodDays)};
  }
  return std::nullopt;
}

std::optional<EntryError> CopyBack(const TransitEntryForm& form, CTKDoc& doc) {
  if (auto e = Check(form)) return e;
  EntryToMoment(form.moment, doc.transitMoment);
  EntryToPlace(form.place, doc.transitPlace, doc.transitPlaceName);
  // The dereference relies on Check having accepted the same text with the same limits; keep the
  // two calls alike.
  doc.transitInterval = static_cast<double>(*ReadInteger(form.periodDays, 0, kMaxTransitPeriodDays));
  return std::nullopt;
}

std::optional<EntryError> ReadTransitPlace(const TransitEntryForm& form, const CTKDoc& doc, EnteredPlace& out) {
  if (auto e = CheckPlace(form.place)) return e;
  EnteredPlace place;
  // Starts from the chart's record, so whatever EntryToPlace does not write keeps the chart's
  // value.
  place.place = doc.transitPlace;
  EntryToPlace(form.place, place.place, place.placeName);
  MomentRecord moment = doc.transitMoment;
  EntryToMoment(form.moment, moment);
  place.dst = moment.dst;
  place.lmt = moment.lmt;
  place.bc = moment.bc;
  out = std::move(place);
  return std::nullopt;
}

}  // namespace tarkon
