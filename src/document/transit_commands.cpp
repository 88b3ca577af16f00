#include "document/transit_commands.h"

#include <algorithm>
#include <utility>

#include "chart/chart_tables.h"
#include "document/chart_pipeline.h"
#include "document/new_chart.h"
#include "document/present_moment.h"
#include "document/solar_return.h"
#include "jyotish/position_text.h"
#include "text/format.h"

namespace tarkon {
namespace {

// What "Главное место" wrote: the place as the next new chart will have it,
// and the chart options that went with it.
std::string MainPlaceSavedText(const AppSettings& settings) {
  MomentRecord options;
  options.dst = settings.dst;
  options.lmt = settings.lmt;
  std::string text = "Главное место сохранено: " + settings.mainPlaceName + ", " +
                     FormatCoordinates(settings.mainPlace, options) + ".";
  text += "\r\nНовые Карты и «Текущий Транзит» строятся теперь для этого места.";
  text += "\r\nДля новых Карт сохранены также аянамса «" + std::string(AyanamsaName(settings.ayanamsa)) + "», «" +
          YearKindName(settings.year) + "» и масштаб этой Карты" + (settings.bc != 0 ? "; их даты — BC." : ".");
  return text;
}

}  // namespace

TransitCommandResult CopyChartToBuffer(const CTKDoc& doc, ChartBuffer& buffer) {
  FillChartBuffer(doc, buffer);
  TransitCommandResult result;
  result.statusText = " Скопировано в Буфер: " + FormatBirthDateTime(doc) + "  " + FormatBirthCoordinates(doc);
  return result;
}

TransitCommandResult TransitFromBuffer(CTKDoc& doc, const ChartBuffer& buffer, AstroContext& ctx) {
  TransitCommandResult result;
  if (!IsTransitFromBufferAvailable(buffer)) {
    // An empty buffer would replace the transit with a moment that never
    // existed at 0°N 0°E; leave the chart as it is.
    result.statusText = " Буфер пуст: сначала занесите карту в Буфер";
    return result;
  }
  doc.transitPlace = buffer.place;
  doc.transitMoment = buffer.moment;
  doc.transitTitle = buffer.name;
  doc.transitPlaceName = buffer.placeName;
  doc.transitInterval = kDefaultTransitInterval;
  ComputeTransit(doc, ctx);
  result.modified = true;
  result.statusText = " Транзит из Буфера: " + FormatTransitDateTime(doc) + " " + FormatTransitCoordinates(doc);
  return result;
}

TransitCommandResult CurrentTransit(CTKDoc& doc, const AppSettings& settings, const Clock& clock, AstroContext& ctx) {
  // The clock never reads a year BC: the "BC" choice is for new charts only.
  const PresentMoment present = PresentMomentAtMainPlace(settings, clock.Now());
  doc.transitMoment = present.moment;
  doc.transitPlace = present.place;
  doc.transitPlaceName = settings.mainPlaceName;
  doc.transitTitle = "Текущий Транзит";
  doc.transitInterval = kDefaultTransitInterval;
  ComputeTransit(doc, ctx);
  TransitCommandResult result;
  result.modified = true;
  return result;
}

TransitCommandResult FinishTransitDialog(CTKDoc& doc, const TransitEntryForm& form, DialogExit exit,
                                         AppSettings& settings, SettingsStore& store, AstroContext& ctx) {
  TransitCommandResult result;
  // "Главное место" only marks the place; leaving with "Выход" drops the mark
  // with everything else the dialog held.
  if (exit == DialogExit::kCancel) return result;
  const CTKDoc entered = doc;
  if (auto error = CopyBack(form, doc)) {
    result.statusText = error->message;
    result.error = std::move(error);
    return result;
  }
  if (form.transitKind == kSolarReturn) {
    // Near the ends of the calendar the return of a year may fall in the
    // year beyond 9999 AD or 9999 BC, which a chart cannot hold (its file
    // would not open again); the year is then refused like any bad field.
    CTKDoc trial = doc;
    SetSolarReturnTransit(trial, ctx);
    const MomentRecord& t = trial.transitMoment;
    if (t.year < 1 || t.year > 9999) {
      doc = entered;
      result.error =
          EntryError{EntryField::kYear, Format("Год: солнечное возвращение этого года приходится на %02d.%02d.%d%s, "
                                               "а допустимо от 1 до 9999 (AD или BC)",
                                               t.day, t.month, t.year, t.bc != 0 ? " BC" : "")};
      result.statusText = result.error->message;
      return result;
    }
  }

  if (form.mainPlaceMarked) {
    const PlaceRecord& place = doc.transitPlace;
    settings.mainPlace.region = place.region;
    settings.mainPlace.latDeg = place.latDeg;
    settings.mainPlace.latMin = place.latMin;
    settings.mainPlace.lonDeg = place.lonDeg;
    settings.mainPlace.lonMin = place.lonMin;
    settings.mainPlace.west = place.west;
    settings.mainPlace.south = place.south;
    // Held as the store gives it back at the next start: whole quarter
    // hours, truncated toward zero, the sign kept.
    settings.mainPlace.zone = static_cast<float>(static_cast<int>(place.zone * 4.0f) * 0.25);
    settings.mainPlaceName = doc.transitPlaceName;
    settings.dst = doc.transitMoment.dst;
    settings.lmt = doc.transitMoment.lmt;
    settings.bc = doc.transitMoment.bc;
    settings.ayanamsa = doc.ayanamsaKind;
    settings.year = doc.yearKind;
    settings.zoom = doc.zoom;
    SaveMainPlaceSettings(store, settings);
    result.mainPlaceSaved = MainPlaceSavedText(settings);
  }

  if (form.transitKind == kSolarReturn) {
    const SolarReturnStep step = SetSolarReturnTransit(doc, ctx);
    result.statusText = SolarReturnStatusText(step);
  } else {
    doc.transitTitle = "Текущий Транзит";
    result.statusText = "Получили Текущий Транзит";
  }
  ComputeTransit(doc, ctx);
  result.modified = true;
  return result;
}

}  // namespace tarkon
