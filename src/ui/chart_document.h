// One open chart as its windows share it: the chart record, the file it was
// opened from or saved to, its caption and its modified flag. Every window
// on the chart redraws when it reports a change.
#pragma once

#include <QObject>
#include <QString>

#include "chart/chart_record.h"

namespace tarkon {

class ChartDocument : public QObject {
  Q_OBJECT

 public:
  // `untitledName` is the caption while the chart has no file ("TK1", …).
  ChartDocument(CTKDoc record, QString untitledName, QObject* parent = nullptr);

  CTKDoc& record() { return record_; }
  const CTKDoc& record() const { return record_; }

  // The chart file, empty for a chart never saved.
  const QString& path() const { return path_; }
  void setPath(const QString& path);

  // The caption of its windows: the file's name, or the untitled name.
  QString title() const;

  bool isModified() const { return modified_; }
  void setModified(bool modified);

  // The record changed (a computation, an edit, a transit): every view redraws.
  void notifyChanged();

 signals:
  void changed();
  void titleChanged();

 private:
  CTKDoc record_;
  QString untitledName_;
  QString path_;
  bool modified_ = false;
};

}  // namespace tarkon
