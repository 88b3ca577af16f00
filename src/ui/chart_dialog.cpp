/*
 * Fills the controls from a ChartEntryForm and reads them back into a copy of it. The constructor
 * builds the groups, shows the values and then arranges the groups in two columns. form() reads
 * the controls without changing them, so it serves both accept(), which checks the values, and the
 * caller afterwards. Texts the user left alone come back from opened_, not from the controls.
 */
#include "ui/chart_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "astro/ayanamsa.h"
#include "chart/chart_tables.h"
#include "qt/qt_text.h"
#include "ui/entry_widgets.h"

namespace tarkon {
namespace {

// The limit counts characters, which equals bytes in Cp1251, where each character takes one byte.
QLineEdit* NewNameField(const std::string& text, std::size_t limit, QWidget* parent) {
  auto* field = new QLineEdit(FromCp1251(text), parent);
  field->setMaxLength(static_cast<int>(limit));
  return field;
}

// A name as the chart keeps it: the text it held while the user left it
// alone (byte for byte), else what the user typed.
std::string ReadName(const QLineEdit* field, const std::string& opened) {
  // The flag is clear after the text is set by code and becomes set when the user edits, so an
  // untouched name never goes through the conversion to QString and back.
  return field->isModified() ? ToCp1251(field->text()) : opened;
}

// Returns the layout to fill and hands the box itself out through `box`, because the constructor
// places the boxes in columns only at the end.
QVBoxLayout* NewGroup(const char* title, QWidget* parent, QGroupBox** box) {
  *box = new QGroupBox(FromCp1251(title), parent);
  return new QVBoxLayout(*box);
}

}  // namespace

CDataEdit::CDataEdit(const ChartEntryForm& form, QWidget* parent) : EntryDialog(parent), opened_(form) {
  setWindowTitle(FromCp1251("Редактировать (ввести) Данные Карты"));

  // Created in the order of the fields, which is also the order of Tab.
  QGroupBox* names = nullptr;
  QVBoxLayout* namesLayout = NewGroup("Фамилия и Имя", this, &names);
  surname_ = NewNameField(form.surname, form.surnameLimit, names);
  givenName_ = NewNameField(form.givenName, form.givenNameLimit, names);
  namesLayout->addWidget(surname_);
  namesLayout->addWidget(givenName_);

  moment_ = new MomentGroups(this);
  place_ = new PlaceGroup(FromCp1251("Место рождения"), this);

  QGroupBox* person = nullptr;
  QVBoxLayout* personLayout = NewGroup("Пол и Социотип", this, &person);
  sex_ = NewFixedList({"Без пола", "Мужчина", "Женщина"}, form.sex, person);
  // The position in the list is the value kept in the form: 3 shows "INTJ Робеспьер", and form()
  // returns currentIndex(). Reordering the names would change the meaning of stored values.
  socionic_ = NewFixedList({"Нет данных", "ENTP Дон-Кихот", "IFSP Дюма", "INTJ Робеспьер", "EFSJ Гюго", "EFNJ Гамлет",
                            "ITSJ Максим", "IFNP Есенин", "ETSP Жуков", "ETNJ Джек", "IFSJ Драйзер", "ITNP Бальзак",
                            "EFSP Наполеон", "EFNP Гексли", "ITSP Габен", "IFNJ Достоевский", "ETSJ Штирлиц"},
                           form.socionic, person);
  // Sixteen types and "Нет данных" make 17 entries, so the list opens without scrolling.
  socionic_->setMaxVisibleItems(17);
  personLayout->addWidget(sex_);
  personLayout->addWidget(socionic_);

  QGroupBox* notesBox = nullptr;
  QVBoxLayout* notesLayout = NewGroup("Примечания к Карте", this, &notesBox);
  notes_ = new QPlainTextEdit(notesBox);
  notes_->setPlainText(FromCp1251Lines(form.notes));
  // form() takes the notes from the control only when this flag is set, so filling the control
  // must not count as an edit.
  notes_->document()->setModified(false);
  // Tab moves on to the next field instead of putting a tab character into the notes.
  notes_->setTabChangesFocus(true);
  notesLayout->addWidget(notes_);

  QGroupBox* kinds = nullptr;
  QVBoxLayout* kindsLayout = NewGroup("Аянамса и продолжительность года", this, &kinds);
  // Every system the engine computes, by the names the reports print.
  std::array<const char*, kAyanamsaCount> ayanamsaNames{};
  // Each name sits at the index of its own number, so currentIndex() is the ayanamsa's number
  // again.
  for (int kind = 0; kind < kAyanamsaCount; ++kind) ayanamsaNames[kind] = AyanamsaName(kind);
  ayanamsa_ = NewFixedList(ayanamsaNames, form.ayanamsa, kinds);
  ayanamsa_->setMaxVisibleItems(kAyanamsaCount);
  yearKind_ = NewFixedList({YearKindName(0), YearKindName(1), YearKindName(2)}, form.yearKind, kinds);
  kindsLayout->addWidget(ayanamsa_);
  kindsLayout->addWidget(yearKind_);

  QGroupBox* number = nullptr;
  QVBoxLayout* numberLayout = NewGroup("Номер Карты", this, &number);
  chartNumber_ = NewNumberField(10, number);
  chartNumber_->setText(FromCp1251(form.chartNumber));
  numberLayout->addWidget(chartNumber_);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(FromCp1251("Выход"), this);
  connect(ok, &QPushButton::clicked, this, &CDataEdit::accept);
  connect(cancel, &QPushButton::clicked, this, &CDataEdit::reject);

  moment_->show(form.moment);
  place_->show(form.place, form.moment);
  connectZoneButton(moment_, place_);

  auto* left = new QVBoxLayout;
  left->addWidget(names);
  left->addWidget(moment_->dateBox());
  left->addWidget(moment_->timeBox());
  left->addWidget(place_);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(person);
  right->addWidget(notesBox, 1);
  right->addWidget(kinds);
  right->addWidget(number);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(right, 1);
}

ChartEntryForm CDataEdit::form() const {
  ChartEntryForm f = opened_;
  f.surname = ReadName(surname_, opened_.surname);
  f.givenName = ReadName(givenName_, opened_.givenName);
  // The moment is read before the place, so that place_ is given the moment as now entered and not
  // the one from opening.
  moment_->read(f.moment);
  place_->read(f.place, f.moment);
  f.sex = sex_->currentIndex();
  f.socionic = socionic_->currentIndex();
  f.notes = notes_->document()->isModified() ? DocumentToCp1251Lines(*notes_->document()) : opened_.notes;
  f.ayanamsa = ayanamsa_->currentIndex();
  f.yearKind = yearKind_->currentIndex();
  f.chartNumber = ToCp1251(chartNumber_->text());
  return f;
}

QWidget* CDataEdit::fieldWidget(EntryField field) const {
  switch (field) {
    case EntryField::kSurname: return surname_;
    case EntryField::kGivenName: return givenName_;
    case EntryField::kSex: return sex_;
    case EntryField::kSocionic: return socionic_;
    case EntryField::kNotes: return notes_;
    case EntryField::kAyanamsa: return ayanamsa_;
    case EntryField::kYearKind: return yearKind_;
    case EntryField::kChartNumber: return chartNumber_;
    default:
      // Fields not listed above are asked of moment_ first; a null answer passes the question on
      // to place_.
      if (QWidget* w = moment_->fieldWidget(field)) return w;
      return place_->fieldWidget(field);
  }
}

void CDataEdit::accept() {
  // When reportEntryError returns true the base accept() is not called, so the dialog stays open
  // with the entries as they are.
  if (!reportEntryError(Check(form()))) QDialog::accept();
}

}  // namespace tarkon
