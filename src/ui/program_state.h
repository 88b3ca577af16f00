// What the running program holds for every open chart: the settings store
// and the settings read from it at start, the chart buffer, the clock, the
// interpretation library and the recent-file list.
#pragma once

#include <QStringList>
#include <memory>

#include "document/app_settings.h"
#include "document/chart_buffer.h"
#include "document/clock.h"
#include "document/settings_store.h"
#include "text/interpretation_reader.h"

namespace tarkon {

struct ProgramState {
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<Clock> clock;
  InterpretationLibrary library;
  AppSettings settings;  // read once at start; "Главное место" updates them
  ChartBuffer buffer;    // empty until a chart is copied in
  QStringList recentFiles;
};

// Start-up steps after the settings store is open: the recent-file list, the
// chart counter and the other settings (checked as they are read).
ProgramState LoadProgramState(std::unique_ptr<SettingsStore> store, std::unique_ptr<Clock> clock,
                              InterpretationLibrary library);

}  // namespace tarkon
