/*
 * Assembles the start-up state, which takes over ownership of the store and the clock.
 */
#include "ui/program_state.h"

#include <utility>

#include "ui/recent_files.h"

namespace tarkon {

ProgramState LoadProgramState(std::unique_ptr<SettingsStore> store, std::unique_ptr<Clock> clock,
                              InterpretationLibrary library) {
  ProgramState state;
  state.recentFiles = LoadRecentFiles();
  // Has to come before the move below, which leaves `store` null.
  state.settings = LoadAppSettings(*store);
  state.store = std::move(store);
  state.clock = std::move(clock);
  state.library = std::move(library);
  return state;
}

}  // namespace tarkon
