#include "ui/status_panes.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

#include "qt/qt_text.h"

namespace tarkon {
namespace {

// How often the indicators look at the keyboard lights.
constexpr int kLockPollMs = 250;
// Room for the pane's frame and a little air around the text.
constexpr int kPanePadding = 12;

QLabel* NewPane(QStatusBar& bar) {
  auto* pane = new QLabel(&bar);
  pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pane->setAlignment(Qt::AlignCenter);
  return pane;
}

}  // namespace

StatusPanes::StatusPanes(QStatusBar& bar, const QString& ledDirectory) : QObject(&bar), ledDirectory_(ledDirectory) {
  chartPane_ = NewPane(bar);
  chartPane_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  bar.addPermanentWidget(chartPane_);

  const struct {
    LockKey key;
    const char* text;
  } kIndicators[] = {{LockKey::Caps, "CAP"}, {LockKey::Num, "NUM"}, {LockKey::Scroll, "SCRL"}};
  for (const auto& indicator : kIndicators) {
    if (!ReadLockKeyState(indicator.key, ledDirectory_)) continue;
    QLabel* pane = NewPane(bar);
    const QString text = QLatin1String(indicator.text);
    pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(text) + kPanePadding);
    bar.addPermanentWidget(pane);
    locks_.append({indicator.key, text, pane});
  }
  if (!locks_.isEmpty()) {
    connect(&poll_, &QTimer::timeout, this, &StatusPanes::refreshLocks);
    poll_.start(kLockPollMs);
    refreshLocks();
  }
}

void StatusPanes::showChartStatus(const QString& text) {
  chartStatus_ = text;
  chartPane_->setText(text);
  chartPane_->setFixedWidth(chartPane_->fontMetrics().horizontalAdvance(text) + kPanePadding);
}

QList<QLabel*> StatusPanes::lockPanes() const {
  QList<QLabel*> panes;
  for (const LockPane& p : locks_) panes.append(p.label);
  return panes;
}

void StatusPanes::refreshLocks() {
  for (const LockPane& p : locks_) {
    // A pane whose key is off stays in place, empty, as a keyboard's light goes dark.
    p.label->setText(ReadLockKeyState(p.key, ledDirectory_).value_or(false) ? p.text : QString());
  }
}

QString ZoomStatusText(double scale) { return FromCp1251("Масштаб = ") + QString::number(scale, 'g', 6); }

}  // namespace tarkon
