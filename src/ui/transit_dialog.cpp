/*
 * Edits the data of a transit: the constructor fills the fields from a form, and form() gathers
 * them into a new one whenever it is called. Both checks start from form(): accept() checks
 * everything before closing, while marking the main place checks the place alone. The dialog
 * changes no program setting itself; the main-place mark leaves it as one more value of the form.
 */
#include "ui/transit_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/qt_text.h"
#include "ui/entry_widgets.h"

namespace tarkon {

CDataTranEdit::CDataTranEdit(const TransitEntryForm& form, QWidget* parent) : EntryDialog(parent) {
  setWindowTitle(FromCp1251("Редактировать (ввести) Данные Транзита"));

  // Created in the order of the fields, which is also the order of Tab.
  moment_ = new MomentGroups(this);
  place_ = new PlaceGroup(FromCp1251("Место Транзита"), this);

  auto* kindBox = new QGroupBox(FromCp1251("Тип Транзита"), this);
  // The order of the entries is part of the data, because form() stores the index: 0 for a given
  // time, 1 for the solar return.
  transitKind_ = NewFixedList({"Транзит на данное Время", "Солнечное возвращение"}, form.transitKind, kindBox);
  (new QVBoxLayout(kindBox))->addWidget(transitKind_);

  auto* periodBox = new QGroupBox(FromCp1251("Период: Дней"), this);
  period_ = NewNumberField(8, periodBox);
  // The period stays text in both directions, converted from Windows-1251 here and back in form(),
  // so whatever was typed reaches Check.
  period_->setText(FromCp1251(form.periodDays));
  auto* periodLayout = new QHBoxLayout(periodBox);
  periodLayout->addWidget(period_);
  periodLayout->addStretch();

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(FromCp1251("Выход"), this);
  mainPlace_ = new QPushButton(FromCp1251("Главное место"), this);
  mainPlace_->setCheckable(true);
  mainPlace_->setChecked(form.mainPlaceMarked);
  mainPlace_->setToolTip(FromCp1251("По OK место транзита станет главным местом программы"));
  connect(ok, &QPushButton::clicked, this, &CDataTranEdit::accept);
  connect(cancel, &QPushButton::clicked, this, &CDataTranEdit::reject);
  // Connected to clicked, which setChecked() does not emit, so clearing the mark inside
  // markMainPlace does not call that slot again.
  connect(mainPlace_, &QPushButton::clicked, this, &CDataTranEdit::markMainPlace);
  mainPlaceNote_ = new QLabel(FromCp1251("Отмечено «Главное место»: по OK это место транзита станет главным местом "
                                         "программы (для новых Карт и «Текущего Транзита»); «Выход» ничего не меняет."),
                              this);
  mainPlaceNote_->setObjectName(QStringLiteral("mainPlaceNote"));
  mainPlaceNote_->setWordWrap(true);
  mainPlaceNote_->setStyleSheet(QStringLiteral("QLabel { color: #006400; font-weight: bold; }"));

  moment_->show(form.moment);
  place_->show(form.place, form.moment);
  connectZoneButton(moment_, place_);

  auto* left = new QVBoxLayout;
  left->addWidget(moment_->dateBox());
  left->addWidget(moment_->timeBox());
  left->addWidget(kindBox);
  left->addWidget(periodBox);
  left->addStretch();
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  buttons->addWidget(mainPlace_);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(place_, 1);
  columns->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(mainPlaceNote_);
  // Comes last because it needs both the button and the note; a form that arrives already marked
  // shows the note at once.
  showMainPlaceMark();
}

TransitEntryForm CDataTranEdit::form() const {
  TransitEntryForm f;
  moment_->read(f.moment);
  // The moment is read first because the place is read together with it.
  place_->read(f.place, f.moment);
  f.transitKind = transitKind_->currentIndex();
  f.periodDays = ToCp1251(period_->text());
  f.mainPlaceMarked = mainPlace_->isChecked();
  return f;
}

// Finds the widget that holds a field. moment_ is asked first, and a null answer passes the
// question on to place_.
QWidget* CDataTranEdit::fieldWidget(EntryField field) const {
  switch (field) {
    case EntryField::kTransitKind: return transitKind_;
    case EntryField::kPeriod: return period_;
    default:
      if (QWidget* w = moment_->fieldWidget(field)) return w;
      return place_->fieldWidget(field);
  }
}

void CDataTranEdit::accept() {
  // The dialog closes only when there is no error to report; otherwise it stays open with the
  // entries as typed.
  if (!reportEntryError(Check(form()))) QDialog::accept();
}

// `marked` is the button's state after the click. With a bad place it arrives true, the check
// fails, the button is released, the error is reported and the note ends up hidden. Removing a
// mark needs no check.
void CDataTranEdit::markMainPlace(bool marked) {
  // Only a place that would pass OK can be marked: the user learns of a bad
  // coordinate now rather than after closing the dialog.
  if (marked) {
    // Takes the place from the fields as they stand now, not from the form the dialog was opened
    // with.
    const std::optional<EntryError> error = CheckPlace(form().place);
    if (error) mainPlace_->setChecked(false);
    reportEntryError(error);
  }
  showMainPlaceMark();
}

void CDataTranEdit::showMainPlaceMark() {
  // A held-down button alone is hard to tell from a released one in many
  // styles: the mark is said in words as well.
  mainPlaceNote_->setVisible(mainPlace_->isChecked());
}

}  // namespace tarkon
