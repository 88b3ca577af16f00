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

// A row written into a buffer on the stack and appended to the output in one
// piece (or sooner, should the buffer fill): the numbers of a row are many
// and short, and each append of its own costs more than writing it.
class RowWriter {
 public:
  explicit RowWriter(std::string& out) : out_(out) {}
  RowWriter(const RowWriter&) = delete;
  RowWriter& operator=(const RowWriter&) = delete;

  void Char(char c) {
    Room(1);
    *at_++ = c;
  }
  void Integer(long long value) {
    Room(kIntegerChars);
    // Most are a sign, a house, a nakshatra or a pada: one or two digits.
    if (value >= 0 && value < 100) {
      if (value >= 10) *at_++ = static_cast<char>('0' + value / 10);
      *at_++ = static_cast<char>('0' + value % 10);
    } else {
      at_ = std::to_chars(at_, at_ + kIntegerChars, value).ptr;
    }
  }
  void Fixed(double value, int decimals) {
    Room(kShortFixedChars);
    if (char* end = WriteShortFixed(at_, value, decimals)) {
      at_ = end;
    } else {
      Flush();
      AppendFixed(out_, value, decimals);
    }
  }
  void Field(std::string_view text) {
    Flush();
    AppendCsvField(out_, text);
  }
  void Flush() {
    out_.append(buffer_, static_cast<std::size_t>(at_ - buffer_));
    at_ = buffer_;
  }

 private:
  static constexpr int kIntegerChars = 20;  // the sign and 19 digits
  void Room(int chars) {
    if (buffer_ + sizeof buffer_ - at_ < chars) Flush();
  }

  std::string& out_;
  char buffer_[1024];
  char* at_ = buffer_;
};

}  // namespace

void AppendBatchRow(std::string& out, int line, const CTKDoc& doc) {
  // Every field is a number or a body's two letters: nothing to quote but
  // the abbreviation, which is written as a CSV field all the same.
  RowWriter row(out);
  row.Integer(line);
  for (int b = 0; b < kBatchRowBodies; ++b) {
    const CPlanet& body = doc.bodies[b];
    row.Char(',');
    row.Fixed(body.sidereal, 6);
    for (int counted : {body.sign, body.house, body.nakshatra, body.pada}) {
      row.Char(',');
      row.Integer(counted + 1);
    }
  }
  row.Char(',');
  row.Fixed(doc.ayanamsaValue, 6);
  const BirthPeriod period = VimshottariBirthPeriod(doc);
  row.Char(',');
  row.Field(BodyAbbreviation(VimshottariLordBody(period.cycleIndex)));
  row.Char(',');
  row.Fixed(period.balanceDays, 6);
  row.Char('\r');
  row.Char('\n');
  row.Flush();
}

}  // namespace tarkon
