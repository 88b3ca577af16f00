#include "text/format.h"

#include <charconv>
#include <cstdarg>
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

void AppendFixed(std::string& out, double value, int decimals) {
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
