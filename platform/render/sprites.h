// The sprite registry. A sprite's art is an SVG file, `<folder>/<id>.svg` in the first search folder that has
// it, rasterised once into the sprite atlas when first asked for. Its pixel size is the SVG's own width and
// height, unless the folder's `sprites.json` gives another; that file holds, by sprite id (the map may also
// stand under a "sprites" member):
//   { "panel": { "size": [96, 96], "border": [24, 24, 24, 24] },
//     "hero/body": { "scale": 2, "pivot": [0.5, 0.3], "ppu": 128 },
//     "coin": { "size": [96, 96] } }
// `size` is the pixel size, `scale` multiplies the SVG's size, `ppu` (or `pixelsPerUnit`) gives pixels per
// world unit. `border` (left, bottom, right, top) is in raster pixels when `size` is given, else in the SVG's
// units, scaling with the sprite. Sprites made from bitmaps ("white", "soft-circle", gradients) are
// registered by code. Sprites live for the whole process.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/atlas.h"
#include "platform/render/sprite.h"

namespace engine::render {

struct SpriteSettings {
  Vec2 size{0, 0};  // pixels; 0 takes the SVG's size times `scale`
  float scale = 1;
  Vec4 border{0, 0, 0, 0};
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
};

class Sprites {
 public:
  // Folders searched in the order added: the content's art folder, then the build's baked art.
  static void AddSearchFolder(std::string folder);
  // The sprite of an id, loaded on first use; null (with a warning, once) when no folder has it, and null
  // with an error when its file or settings are broken. Without a rasterizer a found sprite is blank but
  // keeps its size and place.
  static const Sprite* Get(std::string_view id);
  // Loads the sprite now, ahead of its first use, where the atlas keeps pixels: large art (a battle map takes
  // tens of milliseconds to rasterise) is made while loading rather than in the frame that first shows it.
  // A run that keeps no pixels loads it on first use, as before.
  static void Prepare(std::string_view id);
  // Registers a sprite made in code; its size is the bitmap's. An id already taken keeps its sprite.
  static const Sprite* Add(std::string id, const Bitmap& bitmap, const SpriteSettings& settings = {});
  // "white": one white pixel, for solid shapes that batch with other sprites.
  static const Sprite* White();
  // "soft-circle": the default particle.
  static const Sprite* SoftCircle();
  // The sprite's shape in white (its alpha kept), made once on first use, so a flash drawn with it takes the
  // flash colour whatever the sprite's own colours. A sprite not made by the registry is its own silhouette.
  static const Sprite* Silhouette(const Sprite* sprite);
  static Atlas& GetAtlas();
};

}  // namespace engine::render
