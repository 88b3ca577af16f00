// Items 1..49 of the ".ast" chart file, written and read field by field.
#include "chart/chart_file.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "text/cp1251.h"
#include "text/format.h"

namespace tarkon {
namespace {

// The time stamp of item 48 is preceded by this marker when it is 64-bit; any
// other first word is itself a signed 32-bit stamp.
constexpr uint32_t kWideTimeMarker = 0x8000000A;

// String counts: one byte below 255; else 0xFF and a uint16 below 0xFFFE;
// else 0xFF, 0xFFFF and a uint32. 0xFF 0xFFFE marks a UTF-16LE string.
constexpr uint8_t kLongCount = 0xFF;
// Also the exclusive upper bound of the two-byte count: a length of 65534 would read back as this
// marker, so PutString gives it the four-byte form.
constexpr uint16_t kWideMarker = 0xFFFE;
constexpr uint16_t kHugeCount = 0xFFFF;

// Names of items 1..49, for error messages.
// clang-format off
constexpr const char* kItemNames[50] = {
    "",
    "surname", "givenName", "placeName",
    "natal year", "natal month", "natal day", "natal hour", "natal minute", "natal second",
    "natal dst", "natal lmt", "natal bc",
    "chartNumber", "sex", "socionicType",
    "natal latitude degrees", "natal latitude minutes", "natal longitude degrees", "natal longitude minutes",
    "natal latitude degrees (repeated)", "natal west", "natal south", "natal zone", "natal region",
    "transitTitle", "transitPlaceName",
    "transit year", "transit month", "transit day", "transit hour", "transit minute", "transit second",
    "transit dst", "transit lmt", "transit bc",
    "transit latitude degrees", "transit latitude minutes", "transit longitude degrees", "transit longitude minutes",
    "transit latitude degrees (repeated)", "transit west", "transit south", "transit zone", "transit region",
    "transitInterval", "ayanamsaKind", "yearKind", "created", "notes"};
// clang-format on

std::string ItemLabel(int item) { return Format("item %d (%s)", item, kItemNames[item]); }

// ---- writing ----

void PutU8(std::string& out, uint8_t v) { out.push_back(static_cast<char>(v)); }

// Low byte first, by shifting, so the file is little-endian whatever the host's byte order. The
// wider writers are built on this one.
void PutU16(std::string& out, uint16_t v) {
  PutU8(out, static_cast<uint8_t>(v));
  PutU8(out, static_cast<uint8_t>(v >> 8));
}

void PutU32(std::string& out, uint32_t v) {
  PutU16(out, static_cast<uint16_t>(v));
  PutU16(out, static_cast<uint16_t>(v >> 16));
}

void PutU64(std::string& out, uint64_t v) {
  PutU32(out, static_cast<uint32_t>(v));
  PutU32(out, static_cast<uint32_t>(v >> 32));
}

// The cast keeps the bit pattern, so -1 is written as FF FF FF FF and I32 turns it back into -1.
void PutI32(std::string& out, int32_t v) { PutU32(out, static_cast<uint32_t>(v)); }
// The bits go out unchanged, so the value reads back exactly, with no rounding through text.
void PutF32(std::string& out, float v) { PutU32(out, std::bit_cast<uint32_t>(v)); }
void PutF64(std::string& out, double v) { PutU64(out, std::bit_cast<uint64_t>(v)); }

// Takes the shortest count form that holds the length in bytes: 254 is written as FE, 255 as FF FF
// 00, and 65534 as FF FF FF FE FF 00 00. No terminator follows the text.
void PutString(std::string& out, const std::string& s) {
  const std::size_t n = s.size();
  if (n < kLongCount) {
    PutU8(out, static_cast<uint8_t>(n));
  } else if (n < kWideMarker) {
    PutU8(out, kLongCount);
    PutU16(out, static_cast<uint16_t>(n));
  } else {
    PutU8(out, kLongCount);
    PutU16(out, kHugeCount);
    PutU32(out, static_cast<uint32_t>(n));
  }
  out += s;
}

// Nine 32-bit values, 36 bytes, in the order ReadMoment takes them. The weekday, zone hours and
// mjd of the record are not stored.
void PutMoment(std::string& out, const MomentRecord& m) {
  for (int32_t v : {m.year, m.month, m.day, m.hour, m.minute, m.second, m.dst, m.lmt, m.bc}) PutI32(out, v);
}

// The latitude degrees go out twice because the layout has two items for them. With the float and
// the region a place takes 7 + 4 + 4 = 15 bytes.
void PutPlace(std::string& out, const PlaceRecord& p) {
  for (uint8_t v : {p.latDeg, p.latMin, p.lonDeg, p.lonMin, p.latDeg, p.west, p.south}) PutU8(out, v);
  PutF32(out, p.zone);
  PutI32(out, p.region);
}

// ---- reading ----

// Reads little-endian values from the file; the first fault is kept in
// `error` and every later read fails.
class ItemReader {
 public:
  // Keeps a view and not a copy, so the caller's bytes must outlive the reader.
  explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }

  // Later messages are dropped, as they may only be consequences of the first. A message must not
  // be empty, because ok() tests the text itself.
  void Fail(std::string message) {
    if (ok()) error_ = std::move(message);
  }

  // The numeric readers all come through here. The full size is checked before a byte is taken, so
  // a short tail leaves pos_ where it was.
  std::optional<uint64_t> Unsigned(int item, int size) {
    if (!ok()) return std::nullopt;
    if (remaining() < static_cast<std::size_t>(size)) {
      Fail("truncated in " + ItemLabel(item));
      return std::nullopt;
    }
    uint64_t v = 0;
    // Each byte passes through unsigned char and is widened to 64 bits before the shift, as a
    // negative char would spread its sign over the higher bytes. Bytes 0E 01 give 14 + 256 = 270.
    for (int i = 0; i < size; ++i) v |= uint64_t{static_cast<unsigned char>(bytes_[pos_ + i])} << (8 * i);
    pos_ += size;
    return v;
  }

  // A failed read gives 0 here and in the readers below, so a caller can run through the remaining
  // items and test ok() once at the end.
  uint8_t U8(int item) { return static_cast<uint8_t>(Unsigned(item, 1).value_or(0)); }
  uint16_t U16(int item) { return static_cast<uint16_t>(Unsigned(item, 2).value_or(0)); }
  uint32_t U32(int item) { return static_cast<uint32_t>(Unsigned(item, 4).value_or(0)); }
  int32_t I32(int item) { return static_cast<int32_t>(U32(item)); }
  int64_t I64(int item) { return static_cast<int64_t>(Unsigned(item, 8).value_or(0)); }
  float F32(int item) { return std::bit_cast<float>(U32(item)); }
  double F64(int item) { return std::bit_cast<double>(static_cast<uint64_t>(Unsigned(item, 8).value_or(0))); }

  // The count is compared with the bytes left before the text is copied, so a damaged count is
  // reported instead of causing a huge allocation.
  std::string String(int item) {
    bool wide = false;
    const uint64_t count = Count(item, wide);
    if (!ok()) return {};
    if (!wide) {
      if (count > remaining()) {
        Fail(Format("a string count beyond the end of the file in %s (%llu bytes, %zu left)", ItemLabel(item).c_str(),
                    static_cast<unsigned long long>(count), remaining()));
        return {};
      }
      std::string s(bytes_.substr(pos_, count));
      pos_ += count;
      return s;
    }
    // A unit takes two bytes: with 7 bytes left, a count of 3 passes and a count of 4 fails.
    if (count > remaining() / 2) {
      Fail(Format("a wide string count beyond the end of the file in %s (%llu characters, %zu bytes left)",
                  ItemLabel(item).c_str(), static_cast<unsigned long long>(count), remaining()));
      return {};
    }
    std::string s = WideToCp1251(bytes_.substr(pos_, count * 2));
    pos_ += count * 2;
    return s;
  }

 private:
  // Walks through the count forms. The wide marker sets `wide` and the loop reads a fresh count
  // from its first byte, so FF FE FF 05 means five UTF-16 units. A second marker is an error,
  // which limits the loop to two rounds.
  uint64_t Count(int item, bool& wide) {
    for (;;) {
      const uint8_t b = U8(item);
      if (!ok() || b < kLongCount) return b;
      const uint16_t w = U16(item);
      if (!ok()) return 0;
      if (w == kWideMarker) {
        if (wide) {
          Fail("a wide-string marker inside a wide string in " + ItemLabel(item));
          return 0;
        }
        wide = true;
        continue;
      }
      if (w < kHugeCount) return w;
      return U32(item);
    }
  }

  // UTF-16LE to 1251; a character the code page lacks (or a broken
  // surrogate) becomes "?".
  static std::string WideToCp1251(std::string_view units) {
    std::string out;
    out.reserve(units.size() / 2);
    auto unit = [&](std::size_t i) {
      return static_cast<char32_t>(static_cast<unsigned char>(units[2 * i]) |
                                   (static_cast<unsigned char>(units[2 * i + 1]) << 8));
    };
    const std::size_t n = units.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
      char32_t cp = unit(i);
      if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
        ++i;  // a character beyond the basic plane: never in 1251
        // One replacement stands for the whole pair, so its two units become a single "?".
        cp = 0xFFFD;
      }
      const std::optional<unsigned char> b = CodePointToCp1251(cp);
      out.push_back(b ? static_cast<char>(*b) : '?');
    }
    return out;
  }

  std::string_view bytes_;
  // Index of the next unread byte. It advances only after a check against remaining(), so it
  // cannot pass the end and make that subtraction wrap.
  std::size_t pos_ = 0;
  std::string error_;
};

// The civil fields feed calendar arithmetic, so they must lie in the ranges
// the entry form allows.
void ReadMoment(ItemReader& r, int firstItem, MomentRecord& m) {
  struct Field {
    int32_t* value;
    int32_t low, high;
  };
  // The rows stand in file order, since the loop pairs them with consecutive item numbers. Each
  // field is checked on its own; the day is not compared with the month.
  const Field fields[] = {{&m.year, 1, 9999}, {&m.month, 1, 12},  {&m.day, 1, 31},
                          {&m.hour, 0, 23},   {&m.minute, 0, 59}, {&m.second, 0, 59}};
  int item = firstItem;
  for (const Field& f : fields) {
    *f.value = r.I32(item);
    if (r.ok() && (*f.value < f.low || *f.value > f.high)) {
      r.Fail(Format("%s is %d, outside %d..%d", ItemLabel(item).c_str(), *f.value, f.low, f.high));
    }
    ++item;
  }
  m.dst = r.I32(item++);
  m.lmt = r.I32(item++);
  m.bc = r.I32(item++);
}

// Items latitude degrees .. region of a place. The repeated latitude degrees
// win; any non-zero west or south byte means set; a region outside the
// atlas's 0..9 becomes 9, the last region.
void ReadPlace(ItemReader& r, int firstItem, PlaceRecord& p) {
  int item = firstItem;
  // Overwritten by the repeated item below, but the read is needed to step past this byte.
  p.latDeg = r.U8(item++);
  p.latMin = r.U8(item++);
  p.lonDeg = r.U8(item++);
  p.lonMin = r.U8(item++);
  p.latDeg = r.U8(item++);
  p.west = r.U8(item++) != 0 ? 1 : 0;
  p.south = r.U8(item++) != 0 ? 1 : 0;
  // The item number is not advanced yet, because the two checks below name it in their messages.
  p.zone = r.F32(item);
  // This test has to stand beside the range check: a NaN compares false with 24 and would pass
  // that one.
  if (r.ok() && !std::isfinite(p.zone)) r.Fail(ItemLabel(item) + " is not a finite number");
  if (r.ok() && std::fabs(p.zone) > 24.0f) {
    r.Fail(Format("%s is %g hours, outside -24..24", ItemLabel(item).c_str(), static_cast<double>(p.zone)));
  }
  ++item;
  p.region = r.I32(item);
  if (p.region < 0 || p.region > 9) p.region = 9;
}

}  // namespace

// The order of these calls is the format, as nothing in the file names a field. A call moved,
// added or dropped here needs the same change in LoadChartBytes and in the item numbers.
std::string SaveChartBytes(const CTKDoc& doc) {
  std::string out;
  // The fixed fields take 142 bytes, and six counts of up to three bytes add 18, which makes 160.
  // Longer counts merely let the buffer grow.
  out.reserve(160 + doc.surname.size() + doc.givenName.size() + doc.placeName.size() + doc.transitTitle.size() +
              doc.transitPlaceName.size() + doc.notes.size());
  PutString(out, doc.surname);
  PutString(out, doc.givenName);
  PutString(out, doc.placeName);
  PutMoment(out, doc.natalMoment);
  PutI32(out, doc.chartNumber);
  PutI32(out, doc.sex);
  PutI32(out, doc.socionicType);
  PutPlace(out, doc.natalPlace);
  PutString(out, doc.transitTitle);
  PutString(out, doc.transitPlaceName);
  PutMoment(out, doc.transitMoment);
  PutPlace(out, doc.transitPlace);
  PutF64(out, doc.transitInterval);
  PutI32(out, doc.ayanamsaKind);
  PutI32(out, doc.yearKind);
  PutU32(out, kWideTimeMarker);
  PutU64(out, static_cast<uint64_t>(doc.created));
  PutString(out, doc.notes);
  return out;
}

// The item numbers passed below only label errors; the position in the file follows from the order
// of the calls. A moment and a place span nine items each, so the moment at 4 is followed by item
// 13 and the place at 16 by item 25.
bool LoadChartBytes(std::string_view bytes, CTKDoc& doc, std::string& error) {
  CTKDoc fresh;
  ItemReader r(bytes);
  fresh.surname = r.String(1);
  fresh.givenName = r.String(2);
  fresh.placeName = r.String(3);
  ReadMoment(r, 4, fresh.natalMoment);
  fresh.chartNumber = r.I32(13);
  fresh.sex = r.I32(14);
  fresh.socionicType = r.I32(15);
  ReadPlace(r, 16, fresh.natalPlace);
  fresh.transitTitle = r.String(25);
  fresh.transitPlaceName = r.String(26);
  ReadMoment(r, 27, fresh.transitMoment);
  ReadPlace(r, 36, fresh.transitPlace);
  fresh.transitInterval = r.F64(45);
  if (r.ok() && !std::isfinite(fresh.transitInterval)) r.Fail(ItemLabel(45) + " is not a finite number");
  fresh.ayanamsaKind = r.I32(46);
  fresh.yearKind = r.I32(47);
  const uint32_t stamp = r.U32(48);
  // A short stamp goes through int32_t so that it widens with its sign: FF FF FF FF becomes -1 and
  // not 4294967295.
  fresh.created = stamp == kWideTimeMarker ? r.I64(48) : static_cast<int64_t>(static_cast<int32_t>(stamp));
  fresh.notes = r.String(49);
  // Bytes after item 49 are ignored: the format has no length or trailer to
  // check them against, and a chart with extra bytes still opens.
  if (!r.ok()) {
    error = r.error();
    return false;
  }
  doc = std::move(fresh);
  return true;
}

}  // namespace tarkon
