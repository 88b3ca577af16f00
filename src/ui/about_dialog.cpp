/*
 * Puts up a small fixed-size box: a row of icon, text and emblem, then the atlas credit, then the
 * button. Everything happens in the constructor. The widgets are children of the dialog, which
 * deletes them with itself, and the click on "OK" is the one signal connected here, leading to
 * QDialog::accept.
 */
#include "ui/about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/qt_text.h"
#include "ui/emblem_picture.h"
#include "ui/program_icons.h"

namespace tarkon {
namespace {

constexpr int kIconSize = 48;
constexpr int kEmblemSize = 140;
constexpr int kSpacing = 16;

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(FromCp1251("О программе Таркон 7.8"));

  auto* icon = new QLabel(this);
  icon->setPixmap(ProgramIcon().pixmap(kIconSize, kIconSize));
  icon->setAlignment(Qt::AlignTop);

  auto* text = new QLabel(FromCp1251("ТАРКОН - Версия 7.8\nЭкспертная система по\nВедической Астрологии"), this);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* emblem = new QLabel(this);
  emblem->setPixmap(PaintEmblem(QSize(kEmblemSize, kEmblemSize)));

  // The world atlas's places come from GeoNames, whose licence asks for the
  // credit.
  auto* credit = new QLabel(FromCp1251("Атлас мира: данные GeoNames (<a href=\"https://www.geonames.org/\">"
                                       "www.geonames.org</a>), лицензия CC BY 4.0"),
                            this);
  credit->setObjectName(QStringLiteral("atlasCredit"));
  credit->setTextFormat(Qt::RichText);
  // Without this a click on the link would only emit linkActivated, to which nothing here is
  // connected.
  credit->setOpenExternalLinks(true);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* row = new QHBoxLayout;
  row->setSpacing(kSpacing);
  row->addWidget(icon);
  // The stretch gives the text all spare width, keeping the emblem at the right edge.
  row->addWidget(text, 1);
  row->addWidget(emblem);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(kSpacing);
  layout->addLayout(row);
  layout->addWidget(credit);
  layout->addWidget(buttons);
  // Holds the dialog at the layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tarkon
