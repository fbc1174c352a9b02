// Texture atlases: bitmaps packed into large pages. A page keeps its pixels on the CPU, so it works without a
// device and can be made again for a new one; with a device its texture is created when first asked for, and
// pixels written later reach the device on the next Graphics::Present.
// Glyph caches and the sprite registry allocate from atlases: Allocate a rectangle, then Write its pixels.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/backend.h"
#include "platform/render/graphics.h"

namespace engine::render {

class AtlasPage;

// A rectangle of a page: pixel position and size of its content (padding excluded) and its uv rect.
struct AtlasRegion {
  AtlasPage* page = nullptr;
  int x = 0, y = 0, width = 0, height = 0;
  Rect uv;  // 0..1, v down

  bool Valid() const { return page != nullptr; }
};

class AtlasPage {
 public:
  // Rectangles keep `padding` pixels free on each side, filled with copies of their edge pixels so that
  // filtering at an edge never reads a neighbour.
  AtlasPage(int width, int height, int padding);
  AtlasPage(const AtlasPage&) = delete;
  AtlasPage& operator=(const AtlasPage&) = delete;

  int Width() const { return pixels_.width; }
  int Height() const { return pixels_.height; }
  int Padding() const { return padding_; }
  // A free rectangle of the content size, or an invalid region when the page has no room.
  AtlasRegion Allocate(int width, int height);
  // Copies a bitmap of the region's size into it and its padding.
  void Write(const AtlasRegion& region, const Bitmap& bitmap);
  const Bitmap& Pixels() const { return pixels_; }

  // The device texture, created (or made again for a new device) when a device is present; a provisional id
  // without a device.
  TextureId Texture();
  // With a device: creates the texture if needed and sends the pixels written since the last upload.
  void Upload();

 private:
  struct Segment {
    int x, y, width;
  };
  int FitY(size_t index, int width, int height) const;
  void Place(size_t index, int x, int y, int width, int height);
  void MarkDirty(int x, int y, int width, int height);

  Bitmap pixels_;
  int padding_;
  std::vector<Segment> skyline_;  // the lowest free row of each column span, left to right
  DeviceTexture texture_;
  bool dirty_ = false;
  int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
};

class Atlas {
 public:
  explicit Atlas(int pageSize = 2048, int padding = 1);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // A rectangle on the first page with room, on a new page when none has any. A rectangle with a side over a
  // quarter of the page size (a battle map, a backdrop) gets a page of its own size: on a shared page it
  // would take a new page almost to itself, whose pixels are most of the memory of the art. Invalid only for
  // an empty size.
  AtlasRegion Allocate(int width, int height);
  void Write(const AtlasRegion& region, const Bitmap& bitmap) { region.page->Write(region, bitmap); }
  // Allocate and Write in one.
  AtlasRegion Add(const Bitmap& bitmap);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  AtlasPage& Page(int index) { return *pages_[index]; }
  void Upload();

  // Every atlas alive; Graphics uploads them all.
  static const std::vector<Atlas*>& All();

 private:
  int pageSize_;
  int padding_;
  std::vector<std::unique_ptr<AtlasPage>> pages_;
};

}  // namespace engine::render
