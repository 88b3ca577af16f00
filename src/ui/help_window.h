// The help window: the program's Russian help, one HTML page shipped beside
// the program (help/tarkon-help.html, installed under share/tarkon/help),
// shown in a browser with "Назад", "Вперёд" and "Содержание". It is a window
// of its own beside the main window, so the user can read it while working;
// a second request brings the same window to the front at the section asked
// for.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tarkon {

// The help page the program ships: beside the executable, else installed.
QString InstalledHelpFile();

// Anchors of the help page that the program opens it at.
inline constexpr char kHelpContents[] = "";      // the top: the contents
inline constexpr char kHelpLegend[] = "legend";  // the legend of the chart pages

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QString helpFile, QWidget* parent = nullptr);

  // Shows the window at the anchor `section` of the page (empty: the top) and
  // brings it to the front. A help file that is not there is said in the
  // window, naming where it was looked for.
  void showSection(const QString& section);

  QTextBrowser* browser() const { return browser_; }

 private:
  QString helpFile_;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace tarkon
