// What the program's file dialogs share beyond Qt's defaults: a size at
// which every column reads whole, and the extension of the chosen file type
// for a name typed without one.
#pragma once

class QFileDialog;

namespace tarkon {

// Qt's own file dialog opens as a postcard with the date column cut to
// "3 Jan 2…9:22": this makes it large enough to read (bounded by the
// screen), the name column taking the room left by the others, which are as
// wide as their contents. A desktop's native dialog is left as it is.
void FitFileDialog(QFileDialog& dialog);

// A name typed without an extension gets the one of the file type chosen in
// the dialog, and follows the choice when it changes ("HTML Files (*.htm)"
// gives ".htm"); a type without one ("All Files (*)") adds none. The
// question before overwriting a file asks about the name with its extension.
void AddExtensionOfChosenType(QFileDialog& dialog);

}  // namespace tarkon
