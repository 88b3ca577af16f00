// The panes of the main window's status bar beside the message pane: the
// chart status pane, sized to its text, and the caps-lock, num-lock and
// scroll-lock indicators for the keys whose state the system reports.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include "ui/lock_key_state.h"

class QLabel;
class QStatusBar;

namespace tarkon {

class StatusPanes : public QObject {
  Q_OBJECT

 public:
  // `ledDirectory`: where the keyboard lights are listed (see lock_key_state.h).
  explicit StatusPanes(QStatusBar& bar, const QString& ledDirectory = QStringLiteral("/sys/class/leds"));

  // Keeps the text and sizes the pane to its width in the status bar's font.
  void showChartStatus(const QString& text);
  const QString& chartStatus() const { return chartStatus_; }
  QLabel* chartStatusPane() const { return chartPane_; }

  // The indicator panes present (those the system reports a state for).
  QList<QLabel*> lockPanes() const;

 private:
  struct LockPane {
    LockKey key;
    QString text;
    QLabel* label;
  };
  void refreshLocks();

  QString ledDirectory_;
  QString chartStatus_;
  QLabel* chartPane_ = nullptr;
  QList<LockPane> locks_;
  QTimer poll_;
};

// The message a zoom step leaves in the status bar: "Масштаб = 1.25".
QString ZoomStatusText(double scale);

}  // namespace tarkon
