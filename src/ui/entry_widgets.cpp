/*
 * Builds the entry fields for a moment and a place and moves their contents to and from the entry
 * structs. MomentGroups and PlaceGroup share one pattern: show fills the fields, read copies them
 * back unchecked, and fieldWidget maps an EntryField to its widget so that an error can be shown
 * at its field. The moment is split between them: date and time belong to MomentGroups, dst and
 * lmt to PlaceGroup, so a full MomentEntry needs both reads. Text is Windows-1251 in the structs
 * and is converted at the widgets.
 */
#include "ui/entry_widgets.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "qt/qt_text.h"
#include "ui/place_search.h"

namespace tarkon {
namespace {

// An index outside the list shows no selection instead of a wrong row: 2 in the two-row AD/BC list
// becomes -1, and read then returns -1 too.
void ShowList(QComboBox* list, int index) { list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1); }

QLabel* NewLabel(const char* text, QWidget* parent) { return new QLabel(FromCp1251(text), parent); }

}  // namespace

// The count sets the width only; longer or non-numeric text can still be typed and reaches read as
// it stands.
QLineEdit* NewNumberField(int chars, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  const QFontMetrics metrics(field->font());
  // Room for the digits plus the frame and text margins of the platform style.
  field->setFixedWidth(metrics.horizontalAdvance(QString(chars, u'0')) + 14);
  return field;
}

QComboBox* NewFixedList(std::span<const char* const> texts, int index, QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (const char* text : texts) list->addItem(FromCp1251(text));
  ShowList(list, index);
  return list;
}

QComboBox* NewFixedList(std::initializer_list<const char*> texts, int index, QWidget* parent) {
  return NewFixedList(std::span<const char* const>(texts.begin(), texts.size()), index, parent);
}

// Accepts null, which fieldWidget returns for a field it does not own. The old text is selected so
// that typing replaces it.
void FocusField(QWidget* field) {
  if (field == nullptr) return;
  field->setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(field)) {
    line->selectAll();
  } else if (auto* list = qobject_cast<QComboBox*>(field); list != nullptr && list->isEditable()) {
    list->lineEdit()->selectAll();
  }
}

// Returns true when there was an error, so the caller can stop there. The focus is set before the
// message box opens, so that it is back on the faulty field when the box closes.
bool EntryDialog::reportEntryError(const std::optional<EntryError>& error) {
  if (!error) return false;
  FocusField(fieldWidget(error->field));
  showEntryError(*error);
  return true;
}

void EntryDialog::showEntryError(const EntryError& error) {
  QMessageBox::warning(this, windowTitle(), FromCp1251(error.message));
}

// The two boxes are parents of the fields, so date_ and time_ must be declared before them in the
// class: members are initialised in declaration order, whatever this list says.
MomentGroups::MomentGroups(QWidget* parent)
    : QObject(parent),
      date_(new QGroupBox(FromCp1251("Дата: ДД.ММ.ГГГГ"), parent)),
      time_(new QGroupBox(FromCp1251("Время"), parent)),
      day_(NewNumberField(2, date_)),
      month_(NewNumberField(2, date_)),
      year_(NewNumberField(4, date_)),
      era_(NewFixedList({"AD", "BC"}, 0, date_)),
      hour_(NewNumberField(2, time_)),
      minute_(NewNumberField(2, time_)),
      second_(NewNumberField(2, time_)) {
  auto* date = new QHBoxLayout(date_);
  date->addWidget(day_);
  date->addWidget(new QLabel(QStringLiteral("."), date_));
  date->addWidget(month_);
  date->addWidget(new QLabel(QStringLiteral("."), date_));
  date->addWidget(year_);
  date->addWidget(era_);
  date->addStretch();
  auto* time = new QHBoxLayout(time_);
  time->addWidget(hour_);
  time->addWidget(new QLabel(QStringLiteral(":"), time_));
  time->addWidget(minute_);
  time->addWidget(new QLabel(QStringLiteral(":"), time_));
  time->addWidget(second_);
  time->addStretch();
}

void MomentGroups::show(const MomentEntry& m) {
  day_->setText(FromCp1251(m.day));
  month_->setText(FromCp1251(m.month));
  year_->setText(FromCp1251(m.year));
  ShowList(era_, m.era);
  hour_->setText(FromCp1251(m.hour));
  minute_->setText(FromCp1251(m.minute));
  second_->setText(FromCp1251(m.second));
}

// Leaves m.dst and m.lmt untouched, as PlaceGroup::read fills those.
void MomentGroups::read(MomentEntry& m) const {
  m.day = ToCp1251(day_->text());
  m.month = ToCp1251(month_->text());
  m.year = ToCp1251(year_->text());
  m.era = era_->currentIndex();
  m.hour = ToCp1251(hour_->text());
  m.minute = ToCp1251(minute_->text());
  m.second = ToCp1251(second_->text());
}

QList<QWidget*> MomentGroups::controls() const { return {day_, month_, year_, era_, hour_, minute_, second_}; }

QWidget* MomentGroups::fieldWidget(EntryField field) const {
  switch (field) {
    case EntryField::kDay: return day_;
    case EntryField::kMonth: return month_;
    case EntryField::kYear: return year_;
    case EntryField::kEra: return era_;
    case EntryField::kHour: return hour_;
    case EntryField::kMinute: return minute_;
    case EntryField::kSecond: return second_;
    default: return nullptr;
  }
}

PlaceGroup::PlaceGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent),
      region_(new QComboBox(this)),
      place_(new QComboBox(this)),
      latDeg_(NewNumberField(2, this)),
      latMin_(NewNumberField(2, this)),
      northSouth_(NewFixedList({"N", "S"}, 0, this)),
      lonDeg_(NewNumberField(3, this)),
      lonMin_(NewNumberField(2, this)),
      eastWest_(NewFixedList({"E", "W"}, 0, this)),
      zone_(NewNumberField(5, this)),
      dst_(NewFixedList({"+0", "DST"}, 0, this)),
      lmt_(NewFixedList({"GMT", "LMT"}, 0, this)),
      zoneButton_(new QPushButton(FromCp1251("Зона по базе"), this)),
      zoneRule_(new QLabel(this)),
      search_(new PlaceSearch(place_)) {
  for (int region = 0; region < RegionCount(); ++region) region_->addItem(FromCp1251(RegionName(region)));
  // The place box takes any name: a typed place is kept as typed, never
  // added to the atlas list. Atlas names that match what is typed are
  // offered in a list below the box (PlaceSearch), never written into it:
  // inline completion would turn a typed "Николаевск" into
  // "Николаевск-на-Амуре" as the focus leaves.
  place_->setInsertPolicy(QComboBox::NoInsert);
  place_->setMaxVisibleItems(20);
  latDeg_->setToolTip(FromCp1251("градусы, 0..89"));
  latMin_->setToolTip(FromCp1251("минуты, 0..59"));
  lonDeg_->setToolTip(FromCp1251("градусы, 0..179"));
  lonMin_->setToolTip(FromCp1251("минуты, 0..59"));
  zone_->setToolTip(FromCp1251("часы от Гринвича: 0..13, или со знаком от -12 до +14 (\"+\" восточнее UT)"));
  zoneButton_->setObjectName(QStringLiteral("zoneFromDatabase"));
  zoneButton_->setAutoDefault(false);  // Enter in a field still means OK
  zoneButton_->setToolTip(FromCp1251("Зона, DST и LMT места из атласа на дату и время из базы часовых поясов"));
  zoneRule_->setObjectName(QStringLiteral("zoneRule"));
  zoneRule_->setWordWrap(true);

  auto* grid = new QGridLayout(this);
  grid->addWidget(region_, 0, 0, 1, 5);
  grid->addWidget(place_, 1, 0, 1, 5);
  grid->addWidget(NewLabel("Широта:", this), 2, 0);
  grid->addWidget(latDeg_, 2, 1);
  grid->addWidget(latMin_, 2, 2);
  grid->addWidget(northSouth_, 2, 3);
  grid->addWidget(NewLabel("Долгота:", this), 3, 0);
  grid->addWidget(lonDeg_, 3, 1);
  grid->addWidget(lonMin_, 3, 2);
  grid->addWidget(eastWest_, 3, 3);
  grid->addWidget(NewLabel("Зона:", this), 4, 0);
  grid->addWidget(zone_, 4, 1, 1, 2);
  grid->addWidget(dst_, 4, 3);
  grid->addWidget(lmt_, 4, 4);
  grid->addWidget(zoneButton_, 4, 5, Qt::AlignLeft);
  grid->addWidget(zoneRule_, 5, 1, 1, 6);
  grid->setColumnStretch(6, 1);
  grid->setRowStretch(6, 1);  // a tall box keeps its rows together at the top
  // The zone fills the width of the degree and minute fields above it.
  zone_->setMinimumWidth(zone_->width());
  // NewNumberField fixed both width limits. Lifting the maximum lets the field stretch over its
  // two columns, while the minimum keeps room for five digits.
  zone_->setMaximumWidth(QWIDGETSIZE_MAX);

  // Connected after the list is filled, because the first addItem selects row 0 and would already
  // run regionChanged.
  connect(region_, &QComboBox::currentIndexChanged, this, &PlaceGroup::regionChanged);
  connect(place_, &QComboBox::activated, this, &PlaceGroup::placeChosen);
  // setCurrentIndex does not emit activated, which is for the user's own choice, so placeChosen
  // has to be called here directly.
  connect(search_, &PlaceSearch::rowChosen, this, [this](int row) {
    place_->setCurrentIndex(row);
    placeChosen(row);
  });
  connect(search_, &PlaceSearch::worldPlaceChosen, this, &PlaceGroup::worldPlaceChosen);
  connect(zoneRule_, &QLabel::linkActivated, zoneButton_, &QPushButton::click);
  // The rule line stands only while the values it explains do.
  for (QLineEdit* field : {latDeg_, latMin_, lonDeg_, lonMin_, zone_}) {
    // textEdited, and activated for the lists below, fire for the user's changes only, so showZone
    // can set these same fields without wiping the rule it is about to show.
    connect(field, &QLineEdit::textEdited, this, &PlaceGroup::clearZoneRule);
  }
  for (QComboBox* list : {northSouth_, eastWest_, dst_, lmt_}) {
    connect(list, &QComboBox::activated, this, &PlaceGroup::clearZoneRule);
  }
  // Unlike those signals, editTextChanged also fires when code changes the text; showPlace blocks
  // it for that reason.
  connect(place_, &QComboBox::editTextChanged, this, &PlaceGroup::clearZoneRule);
}

// Takes over the zone, DST and LMT alone; the place and its coordinates stay as they are. The
// format is set back to plain text because offerZoneAgain may have left it rich.
void PlaceGroup::showZone(const PlaceEntry& place, const MomentEntry& moment, const QString& rule) {
  zone_->setText(FromCp1251(place.zone));
  ShowList(dst_, moment.dst);
  ShowList(lmt_, moment.lmt);
  zoneRule_->setTextFormat(Qt::PlainText);
  zoneRule_->setText(rule);
  zoneFromHistory_ = true;
  // A long rule (a clock change that skipped or repeated the time) wraps;
  // the box grows to show all of it.
  zoneRule_->setMinimumHeight(zoneRule_->heightForWidth(zoneRule_->width()));
}

void PlaceGroup::clearZoneRule() {
  zoneRule_->clear();
  zoneRule_->setMinimumHeight(0);
  zoneFromHistory_ = false;
}

// Applies only while the zone shown came through showZone; a zone typed by hand has cleared the
// flag and gets no offer. The flag stays set here, so further date changes keep the offer
// standing. The link clicks zoneButton_, so both take the same path.
void PlaceGroup::offerZoneAgain() {
  if (!zoneFromHistory_) return;
  zoneRule_->setTextFormat(Qt::RichText);
  zoneRule_->setText(FromCp1251("Дата или время изменились: <a href=\"zone\">взять зону на новую дату и время</a>"));
  zoneRule_->setMinimumHeight(0);
}

void PlaceGroup::show(const PlaceEntry& place, const MomentEntry& moment) {
  // Remembered with its name, because no widget holds the number; read compares the two to tell
  // whether it still applies.
  worldPlace_ = place.worldPlace;
  worldPlaceName_ = place.worldPlace >= 0 ? FromCp1251(place.placeName) : QString();
  showPlace(place);
  ShowList(dst_, moment.dst);
  ShowList(lmt_, moment.lmt);
}

void PlaceGroup::showPlace(const PlaceEntry& p) {
  {
    // Blocked while the lists are refilled: otherwise setting the region would run regionChanged,
    // which reads the fields while they still hold the previous place, and each text change would
    // clear the zone rule.
    const QSignalBlocker regionQuiet(region_);
    const QSignalBlocker placeQuiet(place_);
    ShowList(region_, p.region);
    place_->clear();
    for (const std::string& name : PlaceNames(p.region)) place_->addItem(FromCp1251(name));
    ShowList(place_, p.placeIndex);
    // Comes after the row is selected, since selecting a row writes its name into the box. A typed
    // name with no row is thus still shown.
    place_->setEditText(FromCp1251(p.placeName));
  }
  latDeg_->setText(FromCp1251(p.latDeg));
  latMin_->setText(FromCp1251(p.latMin));
  ShowList(northSouth_, p.northSouth);
  lonDeg_->setText(FromCp1251(p.lonDeg));
  lonMin_->setText(FromCp1251(p.lonMin));
  ShowList(eastWest_, p.eastWest);
  zone_->setText(FromCp1251(p.zone));
}

void PlaceGroup::read(PlaceEntry& p, MomentEntry& m) const {
  p.region = region_->currentIndex();
  const QString name = place_->currentText();
  // The current row is tried first because findText returns the first match: with one name at rows
  // 3 and 8, a chosen row 8 stays 8. A name found nowhere gives -1.
  const int current = place_->currentIndex();
  // A row counts as chosen while the box shows its name; an overtyped name is
  // a place of the user's own.
  p.placeIndex = current >= 0 && place_->itemText(current) == name
                     ? current
                     : place_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  p.placeName = ToCp1251(name);
  // The world place holds only while the box still shows the name it came with; one changed letter
  // drops it.
  p.worldPlace = worldPlace_ >= 0 && name == worldPlaceName_ ? worldPlace_ : kNoSelection;
  p.latDeg = ToCp1251(latDeg_->text());
  p.latMin = ToCp1251(latMin_->text());
  p.northSouth = northSouth_->currentIndex();
  p.lonDeg = ToCp1251(lonDeg_->text());
  p.lonMin = ToCp1251(lonMin_->text());
  p.eastWest = eastWest_->currentIndex();
  p.zone = ToCp1251(zone_->text());
  m.dst = dst_->currentIndex();
  m.lmt = lmt_->currentIndex();
}

QWidget* PlaceGroup::fieldWidget(EntryField field) const {
  switch (field) {
    case EntryField::kRegion: return region_;
    case EntryField::kPlaceName: return place_;
    case EntryField::kLatDeg: return latDeg_;
    case EntryField::kLatMin: return latMin_;
    case EntryField::kNorthSouth: return northSouth_;
    case EntryField::kLonDeg: return lonDeg_;
    case EntryField::kLonMin: return lonMin_;
    case EntryField::kEastWest: return eastWest_;
    case EntryField::kZone: return zone_;
    case EntryField::kDst: return dst_;
    case EntryField::kLmt: return lmt_;
    default: return nullptr;
  }
}

// Reads the fields first so that whatever ChooseRegion leaves alone goes back unchanged. The
// moment is read only because read fills both; showPlace does not touch the DST and LMT lists.
void PlaceGroup::regionChanged(int region) {
  PlaceEntry place;
  MomentEntry moment;
  read(place, moment);
  ChooseRegion(place, region);
  showPlace(place);
  clearZoneRule();
}

// Same path as regionChanged, for a row of the current region's list. The rule is cleared
// explicitly, as showPlace keeps place_ silent.
void PlaceGroup::placeChosen(int row) {
  PlaceEntry place;
  MomentEntry moment;
  read(place, moment);
  ChoosePlace(place, row);
  showPlace(place);
  clearZoneRule();
}

}  // namespace tarkon
