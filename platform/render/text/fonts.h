// The fonts of the process, the rasterizer that reads them and the one glyph atlas they share (so that
// texts of every font and size batch together). The app sets the rasterizer and the device at start-up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/backend.h"
#include "platform/render/text/font.h"
#include "platform/render/text/glyph_atlas.h"

namespace engine::render {

class Fonts {
 public:
  // Replacing the rasterizer drops every glyph and metric read from the old one.
  static void SetRasterizer(Rasterizer* rasterizer);
  static Rasterizer* GetRasterizer();
  // Uploads the glyph pages to the device; set null before the device goes away.
  static void SetDevice(Device* device);
  static GlyphAtlas& Atlas();

  // Adds a font file under a name; the first font added is the default. Adding the same name and path
  // again gives the same font. Logs an error and gives null when there is no rasterizer, the name is taken
  // by another file, or the file does not open.
  static Font* Add(std::string name, std::string path);
  static Font* Find(std::string_view name);
  // The first font added, or null.
  static Font* Default();

  // Raised whenever glyph textures or metrics change; text geometry built before is stale.
  static uint32_t Generation();
};

}  // namespace engine::render
