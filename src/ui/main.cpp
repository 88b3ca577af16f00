// The desktop program "tarkon".
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "text/save_interrupts.h"
#include "ui/application.h"

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

int main(int argc, char** argv) {
  // Without a display Qt would stop with a message about its platform
  // plugins; say what is missing and what works instead. A chosen platform
  // (QT_QPA_PLATFORM=offscreen, vnc, ...) is left to Qt.
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
    std::fputs(
        "tarkon: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
        "tarkon-cli computes, reports and draws the same charts without one: tarkon-cli --help\n",
        stderr);
    return 1;
  }
  tarkon::InstallSaveInterruptHandlers("tarkon");
  QApplication app(argc, argv);
  return tarkon::RunTarkon(app);
}
