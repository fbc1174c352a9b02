// Pages of glyph pixels shared by every font, packed in shelves. The pixels stay on the CPU so that the
// pages can be uploaded again to a new device; with no device, pages have no texture and text draws as
// plain quads (tests and runs without a window). Textures belong to the device: an atlas that goes away
// leaves them to it.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/render/backend.h"

namespace engine::render {

class GlyphAtlas {
 public:
  static constexpr int kDefaultPageSize = 2048;
  // Blank pixels kept between packed bitmaps, so that filtering never reaches a neighbour.
  static constexpr int kPadding = 2;

  explicit GlyphAtlas(int pageSize = kDefaultPageSize);
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  struct Placement {
    int page = -1;  // -1: the bitmap did not fit in a page
    int x = 0;      // top left corner in the page, pixels
    int y = 0;
  };
  // Copies the bitmap into a page (opening a new page when the others are full) and uploads the
  // changed pixels when a device is set.
  Placement Add(const Bitmap& bitmap);

  int PageSize() const { return pageSize_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const Bitmap& PagePixels(int page) const { return pages_[page].pixels; }
  // The page's texture on the current device; 0 without one.
  TextureId Texture(int page) const;
  // Texture coordinates (0..1, v down) of a rectangle of a page given in pixels.
  Rect Uv(int x, int y, int width, int height) const;

  // Moves the pages to another device: the old device's textures are destroyed, the new one gets every
  // page. Null forgets the textures; set it so before the device goes away.
  void SetDevice(Device* device);
  Device* GetDevice() const { return device_; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;  // first free column
  };
  struct Page {
    Bitmap pixels;
    std::vector<Shelf> shelves;
    int top = 0;  // first row below the last shelf
    TextureId texture = 0;
  };

  bool Place(Page& page, int width, int height, int& x, int& y);
  void OpenPage();

  int pageSize_;
  std::vector<Page> pages_;
  Device* device_ = nullptr;
};

}  // namespace engine::render
