// The About box "О программе Таркон 7.8": the program's icon, its emblem, the
// name and version, and "OK".
#pragma once

#include <QDialog>

namespace tarkon {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace tarkon
