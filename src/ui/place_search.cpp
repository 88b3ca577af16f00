#include "ui/place_search.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "chart/place_name_text.h"
#include "chart/world_atlas.h"
#include "chart/world_atlas_search.h"
#include "chart/world_place.h"
#include "qt/qt_text.h"
#include "ui/world_atlas_preload.h"

namespace tarkon {
namespace {

// The world atlas is searched from this many letters on: fewer match
// thousands of places.
constexpr int kWorldSearchFrom = 3;
constexpr std::size_t kWorldEntries = 15;
constexpr int kVisibleEntries = 20;
constexpr int kAtlasWaitMs = 50;

constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kIndexRole = Qt::UserRole + 2;
enum EntryKind { kRegionRow, kWorldPlace };

QStandardItem* Entry(const QString& text, EntryKind kind, int index) {
  auto* item = new QStandardItem(text);
  item->setData(kind, kKindRole);
  item->setData(index, kIndexRole);
  item->setEditable(false);
  return item;
}

int Letters(const QString& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); }));
}

}  // namespace

PlaceSearch::PlaceSearch(QComboBox* box)
    : QObject(box),
      box_(box),
      completer_(new QCompleter(this)),
      entries_(new QStandardItemModel(this)),
      atlasWait_(new QTimer(this)) {
  // The box takes any name typed; the list replaces its own completion,
  // which knows the region's rows only.
  box_->setEditable(true);
  box_->setCompleter(nullptr);
  // Nor does the box take a row whose name the typed text happens to be as
  // the focus leaves (its coordinates would replace those typed): a row is
  // chosen from a list only, the typed name is kept as typed.
  QObject::disconnect(box_->lineEdit(), &QLineEdit::editingFinished, box_, nullptr);
  completer_->setModel(entries_);
  completer_->setWidget(box_->lineEdit());
  // Every entry is shown as found (a former name finds a place of another
  // name), none is taken until the user steps onto it.
  completer_->setCompletionMode(QCompleter::PopupCompletion);
  completer_->setCompletionPrefix(QString());
  completer_->setMaxVisibleItems(kVisibleEntries);
  completer_->popup()->setObjectName(QStringLiteral("placeSearchList"));
  atlasWait_->setSingleShot(true);
  atlasWait_->setInterval(kAtlasWaitMs);
  connect(box_->lineEdit(), &QLineEdit::textEdited, this, &PlaceSearch::search);
  connect(atlasWait_, &QTimer::timeout, this, [this] {
    if (box_->lineEdit()->hasFocus()) search();
  });
  connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this, &PlaceSearch::chosen);
}

void PlaceSearch::search() {
  const QString text = box_->lineEdit()->text().trimmed();
  entries_->clear();
  if (!text.isEmpty()) {
    for (int row = 0; row < box_->count(); ++row) {
      const QString name = box_->itemText(row);
      if (name.startsWith(text, Qt::CaseInsensitive)) entries_->appendRow(Entry(name, kRegionRow, row));
    }
  }
  if (Letters(text) >= kWorldSearchFrom) {
    const WorldAtlas* atlas = WorldAtlasIfBuilt();
    const std::optional<std::string> query = FoldToCp1251(text.toStdString());
    if (atlas == nullptr) {
      // Typing goes on while the atlas is built; the list follows when it is.
      PreloadWorldAtlas();
      atlasWait_->start();
    } else if (query) {
      for (const WorldPlaceMatch& m : SearchWorldAtlas(*atlas, *query, {}, kWorldEntries)) {
        const QString shown = FromCp1251(DescribeWorldPlace(*atlas, atlas->places[m.place]));
        entries_->appendRow(Entry(shown, kWorldPlace, m.place));
      }
    }
  }
  QAbstractItemView* list = completer_->popup();
  if (entries_->rowCount() == 0) {
    list->hide();
    return;
  }
  completer_->setCompletionPrefix(QString());
  // Wide enough for "name, state, country", never narrower than the box.
  const int width = std::max(box_->width(), list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                                                2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
  completer_->complete(QRect(0, 0, width, box_->lineEdit()->height()));
}

void PlaceSearch::chosen(const QModelIndex& index) {
  const int kind = index.data(kKindRole).toInt();
  const int at = index.data(kIndexRole).toInt();
  if (kind == kRegionRow) {
    emit rowChosen(at);
  } else {
    emit worldPlaceChosen(at);
  }
}

}  // namespace tarkon
