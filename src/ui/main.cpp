// The desktop program "tarkon".
#include <QApplication>

#include <clocale>

#include "ui/application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Numbers are written and read in the C locale, whatever the user's.
  std::setlocale(LC_NUMERIC, "C");
  return tarkon::RunTarkon(app);
}
