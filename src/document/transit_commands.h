// The transit commands of a chart: the current transit, the transit from the
// chart buffer, copying a chart into the buffer, and the effect of the transit
// dialog (a transit at a given time or the solar return of a year, and
// "Главное место", which makes the transit place the main place).
//
// Every command that changes the transit ends with ComputeTransit, so
// placement 0 always describes the transit moment while the natal chart
// stays as the last full computation left it.
#pragma once

#include <optional>
#include <string>

#include "astro/astro_context.h"
#include "chart/chart_record.h"
#include "document/app_settings.h"
#include "document/chart_buffer.h"
#include "document/clock.h"
#include "document/settings_store.h"
#include "document/transit_entry.h"

namespace tarkon {

// What a command asks of the window that ran it.
struct TransitCommandResult {
  // The chart changed: mark it modified and redraw all its views.
  bool modified = false;
  // For the chart status pane; empty leaves the pane as it is.
  std::string statusText;
  // The transit dialog's first rejected field; the chart is then unchanged.
  std::optional<EntryError> error;
  // After "Главное место" and OK: what the settings now hold, for the window
  // to tell the user (CR LF between lines); empty otherwise.
  std::string mainPlaceSaved;
};

// "З&анести Карту в Буфер": the chart's names, natal place and moment into
// the buffer. The chart is not changed; the status text names what was copied.
TransitCommandResult CopyChartToBuffer(const CTKDoc& doc, ChartBuffer& buffer);

// "Транзит из &Буфера": the buffered chart becomes the transit, with a
// 30-day period. A buffer never filled changes nothing (see
// IsTransitFromBufferAvailable) and says so in the status text.
TransitCommandResult TransitFromBuffer(CTKDoc& doc, const ChartBuffer& buffer, AstroContext& ctx);

// "Т&екущий Транзит": the present moment at the main place of the settings
// (PresentMomentAtMainPlace: its clock time now and the zone, DST and LMT
// that give it), titled "Текущий Транзит". The moment is always AD, whatever
// the "BC" choice for new charts.
TransitCommandResult CurrentTransit(CTKDoc& doc, const AppSettings& settings, const Clock& clock, AstroContext& ctx);

// How the transit dialog was closed; "Выход" is Cancel.
enum class DialogExit { kOk, kCancel };

// "Редактировать &Транзит..." once its dialog is closed. Cancel changes
// nothing, neither the chart nor the settings, even after "Главное место".
// On OK a form that fails its checks changes nothing either and the error
// comes back for the dialog to show. Otherwise the entered transit is copied
// into the chart; after "Главное место" the transit place (signed zone), its
// name, its DST, LMT and BC and the chart's ayanamsa, year kind and zoom
// become the settings and are stored at once; then the transit type decides
// the moment (as entered, or the solar return in the year entered) and
// ComputeTransit follows.
TransitCommandResult FinishTransitDialog(CTKDoc& doc, const TransitEntryForm& form, DialogExit exit,
                                         AppSettings& settings, SettingsStore& store, AstroContext& ctx);

}  // namespace tarkon
