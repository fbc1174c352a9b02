/*
 * Appends JSON tokens to one string and keeps a single flag that says whether the next value needs
 * a comma before it. Nesting is not tracked: the caller must pair the begin and end calls and
 * write a key before each member's value.
 */
#include "platform/json/json_writer.h"

#include <charconv>
#include <cmath>

#include "platform/text/number_format.h"
#include "platform/text/utf8.h"

namespace engine {

namespace {

template <typename Number>
void AppendFloat(std::string& out, Number value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The search below starts at this number, since a point or E in earlier output would hide that
  // one is missing: 150 becomes 150.0, while 1E+15 stays as it is.
  const size_t start = out.size();
  NumberFormat::AppendTo(out, value, "R");
  if (out.find_first_of(".E", start) == std::string::npos) out += ".0";
}

void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out.push_back(kHex[(c >> 4) & 0xF]);
          out.push_back(kHex[c & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

}  // namespace

void JsonWriter::BeforeValue() {
  if (needsComma_) out_.push_back(',');
  needsComma_ = true;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_.push_back('{');
  needsComma_ = false;
}

void JsonWriter::EndObject() {
  out_.push_back('}');
  // The closed object is itself a value of its parent, so a sibling after it needs a comma even
  // when the object was empty.
  needsComma_ = true;
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_.push_back('[');
  needsComma_ = false;
}

void JsonWriter::EndArray() {
  out_.push_back(']');
  needsComma_ = true;
}

void JsonWriter::Key(std::string_view name) {
  // String puts the comma before the name; clearing the flag afterwards keeps another one from
  // landing between the colon and the value.
  String(name);
  out_.push_back(':');
  needsComma_ = false;
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
  BeforeValue();
  // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
  // of room.
  char buffer[24];
  out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void JsonWriter::UInt(uint64_t value) {
  BeforeValue();
  char buffer[24];
  out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void JsonWriter::Float(float value) {
  BeforeValue();
  AppendFloat(out_, value);
}

void JsonWriter::Double(double value) {
  BeforeValue();
  AppendFloat(out_, value);
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  if (Utf8::IsValid(text)) {
    AppendEscaped(out_, text);
  } else {
    AppendEscaped(out_, Utf8::Sanitize(text));
  }
}

}  // namespace engine
