// The life of a chart document: a new chart for the present moment at the
// main place, chart numbering, and the stamp an edit leaves in the notes.
#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <string>

#include "chart/chart_record.h"
#include "document/app_settings.h"
#include "document/clock.h"
#include "document/settings_store.h"

namespace tarkon {

// The most notes the user may type in the entry form. Notes that edit stamps
// have grown past it are kept whole, in the record and in the file.
inline constexpr std::size_t kMaxTypedNotesLength = 10000;

// The interval of a new transit, in days.
inline constexpr double kDefaultTransitInterval = 30.0;

// The chart counter ("Current Chart Number", default 1) plus one, taken under
// the settings' lock so that programs running at once never take the same
// number: `use` receives it and says whether it was used (a chart saved with
// it, say); only then is it stored as the counter. After the counter's
// largest value the numbers start again at 1. Returns what `use` returned.
bool TakeNextChartNumber(SettingsStore& settings, const std::function<bool(int number)>& use);

// The next number, always used: TakeNextChartNumber for a chart numbered
// when it is created.
int NextChartNumber(SettingsStore& settings);

// The entered fields of a new chart: the present moment at the main place
// with the default options of `settings`, the transit equal to the birth, the
// names and notes of a new chart; number 0 and nothing computed yet. The one
// rule of a new chart, for the desktop program and the command line alike.
CTKDoc NewChartFields(const AppSettings& settings, const Clock& clock);

// Fills `doc` as a new chart of the present moment at the main place, with the
// default options of the settings and the next chart number, then runs
// ComputeChart.
void NewChart(CTKDoc& doc, SettingsStore& settings, const Clock& clock);

// A moment as the local time "dd.mm.yyyy HH:MM"; empty when the clock cannot
// convert it.
std::string LocalTimeStamp(std::time_t t, const Clock& clock);

// The chart's creation time as the main page shows it, "dd.mm.yyyy HH:MM"
// local time; empty when it cannot be converted.
std::string CreationStamp(const CTKDoc& doc, const Clock& clock);

// The edit stamp appended to the notes after a successful edit of the birth
// data: a blank line, the present local time "dd.mm.yyyy HH:MM",
// " Карта изменена: ", the birth date and time, two spaces and the birth
// coordinates of the new data.
std::string EditStamp(const CTKDoc& doc, const Clock& clock);
void AppendEditStamp(CTKDoc& doc, const Clock& clock);

}  // namespace tarkon
