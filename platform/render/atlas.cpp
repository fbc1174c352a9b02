/*
 * Packs bitmaps into pages by tracking a skyline, and sends changed pixels to the device. An Atlas
 * picks or creates a page, the page finds a spot for the padded rectangle, and the region returned
 * points back to that page for the later Write. Write changes only the CPU pixels and widens a
 * dirty box, which Upload then sends in one piece. Each atlas enters itself in a shared registry
 * for as long as it lives.
 */
#include "platform/render/atlas.h"

#include <algorithm>

#include "platform/base/log.h"

namespace engine::render {

AtlasPage::AtlasPage(int width, int height, int padding) : padding_(std::max(padding, 0)) {
  pixels_.width = std::max(width, 1);
  pixels_.height = std::max(height, 1);
  // A run that never draws packs the same rectangles, so every sprite keeps its place and size, but holds
  // no pixels: they are the bulk of its memory.
  if (Graphics::KeepPixels() || Graphics::GetDevice())
    pixels_.pixels.assign(static_cast<size_t>(pixels_.width) * pixels_.height, 0);
  // The skyline starts as one segment at height 0. Its segments always cover the full page width
  // without gaps, which FitY and Place rely on.
  skyline_.push_back({0, 0, pixels_.width});
}

// Tests a rectangle whose left edge is at the start of segment `index` and returns the y it would
// rest at, or -1 when it crosses the right or bottom edge. It must clear each segment it spans, so
// the largest y wins: over segments of width 4 at y 3 and width 6 at y 5, a width of 6 rests at 5.
int AtlasPage::FitY(size_t index, int width, int height) const {
  int x = skyline_[index].x;
  if (x + width > pixels_.width) return -1;
  int y = 0;
  int covered = 0;
  for (size_t i = index; i < skyline_.size() && covered < width; ++i) {
    y = std::max(y, skyline_[i].y);
    covered += skyline_[i].width;
  }
  if (y + height > pixels_.height) return -1;
  return y;
}

// Raises the skyline under a rectangle that FitY accepted. On an untouched page 100 wide, placing
// 30x20 at the left inserts {0, 20, 30} and trims {0, 0, 100} to {30, 0, 70}.
void AtlasPage::Place(size_t index, int x, int y, int width, int height) {
  skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(index), Segment{x, y + height, width});
  int right = x + width;
  size_t i = index + 1;
  while (i < skyline_.size() && skyline_[i].x < right) {
    Segment& s = skyline_[i];
    if (s.x + s.width <= right) {
      skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Only the last overlapped segment can reach past the rectangle; it keeps the part to the
    // right.
    s.width -= right - s.x;
    s.x = right;
    break;
  }
  // Joins neighbours of equal height. `k` stays put after a join, so a run of three collapses too.
  for (size_t k = 0; k + 1 < skyline_.size();) {
    if (skyline_[k].y == skyline_[k + 1].y) {
      skyline_[k].width += skyline_[k + 1].width;
      skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(k + 1));
    } else {
      ++k;
    }
  }
}

AtlasRegion AtlasPage::Allocate(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  int cellW = width + 2 * padding_, cellH = height + 2 * padding_;
  // Lowest top edge first, then leftmost: the skyline's bottom-left rule.
  size_t best = skyline_.size();
  int bestY = 0;
  for (size_t i = 0; i < skyline_.size(); ++i) {
    int y = FitY(i, cellW, cellH);
    if (y < 0) continue;
    if (best == skyline_.size() || y < bestY || (y == bestY && skyline_[i].x < skyline_[best].x)) {
      best = i;
      bestY = y;
    }
  }
  // `best` still at the list's size means that no segment had room.
  if (best == skyline_.size()) return {};
  int x = skyline_[best].x;
  Place(best, x, bestY, cellW, cellH);
  AtlasRegion region;
  region.page = this;
  region.x = x + padding_;
  region.y = bestY + padding_;
  region.width = width;
  region.height = height;
  float w = static_cast<float>(pixels_.width), h = static_cast<float>(pixels_.height);
  region.uv = {region.x / w, region.y / h, width / w, height / h};
  return region;
}

void AtlasPage::Write(const AtlasRegion& region, const Bitmap& bitmap) {
  // The size checks also keep every source index below inside the bitmap.
  if (region.page != this || bitmap.width != region.width || bitmap.height != region.height ||
      bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * bitmap.height) {
    Log::Error("AtlasPage::Write: the bitmap does not match the region it is written to");
    return;
  }
  if (pixels_.pixels.empty()) return;
  int x0 = std::max(region.x - padding_, 0), y0 = std::max(region.y - padding_, 0);
  int x1 = std::min(region.x + region.width + padding_, pixels_.width);
  int y1 = std::min(region.y + region.height + padding_, pixels_.height);
  for (int y = y0; y < y1; ++y) {
    // Clamping repeats the edge rows into the padding: with the region at y 1 and padding 1, page
    // row 0 gives -1 and reads bitmap row 0.
    int sy = std::clamp(y - region.y, 0, bitmap.height - 1);
    const uint32_t* src = bitmap.pixels.data() + static_cast<size_t>(sy) * bitmap.width;
    uint32_t* dst = pixels_.pixels.data() + static_cast<size_t>(y) * pixels_.width;
    for (int x = x0; x < x1; ++x) dst[x] = src[std::clamp(x - region.x, 0, bitmap.width - 1)];
  }
  MarkDirty(x0, y0, x1 - x0, y1 - y0);
}

// Keeps a single box around all writes, so it may also cover unchanged pixels between them.
void AtlasPage::MarkDirty(int x, int y, int width, int height) {
  if (!dirty_) {
    dirty_ = true;
    dirtyX0_ = x;
    dirtyY0_ = y;
    dirtyX1_ = x + width;
    dirtyY1_ = y + height;
    return;
  }
  dirtyX0_ = std::min(dirtyX0_, x);
  dirtyY0_ = std::min(dirtyY0_, y);
  dirtyX1_ = std::max(dirtyX1_, x + width);
  dirtyY1_ = std::max(dirtyY1_, y + height);
}

TextureId AtlasPage::Texture() {
  return texture_.Get([this](Device& device) {
    // The new texture receives the whole page, so nothing written earlier is left to send.
    dirty_ = false;
    TextureId id = device.CreateTexture(pixels_);
    if (id == 0) Log::Error(fmt::format("the device refused an atlas page of {}x{}", Width(), Height()));
    return id;
  });
}

void AtlasPage::Upload() {
  Device* device = Graphics::GetDevice();
  if (!device) return;
  // Must be read before Texture(), which may create the texture and so send everything already.
  bool fresh = texture_.Stale();
  TextureId texture = Texture();
  if (fresh || !dirty_ || texture == 0) return;
  dirty_ = false;
  Bitmap part;
  part.width = dirtyX1_ - dirtyX0_;
  part.height = dirtyY1_ - dirtyY0_;
  // The part is packed to its own width, so rows are copied one at a time from the wider page.
  part.pixels.resize(static_cast<size_t>(part.width) * part.height);
  for (int y = 0; y < part.height; ++y)
    std::copy_n(pixels_.pixels.data() + static_cast<size_t>(dirtyY0_ + y) * pixels_.width + dirtyX0_,
                part.width, part.pixels.data() + static_cast<size_t>(y) * part.width);
  device->UpdateTexture(texture, dirtyX0_, dirtyY0_, part);
}

namespace {
std::vector<Atlas*>& Registry() {
  // Never freed, so an atlas destroyed during program exit can still remove itself.
  static std::vector<Atlas*>* all = new std::vector<Atlas*>;
  return *all;
}
}  // namespace

Atlas::Atlas(int pageSize, int padding) : pageSize_(std::max(pageSize, 16)), padding_(std::max(padding, 0)) {
  Registry().push_back(this);
}

Atlas::~Atlas() { std::erase(Registry(), this); }

const std::vector<Atlas*>& Atlas::All() { return Registry(); }

AtlasRegion Atlas::Allocate(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  int needW = width + 2 * padding_, needH = height + 2 * padding_;
  // With 2048 and padding 1 the limit is 512: a side of 510 still shares a page, while 511 gets
  // its own.
  if (needW > pageSize_ / 4 || needH > pageSize_ / 4) {
    // Pages are held by pointer because regions keep their address, which must survive growth of
    // the list.
    pages_.push_back(std::make_unique<AtlasPage>(needW, needH, padding_));
    return pages_.back()->Allocate(width, height);
  }
  for (auto& page : pages_)
    if (AtlasRegion region = page->Allocate(width, height); region.Valid()) return region;
  pages_.push_back(std::make_unique<AtlasPage>(pageSize_, pageSize_, padding_));
  return pages_.back()->Allocate(width, height);
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.Empty()) return {};
  AtlasRegion region = Allocate(bitmap.width, bitmap.height);
  if (region.Valid()) Write(region, bitmap);
  return region;
}

void Atlas::Upload() {
  for (auto& page : pages_) page->Upload();
}

}  // namespace engine::render
