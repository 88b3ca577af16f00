// The child window of a chart view: a frame inside the main window with the
// chart's caption. Closing the last window of a modified chart asks first
// whether to save it.
#pragma once

#include <QMdiSubWindow>
#include <QRect>
#include <QSize>
#include <functional>

namespace tarkon {

class ChartView;

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT

 public:
  // `mayClose` decides whether the window may close (it asks about saving
  // when this is the chart's last window).
  CChildFrame(ChartView* view, std::function<bool(CChildFrame&)> mayClose, QWidget* parent = nullptr);

  // The size a chart window is made with before it is maximised.
  static constexpr QSize kCreatedSize{830, 655};

  ChartView* view() const { return view_; }

  // The size the window takes when the chart windows are cascaded or shown
  // normal again: the size it was made with, within the main window's area.
  QSize sizeHint() const override;

  // Closes without asking: the chart's question has been answered already.
  void closeWithoutAsking();

  // Its geometry when it was last shown neither maximised nor minimised
  // (the size it was made with until then), in the chart area.
  QRect normalPlace() const { return normalPlace_; }

 signals:
  // The window has agreed to close and is going away.
  void closed(CChildFrame* window);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  ChartView* view_;
  std::function<bool(CChildFrame&)> mayClose_;
  bool asked_ = false;
  QRect normalPlace_{QPoint(0, 0), kCreatedSize};
};

}  // namespace tarkon
