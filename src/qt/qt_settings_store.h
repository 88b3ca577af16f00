// The settings store of the desktop program (QSettings under the
// organisation and application "Tarkon - VA Expert System", every value in
// the group of the same name), so the command line reads and writes the
// same main place, options and chart counter. Texts are converted between
// Windows-1251 and Qt's Unicode at this boundary.
#pragma once

#include <memory>

#include "document/settings_store.h"

namespace tarkon {

// The organisation and application name of the program's QSettings, and the
// group its values are kept in.
inline constexpr char kProgramSettingsName[] = "Tarkon - VA Expert System";

std::unique_ptr<SettingsStore> OpenProgramSettings();

}  // namespace tarkon
