// A small streaming JSON writer: compact output, UTF-8 strings, reals with
// full double precision, non-finite numbers as null.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarkon {

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The key of the next value inside an object.
  JsonWriter& Key(std::string_view name);
  void Int(int64_t value);
  void Real(double value);  // %.17g; NaN and infinities as null
  void Null();
  void String(std::string_view utf8);
  void Bool01(bool value) { Int(value ? 1 : 0); }

  const std::string& Text() const { return out_; }

 private:
  void BeforeValue();
  void WriteQuoted(std::string_view utf8);
  std::string out_;
  std::vector<bool> needComma_;  // one entry per open object or array
  bool afterKey_ = false;
};

}  // namespace tarkon
