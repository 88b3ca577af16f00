// The desktop program's words for a chart file that did not open and for a
// save that failed: what is wrong in Russian, in the user's words, on the
// first line, and the technical detail (the loader's own description, or the
// system's text of an uncommon error) on a line of its own. The command line
// keeps its English one-line messages (DescribeChartOpenFailure,
// DescribeSaveFailure).
#pragma once

#include <QString>

#include "document/chart_file_io.h"
#include "text/whole_file_writer.h"

namespace tarkon {

// What went wrong, as the user reads it; `detail` is empty when the reason
// says all there is.
struct FileProblem {
  QString reason;
  QString detail;
};

FileProblem OpenProblem(const ChartOpenFailure& failure);
FileProblem SaveProblem(const SaveFailure& failure);

// "<heading> «<path>»: <reason>." and, when there is one, the detail on the
// next line: "Подробности: <detail>". `heading` is Windows-1251
// ("Не удалось открыть Карту").
QString FileProblemMessage(const char* heading, const QString& path, const FileProblem& problem);

// The message of a chart that did not open, and of a chart or text file that
// could not be saved.
QString ChartOpenMessage(const QString& path, const ChartOpenFailure& failure);
QString ChartSaveMessage(const QString& path, const SaveFailure& failure);
QString FileSaveMessage(const QString& path, const SaveFailure& failure);

}  // namespace tarkon
