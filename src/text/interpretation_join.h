// Joining interpretation entries to a report: an entry begins with its own
// heading, which must not run into the text before it.
#pragma once

#include <string>
#include <string_view>

#include "text/output_style.h"

namespace tarkon {

// Appends `entry`, read in `style`, to `report`, so that its heading starts
// where a heading belongs: a line of its own in plain text, a paragraph of
// its own in LaTeX (a blank line before it), a block of its own in HTML (a
// "<p>" before it unless a block ends there). Sectioning and "<h3>" headings
// are blocks by themselves and are appended as they are; an empty entry
// adds nothing.
void AppendInterpretation(std::string& report, std::string_view entry, OutputStyle style);

}  // namespace tarkon
