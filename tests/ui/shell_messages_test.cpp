// What the program tells the user in its own words: a chart file that does
// not open or a save that fails, said in Russian with the detail apart; the
// mark of "Главное место" and what OK then saved; and a second window on a
// modified chart, which Qt must not complain about.
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#include "chart/chart_file.h"
#include "document/transit_entry.h"
#include "entry_dialog_support.h"
#include "qt/qt_text.h"
#include "ui/chart_document.h"
#include "ui/command_table.h"
#include "ui/file_messages.h"
#include "ui/shell_test_support.h"
#include "ui/text_window.h"
#include "ui/transit_dialog.h"

namespace tarkon::test {
namespace {

// A chart file cut inside item 25, the transit title: its count byte is
// there, most of its characters are not.
QByteArray ChartCutInTheTransitTitle() {
  // The title is set to a text of known length, 24 bytes, because the message expected for the cut
  // file quotes that length.
  CTKDoc chart = WesternChart();
  chart.transitTitle = "Транзит на день рождения";
  const std::string bytes = SaveChartBytes(chart);
  // Items 1..3 (counts and texts), then 6 + 3 + 3 int32, 7 uint8, a float32
  // and an int32 before item 25.
  const std::size_t title =
      3 + chart.surname.size() + chart.givenName.size() + chart.placeName.size() + 12 * 4 + 7 + 4 + 4;
  // With 3 count bytes, 48 bytes of int32, 7 of uint8, 4 of float32 and a last int32 of 4, the
  // title's count byte stands at 66 plus the lengths of the three texts. Keeping 5 bytes from
  // there leaves the count, 24, and only 4 of the characters it promises. A change to the items
  // before the title moves this offset.
  return QByteArray(bytes.data(), static_cast<qsizetype>(title + 5));
}

}  // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so every case
// starts with its own window, state and recorded answers. Only dir_ lasts for the whole run: a
// file one test leaves there is seen by the next.
class ShellMessagesTest : public QObject {
  Q_OBJECT

  ProgramState state_;
  FakeDialogs dialogs_;
  std::unique_ptr<CMainFrame> window_;
  QTemporaryDir dir_;

  QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

 private slots:
  // The application object made by QTEST_MAIN takes the desktop's locale, and a Russian one would
  // put a comma into formatted numbers. This runs once, after that object exists and before the
  // first test.
  void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }
  void init() {
    state_ = MemoryProgramState();
    // A new object empties the recorded lists and restores the default answers. Without it the
    // checks on the number of errors would count messages of earlier tests.
    dialogs_ = FakeDialogs();
    // With no file named, the start opens one new, unmodified chart, which the tests below take as
    // the active document.
    window_ = StartMainWindow(state_, dialogs_, {});
  }
  // The window goes before the next init() replaces the state and the dialogs it was started with.
  void cleanup() { window_.reset(); }

  // Every failure in the user's words; the system's own text only where
  // there are no better ones.
  void failuresAreWordedInRussian_data() {
    // The order of the columns is the order in which the two helpers below stream their values.
    // The step is kept as an int because opening and saving have different enums; "save" tells
    // which one to cast back to.
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("withDetail");
    const auto open = [](const char* name, ChartOpenStep step, int error, const char16_t* reason, bool detail) {
      QTest::newRow(name) << false << static_cast<int>(step) << error << QString::fromUtf16(reason) << detail;
    };
    const auto save = [](const char* name, SaveStep step, int error, const char16_t* reason, bool detail) {
      QTest::newRow(name) << true << static_cast<int>(step) << error << QString::fromUtf16(reason) << detail;
    };
    open("open: no such file", ChartOpenStep::kOpen, ENOENT,
         u"такого файла нет (он удалён, переименован или перенесён)", false);
    open("open: no right to read", ChartOpenStep::kOpen, EACCES, u"нет прав на чтение этого файла", false);
    open("open: not permitted", ChartOpenStep::kOpen, EPERM, u"нет прав на чтение этого файла", false);
    open("open: a folder", ChartOpenStep::kOpen, EISDIR, u"это папка, а не файл Карты", false);
    open("open: a name too long", ChartOpenStep::kOpen, ENAMETOOLONG, u"слишком длинное имя файла", false);
    open("open: a disk error", ChartOpenStep::kOpen, EIO, u"система не дала прочитать файл", true);
    // The step alone decides the wording here: there is no errno, so 0 is passed and no detail is
    // expected.
    open("open: a device", ChartOpenStep::kNotAFile, 0, u"это не файл Карты, а устройство или канал", false);
    open("open: huge", ChartOpenStep::kTooLarge, 0,
         u"файл слишком велик для Карты: больше 16 МБ, а Карта занимает несколько килобайт", false);
    // An errno with wording of its own gives the reason whatever the step: EACCES while creating
    // and EPERM while replacing read the same.
    save("save: disk full", SaveStep::kWrite, ENOSPC, u"на диске не осталось места", false);
    save("save: quota", SaveStep::kWrite, EDQUOT, u"исчерпана дисковая квота", false);
    save("save: read-only disk", SaveStep::kCreate, EROFS, u"диск доступен только для чтения", false);
    save("save: no right", SaveStep::kCreate, EACCES, u"нет прав на запись в эту папку или в этот файл", false);
    save("save: not permitted", SaveStep::kReplace, EPERM, u"нет прав на запись в эту папку или в этот файл", false);
    save("save: no such folder", SaveStep::kCreate, ENOENT, u"такой папки нет", false);
    save("save: a folder of that name", SaveStep::kReplace, EISDIR, u"под этим именем уже есть папка", false);
    save("save: a name too long", SaveStep::kCreate, ENAMETOOLONG, u"слишком длинное имя файла", false);
    // For the errno values from here on the reason comes from the step and the system's text is
    // kept. EIO shows it: at kWrite it is about writing the data, at kSync about getting them onto
    // the disk.
    save("save: creating, other", SaveStep::kCreate, EMFILE, u"не удалось создать файл", true);
    save("save: writing, other", SaveStep::kWrite, EIO, u"не удалось записать данные", true);
    save("save: syncing, other", SaveStep::kSync, EIO, u"не удалось сохранить данные на диск", true);
    save("save: replacing, other", SaveStep::kReplace, EXDEV, u"не удалось заменить прежний файл новым", true);
  }

  void failuresAreWordedInRussian() {
    QFETCH(bool, save);
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(bool, withDetail);
    const FileProblem problem = save ? SaveProblem(SaveFailure{static_cast<SaveStep>(step), error})
                                     : OpenProblem(ChartOpenFailure{static_cast<ChartOpenStep>(step), error, {}});
    QCOMPARE(problem.reason, reason);
    // An uncommon error keeps the system's own text for whoever looks further.
    QCOMPARE(problem.detail, withDetail ? QString::fromLocal8Bit(std::strerror(error)) : QString());
  }

  void aTruncatedChartIsReportedInRussianWithTheDetailApart() {
    const QString file = path("Смит.ast");
    QFile cut(file);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(ChartCutInTheTransitTitle());
    // Closing flushes the bytes, so that openChart() reads the whole cut file and not an empty
    // one.
    cut.close();

    QVERIFY(!window_->openChart(file));
    QCOMPARE(window_->documents().size(), 1);  // the new chart of the start only
    QCOMPARE(dialogs_.errors.size(), 1);
    // The sentence for the user and the parser's English detail are joined by one line break, so
    // exactly two lines are expected.
    const QStringList lines = dialogs_.errors[0].split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Не удалось открыть Карту «") + file +
                           QStringLiteral("»: файл повреждён или обрезан, либо это не файл Карты."));
    QCOMPARE(lines[1], QStringLiteral("Подробности: a string count beyond the end of the file in item 25 "
                                      "(transitTitle) (24 bytes, 4 left)"));
  }

  void aFolderDroppedAsAChartIsNamedForWhatItIs() {
    QVERIFY(!window_->openChart(dir_.path()));
    // EISDIR has its own wording, so the message is a single sentence with no line of details.
    QCOMPARE(dialogs_.errors, QStringList{QStringLiteral("Не удалось открыть Карту «") + dir_.path() +
                                          QStringLiteral("»: это папка, а не файл Карты.")});
  }

  void aFailedSaveSaysWhyAndKeepsTheChartModified() {
    // The current transit modifies the chart first; a new chart is unmodified, and the check after
    // the failed save would have nothing to keep.
    window_->runCommand(kCmdCurrentTransit);
    // On Linux this device can be opened, but every write to it fails with ENOSPC, which gives a
    // full disk without filling one.
    dialogs_.fileToSave = QStringLiteral("/dev/full");
    window_->runCommand(kCmdSaveAs);
    QCOMPARE(dialogs_.errors,
             QStringList{QStringLiteral("Не удалось сохранить Карту «/dev/full»: на диске не осталось места.")});
    QVERIFY(window_->activeDocument()->isModified());
    // The name of a failed save is not taken over: the document still has no path.
    QVERIFY(window_->activeDocument()->path().isEmpty());

    // The folder must not exist in dir_; no test may create it.
    dialogs_.fileToSave = path("нет такой папки/Смит.ast");
    window_->runCommand(kCmdSaveAs);
    QCOMPARE(dialogs_.errors.size(), 2);
    QCOMPARE(dialogs_.errors[1], QStringLiteral("Не удалось сохранить Карту «") + dialogs_.fileToSave +
                                     QStringLiteral("»: такой папки нет."));
  }

  void theTextWindowWordsAFailedSaveTheSameWay() {
    const CExtInter window("report\r\n");
    const QString file = path("нет такой папки/report.txt");
    QString message;
    // The failure comes back as false and a text in the out parameter; the reason is worded as for
    // a chart, only the opening of the sentence differs.
    QVERIFY(!window.saveTo(file, &message));
    QCOMPARE(message, QStringLiteral("Не удалось записать файл «") + file + QStringLiteral("»: такой папки нет."));
  }

  // The mark of "Главное место" is said in words, not only by a button
  // held down, and goes with the button.
  void theMainPlaceMarkIsShown() {
    Recording<CDataTranEdit> dialog(CopyInTransit(WesternChart()));
    // A child of a hidden window is never visible, so without this the checks on the note could
    // not tell a shown note from a hidden one.
    dialog.show();
    QLabel* note = dialog.mainPlaceNote();
    QVERIFY(!note->isVisible());
    QTest::mouseClick(dialog.mainPlaceButton(), Qt::LeftButton);
    QVERIFY(dialog.form().mainPlaceMarked);
    QVERIFY(note->isVisible());
    QVERIFY(note->text().startsWith(QStringLiteral("Отмечено «Главное место»: по OK")));
    QTest::mouseClick(dialog.mainPlaceButton(), Qt::LeftButton);
    QVERIFY(!dialog.form().mainPlaceMarked);
    QVERIFY(!note->isVisible());

    // A place that cannot be the main place is not marked, and not shown so.
    Overtype(dialog.fieldWidget(EntryField::kLatMin), QStringLiteral("61"));
    QTest::mouseClick(dialog.mainPlaceButton(), Qt::LeftButton);
    QCOMPARE(dialog.errors.size(), std::size_t{1});
    QVERIFY(!note->isVisible());
  }

  // OK after the mark says what the settings now hold; "Выход" says nothing.
  void okSaysWhatTheMainPlaceBecame() {
    // The form comes back marked but closed by kCancel, which shows that the mark alone saves
    // nothing.
    dialogs_.transitDialog = [](TransitEntryForm form) {
      form.mainPlaceMarked = true;
      return TransitDialogOutcome{std::move(form), DialogExit::kCancel};
    };
    window_->runCommand(kCmdEditTransit);
    QVERIFY(dialogs_.informations.isEmpty());

    // A new chart has kind 1; another value proves that the message names this chart's own
    // ayanamsa and not the default.
    window_->activeDocument()->record().ayanamsaKind = 3;
    dialogs_.transitDialog = [](TransitEntryForm form) {
      // Madrid typed in, not chosen from the list: west of Greenwich, UT+1.
      form.place = PlaceEntry{form.place.region, kNoSelection, "Мадрид", "40", "24", 0, "3", "41", 1, "+1"};
      form.moment.dst = 1;
      form.mainPlaceMarked = true;
      return TransitDialogOutcome{std::move(form), DialogExit::kOk};
    };
    window_->runCommand(kCmdEditTransit);
    // The place is put together from the form: 40, 24 and flag 0 give 40n24; 3, 41 and flag 1 give
    // 3w41. The zone stays 1, with the summer time added as +DST, not as a zone of 2.
    QCOMPARE(dialogs_.informations,
             QStringList{QStringLiteral("Главное место сохранено: Мадрид, 40n24 3w41 Zone:1+DST.\n"
                                        "Новые Карты и «Текущий Транзит» строятся теперь для этого места.\n"
                                        "Для новых Карт сохранены также аянамса «Кришнамурти (KP)», "
                                        "«Год = 360 дней» и масштаб этой Карты.")});
    // The message could be right with nothing saved, so the store itself is read too.
    QCOMPARE(state_.store->ReadText("Main Place"), std::optional<std::string>("Мадрид"));
  }

  void aSecondWindowOnAModifiedChartKeepsQtQuiet() {
    // Qt warns when a window is marked modified while its title lacks the [*] placeholder. The
    // check catches only warnings that come after it, so it precedes the actions.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("setWindowModified")));
    QVERIFY(Activate(*window_));
    window_->action(kCmdCurrentTransit)->trigger();
    QVERIFY(window_->activeDocument()->isModified());
    window_->action(kCmdNewWindow)->trigger();
    QCOMPARE(window_->childWindows().size(), 2);
    QVERIFY(window_->isWindowModified());
    // windowTitle() returns the placeholder as it was set; Qt turns it into the modified mark only
    // for display.
    QVERIFY(window_->windowTitle().endsWith(QStringLiteral(" - TK1[*]")));
  }
};

}  // namespace tarkon::test

// Makes the QApplication the widgets need and runs the private slots as tests, in the order they
// are declared.
QTEST_MAIN(tarkon::test::ShellMessagesTest)
#include "shell_messages_test.moc"
