// The group boxes both data-entry dialogs share: the date, the time, and the
// place with its atlas lists, zone and clock choices. They show a
// MomentEntry and a PlaceEntry and read the controls back; the atlas
// behaviour (a new region, a place chosen from the list) is the entry model's
// ChooseRegion and ChoosePlace, applied to what the controls hold.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QString>
#include <initializer_list>
#include <optional>
#include <span>

#include "chart/zone_history.h"
#include "document/entry_form.h"
#include "document/zone_entry.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarkon {

// A one-line field sized for `chars` characters of its font.
QLineEdit* NewNumberField(int chars, QWidget* parent);

// A drop-down list of fixed texts (Windows-1251) showing `index`; an index
// the list does not offer shows no selection.
QComboBox* NewFixedList(std::span<const char* const> texts, int index, QWidget* parent);
QComboBox* NewFixedList(std::initializer_list<const char*> texts, int index, QWidget* parent);

// Moves the focus to a field's control after a failed check, with its text
// selected so the user can overtype it.
void FocusField(QWidget* field);

class MomentGroups;
class PlaceGroup;
class PlaceSearch;

// What both dialogs do with a failed check: the focus goes to the rejected
// field and its message is shown; the dialog stays open.
class EntryDialog : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

  // The control that edits a field of this dialog; nullptr for a field it
  // does not have.
  virtual QWidget* fieldWidget(EntryField field) const = 0;

 protected:
  // True when there was an error to report (the caller then stays open).
  bool reportEntryError(const std::optional<EntryError>& error);
  // Shows the message of a failed check (a warning box); the focus has
  // already moved to the field. A test overrides it to see the message.
  virtual void showEntryError(const EntryError& error);
  // "Зона по базе" of the place group: fills the zone, DST and LMT choices
  // from the clock history of the atlas place at the moment's date and time
  // (a bad date or a place not from the atlas is reported as a failed
  // check). A place of the world atlas chosen in the place box fills its
  // coordinates and then its zone the same way. Editing the date or time
  // afterwards offers, in the rule line, to take the zone again.
  void connectZoneButton(MomentGroups* moment, PlaceGroup* place);
  // For a clock time skipped or shown twice by a change of the clocks: which
  // of the two readings to take, nothing to leave the zone as it is (a
  // question box). A test overrides it to answer.
  virtual std::optional<ClockChangeSide> askClockChange(const EntryZoneReading& reading);

 private:
  void fillZone(MomentGroups* moment, PlaceGroup* place);
  void chooseWorldPlace(MomentGroups* moment, PlaceGroup* place, int worldPlace);
};

// "Дата: ДД.ММ.ГГГГ" and "Время": two group boxes the dialog lays out itself
// (owned, like the boxes, by the dialog).
class MomentGroups : public QObject {
 public:
  explicit MomentGroups(QWidget* parent);

  QGroupBox* dateBox() const { return date_; }
  QGroupBox* timeBox() const { return time_; }

  // The date, era and time of a moment (dst and lmt are the place group's).
  void show(const MomentEntry& moment);
  void read(MomentEntry& moment) const;

  QWidget* fieldWidget(EntryField field) const;

  // The controls of the date and the time, for watching the user's edits.
  QList<QWidget*> controls() const;

 private:
  QGroupBox* date_;
  QGroupBox* time_;
  QLineEdit* day_;
  QLineEdit* month_;
  QLineEdit* year_;
  QComboBox* era_;
  QLineEdit* hour_;
  QLineEdit* minute_;
  QLineEdit* second_;
};

// The place group box ("Место рождения", "Место Транзита"): region list,
// place list with editable text, latitude, longitude, zone, and the moment's
// "+0"/"DST" and "GMT"/"LMT" lists that sit beside the zone.
class PlaceGroup : public QGroupBox {
  Q_OBJECT

 public:
  PlaceGroup(const QString& title, QWidget* parent);

  void show(const PlaceEntry& place, const MomentEntry& moment);
  // The place values and the moment's dst and lmt as the controls hold them.
  // The place name is the text of the place box (the chosen row's name when
  // a row is chosen); the row index is the row of that name, if any.
  void read(PlaceEntry& place, MomentEntry& moment) const;

  QWidget* fieldWidget(EntryField field) const;

  // "Зона по базе" and the line under the zone that tells which rule of the
  // time-zone database filled the zone: empty until the button fills it,
  // cleared when the place, the zone or its choices are edited again.
  QPushButton* zoneButton() const { return zoneButton_; }
  QLabel* zoneRuleLine() const { return zoneRule_; }
  // Shows the zone and the DST and LMT choices the button filled, and the rule.
  void showZone(const PlaceEntry& place, const MomentEntry& moment, const QString& rule);
  void clearZoneRule();
  // After the date or time changed under a zone the clock history filled:
  // the rule line offers to take the zone again (a link that presses
  // "Зона по базе").
  void offerZoneAgain();

  // What the place box offers as the user types.
  PlaceSearch* placeSearch() const { return search_; }

 signals:
  // A place of the world atlas chosen in the place box's list.
  void worldPlaceChosen(int place);

 private:
  void showPlace(const PlaceEntry& place);
  void regionChanged(int region);
  void placeChosen(int row);

  QComboBox* region_;
  QComboBox* place_;
  QLineEdit* latDeg_;
  QLineEdit* latMin_;
  QComboBox* northSouth_;
  QLineEdit* lonDeg_;
  QLineEdit* lonMin_;
  QComboBox* eastWest_;
  QLineEdit* zone_;
  QComboBox* dst_;
  QComboBox* lmt_;
  QPushButton* zoneButton_;
  QLabel* zoneRule_;
  PlaceSearch* search_;
  bool zoneFromHistory_ = false;  // the rule line explains the zone shown
  // The world place chosen last, kept while the box shows its name.
  int worldPlace_ = kNoSelection;
  QString worldPlaceName_;
};

}  // namespace tarkon
