/*
 * Converts texts between Windows-1251 and QString, and line ends between CR LF and LF.
 */
#include "ui/qt_text.h"

#include <QTextDocument>

#include "text/cp1251.h"
#include "ui/canvas/qpainter_canvas.h"

namespace tarkon {

QString FromCp1251(std::string_view text) { return Cp1251ToQString(text); }

std::string ToCp1251(const QString& text) { return Utf8ToCp1251Lossy(text.toStdString()); }

QString FromCp1251Lines(std::string_view text) {
  QString lines = FromCp1251(text);
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return lines;
}

std::string ToCp1251Lines(const QString& text) {
  QString lines = text;
  // Expects bare LFs: "a\nb" becomes "a\r\nb", but a CR already there would be doubled.
  lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return ToCp1251(lines);
}

std::string DocumentToCp1251Lines(const QTextDocument& document) {
  // The raw text, not toPlainText(), which turns no-break spaces into spaces.
  QString text = document.toRawText();
  // The raw text ends blocks with U+2029 and marks breaks inside a block with U+2028. Both become
  // LF first, so that ToCp1251Lines can turn them into CR LF.
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return ToCp1251Lines(text);
}

}  // namespace tarkon
