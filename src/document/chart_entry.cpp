/*
 * Carries a chart's values into an editable form and back. CopyInChart sets the text limits from
 * the texts it finds, Check stops at the first field that fails, and CopyBack runs Check before
 * its first write, so a rejected form changes nothing. The limits travel inside the form, so a
 * form should go back to the chart it was filled from.
 */
#include "document/chart_entry.h"

#include <algorithm>

#include "astro/ayanamsa.h"
#include "document/new_chart.h"
#include "jyotish/position_text.h"
#include "text/format.h"

namespace tarkon {
namespace {

std::optional<EntryError> LengthError(const std::string& text, std::size_t limit, EntryField field, const char* label) {
  if (text.size() <= limit) return std::nullopt;
  return EntryError{field, Format("%s: допустимо не более %zu символов", label, limit)};
}

// A list value written back: the selection when the list offers it, else the
// chart's own value when it is a valid one, else `fallback`.
int32_t FromList(int index, int offered, int32_t previous, int32_t valid, int32_t fallback) {
  // With 3 values offered, index 2 is taken as it is; index -1 keeps a previous 1, while a
  // previous 7 is out of range too and gives the fallback.
  if (index >= 0 && index < offered) return index;
  if (previous >= 0 && previous < valid) return previous;
  return fallback;
}

}  // namespace

ChartEntryForm CopyInChart(const CTKDoc& doc) {
  ChartEntryForm form;
  form.surname = doc.surname;
  form.givenName = doc.givenName;
  form.moment = MomentToEntry(doc.natalMoment);
  form.place = PlaceToEntry(doc.natalPlace, doc.placeName);
  form.sex = ListIndex(doc.sex, 3);
  form.socionic = ListIndex(doc.socionicType, 17);
  form.notes = doc.notes;
  form.ayanamsa = ListIndex(doc.ayanamsaKind, kAyanamsaCount);
  form.yearKind = ListIndex(doc.yearKind, 3);
  form.chartNumber = Format("%d", doc.chartNumber);
  form.surnameLimit = std::max(kNameLengthLimit, doc.surname.size());
  form.givenNameLimit = std::max(kNameLengthLimit, doc.givenName.size());
  // Notes of 10400 bytes get the limit 10400 and pass unchanged, but cannot grow; shorter notes
  // get 10000.
  form.notesLimit = std::max(kNotesLengthLimit, doc.notes.size());
  return form;
}

std::optional<EntryError> Check(const ChartEntryForm& form) {
  if (auto e = LengthError(form.surname, form.surnameLimit, EntryField::kSurname, "Фамилия")) return e;
  if (auto e = LengthError(form.givenName, form.givenNameLimit, EntryField::kGivenName, "Имя")) return e;
  if (auto e = CheckDate(form.moment)) return e;
  if (auto e = CheckTime(form.moment)) return e;
  if (auto e = CheckPlace(form.place)) return e;
  if (auto e = LengthError(form.notes, form.notesLimit, EntryField::kNotes, "Примечания")) return e;
  if (!ReadInteger(form.chartNumber, 0, kMaxChartNumber)) {
    return EntryError{EntryField::kChartNumber, Format("Номер Карты: допустимо от 0 до %lld", kMaxChartNumber)};
  }
  return std::nullopt;
}

std::optional<EntryError> CopyBack(const ChartEntryForm& form, CTKDoc& doc, const Clock& clock) {
  if (auto e = Check(form)) return e;
  doc.surname = form.surname;
  doc.givenName = form.givenName;
  EntryToMoment(form.moment, doc.natalMoment);
  EntryToPlace(form.place, doc.natalPlace, doc.placeName);
  // Unknown stored kinds fall back to what the rest of the system reads them
  // as: no sex, no socionic type, the Lahiri ayanamsa, the 360-day year.
  doc.sex = FromList(form.sex, 3, doc.sex, 3, 0);
  doc.socionicType = FromList(form.socionic, 17, doc.socionicType, 17, 0);
  doc.ayanamsaKind = FromList(form.ayanamsa, kAyanamsaCount, doc.ayanamsaKind, kAyanamsaCount, 1);
  doc.yearKind = FromList(form.yearKind, 3, doc.yearKind, 3, 1);
  // Check has already read this text with the same range, so the result holds a value, and the
  // upper bound of 1000000000 fits in int32_t.
  doc.chartNumber = static_cast<int32_t>(*ReadInteger(form.chartNumber, 0, kMaxChartNumber));
  doc.notes = form.notes;
  // The stamp must follow the assignment of the notes, which would otherwise overwrite it. It is
  // added after the length check.
  AppendEditStamp(doc, clock);
  return std::nullopt;
}

}  // namespace tarkon
