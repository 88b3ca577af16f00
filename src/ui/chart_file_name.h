// The file name Save As offers for a chart that has no file yet.
#pragma once

#include <QString>

#include "chart/chart_record.h"

namespace tarkon {

// The person's names as a file name, "Фамилия Имя.ast": the characters a
// file name cannot hold — "/" on this system, and what other systems refuse
// when a chart is copied there (\ : * ? " < > | and control characters) —
// become "_", runs of blanks one blank, and blanks and dots are trimmed from
// the ends (a leading dot would hide the file). Long names are cut to 100
// characters. When no name is left, `fallback` ("TK1") is used.
QString SuggestedChartFileName(const CTKDoc& doc, const QString& fallback);

}  // namespace tarkon
