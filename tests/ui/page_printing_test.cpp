// Printing a chart page: at scale 1.0 whatever the window's zoom, on an A4
// sheet where the drawing measures 198 x 297 mm, set smaller only where a
// printer's margins need it, and the print preview showing that same sheet:
// the preview dialog's page as it is on the screen against the printed PDF.
#include "ui/page_printing.h"

#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <optional>

#include "qt/page_render.h"
#include "qt/qpainter_canvas.h"
#include "ui/chart_document.h"
#include "ui/chart_view.h"
#include "ui/command_table.h"
#include "ui/shell_test_support.h"

namespace tarkon::test {
namespace {

// At 254 dots per inch one pixel is 0.1 mm, one page unit.
constexpr int kUnitDpi = 254;

// The smallest rectangle holding every pixel that is not white.
QRect InkBounds(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  int left = grey.width(), top = grey.height(), right = -1, bottom = -1;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* line = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x) {
      if (line[x] > 200) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The page drawn straight into an image at one pixel per page unit, with
// room to its right for what reaches past its edge.
QImage PageAtUnitResolution(const CTKDoc& chart, int mode, const std::string& stamp) {
  QImage image(2100, 2970, QImage::Format_RGB32);
  image.setDotsPerMeterX(10000);
  image.setDotsPerMeterY(10000);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPage(painter, PageTransform(1.0), chart, mode, stamp);
  return image;
}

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

// Runs `inspect` on the print preview once it shows its page, then closes it.
void OnPreview(QObject* context, const std::function<void(QPrintPreviewDialog&, QPrintPreviewWidget&)>& inspect) {
  QTimer::singleShot(0, context, [inspect] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!preview) return;
    struct Closer {
      QDialog* dialog;
      ~Closer() { dialog->reject(); }
    } closer{preview};
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    QVERIFY(pages);
    QTRY_COMPARE(pages->pageCount(), 1);
    inspect(*preview, *pages);
  });
}

// The standard output of a program that ran to success; nothing otherwise.
std::optional<QString> Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return std::nullopt;
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

}  // namespace

class PagePrintingTest : public QObject {
  Q_OBJECT

 private slots:
  void printedMainPageIsTheDrawingAtFullSizeOnA4() {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftoppm.isEmpty() || pdfinfo.isEmpty()) QSKIP("poppler-utils (pdftoppm, pdfinfo) is not installed");

    ProgramState state = MemoryProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {});
    // The window is zoomed to its largest step; the print is not.
    for (int i = 0; i < 7; ++i) window->runCommand(kCmdZoom);
    ChartView& view = *window->activeView();
    QVERIFY(view.scale() > 2.2);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    window->printer().setOutputFormat(QPrinter::PdfFormat);
    window->printer().setOutputFileName(pdf);
    dialogs.printChosen = true;
    window->runCommand(kCmdPrint);
    QCOMPARE(dialogs.printDialogs, 1);
    QVERIFY(dialogs.errors.isEmpty());
    QVERIFY(view.scale() > 2.2);  // the window keeps its zoom

    const QString info = Run(pdfinfo, {pdf}).value_or(QString());
    QVERIFY2(info.contains(QStringLiteral("Pages:           1")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));

    QVERIFY(Run(pdftoppm, {QStringLiteral("-r"), QString::number(kUnitDpi), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))})
                .has_value());
    const QImage sheet(dir.filePath(QStringLiteral("page.png")));
    // A4 at 0.1 mm a pixel (the rasteriser rounds the last row up).
    QVERIFY(std::abs(sheet.width() - 2100) <= 1 && std::abs(sheet.height() - 2970) <= 1);

    // The drawing is the page drawn at one unit a pixel, 198 x 297 mm from the
    // sheet's top-left corner moved 6 mm to the right by the margin.
    const QRect printed = InkBounds(sheet);
    const QRect page = InkBounds(PageAtUnitResolution(view.document().record(), view.mode(), view.creationStamp()));
    qInfo("ink: printed %d,%d-%d,%d; page %d,%d-%d,%d", printed.left(), printed.top(), printed.right(),
          printed.bottom(), page.left(), page.top(), page.right(), page.bottom());
    QVERIFY(QRect(0, 0, 2100, 2970).contains(printed));
    QVERIFY(std::abs(printed.left() - 60 - page.left()) <= 2);
    QVERIFY(std::abs(printed.right() - 60 - page.right()) <= 2);
    QVERIFY(std::abs(printed.top() - page.top()) <= 2);
    QVERIFY(std::abs(printed.bottom() - page.bottom()) <= 2);
    // The drawing spans most of the sheet: it is not drawn at another scale.
    QVERIFY(page.width() > 1700 && page.height() > 1900);
  }

  void sheetIsA4WithTheDrawingsMargins() {
    QPrinter printer(QPrinter::HighResolution);
    SetUpChartPrinter(printer);
    const QPageLayout layout = printer.pageLayout();
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    QCOMPARE(paint.width(), 198.0);
    QCOMPARE(paint.height(), 297.0);
    // One page unit is 0.1 mm on the printer too: the paint width is 1980
    // units to within one (the layout rounds its margins to whole points).
    const double pageWidth = printer.pageRect(QPrinter::DevicePixel).width();
    qInfo("%g px per unit, paint width %g px, %d dpi", PixelsPerUnit(printer, 1.0), pageWidth, printer.resolution());
    QVERIFY(std::abs(PixelsPerUnit(printer, 1.0) * 1980 - pageWidth) < PixelsPerUnit(printer, 1.0));
  }

  void printPreviewShowsTheSamePage() {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) QSKIP("poppler-utils (pdftoppm) is not installed");
    ProgramState state = MemoryProgramState();
    const std::unique_ptr<ShellDialogs> dialogs = MakeStandardDialogs();
    const auto window = StartMainWindow(state, *dialogs, {});
    window->runCommand(kCmdSouthChart);
    window->runCommand(kCmdVargas);
    ChartView& view = *window->activeView();
    QTemporaryDir dir;

    // What the preview's pages are painted with, caught on a PDF printer.
    bool inspected = false;
    const QString previewPdf = dir.filePath(QStringLiteral("preview.pdf"));
    OnPreview(this, [&](QPrintPreviewDialog& preview, QPrintPreviewWidget&) {
      const QPageLayout layout = preview.printer()->pageLayout();
      QCOMPARE(layout.pageSize().id(), QPageSize::A4);
      QCOMPARE(layout.orientation(), QPageLayout::Portrait);
      QCOMPARE(layout.paintRect(QPageLayout::Millimeter).size(), QSizeF(198, 297));
      QPrinter caught(QPrinter::HighResolution);
      caught.setPageLayout(layout);
      caught.setOutputFormat(QPrinter::PdfFormat);
      caught.setOutputFileName(previewPdf);
      emit preview.paintRequested(&caught);
      inspected = true;
    });
    window->runCommand(kCmdPrintPreview);
    QVERIFY(inspected);

    // The page printed from the same window.
    QPrinter printer(QPrinter::HighResolution);
    SetUpChartPrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    QVERIFY(PrintChartPage(printer, view.document().record(), view.mode(), view.creationStamp()));

    QImage images[2];
    const char* names[2] = {"preview", "printed"};
    for (int i = 0; i < 2; ++i) {
      const QString base = dir.filePath(QLatin1String(names[i]));
      QVERIFY(Run(pdftoppm, {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), base + QStringLiteral(".pdf"), base})
                  .has_value());
      images[i] = QImage(base + QStringLiteral(".png"));
      QVERIFY(!images[i].isNull());
    }
    QVERIFY(!InkBounds(images[1]).isNull());
    QVERIFY(images[0] == images[1]);
  }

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
    OnPreview(this, [&](QPrintPreviewDialog& preview, QPrintPreviewWidget& pages) {
      preview.resize(1100, 1500);
      pages.fitToWidth();
      QTest::qWait(50);
      grab = pages.grab().toImage();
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
    // (Three pixels are 0.7 mm here; the cut was 2 to 4 mm.)
    QVERIFY(std::abs(a.left() - b.left()) <= 3 && std::abs(a.right() - b.right()) <= 3);
    QVERIFY(std::abs(a.top() - b.top()) <= 3 && std::abs(a.bottom() - b.bottom()) <= 3);
    const std::vector<int> p = Blocks(previewed, 8), q = Blocks(printed, 8);
    int differing = 0;
    for (size_t i = 0; i < p.size(); ++i) differing += std::abs(p[i] - q[i]) > 48;
    qInfo("%d of %zu blocks differ", differing, p.size());
    QVERIFY(differing * 100 < static_cast<int>(p.size()));
  }
};

}  // namespace tarkon::test

QTEST_MAIN(tarkon::test::PagePrintingTest)
#include "page_printing_test.moc"
