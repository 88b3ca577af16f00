/*
 * Ties a chart view to its frame: each close passes through closeEvent, and moves and resizes keep
 * the last normal geometry up to date.
 */
#include "ui/child_window.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <utility>

#include "ui/chart_view.h"

namespace tarkon {

CChildFrame::CChildFrame(ChartView* view, std::function<bool(CChildFrame&)> mayClose, QWidget* parent)
    : QMdiSubWindow(parent), view_(view), mayClose_(std::move(mayClose)) {
  setWidget(view);
  setAttribute(Qt::WA_DeleteOnClose);
}

QSize CChildFrame::sizeHint() const {
  // The chart view alone would ask for a thumbnail; a chart page wants room.
  const QMdiArea* area = mdiArea();
  return area ? kCreatedSize.boundedTo(area->viewport()->size()) : kCreatedSize;
}

void CChildFrame::closeWithoutAsking() {
  // Set before close(), because closeEvent runs inside that call and skips mayClose_ on seeing it.
  asked_ = true;
  close();
}

void CChildFrame::moveEvent(QMoveEvent* event) {
  QMdiSubWindow::moveEvent(event);
  if (!isMaximized() && !isMinimized()) normalPlace_ = geometry();
}

void CChildFrame::resizeEvent(QResizeEvent* event) {
  QMdiSubWindow::resizeEvent(event);
  if (!isMaximized() && !isMinimized()) normalPlace_ = geometry();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  if (!asked_ && mayClose_ && !mayClose_(*this)) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
  // The base class may still refuse the close, so closed is emitted only once the event stays
  // accepted.
  if (event->isAccepted()) emit closed(this);
}

}  // namespace tarkon
