// What the program sets up at start under a Russian desktop: numbers stay in
// the C locale (the reports' figures keep their decimal point) and Qt's own
// windows speak Russian.
#include <QApplication>
#include <QtTest>
#include <clocale>
#include <cstring>

#include "qt/qt_text.h"
#include "text/format.h"
#include "ui/application.h"

namespace tarkon::test {

class ProgramSetupTest : public QObject {
  Q_OBJECT

 private slots:
  void numbersKeepTheirDecimalPointUnderARussianLocale() {
    // QApplication has taken the desktop's locale, whose decimal mark is a comma.
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) QSKIP("the ru_RU.UTF-8 locale is not installed");
    QCOMPARE(QString::fromStdString(Format("%.2f", 2.5)), QStringLiteral("2,50"));
    PrepareProgram(*qApp);
    QCOMPARE(QString::fromStdString(Format("%.2f", 2.5)), QStringLiteral("2.50"));
    QCOMPARE(QString::fromStdString(Format("%g", 1.122462)), QStringLiteral("1.12246"));
  }

  void windowTitlesReachTheWindowSystemAsTheyStand() {
    // A display name would be appended to every title (" ... - TK1 — Таркон",
    // "О программе Таркон 7.8 — Таркон"): the program sets none, so the
    // application's own name is all Qt knows.
    PrepareProgram(*qApp);
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("tarkon"));
  }

  void qtsOwnWindowsSpeakRussian() {
    PrepareProgram(*qApp);
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (cancel == QStringLiteral("Cancel"))
      QSKIP("Qt's Russian translations (qt6-translations-l10n) are not installed");
    QCOMPARE(cancel, FromCp1251("Отмена"));
  }
};

}  // namespace tarkon::test

int main(int argc, char** argv) {
  // A Russian desktop, before the application object takes its locale.
  qputenv("LC_ALL", "ru_RU.UTF-8");
  QApplication app(argc, argv);
  tarkon::test::ProgramSetupTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "program_setup_test.moc"
