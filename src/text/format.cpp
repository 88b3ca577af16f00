#include "text/format.h"

#include <bit>
#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace tarkon {
namespace {

void AppendV(std::string& out, const char* fmt, va_list args) {
  char small[256];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof small) {
    out.append(small, static_cast<size_t>(n));
    return;
  }
  const size_t start = out.size();
  out.resize(start + static_cast<size_t>(n) + 1);
  std::vsnprintf(out.data() + start, static_cast<size_t>(n) + 1, fmt, args);
  out.resize(start + static_cast<size_t>(n));
}

}  // namespace

std::string Format(const char* fmt, ...) {
  std::string out;
  va_list args;
  va_start(args, fmt);
  AppendV(out, fmt, args);
  va_end(args);
  return out;
}

void AppendFormat(std::string& out, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  AppendV(out, fmt, args);
  va_end(args);
}

namespace {

// GCC's and Clang's 128-bit integer; the keyword keeps -Wpedantic quiet.
__extension__ typedef unsigned __int128 Uint128;

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// `value` with `decimals` decimals (0..9) written at `out` the way printf's
// "%.*f" writes it, for magnitudes below 2^33: the double is m·2^e exactly,
// so m·10^decimals·2^e is split into its whole part and the remainder in
// 128-bit integers and rounded to nearest, ties to even, on the exact value
// (as printf does), with no floating-point step. Returns the end of the
// text, or nullptr for a value outside that range (left to the general
// conversion).
char* WriteSmallFixed(char* out, char* last, double value, int decimals) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>(bits >> 52 & 0x7ff);
  if (biased >= 1023 + 33) return nullptr;  // 2^33 and above, infinities and NaN
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t mantissa = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const int shift = biased == 0 ? 1074 : 1075 - biased;  // value = mantissa · 2^-shift
  const std::uint64_t scale = kPowersOfTen[decimals];
  std::uint64_t scaled = 0;  // round(|value| · 10^decimals), below 2^33 · 10^9 < 2^64
  if (shift < 128) {         // 21 or more, the value being below 2^33
    const Uint128 product = static_cast<Uint128>(mantissa) * scale;  // below 2^83
    const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
    const Uint128 rest = product & ((half << 1) - 1);
    scaled = static_cast<std::uint64_t>(product >> shift);
    if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
  }  // else the product is below 2^83, far under half a unit of the last decimal: zero
  if (bits >> 63) *out++ = '-';
  out = std::to_chars(out, last, scaled / scale).ptr;
  if (decimals == 0) return out;
  *out++ = '.';
  std::uint64_t rest = scaled % scale;
  for (int k = decimals - 1; k >= 0; --k) {
    out[k] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  return out + decimals;
}

}  // namespace

void AppendFixed(std::string& out, double value, int decimals) {
  if (decimals >= 0 && decimals <= 9) {
    // The sign, ten digits before the point, the point and nine decimals.
    char small[24];
    if (char* end = WriteSmallFixed(small, small + sizeof small, value, decimals)) {
      out.append(small, static_cast<std::size_t>(end - small));
      return;
    }
  }
  // 309 digits before the point at most, the sign, the point and the decimals.
  char digits[330 + 64];
  const std::to_chars_result r =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  if (r.ec == std::errc()) {
    out.append(digits, r.ptr);
  } else {
    AppendFormat(out, "%.*f", decimals, value);
  }
}

void AppendInteger(std::string& out, long long value) {
  char digits[24];
  const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, r.ptr);
}

void AppendZeroPadded(std::string& out, long long value, int width) {
  char digits[24];
  const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
  const char* first = digits;
  if (*first == '-') {
    out += '-';
    ++first;
    --width;  // the sign counts in the width
  }
  const std::ptrdiff_t length = r.ptr - first;
  if (width > length) out.append(static_cast<std::size_t>(width - length), '0');
  out.append(first, static_cast<std::size_t>(length));
}

void AppendGeneral(std::string& out, double value) {
  // The exponent form's longest: the sign, six digits, the point, "e-308".
  char digits[32];
  const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6);
  if (r.ec == std::errc()) {
    out.append(digits, r.ptr);
  } else {
    AppendFormat(out, "%g", value);
  }
}

}  // namespace tarkon
