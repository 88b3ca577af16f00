// The boundary between the core's texts (Windows-1251 bytes in std::string,
// CR LF line ends) and Qt's Unicode strings, for the canvas, the settings
// store and every widget that shows or edits them.
#pragma once

#include <QString>

class QTextDocument;

#include <string>
#include <string_view>

namespace tarkon {

// A Windows-1251 text as Qt shows it.
QString FromCp1251(std::string_view text);

// A text typed into a widget as the core keeps it; a character the code page
// cannot hold becomes "?".
std::string ToCp1251(const QString& text);

// The same for a multi-line text: Qt's text areas break lines with a bare
// LF, the core's texts with CR LF.
QString FromCp1251Lines(std::string_view text);
std::string ToCp1251Lines(const QString& text);

// The text of a text area as the core keeps it, every character as typed
// (no-break spaces stay no-break spaces), CR LF between lines.
std::string DocumentToCp1251Lines(const QTextDocument& document);

}  // namespace tarkon
