// The chart view: one of the fifteen pages of a chart (the three main pages
// and the four divisional pages of each style) in a scrolling window, drawn
// at the view's scale. The page style and page commands and the zoom act on
// the view; the zoom step itself lives in the chart.
#pragma once

#include <QAbstractScrollArea>
#include <string>

#include "document/clock.h"

namespace tarkon {

class ChartDocument;

class ChartView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // Shows the circular main page at the scale of the chart's zoom step.
  ChartView(ChartDocument& document, const Clock& clock, QWidget* parent = nullptr);

  ChartDocument& document() const { return document_; }

  // The page shown: 0..14, the style is mode mod 3 (0 circular, 1 South
  // Indian, 2 North Indian), the page (mode - style) / 3 (0 the main page).
  int mode() const { return mode_; }
  double scale() const { return scale_; }

  // F3, F4 and the diamond command: the main page of a style (0, 1 or 2).
  void showMainPage(int style);
  // F5: the next divisional page of the style shown, 1..4 round.
  void showNextDivisionalPage();
  // F12: the chart's zoom step + 1 (0 after 13) and the scale it gives;
  // returns the new scale.
  double zoomIn();
  // "По размеру окна": the scale that shows the whole page in the window,
  // kept as the window is resized until the next F12; returns the scale.
  // The chart's zoom step is left as it is, for F12 to go on from.
  double zoomToWindow();
  bool fitsWindow() const { return fitToWindow_; }

  // The page's size on the screen at the present scale, in device pixels:
  // the range the scroll bars cover.
  QSize pageExtent() const;

  // The creation stamp the main pages show.
  std::string creationStamp() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void pageChanged();
  void updateScrollExtent();
  double pixelsPerUnit() const;
  double windowFitScale() const;

  ChartDocument& document_;
  const Clock& clock_;
  int mode_ = 0;
  double scale_ = 1.0;
  bool fitToWindow_ = false;
};

}  // namespace tarkon
