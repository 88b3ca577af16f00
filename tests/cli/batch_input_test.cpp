// The batch run enters each row of a table into one working record that
// held the chart of the row before. Every chart must come out as the row's
// chart computed in a record of its own: the same entered fields and the
// same bytes in every report.
#include "cli/batch_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/report_table.h"
#include "chart/chart_file.h"
#include "document/app_settings.h"
#include "document/chart_pipeline.h"
#include "document/new_chart.h"
#include "text/csv.h"
#include "text/interpretation_reader.h"

namespace tarkon {
namespace {

// Every entered field and every report of a computed chart.
std::vector<std::string> Outputs(const CTKDoc& doc, const InterpretationLibrary& library) {
  std::vector<std::string> out = {SaveChartBytes(doc), std::to_string(doc.zoom)};
  for (const Report& report : Reports()) out.push_back(report.build(doc, library));
  return out;
}

TEST(BatchChartReader, ARowInTheRecordOfTheRowBeforeIsTheRowAlone) {
  // Rows unlike each other: eras, summer time, their own transits, names
  // and notes given and left empty, another ayanamsa and year.
  const std::string table =
      "date,time,zone,lat,lon,ayanamsa,year-kind,dst,bc,transit-date,transit-time,surname,notes,transit-title\r\n"
      "27.11.1986,06:42:10,3,55n45,37e35,1,1,,,,,Ivanov,\"a, note\",\r\n"
      "12.04.1961,09:07:00,5,40n43,74w00,1,0,1,,01.01.2027,12:00:00,,,Transit\r\n"
      "15.03.0044,10:00:00,1,41n54,12e29,,,,1,,,Caesar,,\r\n"
      "03.03.1975,02:00:00,5.5,28n40,77e13,2,2,,,,,,,\r\n"
      ",,,,,,,,,,,,,\r\n";
  const std::vector<CsvRecord> records = ParseCsv(table);
  const BatchColumns columns = BatchColumns::FromHeader("rows.csv", records.front());
  const CTKDoc newChart = NewChartFields(DefaultAppSettings(), StoppedClock(1700000000));
  const InterpretationLibrary library{TARKON_INT_DIR};
  std::vector<std::vector<std::string>> alone;
  for (std::size_t r = 1; r < records.size(); ++r) {
    CTKDoc doc = ChartOfItem(columns.ItemOf(records[r]), newChart);
    ComputeChart(doc);
    alone.push_back(Outputs(doc, library));
  }
  // Forwards, then backwards, so each row follows another kind of row.
  BatchChartReader reader(columns, newChart);
  CTKDoc working;
  std::vector<std::size_t> order;
  for (std::size_t r = 1; r < records.size(); ++r) order.push_back(r);
  for (std::size_t r = records.size() - 1; r >= 1; --r) order.push_back(r);
  for (std::size_t r : order) {
    SCOPED_TRACE(r);
    ASSERT_EQ(reader.Read(records[r]), "");
    reader.Enter(working);
    ComputeChart(working);
    const std::vector<std::string> out = Outputs(working, library);
    ASSERT_EQ(out.size(), alone[r - 1].size());
    for (std::size_t k = 0; k < out.size(); ++k) EXPECT_EQ(out[k], alone[r - 1][k]) << "output " << k;
  }
}

}  // namespace
}  // namespace tarkon
