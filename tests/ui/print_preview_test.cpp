// The print preview shows the sheet the printer prints: the preview dialog's
// page, as it is on the screen, against the printed PDF rendered to the same
// size; and a page set smaller only where a printer's margins need it.
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <optional>

#include "qt/qpainter_canvas.h"
#include "ui/chart_document.h"
#include "ui/chart_view.h"
#include "ui/command_table.h"
#include "ui/page_printing.h"
#include "ui/shell_test_support.h"

namespace tarkon::test {
namespace {

bool IsPaper(QRgb p) { return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255; }

// The sheet in a screenshot of the preview: the bounding box of its white,
// which stands on the preview's grey.
QRect PaperIn(const QImage& grab) {
  int left = grab.width(), top = grab.height(), right = -1, bottom = -1;
  for (int y = 0; y < grab.height(); ++y)
    for (int x = 0; x < grab.width(); ++x)
      if (IsPaper(grab.pixel(x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The smallest rectangle holding every dark pixel.
QRect InkBounds(const QImage& image) {
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 160) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The mean grey of each `block` x `block` square, so two renderings of the
// same page compare though their anti-aliasing differs.
std::vector<int> Blocks(const QImage& image, int block) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  std::vector<int> out;
  for (int by = 0; by + block <= grey.height(); by += block)
    for (int bx = 0; bx + block <= grey.width(); bx += block) {
      int sum = 0;
      for (int y = by; y < by + block; ++y)
        for (int x = bx; x < bx + block; ++x) sum += grey.constScanLine(y)[x];
      out.push_back(sum / (block * block));
    }
  return out;
}

std::optional<QString> Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return std::nullopt;
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

}  // namespace

class PrintPreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void pageIsSetSmallerOnlyWhereTheMarginsNeedIt() {
    const double ppu = 1200 / 254.0;  // a 1200 dpi printer
    const double mm = ppu * 10;
    struct Case {
      const char* what;
      QSizeF area;  // the printable area in millimetres
      double scale;
      double left;  // millimetres from the area's left
    };
    const Case cases[] = {
        {"A4 with the chart margins", {198, 297}, 1, 0},
        {"the margins rounded to whole points", {197.95, 296.95}, 1, 0},
        {"10 mm all round", {190, 277}, 277.0 / 297, (190 - 198 * 277.0 / 297) / 2},
        {"a letter sheet, wider and shorter", {203.9, 279.4}, 279.4 / 297, (203.9 - 198 * 279.4 / 297) / 2},
        {"a wider sheet", {230, 320}, 1, 16},
    };
    for (const Case& c : cases) {
      const PagePlacement placement = PlacePageOnPrintableArea(c.area * mm, ppu);
      QVERIFY2(std::abs(placement.scale - c.scale) < 1e-9, c.what);
      QVERIFY2(std::abs(placement.topLeft.x() - c.left * mm) < 1e-6, c.what);
      QCOMPARE(placement.topLeft.y(), 0.0);
    }
  }

  void previewShowsThePrintedSheet() {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) QSKIP("poppler-utils (pdftoppm) is not installed");
    ProgramState state = MemoryProgramState();
    const std::unique_ptr<ShellDialogs> dialogs = MakeStandardDialogs();
    const auto window = StartMainWindow(state, *dialogs, {});
    ChartView& view = *window->activeView();
    QTemporaryDir dir;

    // The preview as the user sees it, the sheet filling the dialog's width.
    QImage grab;
    QTimer::singleShot(0, this, [&] {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (!preview) return;
      struct Closer {
        QDialog* dialog;
        ~Closer() { dialog->reject(); }
      } closer{preview};
      auto* pages = preview->findChild<QPrintPreviewWidget*>();
      QVERIFY(pages);
      QTRY_COMPARE(pages->pageCount(), 1);
      preview->resize(1100, 1500);
      pages->fitToWidth();
      QTest::qWait(50);
      grab = pages->grab().toImage();
    });
    window->runCommand(kCmdPrintPreview);
    QVERIFY(!grab.isNull());
    const QRect paper = PaperIn(grab);
    QVERIFY2(paper.width() > 600, qPrintable(QStringLiteral("paper %1 px wide").arg(paper.width())));
    const QImage previewed = grab.copy(paper);

    // The sheet the printer prints, as a PDF rendered to the preview's size.
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    window->printer().setOutputFormat(QPrinter::PdfFormat);
    window->printer().setOutputFileName(pdf);
    QVERIFY(PrintChartPage(window->printer(), view.document().record(), view.mode(), view.creationStamp()));
    const QString base = dir.filePath(QStringLiteral("printed"));
    QVERIFY(Run(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-scale-to-x"),
                           QString::number(paper.width()), QStringLiteral("-scale-to-y"),
                           QString::number(paper.height()), pdf, base})
                .has_value());
    const QImage printed(base + QStringLiteral(".png"));
    QCOMPARE(printed.size(), previewed.size());

    // The same drawing in the same place: its ink reaches the same edges
    // (the right one too, where a page wider than the paper was cut in the
    // preview), and the page agrees block by block.
    const QRect a = InkBounds(previewed), b = InkBounds(printed);
    qInfo("ink: preview %d,%d-%d,%d; printed %d,%d-%d,%d", a.left(), a.top(), a.right(), a.bottom(), b.left(), b.top(),
          b.right(), b.bottom());
    QVERIFY(!a.isNull());
    QVERIFY(std::abs(a.left() - b.left()) <= 2 && std::abs(a.right() - b.right()) <= 2);
    QVERIFY(std::abs(a.top() - b.top()) <= 2 && std::abs(a.bottom() - b.bottom()) <= 2);
    const std::vector<int> p = Blocks(previewed, 8), q = Blocks(printed, 8);
    int differing = 0;
    for (size_t i = 0; i < p.size(); ++i) differing += std::abs(p[i] - q[i]) > 48;
    qInfo("%d of %zu blocks differ", differing, p.size());
    QVERIFY(differing * 100 < static_cast<int>(p.size()));
  }
};

}  // namespace tarkon::test

QTEST_MAIN(tarkon::test::PrintPreviewTest)
#include "print_preview_test.moc"
