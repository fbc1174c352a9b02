// The look of the local services' placeholders (ad cards, the consent form, the banner strip): each on a
// canvas of its own above the game's, with the game's panel and button art, its font, white letters with a
// dark outline, and no text under 28 units.
#pragma once

#include <string>

#include "platform/base/math.h"

namespace engine {

class Object;
class Text;
class Button;

class PlaceholderLook {
 public:
  static constexpr float kTitleSize = 64;
  static constexpr float kTextSize = 44;
  static constexpr float kButtonTextSize = 48;

  // A root canvas that survives scene loads, drawn above every canvas of a lower sorting order.
  static Object& Canvas(std::string name, int sortingOrder);
  // A dimmed backdrop over the whole canvas that takes every tap.
  static Object& Backdrop(Object& parent);
  // A rounded panel centred at `position`.
  static Object& Panel(Object& parent, std::string name, Vec2 size, Vec2 position = {0, 0});
  static Text& Label(Object& parent, std::string name, std::string text, float size, Vec2 position, Vec2 box);
  // A nine-sliced button of the kit's art with a centred label.
  static Button& ActionButton(Object& parent, std::string name, std::string label, const char* sprite,
                              Vec2 size, Vec2 position);
};

}  // namespace engine
