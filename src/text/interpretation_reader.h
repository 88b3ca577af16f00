// The interpretation library: hand-written text files of numbered entries in
// a directory INT beside the program. A caller asks for one entry of one file
// in one output style and gets its heading and text, ready to append.
#pragma once

#include <string>
#include <string_view>

#include "text/output_style.h"

namespace tarkon {

// Where the library's files are: a directory holding "la-s.txt", "yog-a.txt", ….
struct InterpretationLibrary {
  std::string directory;
};

// The library INT in the directory of the running executable (/proc/self/exe),
// wherever the program is started from; when there is none, the installed
// library under share/tarkon/INT beside the programs' directory.
InterpretationLibrary LibraryBesideExecutable();

// Entry `entry` of the file named as in the catalogue ("INT\\la-s.txt"; a
// "/" works too) in `style`: heading markup, paragraph breaks and blanks
// normalised. Always returns a string: a file that cannot be opened gives
// "Can't open file INT/la-s.txt, error = 2!!!\r\n" (the relative name, with
// the platform's separator, and the cause code); an entry no key line
// carries gives an empty text.
std::string ReadInterpretation(const InterpretationLibrary& library, std::string_view relativeName, int entry,
                               OutputStyle style);

}  // namespace tarkon
