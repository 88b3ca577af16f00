/*
 * Shows the HTML help page in a text browser with its own navigation buttons and shortcuts. The
 * constructor only builds the window; showSection, which the contents button also calls, brings it
 * to the front and then loads the page, scrolls within it or explains that the file is absent. The
 * browser's history drives the back and forward buttons.
 */
#include "ui/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "qt/qt_text.h"
#include "text/program_data.h"
#include "ui/program_icons.h"

namespace tarkon {
namespace {

constexpr QSize kHelpWindowSize(780, 860);

QString MissingHelpPage(const QString& file) {
  // The path is escaped because it is placed inside HTML: a `&` or `<` in a folder name would
  // otherwise be read as markup.
  return FromCp1251("<h2>Справка не найдена</h2><p>Файл справки должен лежать здесь:</p><p><tt>") +
         QDir::toNativeSeparators(file).toHtmlEscaped() +
         FromCp1251(
             "</tt></p><p>Установите программу заново (<tt>cmake --install</tt>) или запустите её из "
             "каталога сборки.</p>");
}

}  // namespace

QString InstalledHelpFile() {
  return QFile::decodeName(ProgramDataDirectory("help").c_str()) + QStringLiteral("/tarkon-help.html");
}

// Qt::Window keeps this a separate top-level window even with a parent, which still owns it and
// deletes it.
HelpWindow::HelpWindow(QString helpFile, QWidget* parent)
    : QWidget(parent, Qt::Window), helpFile_(std::move(helpFile)) {
  setWindowTitle(FromCp1251("Справка — Таркон"));
  setWindowIcon(ProgramIcon());

  browser_ = new QTextBrowser(this);
  // Links to the outside world (there are none in the shipped page) open in
  // the user's browser, not in the help.
  browser_->setOpenExternalLinks(true);

  auto* back = new QPushButton(FromCp1251("Назад"), this);
  auto* forward = new QPushButton(FromCp1251("Вперёд"), this);
  auto* contents = new QPushButton(FromCp1251("Содержание"), this);
  auto* close = new QPushButton(FromCp1251("Закрыть"), this);
  // The history is empty at first; the browser's backwardAvailable and forwardAvailable signals,
  // connected below, switch these buttons from then on.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  connect(contents, &QPushButton::clicked, this, [this] { showSection(QString()); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, browser_, &QTextBrowser::backward);
  connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, browser_, &QTextBrowser::forward);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addWidget(contents);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_, 1);

  QSize size = kHelpWindowSize;
  // At most nine tenths of the free screen area: with 1000 by 800 available, 780 by 860 becomes
  // 780 by 720.
  if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableGeometry().size() * 0.9);
  resize(size);
}

void HelpWindow::showSection(const QString& section) {
  show();
  raise();
  activateWindow();
  // Checked on every call, so a page put in place while the window is open is found at the next
  // request.
  if (!QFileInfo(helpFile_).isFile()) {
    browser_->setHtml(MissingHelpPage(helpFile_));
    return;
  }
  QUrl url = QUrl::fromLocalFile(helpFile_);
  // An empty section leaves the address without a fragment, which means the top of the page.
  if (!section.isEmpty()) url.setFragment(section);
  // The comparison includes the fragment, so the top and "#legend" of one file count as different
  // places and go through setSource.
  if (browser_->source() == url) {
    // Already there: scroll back to it, the user may have scrolled away.
    if (section.isEmpty()) {
      browser_->moveCursor(QTextCursor::Start);
      browser_->ensureCursorVisible();
    } else {
      browser_->scrollToAnchor(section);
    }
    return;
  }
  browser_->setSource(url);
}

}  // namespace tarkon
