/*
 * Packs bitmaps into square CPU pages and mirrors them to textures when there is a device. Add()
 * tries the pages in order, letting Place() find room on a shelf, and opens a page only when none
 * has any; it then copies the pixels and uploads that rectangle. SetDevice() rebuilds textures
 * from the CPU copies, so bitmaps added without a device still reach a later one.
 */
#include "platform/render/text/glyph_atlas.h"

namespace engine::render {

namespace {
// Blank texels are white with no coverage, so that filtering at a glyph's edge does not darken it.
constexpr uint32_t kBlank = 0x00FFFFFFu;
}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) {}

void GlyphAtlas::OpenPage() {
  Page page;
  page.pixels.width = pageSize_;
  page.pixels.height = pageSize_;
  page.pixels.pixels.assign(static_cast<size_t>(pageSize_) * pageSize_, kBlank);
  if (device_) page.texture = device_->CreateTexture(page.pixels);
  pages_.push_back(std::move(page));
}

// Best-fitting shelf that is at most a third taller than the bitmap, else a new shelf.
bool GlyphAtlas::Place(Page& page, int width, int height, int& x, int& y) {
  Shelf* best = nullptr;
  for (Shelf& shelf : page.shelves) {
    // A bitmap 22 high, padding included, takes shelves from 22 to 31 high (22 + 7 + 2).
    if (shelf.height < height || shelf.height > height + height / 3 + 2) continue;
    if (shelf.x + width > pageSize_) continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  if (!best) {
    // Only the height is tested for a new shelf; Add() has already refused anything wider than a
    // page.
    if (page.top + height > pageSize_) return false;
    page.shelves.push_back({page.top, height, 0});
    page.top += height;
    best = &page.shelves.back();
  }
  x = best->x;
  y = best->y;
  best->x += width;
  return true;
}

GlyphAtlas::Placement GlyphAtlas::Add(const Bitmap& bitmap) {
  Placement placement;
  if (bitmap.Empty()) return placement;
  // The padding lies to the right and below, so a 2048 page takes bitmaps up to 2046 on a side.
  int width = bitmap.width + kPadding;
  int height = bitmap.height + kPadding;
  if (width > pageSize_ || height > pageSize_) return placement;

  int x = 0, y = 0;
  int index = -1;
  for (int i = 0; i < PageCount(); ++i) {
    if (Place(pages_[i], width, height, x, y)) {
      index = i;
      break;
    }
  }
  if (index < 0) {
    OpenPage();
    index = PageCount() - 1;
    // This finds room: the page is empty and the size was checked above.
    Place(pages_[index], width, height, x, y);
  }

  Page& page = pages_[index];
  for (int row = 0; row < bitmap.height; ++row) {
    const uint32_t* from = bitmap.pixels.data() + static_cast<size_t>(row) * bitmap.width;
    uint32_t* to = page.pixels.pixels.data() + static_cast<size_t>(y + row) * pageSize_ + x;
    std::copy(from, from + bitmap.width, to);
  }
  if (device_ && page.texture) device_->UpdateTexture(page.texture, x, y, bitmap);
  placement.page = index;
  placement.x = x;
  placement.y = y;
  return placement;
}

TextureId GlyphAtlas::Texture(int page) const {
  return page >= 0 && page < PageCount() ? pages_[page].texture : 0;
}

Rect GlyphAtlas::Uv(int x, int y, int width, int height) const {
  float size = static_cast<float>(pageSize_);
  return {static_cast<float>(x) / size, static_cast<float>(y) / size, static_cast<float>(width) / size,
          static_cast<float>(height) / size};
}

void GlyphAtlas::SetDevice(Device* device) {
  if (device == device_) return;
  for (Page& page : pages_) {
    // device_ must still be the old device here, as its textures are destroyed through it.
    if (device_ && page.texture) device_->DestroyTexture(page.texture);
    page.texture = device ? device->CreateTexture(page.pixels) : 0;
  }
  device_ = device;
}

}  // namespace engine::render
