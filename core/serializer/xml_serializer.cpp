#include "core/serializer/xml_serializer.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/json/json_record.h"

namespace Korvex::Core {

namespace {

using Json = nlohmann::json;

// Escapes text for element content and for attribute values. Control characters are written as
// references so that tabs and line ends come back as they were.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        if (byte < 0x20) {
          out += "&#x";
          out += "0123456789ABCDEF"[byte >> 4];
          out += "0123456789ABCDEF"[byte & 0xF];
          out += ';';
        } else {
          out += c;
        }
    }
  }
}

const char* KindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object: return "object";
    case Json::value_t::array: return "array";
    case Json::value_t::string: return "string";
    case Json::value_t::boolean: return "boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "number";
    default: return "null";
  }
}

void AppendElement(std::string& out, const Json& value, std::string_view attribute, std::string_view text) {
  const char* kind = KindName(value);
  out += '<';
  out += kind;
  if (!attribute.empty()) {
    out += ' ';
    out += attribute;
    out += "=\"";
    AppendEscaped(out, text);
    out += '"';
  }
  if (value.is_null()) {
    out += "/>";
    return;
  }
  out += '>';
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) AppendElement(out, member, "name", key);
  } else if (value.is_array()) {
    for (const Json& item : value) AppendElement(out, item, {}, {});
  } else if (value.is_string()) {
    AppendEscaped(out, value.get_ref<const std::string&>());
  } else {
    out += value.dump();
  }
  out += "</";
  out += kind;
  out += '>';
}

// A reader of the XML that FromJson writes (and of the same with white space between elements).
class XmlReader {
 public:
  explicit XmlReader(std::string_view text) : text_(text) {}

  Json ReadDocument() {
    if (text_.starts_with(engine::JsonRecord::kByteOrderMark))
      pos_ = engine::JsonRecord::kByteOrderMark.size();
    SkipSpace();
    if (Rest().starts_with("<?")) {
      const size_t end = text_.find("?>", pos_);
      if (end == std::string_view::npos) Fail("an unclosed declaration");
      pos_ = end + 2;
    }
    std::string ignoredName;
    Json root = ReadElement(ignoredName);
    SkipSpace();
    if (pos_ != text_.size()) Fail("text after the root element");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const {
    throw engine::JsonError("XML at offset " + std::to_string(pos_) + ": " + problem);
  }
  std::string_view Rest() const { return text_.substr(pos_); }
  void SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }
  void Expect(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) Fail(std::string("expected '") + c + "'");
    ++pos_;
  }
  std::string ReadName() {
    const size_t start = pos_;
    while (pos_ < text_.size() &&
           (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_' ||
            text_[pos_] == '-' || text_[pos_] == ':' || text_[pos_] == '.'))
      ++pos_;
    if (pos_ == start) Fail("expected a name");
    return std::string(text_.substr(start, pos_ - start));
  }
  // Text up to `stop`, with its references resolved.
  std::string ReadText(char stop) {
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != stop) {
      if (text_[pos_] == '<') Fail("unexpected '<'");
      if (text_[pos_] != '&') {
        out += text_[pos_++];
        continue;
      }
      const size_t end = text_.find(';', pos_);
      if (end == std::string_view::npos) Fail("an unclosed reference");
      const std::string_view name = text_.substr(pos_ + 1, end - pos_ - 1);
      pos_ = end + 1;
      if (name == "amp") {
        out += '&';
      } else if (name == "lt") {
        out += '<';
      } else if (name == "gt") {
        out += '>';
      } else if (name == "quot") {
        out += '"';
      } else if (name == "apos") {
        out += '\'';
      } else if (name.starts_with('#')) {
        AppendCodePoint(out, name.substr(1));
      } else {
        Fail("an unknown reference");
      }
    }
    return out;
  }
  void AppendCodePoint(std::string& out, std::string_view digits) {
    const bool hex = digits.starts_with('x') || digits.starts_with('X');
    if (hex) digits.remove_prefix(1);
    uint32_t code = 0;
    if (digits.empty() || digits.size() > 8) Fail("a bad character reference");
    for (char c : digits) {
      const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                        : hex && c >= 'a' && c <= 'f'               ? c - 'a' + 10
                        : hex && c >= 'A' && c <= 'F'               ? c - 'A' + 10
                                                                    : -1;
      if (digit < 0) Fail("a bad character reference");
      code = code * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
    }
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) Fail("a bad character reference");
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // One element; `memberName` receives its `name` attribute, if any.
  Json ReadElement(std::string& memberName) {
    Expect('<');
    const std::string kind = ReadName();
    memberName.clear();
    for (;;) {
      SkipSpace();
      if (pos_ >= text_.size()) Fail("an unclosed element");
      if (text_[pos_] == '/' || text_[pos_] == '>') break;
      const std::string attribute = ReadName();
      SkipSpace();
      Expect('=');
      SkipSpace();
      if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) Fail("expected a quote");
      const char quote = text_[pos_++];
      std::string value = ReadText(quote);
      Expect(quote);
      if (attribute == "name") memberName = std::move(value);
    }
    if (text_[pos_] == '/') {
      ++pos_;
      Expect('>');
      return Empty(kind);
    }
    Expect('>');
    Json value;
    if (kind == "object" || kind == "array") {
      value = kind == "object" ? Json::object() : Json::array();
      for (;;) {
        SkipSpace();
        if (Rest().starts_with("</")) break;
        std::string name;
        Json item = ReadElement(name);
        if (kind == "array") {
          value.push_back(std::move(item));
        } else {
          value[name] = std::move(item);
        }
      }
    } else {
      const std::string text = ReadText('<');
      if (kind == "string") {
        value = text;
      } else if (kind == "number" || kind == "boolean") {
        value = Json::parse(text, nullptr, false);
        if (kind == "number" ? !value.is_number() : !value.is_boolean()) Fail("a bad " + kind);
      } else if (kind != "null") {
        Fail("an unknown element <" + kind + ">");
      }
    }
    Expect('<');
    Expect('/');
    if (ReadName() != kind) Fail("a mismatched end of <" + kind + ">");
    SkipSpace();
    Expect('>');
    return value;
  }

  Json Empty(const std::string& kind) {
    if (kind == "object") return Json::object();
    if (kind == "array") return Json::array();
    if (kind == "string") return "";
    if (kind == "null") return nullptr;
    Fail("an empty <" + kind + ">");
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

std::string XmlSerializer::FromJson(std::string_view json, std::string_view typeName) const {
  const Json value = Json::parse(json);
  std::string out;
  if (WritesByteOrderMark()) out += engine::JsonRecord::kByteOrderMark;
  out += R"(<?xml version="1.0" encoding="utf-8"?>)";
  AppendElement(out, value, "type", typeName);
  return out;
}

std::string XmlSerializer::ToJson(std::string_view xml) { return XmlReader(xml).ReadDocument().dump(); }

}  // namespace Korvex::Core
