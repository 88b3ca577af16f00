/*
 * Appends compact JSON to one string as the calls arrive. Values, keys and opening brackets pass
 * through BeforeValue, which places commas from a stack with one flag per open container; the
 * closing calls pop it, so each must match an earlier Begin.
 */
#include "text/json_writer.h"

#include <cmath>

#include "text/format.h"

namespace tarkon {

void JsonWriter::BeforeValue() {
  // The key already dealt with the comma. In {"a":1,"b":2}, Key("a") sets the container's flag,
  // Int(1) only clears afterKey_, and Key("b") writes the comma.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!needComma_.empty()) {
    if (needComma_.back()) out_.push_back(',');
    needComma_.back() = true;
  }
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_.push_back('{');
  needComma_.push_back(false);
}

void JsonWriter::EndObject() {
  out_.push_back('}');
  needComma_.pop_back();
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_.push_back('[');
  needComma_.push_back(false);
}

void JsonWriter::EndArray() {
  out_.push_back(']');
  needComma_.pop_back();
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  BeforeValue();
  WriteQuoted(name);
  out_.push_back(':');
  afterKey_ = true;
  return *this;
}

void JsonWriter::Int(int64_t value) {
  BeforeValue();
  AppendFormat(out_, "%lld", static_cast<long long>(value));
}

void JsonWriter::Real(double value) {
  // Tested before BeforeValue, since Null calls it too and a second call would add another comma.
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  BeforeValue();
  AppendFormat(out_, "%.17g", value);
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  WriteQuoted(utf8);
}

void JsonWriter::WriteQuoted(std::string_view utf8) {
  out_.push_back('"');
  // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for controls below 0x20.
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        if (c < 0x20)
          AppendFormat(out_, "\\u%04x", c);
        else
          out_.push_back(static_cast<char>(c));
    }
  }
  out_.push_back('"');
}

}  // namespace tarkon
