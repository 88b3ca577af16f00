#include "ui/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <memory>

#include "qt/qt_settings_store.h"
#include "qt/qt_text.h"
#include "ui/main_window.h"
#include "ui/program_state.h"
#include "ui/shell_dialogs.h"
#include "ui/world_atlas_preload.h"

namespace tarkon {

std::unique_ptr<CMainFrame> StartMainWindow(ProgramState& state, ShellDialogs& dialogs, const QStringList& files) {
  auto window = std::make_unique<CMainFrame>(state, dialogs);
  if (files.isEmpty()) {
    window->newChart();
  } else {
    for (const QString& file : files) window->openChart(file);
  }
  window->show();
  return window;
}

void PrepareProgram(QApplication& app) {
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("tarkon"));
  // No display name: the window system would append it to every title, and
  // the main window's title names the program already (" Таркон 7.8 :: ...").
  QApplication::setApplicationVersion(QStringLiteral("7.8"));
  QApplication::setDesktopFileName(QStringLiteral("tarkon"));
  auto* qtTranslations = new QTranslator(&app);
  // If Qt has no Russian catalogue in its translations folder, load() fails and Qt's windows keep
  // their built-in texts; start-up goes on.
  if (qtTranslations->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(qtTranslations);
  }
}

int RunTarkon(QApplication& app) {
  PrepareProgram(app);

  QCommandLineParser parser;
  parser.setApplicationDescription(FromCp1251("Таркон - экспертная система по Ведической Астрологии"));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("file"), FromCp1251("Файл Карты (.ast), который нужно открыть"),
                               QStringLiteral("[FILE.ast]"));
  parser.process(app);
  // The world atlas's index is built beside the start-up (the locale set
  // above stays as it is), so place boxes find it ready.
  PreloadWorldAtlas();

  ProgramState state =
      LoadProgramState(OpenProgramSettings(), std::make_unique<SystemClock>(), LibraryBesideExecutable());
  const std::unique_ptr<ShellDialogs> dialogs = MakeStandardDialogs();
  const std::unique_ptr<CMainFrame> window = StartMainWindow(state, *dialogs, parser.positionalArguments());
  return QApplication::exec();
}

}  // namespace tarkon
