#include "text/format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace tarkon {
namespace {

void AppendV(std::string& out, const char* fmt, va_list args) {
  char small[256];
  va_list copy;
  // The first vsnprintf uses up its list, and a long result needs a second pass over the
  // arguments.
  va_copy(copy, args);
  const int n = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof small) {
    out.append(small, static_cast<size_t>(n));
    return;
  }
  const size_t start = out.size();
  // One extra byte for the terminating NUL, which the last resize removes.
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

// "00" "01" .. "99".
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// round(|value| · 10^Decimals) for a value below 2^33 (the bits of its
// double), and its text at `out`: the divisions by a power of ten known
// when compiled are multiplications.
template <int Decimals>
char* WriteRounded(char* out, std::uint64_t bits) {
  constexpr std::uint64_t kScale = [] {
    std::uint64_t scale = 1;
    for (int k = 0; k < Decimals; ++k) scale *= 10;
    return scale;
  }();
  const int biased = static_cast<int>(bits >> 52 & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t mantissa = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const int shift = biased == 0 ? 1074 : 1075 - biased;  // value = mantissa · 2^-shift, shift 21 or more
  std::uint64_t scaled = 0;                              // below 2^33 · 10^9 < 2^64
  if (shift < 128) {
    const Uint128 product = static_cast<Uint128>(mantissa) * kScale;  // below 2^83
    const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
    const Uint128 rest = product & ((half << 1) - 1);
    scaled = static_cast<std::uint64_t>(product >> shift);
    if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
  }  // else the product is below 2^83, far under half a unit of the last decimal: zero
  if (bits >> 63) *out++ = '-';
  out = std::to_chars(out, out + 10, scaled / kScale).ptr;  // below 2^33: ten digits at most
  if constexpr (Decimals > 0) {
    *out++ = '.';
    // The decimals from the last, two at a time.
    auto rest = static_cast<std::uint32_t>(scaled % kScale);
    char* end = out + Decimals;
    for (int k = 0; k < Decimals / 2; ++k) {
      end -= 2;
      std::memcpy(end, &kDigitPairs[std::size_t{2} * (rest % 100)], 2);
      rest /= 100;
    }
    if constexpr (Decimals % 2 != 0) *--end = static_cast<char>('0' + rest);
    out += Decimals;
  }
  return out;
}

}  // namespace

// The double is m·2^e exactly, so m·10^decimals·2^e is split into its whole
// part and the remainder in 128-bit integers and rounded to nearest, ties to
// even, on the exact value (as printf does), with no floating-point step.
char* WriteShortFixed(char* out, double value, int decimals) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  if ((bits >> 52 & 0x7ff) >= 1023 + 33) return nullptr;  // 2^33 and above, infinities and NaN
  switch (decimals) {
    case 0: return WriteRounded<0>(out, bits);
    case 1: return WriteRounded<1>(out, bits);
    case 2: return WriteRounded<2>(out, bits);
    case 3: return WriteRounded<3>(out, bits);
    case 4: return WriteRounded<4>(out, bits);
    case 5: return WriteRounded<5>(out, bits);
    case 6: return WriteRounded<6>(out, bits);
    case 7: return WriteRounded<7>(out, bits);
    case 8: return WriteRounded<8>(out, bits);
    case 9: return WriteRounded<9>(out, bits);
    default: return nullptr;
  }
}

void AppendFixed(std::string& out, double value, int decimals) {
  char small[kShortFixedChars];
  if (const char* end = WriteShortFixed(small, value, decimals)) {
    out.append(small, static_cast<std::size_t>(end - small));
    return;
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
