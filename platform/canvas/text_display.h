// What an input field needs of the text that shows what is typed: the text engineer's text component
// implements it. Character indices count code points of the UTF-8 text.
#pragma once

#include <string_view>

namespace engine {

class ITextDisplay {
 public:
  virtual ~ITextDisplay() = default;
  virtual void SetText(std::string_view utf8) = 0;
  // The caret's x before character `charIndex` (0 to the character count, the count meaning after the
  // last character), in the local space of the display's rectangle.
  virtual float CaretX(int charIndex) = 0;
};

}  // namespace engine
