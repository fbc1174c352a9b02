/*
 * Packs bitmaps into shared texture pages and checks placement, pixel contents, uploads and
 * behaviour with drawing switched off. Atlases are built with a page size and a padding; Allocate
 * only reserves a place, while Add also copies the pixels. Textures start as provisional ids and
 * become real when a FakeDevice, which records its calls, is set on Graphics. The device, the
 * drawing switch and the pixel switch are global, so tests that change them put them back before
 * they end.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "platform/base/random.h"
#include "platform/render/atlas.h"
#include "platform/render/bitmaps.h"
#include "platform/render/graphics.h"
#include "platform/render/sprites.h"
#include "platform/scene/world.h"

using namespace engine;
using namespace engine::render;

TEST(Atlas, PacksManyRectsWithoutOverlapAndWithExactUvs) {
  // A fixed seed makes the sizes, and so any failure, repeat from run to run.
  Random::Seed(7);
  Atlas atlas(256, 2);
  std::vector<AtlasRegion> regions;
  for (int i = 0; i < 400; ++i) {
    int w = Random::Range(1, 40), h = Random::Range(1, 40);
    AtlasRegion r = atlas.Allocate(w, h);
    ASSERT_TRUE(r.Valid());
    EXPECT_EQ(r.width, w);
    EXPECT_EQ(r.height, h);
    regions.push_back(r);
  }
  // Sides average about 20, or 24 with padding, so 400 rectangles need roughly 230,000 pixels
  // against 65,536 in one page; a second page is unavoidable.
  EXPECT_GT(atlas.PageCount(), 1);
  for (size_t i = 0; i < regions.size(); ++i) {
    const AtlasRegion& a = regions[i];
    const float pw = static_cast<float>(a.page->Width()), ph = static_cast<float>(a.page->Height());
    // The padding lies inside the page too.
    EXPECT_GE(a.x, 2);
    EXPECT_GE(a.y, 2);
    EXPECT_LE(a.x + a.width + 2, a.page->Width());
    EXPECT_LE(a.y + a.height + 2, a.page->Height());
    EXPECT_FLOAT_EQ(a.uv.x, a.x / pw);
    EXPECT_FLOAT_EQ(a.uv.y, a.y / ph);
    EXPECT_FLOAT_EQ(a.uv.width, a.width / pw);
    EXPECT_FLOAT_EQ(a.uv.height, a.height / ph);
    for (size_t j = 0; j < i; ++j) {
      const AtlasRegion& b = regions[j];
      // Regions on different pages may share coordinates, so only pairs on one page are compared.
      // With padding 2, a region at x 2 that is 10 wide needs its right-hand neighbour at x 16 or
      // beyond.
      if (a.page != b.page) continue;
      // Padded cells must not overlap: contents stay at least two paddings apart.
      bool apart = a.x + a.width + 4 <= b.x || b.x + b.width + 4 <= a.x || a.y + a.height + 4 <= b.y ||
                   b.y + b.height + 4 <= a.y;
      EXPECT_TRUE(apart) << "regions " << i << " and " << j;
    }
  }
}

TEST(Atlas, WriteCopiesPixelsAndExtrudesEdgesIntoThePadding) {
  Atlas atlas(64, 1);
  Bitmap b = Bitmaps::Solid(2, 2, Color::White());
  b.pixels[0] = 0xFF0000FFu;  // top left red
  AtlasRegion r = atlas.Add(b);
  ASSERT_TRUE(r.Valid());
  const Bitmap& page = r.page->Pixels();
  // Pixels are stored row by row, so the index is y times the page width plus x.
  auto at = [&](int x, int y) { return page.pixels[static_cast<size_t>(y) * page.width + x]; };
  EXPECT_EQ(at(r.x, r.y), 0xFF0000FFu);
  EXPECT_EQ(at(r.x - 1, r.y - 1), 0xFF0000FFu);  // corner of the padding copies the corner pixel
  // The bitmap is 2 wide, so x + 2 is the padding column on the right, holding a copy of the white
  // pixel beside it.
  EXPECT_EQ(at(r.x + 2, r.y + 1), Color::White().Packed());
  EXPECT_EQ(at(r.x + 3, r.y + 1), 0u);  // beyond the padding: untouched
}

TEST(Atlas, ARectLargerThanAPageGetsItsOwnPage) {
  Atlas atlas(64, 1);
  AtlasRegion small = atlas.Allocate(8, 8);
  AtlasRegion big = atlas.Allocate(100, 30);
  ASSERT_TRUE(big.Valid());
  EXPECT_NE(big.page, small.page);
  // 100 pixels plus one of padding on each side; the requested page size of 64 does not limit an
  // oversized rectangle.
  EXPECT_GE(big.page->Width(), 102);
  // A zero side gives an invalid region instead of an empty place, so callers need to check Valid.
  EXPECT_FALSE(atlas.Allocate(0, 5).Valid());
}

TEST(Atlas, ARectWithASideOverAQuarterOfThePageGetsAPageOfItsOwnSize) {
  Atlas atlas(256, 1);
  AtlasRegion small = atlas.Allocate(8, 8);
  // 72 padded pixels wide, over 64: a page of its own, however much room the shared page has.
  AtlasRegion map = atlas.Allocate(70, 40);
  ASSERT_TRUE(map.Valid());
  EXPECT_NE(map.page, small.page);
  // The page fits the padded rectangle exactly: 70 + 2 by 40 + 2. UVs are therefore fractions of
  // 72 and 42, not of 256.
  EXPECT_EQ(map.page->Width(), 72);
  EXPECT_EQ(map.page->Height(), 42);
  EXPECT_EQ(map.x, 1);
  EXPECT_FLOAT_EQ(map.uv.width, 70 / 72.0f);
  // 62 padded pixels each way: still shared, and the solo page never takes another rectangle.
  AtlasRegion square = atlas.Allocate(60, 60);
  AtlasRegion tiny = atlas.Allocate(1, 1);
  EXPECT_EQ(square.page, small.page);
  EXPECT_EQ(tiny.page, small.page);
  // One shared page and one solo page; the two later rectangles added none.
  EXPECT_EQ(atlas.PageCount(), 2);
}

TEST(Atlas, UploadsOnceADeviceExistsThenOnlyWhatChanged) {
  Atlas atlas(128, 1);
  // Added before any device exists, so its pixels have to wait in the page's own memory.
  AtlasRegion first = atlas.Add(Bitmaps::Solid(10, 10, Color::White()));
  TextureId provisional = first.page->Texture();
  EXPECT_NE(provisional, 0u);  // headless: a stand-in, distinct from "no texture"

  FakeDevice device;
  Graphics::SetDevice(&device);
  // Asking for the texture again once a device is set is what yields the real id, so an id read
  // earlier must not be kept.
  TextureId real = first.page->Texture();
  EXPECT_NE(real, provisional);
  // The fake records a creation as width times 10000 plus height, here 1280128. The empty update
  // list below shows that the earlier pixels needed no separate update.
  EXPECT_EQ(device.created, (std::vector<int>{128 * 10000 + 128}));
  EXPECT_TRUE(device.updates.empty());

  AtlasRegion late = atlas.Add(Bitmaps::Solid(6, 4, Color::White()));
  EXPECT_EQ(late.page, first.page);
  EXPECT_TRUE(device.updates.empty());  // sent at the next upload, not per write
  atlas.Upload();
  ASSERT_EQ(device.updates.size(), 1u);
  const FakeDevice::Update& u = device.updates[0];
  EXPECT_EQ(u.texture, real);
  // The update covers the new region and its padding.
  EXPECT_LE(u.x, late.x - 1);
  EXPECT_LE(u.y, late.y - 1);
  EXPECT_GE(u.x + u.width, late.x + late.width + 1);
  EXPECT_GE(u.y + u.height, late.y + late.height + 1);
  // Nothing was written since the last upload, so this one must send nothing; the counts below
  // stay at one.
  atlas.Upload();
  EXPECT_EQ(device.updates.size(), 1u);
  EXPECT_EQ(device.created.size(), 1u);
  // The device is a local variable, so Graphics has to let go of it before it is destroyed.
  Graphics::SetDevice(nullptr);
}

TEST(Atlas, SpritesMadeHeadlessTakeTheRealTextureWhenADeviceArrives) {
  const Sprite* white = Sprites::White();
  ASSERT_NE(white, nullptr);
  EXPECT_TRUE(Graphics::IsProvisional(white->texture));
  FakeDevice device;
  // Fixes the id that the fake hands out next, so the sprites' texture can be checked by value.
  device.next = 5;
  Graphics::SetDevice(&device);
  // The sprite pointer was taken before the device was set, so its texture field must have been
  // updated in place; holders need not fetch the sprite again.
  EXPECT_EQ(white->texture, 5u);
  EXPECT_EQ(Sprites::SoftCircle()->texture, 5u);  // same page
  Graphics::SetDevice(nullptr);
}

TEST(Atlas, ARunThatNeverDrawsPacksTheSamePlacesWithoutPixelsAndRunsNoDrawStep) {
  // Packed first under the normal settings, as the reference for the places that the undrawn run
  // has to reproduce.
  Atlas drawn(64, 1);
  AtlasRegion expected[] = {drawn.Add(Bitmaps::Solid(10, 6, Color::White())),
                            drawn.Add(Bitmaps::Solid(3, 20, Color::White()))};

  Graphics::SetDrawing(false);
  Graphics::SetKeepPixels(false);
  int stepsRun = 0;
  // Registered while drawing is off. The counter shows that the step is held back, not dropped: it
  // runs once after drawing is switched on again.
  Graphics::AddDrawStep(0, [&](Painter& painter) {
    ++stepsRun;
    painter.Rectangle(1, {0, 0, 4, 4}, {0, 0, 1, 1}, Color::White());
  });
  Atlas undrawn(64, 1);
  AtlasRegion made[] = {undrawn.Add(Bitmaps::Solid(10, 6, Color::White())),
                        undrawn.Add(Bitmaps::Solid(3, 20, Color::White()))};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(made[i].x, expected[i].x);
    EXPECT_EQ(made[i].y, expected[i].y);
    EXPECT_FLOAT_EQ(made[i].uv.width, expected[i].uv.width);
  }
  EXPECT_EQ(undrawn.Page(0).Width(), 64);
  // The page keeps its size, which UVs are computed from, but allocates no pixel storage.
  EXPECT_TRUE(undrawn.Page(0).Pixels().pixels.empty());
  World::Tick(1 / 60.0f);
  EXPECT_EQ(stepsRun, 0);
  EXPECT_TRUE(Graphics::FrameList().batches.empty());

  // A run that paints only some frames (the playtest driver's waits) keeps the pixels of a page made on a
  // frame it does not paint.
  Graphics::SetKeepPixels(true);
  Atlas sampled(64, 1);
  AtlasRegion late = sampled.Add(Bitmaps::Solid(4, 4, Color::White()));
  // Storage covers the whole 64 by 64 page, not only the 4 by 4 bitmap.
  ASSERT_EQ(late.page->Pixels().pixels.size(), 64u * 64u);
  EXPECT_EQ(late.page->Pixels().pixels[static_cast<size_t>(late.y) * 64 + late.x], Color::White().Packed());

  Graphics::SetDrawing(true);
  World::Tick(1 / 60.0f);
  EXPECT_EQ(stepsRun, 1);
  // The step's single rectangle makes a single batch.
  EXPECT_EQ(Graphics::FrameList().batches.size(), 1u);
}
