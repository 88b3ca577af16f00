#include "document/batch_rows.h"

#include <charconv>
#include <string_view>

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

namespace {

// A row is written into a buffer on the stack and appended to the output in
// one piece: its numbers are many and short, and an append of each costs
// more than writing it. The writers take and return the place to write at,
// which stays in a register.

// The most a row puts into the buffer: the line, per body a longitude and
// four counts, the ayanamsa and the balance, their commas and the line end.
constexpr int kIntegerChars = 20;  // the sign and 19 digits
constexpr int kRowChars =
    kIntegerChars + kBatchRowBodies * (1 + kShortFixedChars + 4 * (1 + kIntegerChars)) + 3 * (1 + kShortFixedChars) + 2;

char* WriteCount(char* at, long long value) {
  // Most are a sign, a house, a nakshatra or a pada: one or two digits.
  if (value >= 0 && value < 100) {
    if (value >= 10) *at++ = static_cast<char>('0' + value / 10);
    *at++ = static_cast<char>('0' + value % 10);
    return at;
  }
  return std::to_chars(at, at + kIntegerChars, value).ptr;
}

// A number with six decimals; one the buffer's form does not take goes out
// through AppendFixed after what the buffer holds, which then starts again.
char* WriteDegrees(std::string& out, char* buffer, char* at, double value) {
  if (char* end = WriteShortFixed(at, value, 6)) return end;
  out.append(buffer, static_cast<std::size_t>(at - buffer));
  AppendFixed(out, value, 6);
  return buffer;
}

}  // namespace

void AppendBatchRow(std::string& out, int line, const CTKDoc& doc) {
  // Every field is a number or a body's two letters: nothing to quote but
  // the abbreviation, which is written as a CSV field all the same.
  char buffer[kRowChars];
  char* at = WriteCount(buffer, line);
  for (int b = 0; b < kBatchRowBodies; ++b) {
    const CPlanet& body = doc.bodies[b];
    *at++ = ',';
    at = WriteDegrees(out, buffer, at, body.sidereal);
    for (int counted : {body.sign, body.house, body.nakshatra, body.pada}) {
      *at++ = ',';
      at = WriteCount(at, counted + 1LL);
    }
  }
  *at++ = ',';
  at = WriteDegrees(out, buffer, at, doc.ayanamsaValue);
  *at++ = ',';
  out.append(buffer, static_cast<std::size_t>(at - buffer));
  const BirthPeriod period = VimshottariBirthPeriod(doc);
  AppendCsvField(out, BodyAbbreviation(VimshottariLordBody(period.cycleIndex)));
  at = buffer;
  *at++ = ',';
  at = WriteDegrees(out, buffer, at, period.balanceDays);
  *at++ = '\r';
  *at++ = '\n';
  out.append(buffer, static_cast<std::size_t>(at - buffer));
}

}  // namespace tarkon
