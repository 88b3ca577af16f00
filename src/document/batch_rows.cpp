#include "document/batch_rows.h"

#include "chart/chart_tables.h"
#include "jyotish/vimshottari.h"
#include "text/csv.h"
#include "text/format.h"

namespace tarkon {

std::vector<std::string> BatchHeader() {
  std::vector<std::string> header = {"line"};
  for (int b = 0; b < kBatchRowBodies; ++b) {
    const std::string ab = BodyAbbreviation(b);
    for (const char* column : {"_longitude", "_sign", "_house", "_nakshatra", "_pada"}) header.push_back(ab + column);
  }
  header.insert(header.end(), {"ayanamsa", "dashaLord", "dashaBalanceDays"});
  return header;
}

void AppendBatchRow(std::string& out, int line, const CTKDoc& doc) {
  // Every field is a number or a body's two letters: nothing to quote but
  // the abbreviation, which is written as a CSV field all the same.
  AppendInteger(out, line);
  for (int b = 0; b < kBatchRowBodies; ++b) {
    const CPlanet& body = doc.bodies[b];
    out += ',';
    AppendFixed(out, body.sidereal, 6);
    for (int counted : {body.sign, body.house, body.nakshatra, body.pada}) {
      out += ',';
      AppendInteger(out, counted + 1);
    }
  }
  out += ',';
  AppendFixed(out, doc.ayanamsaValue, 6);
  const BirthPeriod period = VimshottariBirthPeriod(doc);
  out += ',';
  AppendCsvField(out, BodyAbbreviation(VimshottariLordBody(period.cycleIndex)));
  out += ',';
  AppendFixed(out, period.balanceDays, 6);
  out += "\r\n";
}

}  // namespace tarkon
