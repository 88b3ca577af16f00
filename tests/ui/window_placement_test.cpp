// The windows open where they were left: the main window's place, size and
// maximised state, and the chart windows', kept in the settings store from
// one run to the next; a place no screen shows any more is not used.
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QtTest>

#include "ui/chart_view.h"
#include "ui/child_window.h"
#include "ui/command_table.h"
#include "ui/shell_test_support.h"

namespace tarkon::test {
namespace {

// A store that outlives the programs started on it, as the real one does.
class SharedStore final : public SettingsStore {
 public:
  // The wrapper is handed over to a program state and goes away with it, while the values stay in
  // the referenced store, which must therefore outlive every wrapper made on it.
  explicit SharedStore(MemorySettingsStore& store) : store_(store) {}
  std::optional<int> ReadInt(std::string_view name) const override { return store_.ReadInt(name); }
  std::optional<std::string> ReadText(std::string_view name) const override { return store_.ReadText(name); }
  void WriteInt(std::string_view name, int value) override { store_.WriteInt(name, value); }
  void WriteText(std::string_view name, std::string_view value) override { store_.WriteText(name, value); }

 private:
  MemorySettingsStore& store_;
};

}  // namespace

// The placement functions are tested on their own first, then through whole main windows started
// one after another on the same store.
class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void aPlaceOffEveryScreenIsNotUsed() {
    // The screens stand side by side but differ in height: the first ends at y 1080, the second at
    // y 1024, and together they reach x 3200.
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    struct Case {
      const char* what;
      QRect saved;
      // No value means the saved place is given up, not moved onto a screen.
      std::optional<QRect> placed;
    };
    // What counts is the title bar, not the window's area. At x -700 a width of 800 leaves 100
    // pixels of it on the first screen, so the place stands; at y -400 the lower 200 rows would
    // still show, but the title bar would not, so it is refused. At (2000, 1050) the second screen
    // has already ended at 1024.
    const Case cases[] = {
        {"on the first screen", QRect(100, 80, 865, 768), QRect(100, 80, 865, 768)},
        {"on the second screen", QRect(2000, 100, 800, 600), QRect(2000, 100, 800, 600)},
        {"larger than any screen: as large as the largest", QRect(10, 10, 3000, 2000), QRect(10, 10, 1920, 1080)},
        {"its title bar just on a screen", QRect(-700, 500, 800, 600), QRect(-700, 500, 800, 600)},
        {"right of both screens", QRect(3300, 100, 800, 600), std::nullopt},
        {"its title bar above the screens", QRect(100, -400, 800, 600), std::nullopt},
        {"below the shorter screen", QRect(2000, 1050, 800, 600), std::nullopt},
    };
    for (const Case& c : cases) QCOMPARE(PlaceOnScreens(c.saved, screens), c.placed);
  }

  void placementsAreCheckedAsTheyAreRead() {
    MemorySettingsStore store;
    // An empty store gives no placement at all, rather than an empty rectangle.
    QVERIFY(!LoadWindowPlacement(store, kMainWindowName));
    // The negative x must survive the round trip, as a window may hang over the left edge or stand
    // on a screen to the left.
    SaveWindowPlacement(store, kMainWindowName, {QRect(-20, 40, 900, 700), true});
    const std::optional<WindowPlacement> read = LoadWindowPlacement(store, kMainWindowName);
    QVERIFY(read);
    QCOMPARE(read->normal, QRect(-20, 40, 900, 700));
    QVERIFY(read->maximised);
    // Pins the key's spelling, the window's name followed by the value's. With another spelling,
    // places saved by earlier runs would no longer be found.
    QCOMPARE(store.ReadInt("MainWindowWidth"), std::optional<int>(900));
    // One value is spoiled at a time: a width of 50 is too small, a height of 30000 too large, and
    // 2 is neither of the flag's two values. Any one of them discards the whole placement.
    for (const auto& [key, value] : {std::pair{"MainWindowWidth", 50}, std::pair{"MainWindowHeight", 30000},
                                     std::pair{"MainWindowMaximized", 2}}) {
      // Works on a copy, so the other keys stay valid and the refusal can come only from the
      // spoiled one.
      MemorySettingsStore damaged = store;
      damaged.WriteInt(key, value);
      QVERIFY2(!LoadWindowPlacement(damaged, kMainWindowName), key);
    }
  }

  void windowsOpenWhereTheyWereLeft() {
    MemorySettingsStore store;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Measured from the available area, so that the place lies on the screen whatever its origin
    // or panels.
    const QRect mainPlace(screen.left() + 30, screen.top() + 40, 700, 500);
    {
      // This block is the first run. At its end the window, declared last, is destroyed before the
      // dialogs and the state it was started with, and only the store carries over.
      ProgramState state = MemoryProgramState(std::make_unique<SharedStore>(store));
      FakeDialogs dialogs;
      auto window = StartMainWindow(state, dialogs, {});
      window->setGeometry(mainPlace);
      CChildFrame* chart = window->childWindows().constFirst();
      QVERIFY(chart->isMaximized());  // a first run's chart window fills the chart area
      // Restored before it is resized, so that the rectangle belongs to the normal state, which
      // the next run is expected to bring back.
      chart->showNormal();
      chart->setGeometry(20, 30, 400, 300);
      QVERIFY(window->close());
    }
    ProgramState state = MemoryProgramState(std::make_unique<SharedStore>(store));
    FakeDialogs dialogs;
    auto window = StartMainWindow(state, dialogs, {});
    QCOMPARE(window->geometry(), mainPlace);
    QVERIFY(!window->isMaximized());
    CChildFrame* chart = window->childWindows().constFirst();
    QVERIFY(!chart->isMaximized());
    QCOMPARE(chart->geometry(), QRect(20, 30, 400, 300));

    // Maximised, both come back maximised; and the next chart window opens
    // as the last one closed was.
    window->showMaximized();
    chart->showMaximized();
    window->runCommand(kCmdNewChart);
    // This second chart window gets a rectangle different from the first one's 20, 30, 400, 300,
    // so the check below can tell which of the two the next window copied.
    window->childWindows().constLast()->showNormal();
    window->childWindows().constLast()->setGeometry(50, 60, 450, 350);
    window->childWindows().constLast()->close();
    window->runCommand(kCmdNewChart);
    QCOMPARE(window->childWindows().constLast()->geometry(), QRect(50, 60, 450, 350));
    // Maximised again before the program closes, so that every chart window still open agrees with
    // the flag expected in the store.
    window->childWindows().constLast()->showMaximized();
    QVERIFY(window->close());
    QCOMPARE(store.ReadInt("MainWindowMaximized"), std::optional<int>(1));
    QCOMPARE(store.ReadInt("ChartWindowMaximized"), std::optional<int>(1));
    ProgramState next = MemoryProgramState(std::make_unique<SharedStore>(store));
    auto again = StartMainWindow(next, dialogs, {});
    QVERIFY(again->isMaximized() || again->windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(again->childWindows().constFirst()->isMaximized());
  }

  void aWindowLeftOnAScreenNoLongerThereOpensOnThisOne() {
    MemorySettingsStore store;
    // Written straight into the store, as if left by a run on a far larger desktop.
    SaveWindowPlacement(store, kMainWindowName, {QRect(50000, 40000, 800, 600), false});
    ProgramState state = MemoryProgramState(std::make_unique<SharedStore>(store));
    FakeDialogs dialogs;
    auto window = StartMainWindow(state, dialogs, {});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Touching the screen is enough here; the window need not lie wholly inside it.
    QVERIFY2(screen.intersects(window->geometry()),
             qPrintable(QStringLiteral("%1,%2").arg(window->geometry().x()).arg(window->geometry().y())));
    // Only the position is given up. The saved size stays, cut to the screen where needed: on an
    // available area of 1024 by 560 it would become 800 by 560.
    QCOMPARE(window->size(), QSize(800, 600).boundedTo(screen.size()));
  }
};

}  // namespace tarkon::test

// Creates the application object that the windows and primaryScreen() depend on before any case
// runs.
QTEST_MAIN(tarkon::test::WindowPlacementTest)
#include "window_placement_test.moc"
