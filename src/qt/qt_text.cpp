#include "qt/qt_text.h"

#include <QTextDocument>

#include "text/cp1251.h"

namespace tarkon {

QString FromCp1251(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const char32_t cp = Cp1251ToCodePoint(byte);
    // Every character of the code page lies in the basic plane; its one
    // unassigned byte shows as the replacement character.
    out.append(cp == 0 && byte != 0 ? QChar(0xFFFD) : QChar(static_cast<char16_t>(cp)));
  }
  return out;
}

std::string ToCp1251(const QString& text) { return Utf8ToCp1251Lossy(text.toStdString()); }

QString FromCp1251Lines(std::string_view text) {
  QString lines = FromCp1251(text);
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return lines;
}

std::string ToCp1251Lines(const QString& text) {
  QString lines = text;
  lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return ToCp1251(lines);
}

std::string DocumentToCp1251Lines(const QTextDocument& document) {
  // The raw text, not toPlainText(), which turns no-break spaces into spaces.
  QString text = document.toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return ToCp1251Lines(text);
}

}  // namespace tarkon
