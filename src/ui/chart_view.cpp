#include "ui/chart_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "document/new_chart.h"
#include "draw/pages.h"
#include "qt/page_render.h"
#include "qt/qpainter_canvas.h"
#include "ui/chart_document.h"

namespace tarkon {
namespace {

// The scroll bars' line step, in page units at scale 1.
constexpr double kLineStepUnits = 50;
// A window too small to show anything still shows the page this small.
constexpr double kSmallestFitScale = 0.05;
// The edge of the sheet, a faint line on the white window.
const QColor kPageEdgeColour(0xc8, 0xc8, 0xc8);

}  // namespace

ChartView::ChartView(ChartDocument& document, const Clock& clock, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), clock_(clock) {
  // Must precede updateScrollExtent(), which measures the page with this scale.
  scale_ = ZoomScale(document_.record().zoom);
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills the background itself, so an automatic fill would be wasted work.
  viewport()->setAutoFillBackground(false);
  connect(&document_, &ChartDocument::changed, viewport(), qOverload<>(&QWidget::update));
  updateScrollExtent();
}

void ChartView::showMainPage(int style) {
  mode_ = style;
  pageChanged();
}

void ChartView::showNextDivisionalPage() {
  mode_ = NextDivisionalMode(mode_);
  pageChanged();
}

double ChartView::zoomIn() {
  CTKDoc& record = document_.record();
  record.zoom = NextZoomStep(record.zoom);
  scale_ = ZoomScale(record.zoom);
  fitToWindow_ = false;
  updateScrollExtent();
  pageChanged();
  return scale_;
}

double ChartView::zoomToWindow() {
  fitToWindow_ = true;
  scale_ = windowFitScale();
  updateScrollExtent();
  pageChanged();
  return scale_;
}

double ChartView::windowFitScale() const {
  const QSize client = viewport()->size();
  const double unit = PixelsPerUnit(*viewport(), 1.0);
  // Whole pixels: the page's extent is rounded up, and must not call for a scroll bar.
  const double across = (client.width() - 1) / (kPageWidth * unit);
  const double down = (client.height() - 1) / (kPageHeight * unit);
  return std::max(kSmallestFitScale, std::min(across, down));
}

double ChartView::pixelsPerUnit() const { return PixelsPerUnit(*viewport(), scale_); }

QSize ChartView::pageExtent() const { return PagePixels(pixelsPerUnit()); }

std::string ChartView::creationStamp() const { return CreationStamp(document_.record(), clock_); }

void ChartView::pageChanged() { viewport()->update(); }

void ChartView::updateScrollExtent() {
  const QSize page = pageExtent();
  const QSize client = viewport()->size();
  // At least one pixel, so the arrows still scroll at a very small scale.
  const int lineStep = std::max(1, static_cast<int>(std::lround(kLineStepUnits * pixelsPerUnit())));
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  // The range is what does not fit: a page 1200 pixels wide in an 800 pixel window scrolls from 0
  // to 400, and a page that fits gets 0.
  h->setRange(0, std::max(0, page.width() - client.width()));
  h->setPageStep(client.width());
  h->setSingleStep(lineStep);
  v->setRange(0, std::max(0, page.height() - client.height()));
  v->setPageStep(client.height());
  v->setSingleStep(lineStep);
}

void ChartView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  // Scrolling right or down moves the page left or up, hence the minus signs.
  const QPointF origin(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
  const QRectF page(origin, QSizeF(pageExtent()));
  painter.fillRect(event->rect(), Qt::white);
  // Not clipped: what reaches past the sheet's edge is printed too, in the margin.
  painter.setPen(kPageEdgeColour);
  painter.drawLine(page.topRight(), page.bottomRight());
  painter.drawLine(page.bottomLeft(), page.bottomRight());
  // Drawn after the edge lines, so the chart lies on top of them.
  PaintPage(painter, PageTransform(pixelsPerUnit(), origin), document_.record(), mode_, creationStamp());
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (fitToWindow_) scale_ = windowFitScale();
  updateScrollExtent();
}

// Repaints the whole viewport instead of shifting its pixels; paintEvent reads the new scroll
// positions.
void ChartView::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace tarkon
