// The pictures of the program: its own icon and the toolbar buttons, drawn
// as SVG files compiled into the program.
#pragma once

#include <QIcon>

namespace tarkon {

// The program's icon (windows, the About box, the desktop entry's picture).
QIcon ProgramIcon();

// The toolbar picture of command `id`; a null icon for a command without one.
QIcon CommandIcon(int id);

}  // namespace tarkon
