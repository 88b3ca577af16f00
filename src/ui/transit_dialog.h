// The transit dialog "Редактировать (ввести) Данные Транзита": the transit's
// moment and place, the transit type and the period. It shows a
// TransitEntryForm and hands the edited form back; the rules live in the
// form's model and in the transit commands.
//
// Use:
//   CDataTranEdit dialog(CopyInTransit(doc), parent);
//   const DialogExit exit = dialog.exec() == QDialog::Accepted ? DialogExit::kOk : DialogExit::kCancel;
//   const TransitCommandResult result =
//       FinishTransitDialog(doc, dialog.form(), exit, settings, store, ctx);
// "OK" closes the dialog only when Check(form()) passes; otherwise the first
// failing field's message is shown, the focus goes to that field and the
// dialog stays open. "Главное место" checks the place fields and, when they
// pass, marks the form (form().mainPlaceMarked) and stays open; the mark is
// shown as the button held down and a line under the fields saying what OK
// will do, and pressing the button again takes the mark off.
// The dialog itself writes no settings: FinishTransitDialog does that on OK,
// so "Главное место" followed by "Выход" changes nothing.
#pragma once

#include "document/transit_entry.h"
#include "ui/entry_widgets.h"

class QLabel;
class QPushButton;

namespace tarkon {

class CDataTranEdit : public EntryDialog {
  Q_OBJECT

 public:
  explicit CDataTranEdit(const TransitEntryForm& form, QWidget* parent = nullptr);

  // The values as the controls hold them now, the main-place mark included.
  TransitEntryForm form() const;

  QWidget* fieldWidget(EntryField field) const override;

  // The "Главное место" button, and the line that shows its mark.
  QPushButton* mainPlaceButton() const { return mainPlace_; }
  QLabel* mainPlaceNote() const { return mainPlaceNote_; }

  void accept() override;

 private:
  void markMainPlace(bool marked);
  void showMainPlaceMark();

  MomentGroups* moment_ = nullptr;
  PlaceGroup* place_ = nullptr;
  QComboBox* transitKind_ = nullptr;
  QLineEdit* period_ = nullptr;
  QPushButton* mainPlace_ = nullptr;
  QLabel* mainPlaceNote_ = nullptr;
};

// The name the shell's code may use for it.
using TransitDialog = CDataTranEdit;

}  // namespace tarkon
