// What the data-entry dialog tests share: a chart born west of Greenwich,
// typing into a control as the user does, pressing a button, and dialogs
// that keep the messages of failed checks instead of showing them.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <optional>
#include <string>
#include <vector>

#include "document/entry_form.h"
#include "document/new_chart.h"
#include "document/settings_store.h"
#include "document/zone_entry.h"
#include "support/chart_fixture.h"
#include "support/fixed_clock.h"

namespace tarkon::test {

inline const FixedClock& TestClock() {
  static const FixedClock clock(1797753907, LocalTime(2026, 12, 20, 18, 5, 7, 0));
  return clock;
}

// Born in New York (zone stored −5), its transit in Madrid: west of
// Greenwich with clocks at UT+1, stored +1.
inline CTKDoc WesternChart() {
  MemorySettingsStore settings;
  CTKDoc doc;
  NewChart(doc, settings, TestClock());
  doc.surname = "Смит";
  doc.givenName = "Джон";
  doc.natalPlace = PlaceAt("40n43", "74w00", -5, /*region=*/6);
  doc.placeName = "Нью-Йорк";
  doc.natalMoment = MomentAt("04.07.1976", "12:30:15");
  doc.transitPlace = PlaceAt("40n24", "3w41", 1, /*region=*/2);
  doc.transitPlaceName = "Мадрид";
  doc.transitInterval = 30.9;
  return ComputedChart(doc);
}

// A dialog whose failed checks are kept for the test instead of shown, and
// whose question at a clock change is answered with `answer` and kept.
template <class Dialog>
class Recording : public Dialog {
 public:
  using Dialog::Dialog;
  std::vector<EntryError> errors;
  std::vector<std::string> questions;  // Windows-1251
  std::optional<ClockChangeSide> answer = ClockChangeSide::kBefore;

 protected:
  void showEntryError(const EntryError& error) override { errors.push_back(error); }
  std::optional<ClockChangeSide> askClockChange(const EntryZoneReading& reading) override {
    questions.push_back(ClockChangeQuestion(reading));
    return answer;
  }
};

// Types text key by key (Cyrillic included) into the widget with the focus
// handling of a real keyboard.
inline void TypeKeys(QWidget* target, const QString& text) {
  for (const QChar ch : text) {
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

// Replaces the text of a line or of an editable list's box as the user does:
// select everything, type over it.
inline void Overtype(QWidget* field, const QString& text) {
  QLineEdit* line = qobject_cast<QLineEdit*>(field);
  if (auto* list = qobject_cast<QComboBox*>(field)) line = list->lineEdit();
  QVERIFY(line != nullptr);
  line->setFocus();
  line->selectAll();
  TypeKeys(line, text);
}

// Chooses a row of a list with the keyboard, as the user steps onto it.
inline void ChooseRow(QComboBox* list, int row) {
  QVERIFY(row >= 0 && row < list->count() && list->count() > 1);
  const bool fromAbove = row > 0;
  list->setCurrentIndex(fromAbove ? row - 1 : row + 1);
  list->setFocus();
  QTest::keyClick(list, fromAbove ? Qt::Key_Down : Qt::Key_Up);
  QCOMPARE(list->currentIndex(), row);
}

inline QPushButton* Button(QWidget* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

inline void Press(QWidget* dialog, const QString& text) {
  QPushButton* button = Button(dialog, text);
  QVERIFY2(button != nullptr, qPrintable(text));
  QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace tarkon::test
