// The chart window's pages and zoom as the keys drive them: F3, F4, the
// diamond command, F5 through the divisional pages, F12 through the zoom
// steps, the scroll extent, and a redraw after every change.
#include "ui/chart_view.h"

#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>
#include <cmath>

#include "draw/pages.h"
#include "qt/qpainter_canvas.h"
#include "qt/qt_text.h"
#include "ui/chart_document.h"
#include "ui/command_table.h"
#include "ui/shell_test_support.h"
#include "ui/status_panes.h"

namespace tarkon::test {

class ChartViewTest : public QObject {
  Q_OBJECT

  ProgramState state_;
  FakeDialogs dialogs_;
  std::unique_ptr<CMainFrame> window_;

  ChartView& view() { return *window_->activeView(); }

 private slots:
  void init() {
    state_ = MemoryProgramState();
    dialogs_ = FakeDialogs();
    window_ = StartMainWindow(state_, dialogs_, {});
    QVERIFY(Activate(*window_));
  }
  void cleanup() { window_.reset(); }

  void styleKeysShowTheMainPages() {
    QCOMPARE(view().mode(), 0);
    QTest::keyClick(window_.get(), Qt::Key_F4);
    QCOMPARE(view().mode(), 1);
    window_->action(kCmdNorthChart)->trigger();
    QCOMPARE(view().mode(), 2);
    QTest::keyClick(window_.get(), Qt::Key_F3);
    QCOMPARE(view().mode(), 0);
  }

  void f5StepsThroughTheDivisionalPagesOfTheStyle() {
    struct Case {
      Qt::Key styleKey;
      int pages[5];
    };
    // Five presses from a main page: pages 1, 2, 3, 4 and 1 again.
    // clang-format off
    const Case kCases[] = {
        {Qt::Key_F3, {3, 6, 9, 12, 3}},
        {Qt::Key_F4, {4, 7, 10, 13, 4}},
    };
    // clang-format on
    for (const Case& c : kCases) {
      QTest::keyClick(window_.get(), c.styleKey);
      for (int expected : c.pages) {
        QTest::keyClick(window_.get(), Qt::Key_F5);
        QCOMPARE(view().mode(), expected);
      }
    }
    window_->action(kCmdNorthChart)->trigger();
    const int north[] = {5, 8, 11, 14, 5};
    for (int expected : north) {
      window_->action(kCmdVargas)->trigger();
      QCOMPARE(view().mode(), expected);
    }
    // The main page comes back only by its style's command.
    QTest::keyClick(window_.get(), Qt::Key_F3);
    QCOMPARE(view().mode(), 0);
  }

  void f12StepsTheZoomAndWrapsAfterThirteen() {
    CTKDoc& chart = window_->activeDocument()->record();
    QCOMPARE(chart.zoom, 6);
    const double start = view().scale();
    QVERIFY(std::abs(start - 1.0) < 1e-7);
    // The scale of each step is half the sixth root of two to the step.
    for (int press = 1; press <= 14; ++press) {
      QTest::keyClick(window_.get(), Qt::Key_F12);
      const int step = (6 + press) % 14;
      QCOMPARE(chart.zoom, step);
      QVERIFY(std::abs(view().scale() - 0.5 * std::pow(2.0, step / 6.0)) < 1e-7);
      QCOMPARE(window_->statusBar()->currentMessage(), ZoomStatusText(view().scale()));
      if (step == 13) QCOMPARE(window_->statusBar()->currentMessage(), ZoomStatusText(2.24492));
      if (step == 0) QCOMPARE(window_->statusBar()->currentMessage(), FromCp1251("Масштаб = 0.5"));
    }
    // Fourteen presses: the starting scale again.
    QCOMPARE(chart.zoom, 6);
    QVERIFY(view().scale() == start);
    // Zooming is a view of the chart, not a change to save.
    QVERIFY(!window_->activeDocument()->isModified());
  }

  // Ctrl+F12 shows the whole page in the window and keeps it so as the
  // window is resized, until F12 steps the zoom again from the chart's step.
  void zoomToWindowShowsTheWholePage() {
    ChartView& v = view();
    const auto wholePageShown = [&v] {
      const QSize page = v.pageExtent(), client = v.viewport()->size();
      return page.width() <= client.width() && page.height() <= client.height() &&
             (page.width() >= client.width() - 2 || page.height() >= client.height() - 2) &&
             v.verticalScrollBar()->maximum() == 0 && v.horizontalScrollBar()->maximum() == 0;
    };
    QVERIFY(!wholePageShown());  // at the default size and zoom, part of the page
    QTest::keyClick(window_.get(), Qt::Key_F12, Qt::ControlModifier);
    QVERIFY(v.fitsWindow());
    QVERIFY(wholePageShown());
    QCOMPARE(window_->statusBar()->currentMessage(), ZoomStatusText(v.scale()));
    for (const QSize size : {QSize(900, 500), QSize(400, 1200)}) {
      window_->resize(size);
      QTRY_VERIFY(wholePageShown());
    }
    QTest::keyClick(window_.get(), Qt::Key_F12);
    QVERIFY(!v.fitsWindow());
    QCOMPARE(window_->activeDocument()->record().zoom, 7);
    QVERIFY(std::abs(v.scale() - ZoomScale(7)) < 1e-12);
  }

  void scrollExtentIsThePageAtTheScale() {
    ChartView& v = view();
    v.resize(400, 300);
    for (int press = 0; press < 3; ++press) {
      const double pixelsPerUnit = PixelsPerUnit(*v.viewport(), v.scale());
      const QSize page(int(std::ceil(1980 * pixelsPerUnit)), int(std::ceil(2970 * pixelsPerUnit)));
      QCOMPARE(v.pageExtent(), page);
      QCOMPARE(v.verticalScrollBar()->maximum(), page.height() - v.viewport()->height());
      QCOMPARE(v.horizontalScrollBar()->maximum(), std::max(0, page.width() - v.viewport()->width()));
      QCOMPARE(v.verticalScrollBar()->pageStep(), v.viewport()->height());
      QCOMPARE(v.verticalScrollBar()->singleStep(), int(std::lround(50 * pixelsPerUnit)));
      QTest::keyClick(window_.get(), Qt::Key_F12);
    }
  }

  void everyChangeRedrawsTheView() {
    PaintCounter paints(view().viewport());
    // Each command, then the paint it must have caused.
    const int kCommands[] = {kCmdSouthChart,        kCmdVargas,       kCmdZoom, kCmdCurrentTransit, kCmdCopyToBuffer,
                             kCmdTransitFromBuffer, kCmdCircularChart};
    for (int id : kCommands) {
      QCoreApplication::processEvents();
      const int before = paints.count;
      window_->action(id)->trigger();
      if (id == kCmdCopyToBuffer) continue;  // the chart is not changed
      QTRY_VERIFY2(paints.count > before, qPrintable(QString::number(id)));
    }
    // A report closed with "OK" redraws the views; "Выход" does not.
    QSignalSpy changes(window_->activeDocument(), &ChartDocument::changed);
    dialogs_.reportClosedWithOk = false;
    window_->action(kCmdBasicInfo)->trigger();
    QCOMPARE(changes.count(), 0);
    dialogs_.reportClosedWithOk = true;
    window_->action(kCmdBasicInfo)->trigger();
    QCOMPARE(changes.count(), 1);
  }

  void zoomReachesTheSettingOnlyThroughTheMainPlace() {
    QTest::keyClick(window_.get(), Qt::Key_F12);
    QTest::keyClick(window_.get(), Qt::Key_F12);
    QCOMPARE(window_->activeDocument()->record().zoom, 8);
    QVERIFY(!state_.store->ReadInt("Zoom").has_value());

    // "Главное место" and "Выход": nothing is written.
    dialogs_.transitDialog = [](TransitEntryForm form) {
      form.mainPlaceMarked = true;
      return TransitDialogOutcome{std::move(form), DialogExit::kCancel};
    };
    window_->action(kCmdEditTransit)->trigger();
    QVERIFY(!state_.store->ReadInt("Zoom").has_value());

    // "Главное место" and OK: the chart's zoom step becomes the setting.
    dialogs_.transitDialog = [](TransitEntryForm form) {
      form.mainPlaceMarked = true;
      return TransitDialogOutcome{std::move(form), DialogExit::kOk};
    };
    window_->action(kCmdEditTransit)->trigger();
    QCOMPARE(state_.store->ReadInt("Zoom"), std::optional<int>(8));
    QCOMPARE(state_.settings.zoom, 8);
    QVERIFY(window_->activeDocument()->isModified());
    QCOMPARE(window_->chartStatus(), FromCp1251("Получили Текущий Транзит"));

    // The next chart opens at that step.
    window_->runCommand(kCmdNewChart);
    QCOMPARE(window_->activeDocument()->record().zoom, 8);
    QVERIFY(std::abs(view().scale() - 0.5 * std::pow(2.0, 8 / 6.0)) < 1e-7);
  }
};

}  // namespace tarkon::test

QTEST_MAIN(tarkon::test::ChartViewTest)
#include "chart_view_test.moc"
