// The zone fields of both data-entry dialogs filled from the clock history of
// their place: "Зона по базе", a world place chosen in the place box, and the
// question a clock change asks.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "chart/world_atlas.h"
#include "document/zone_entry.h"
#include "qt/qt_text.h"
#include "ui/entry_widgets.h"

namespace tarkon {

void EntryDialog::connectZoneButton(MomentGroups* moment, PlaceGroup* place) {
  connect(place->zoneButton(), &QPushButton::clicked, this, [this, moment, place] { fillZone(moment, place); });
  connect(place, &PlaceGroup::worldPlaceChosen, this,
          [this, moment, place](int worldPlace) { chooseWorldPlace(moment, place, worldPlace); });
  // The line tells what filled the zone for the date and time shown; another
  // date or time makes it stale, and the line offers to take it again.
  for (QWidget* control : moment->controls()) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
      connect(line, &QLineEdit::textEdited, place, &PlaceGroup::offerZoneAgain);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
      connect(list, &QComboBox::activated, place, &PlaceGroup::offerZoneAgain);
    }
  }
}

void EntryDialog::fillZone(MomentGroups* moment, PlaceGroup* place) {
  MomentEntry m;
  PlaceEntry p;
  moment->read(m);
  place->read(p, m);
  EntryZoneReading reading;
  if (reportEntryError(ReadEntryZoneHistory(p, m, reading))) return;
  ClockChangeSide side = ClockChangeSide::kBefore;
  if (NeedsClockChangeChoice(reading)) {
    const std::optional<ClockChangeSide> answer = askClockChange(reading);
    if (!answer) return;
    side = *answer;
  }
  const std::string rule = ApplyEntryZone(reading, side, p, m);
  place->showZone(p, m, FromCp1251(rule));
}

void EntryDialog::chooseWorldPlace(MomentGroups* moment, PlaceGroup* place, int worldPlace) {
  MomentEntry m;
  PlaceEntry p;
  moment->read(m);
  place->read(p, m);
  ChooseWorldPlace(p, SharedWorldAtlas(), worldPlace);
  place->show(p, m);
  place->clearZoneRule();
  fillZone(moment, place);
}

std::optional<ClockChangeSide> EntryDialog::askClockChange(const EntryZoneReading& reading) {
  QMessageBox box(QMessageBox::Question, windowTitle(), FromCp1251(ClockChangeQuestion(reading)), QMessageBox::NoButton,
                  this);
  QPushButton* before =
      box.addButton(FromCp1251(ClockChangeAnswer(reading, ClockChangeSide::kBefore)), QMessageBox::AcceptRole);
  QPushButton* after =
      box.addButton(FromCp1251(ClockChangeAnswer(reading, ClockChangeSide::kAfter)), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(before);
  box.exec();
  if (box.clickedButton() == before) return ClockChangeSide::kBefore;
  if (box.clickedButton() == after) return ClockChangeSide::kAfter;
  return std::nullopt;
}

}  // namespace tarkon
