/*
 * Sizes a Qt file dialog so its columns can be read, and keeps its default suffix in step with the
 * selected name filter. The two functions are independent, and each changes the dialog it is
 * given.
 */
#include "ui/file_dialogs.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeView>

namespace tarkon {
namespace {

constexpr QSize kFileDialogSize(900, 560);

// The extension of the first pattern of a filter: "HTML Files (*.htm)" gives
// "htm"; "All Files (*)" gives none.
QString FilterExtension(const QString& filter) {
  // The capture stops at a space, `*`, `?`, `;` or `)`, so "Text (*.txt *.md)" gives "txt", while
  // dots stay in: "(*.tar.gz)" gives "tar.gz".
  static const QRegularExpression kFirstPattern(QStringLiteral("\\(\\s*\\*\\.([^\\s*?;)]+)"));
  const QRegularExpressionMatch match = kFirstPattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

void FitFileDialog(QFileDialog& dialog) {
  QSize size = kFileDialogSize;
  if (const QScreen* screen = dialog.screen()) size = size.boundedTo(screen->availableGeometry().size() * 0.9);
  // Applied after the screen limit, so the dialog is never made smaller than it already is.
  dialog.resize(size.expandedTo(dialog.size()));
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

void AddExtensionOfChosenType(QFileDialog& dialog) {
  dialog.setDefaultSuffix(FilterExtension(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterExtension(filter)); });
}

}  // namespace tarkon
