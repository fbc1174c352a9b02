// Writes compact JSON text, value by value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Floats are written in their shortest round-trip form and always carry a decimal point or an
// exponent ("150.0", "0.1", "1E+15"); a float that is not finite is written as null. Text that is not
// valid UTF-8 is written with U+FFFD in place of the damage.
class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next member of the open object.
  void Key(std::string_view name);

  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void UInt(uint64_t value);
  void Float(float value);
  void Double(double value);
  void String(std::string_view text);
  // Appends text as it stands, such as a byte-order mark before the first value.
  void Raw(std::string_view text) { out_ += text; }

  const std::string& Text() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void BeforeValue();

  std::string out_;
  bool needsComma_ = false;
};

}  // namespace engine
