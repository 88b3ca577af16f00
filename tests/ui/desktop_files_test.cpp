// The files that register the program with the desktop: the desktop entry
// and the MIME type of ".ast" files name each other, so a file manager opens
// a chart file with the program; and the icon they name is there.
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMap>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace tarkon::test {
namespace {

QString DesktopDir() { return QDir::cleanPath(QStringLiteral(TARKON_TEST_DATA_DIR "/../../../data/desktop")); }

// The keys of the [Desktop Entry] group.
QMap<QString, QString> DesktopEntry(const QString& path) {
  QMap<QString, QString> keys;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
  bool inEntry = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(u'[')) inEntry = line == QStringLiteral("[Desktop Entry]");
    const qsizetype equals = line.indexOf(u'=');
    if (inEntry && equals > 0) keys.insert(line.left(equals), line.mid(equals + 1));
  }
  return keys;
}

// The type and glob patterns of the MIME package.
QPair<QString, QStringList> MimeType(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QString type;
  QStringList globs;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QStringLiteral("mime-type")) type = xml.attributes().value(QStringLiteral("type")).toString();
    if (xml.name() == QStringLiteral("glob"))
      globs.append(xml.attributes().value(QStringLiteral("pattern")).toString());
  }
  return xml.hasError() ? QPair<QString, QStringList>() : qMakePair(type, globs);
}

}  // namespace

class DesktopFilesTest : public QObject {
  Q_OBJECT

  QTemporaryDir data_;

 private slots:
  void initTestCase() {
    // The MIME database of this test: only the program's own package.
    QVERIFY(QDir(data_.path()).mkpath(QStringLiteral("mime/packages")));
    QVERIFY(QFile::copy(DesktopDir() + QStringLiteral("/tarkon-chart.xml"),
                        data_.filePath(QStringLiteral("mime/packages/tarkon-chart.xml"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data_.path()));
  }

  void chartFilesAreOfTheProgramsType() {
    const auto [type, globs] = MimeType(DesktopDir() + QStringLiteral("/tarkon-chart.xml"));
    QCOMPARE(type, QStringLiteral("application/x-tarkon-chart"));
    QCOMPARE(globs, QStringList{QStringLiteral("*.ast")});
    const QMimeDatabase db;
    QCOMPARE(db.mimeTypeForFile(QStringLiteral("/charts/Иванов.ast"), QMimeDatabase::MatchExtension).name(), type);
  }

  void desktopEntryOpensChartFilesWithTheProgram() {
    const QMap<QString, QString> entry = DesktopEntry(DesktopDir() + QStringLiteral("/tarkon.desktop.in"));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("MimeType")),
             MimeType(DesktopDir() + QStringLiteral("/tarkon-chart.xml")).first + u';');
    // One file at a time, as the program's command line takes it.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("@TARKON_PROGRAM@ %f"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("tarkon"));
    QCOMPARE(entry.value(QStringLiteral("Terminal")), QStringLiteral("false"));
    QVERIFY(!entry.value(QStringLiteral("Name[ru]")).isEmpty());

    const QIcon icon(DesktopDir() + QStringLiteral("/tarkon.svg"));
    QVERIFY(!icon.pixmap(64, 64).isNull());
  }
};

}  // namespace tarkon::test

QTEST_MAIN(tarkon::test::DesktopFilesTest)
#include "desktop_files_test.moc"
