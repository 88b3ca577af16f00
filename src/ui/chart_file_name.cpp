/*
 * Joins surname and given name, replaces refused characters, trims, cuts and adds the extension,
 * in that order.
 */
#include "ui/chart_file_name.h"

#include "qt/qt_text.h"

namespace tarkon {
namespace {

constexpr int kMaxNameLength = 100;

bool RefusedInFileNames(QChar c) {
  return c.unicode() < 0x20 || c == QChar(0x7f) || QStringLiteral("/\\:*?\"<>|").contains(c);
}

QString Trimmed(QString name) {
  name = name.simplified();
  while (!name.isEmpty() && (name.front() == u'.' || name.front() == u' ')) name.remove(0, 1);
  while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' ')) name.chop(1);
  return name;
}

}  // namespace

QString SuggestedChartFileName(const CTKDoc& doc, const QString& fallback) {
  // With both names empty this is a single blank, which Trimmed removes, so the fallback is used.
  QString name = FromCp1251(doc.surname) + u' ' + FromCp1251(doc.givenName);
  for (QChar& c : name) {
    if (RefusedInFileNames(c)) c = u'_';
  }
  name = Trimmed(name);
  // Trimmed again because the cut may leave a blank or dot last.
  if (name.size() > kMaxNameLength) name = Trimmed(name.left(kMaxNameLength));
  if (name.isEmpty()) name = fallback;
  return name + QStringLiteral(".ast");
}

}  // namespace tarkon
