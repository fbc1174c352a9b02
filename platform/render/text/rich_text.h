// Rich-text markup: characters with the tags `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color #RRGGBB>`,
// `</color>`, `<size=N>`, `</size>`, `<sprite index=N>` and `<br>`. `<b>` and `<i>` (and their closing
// tags) are accepted and draw nothing. Any other tag, and a known tag with a bad value, shows as the text
// it is. "\n" breaks the line, "\r" is dropped and a tab counts as a space.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace engine::render {

struct TextElement {
  enum class Kind : uint8_t { Char, Sprite, Break };

  Kind kind = Kind::Char;
  char32_t code = 0;      // a Char's character
  int sprite = -1;        // a Sprite's index in the text's sprite set
  bool hasColor = false;  // inside a colour tag; otherwise the text's own colour applies
  Color color;
  float size = 0;  // from a size tag, in the text's units; 0 is the text's own size
  int source = 0;  // the index, in characters of the markup, of the character or tag it comes from

  bool operator==(const TextElement&) const = default;
};

class RichText {
 public:
  // Malformed UTF-8 reads as U+FFFD, as the UTF-8 helpers decode it.
  static std::vector<TextElement> Parse(std::string_view markup);
  // The text as it stands, tags shown as typed; line breaks, returns and tabs as in markup.
  static std::vector<TextElement> ParseLiteral(std::string_view text);
};

}  // namespace engine::render
