// The world atlas's index is built on a thread of its own (about a tenth of
// a second), so neither the start of the program nor typing in a place box
// waits for it: the program starts it once its window is up, and a place box
// that is typed into first starts it then.
#pragma once

namespace tarkon {

// Starts building the shared world atlas on a background thread, once per
// run; the thread is joined when the application object goes. Call on the
// user-interface thread, with the application object created.
void PreloadWorldAtlas();

}  // namespace tarkon
