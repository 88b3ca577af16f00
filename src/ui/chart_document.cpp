/*
 * Holds one open chart and signals its windows: setters emit titleChanged only on a real change,
 * while notifyChanged always emits.
 */
#include "ui/chart_document.h"

#include <QFileInfo>
#include <utility>

namespace tarkon {

ChartDocument::ChartDocument(CTKDoc record, QString untitledName, QObject* parent)
    : QObject(parent), record_(std::move(record)), untitledName_(std::move(untitledName)) {}

void ChartDocument::setPath(const QString& path) {
  if (path == path_) return;
  path_ = path;
  emit titleChanged();
}

QString ChartDocument::title() const { return path_.isEmpty() ? untitledName_ : QFileInfo(path_).fileName(); }

void ChartDocument::setModified(bool modified) {
  // Repeated edits of a modified chart thus cause no further caption updates.
  if (modified == modified_) return;
  modified_ = modified;
  emit titleChanged();
}

void ChartDocument::notifyChanged() { emit changed(); }

}  // namespace tarkon
