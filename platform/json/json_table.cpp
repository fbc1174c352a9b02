/*
 * Does the parts of a table load that need no type: reading the file, parsing its text, and
 * raising errors as a JsonError that starts with the source.
 */
#include "platform/json/json_table.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine {

std::string JsonTable::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw JsonError(fmt::format("{}: cannot read: {}", file.string(), std::strerror(errno)));
  std::ostringstream text;
  // An empty file only sets the fail bit of the text stream; the empty text is then refused by the
  // parser.
  text << in.rdbuf();
  return std::move(text).str();
}

JsonDocument JsonTable::ParseDocument(std::string_view text, std::string_view source) {
  try {
    return JsonDocument::Parse(text);
  } catch (const JsonError& e) {
    throw JsonError(fmt::format("{}: {}", source, e.what()));
  }
}

void JsonTable::Fail(std::string_view source, const JsonReadContext& context) {
  throw JsonError(fmt::format("{}: {}", source, context.Error()));
}

}  // namespace engine
