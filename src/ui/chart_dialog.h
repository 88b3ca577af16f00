// The chart dialog "Редактировать (ввести) Данные Карты": the birth data of a
// chart (names, moment, place, sex and socionic type, notes, ayanamsa and
// year length, chart number). It shows a ChartEntryForm and hands the edited
// form back; every rule (lists, ranges, the zone's sign, writing the chart)
// lives in the form's model.
//
// Use:
//   CDataEdit dialog(CopyInChart(doc), parent);
//   if (dialog.exec() == QDialog::Accepted) CopyBack(dialog.form(), doc, clock);
//   ... then compute the chart, mark it modified and redraw its views.
// "OK" closes the dialog only when Check(form()) passes; otherwise the first
// failing field's message is shown, the focus goes to that field and the
// dialog stays open. "Выход" (or Esc, or the close box) rejects.
#pragma once

#include "document/chart_entry.h"
#include "ui/entry_widgets.h"

class QPlainTextEdit;

namespace tarkon {

class CDataEdit : public EntryDialog {
  Q_OBJECT

 public:
  explicit CDataEdit(const ChartEntryForm& form, QWidget* parent = nullptr);

  // The values as the controls hold them now (list indices, texts as typed).
  ChartEntryForm form() const;

  QWidget* fieldWidget(EntryField field) const override;

  void accept() override;

 private:
  ChartEntryForm opened_;  // what the form held on opening: limits, and values no control edits
  QLineEdit* surname_ = nullptr;
  QLineEdit* givenName_ = nullptr;
  MomentGroups* moment_ = nullptr;
  PlaceGroup* place_ = nullptr;
  QComboBox* sex_ = nullptr;
  QComboBox* socionic_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  QComboBox* ayanamsa_ = nullptr;
  QComboBox* yearKind_ = nullptr;
  QLineEdit* chartNumber_ = nullptr;
};

// The name the shell's code may use for it.
using ChartDialog = CDataEdit;

}  // namespace tarkon
