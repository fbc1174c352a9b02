// The fonts of the process and the one glyph atlas they share, so that texts of every font and size batch
// together. Fonts read glyphs through the rasterizer set on Graphics; when it changes, every glyph and
// metric read from the old one is dropped.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/text/font.h"

namespace engine::render {

class Fonts {
 public:
  // Adds a font file under a name; the first font added is the default. Adding the same name and path
  // again gives the same font. Logs an error and gives null when there is no rasterizer, the name is taken
  // by another file, or the file does not open.
  static Font* Add(std::string name, std::string path);
  static Font* Find(std::string_view name);
  // The first font added, or null.
  static Font* Default();

  // Raised whenever glyph textures or metrics change (another rasterizer or device); text geometry built
  // before is stale.
  static uint32_t Generation();
};

}  // namespace engine::render
