// The list the place box of both data-entry dialogs offers as the user
// types: the rows of the region's list that begin with the text and, from
// three letters on, the places of the world atlas whose Russian, Latin or
// former names match (whole names and beginnings first, then by population),
// each shown with its state and country. Nothing is written into the box
// until the user chooses an entry, so a name typed by hand stays as typed.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QCompleter;
class QModelIndex;
class QStandardItemModel;
class QTimer;

namespace tarkon {

class PlaceSearch : public QObject {
  Q_OBJECT

 public:
  // Makes `box` (whose items are the region's rows) editable and offers the
  // list below it.
  explicit PlaceSearch(QComboBox* box);

  // The list's popup, shown while there are entries for the text.
  QCompleter* completer() const { return completer_; }

 signals:
  void rowChosen(int row);           // a row of the region's list
  void worldPlaceChosen(int place);  // a place of the world atlas (SharedWorldAtlas)

 private:
  void search();
  void chosen(const QModelIndex& index);

  QComboBox* box_;
  QCompleter* completer_;
  QStandardItemModel* entries_;
  QTimer* atlasWait_;  // asks again while the world atlas is still being built
};

}  // namespace tarkon
