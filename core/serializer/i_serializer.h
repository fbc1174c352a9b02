// What every serializer shares: the text encoding of the texts it makes.
#pragma once

namespace Korvex::Core {

// UTF-8, with or without a leading byte-order mark (U+FEFF) on the texts a serializer writes.
enum class TextEncoding { Utf8, Utf8WithByteOrderMark };

// Base of JsonSerializer, XmlSerializer, BinarySerializer and NullSerializer. Each of them offers
// `std::string Serialize<T>(const T&)` and `std::optional<T> Deserialize<T>(std::string_view)`;
// those are member templates of each serializer, since a template cannot be virtual. A serializer
// starts with UTF-8 with a byte-order mark.
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  TextEncoding Encoding() const { return encoding_; }
  void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }

 protected:
  bool WritesByteOrderMark() const { return encoding_ == TextEncoding::Utf8WithByteOrderMark; }

 private:
  TextEncoding encoding_ = TextEncoding::Utf8WithByteOrderMark;
};

}  // namespace Korvex::Core
