/*
 * Checks the quads that sprite renderers put in the frame: their order, flash, clipping, slicing,
 * mirroring and culling. The fixture owns one hand-made sprite and a camera at the origin; Make
 * adds a renderer that points at that sprite, and Frame ticks the world and returns the draw list.
 * Tests turn vertices back into world units with ToWorld, so expected values can be read as
 * positions in the scene. A test that needs a border or another pivot changes the fixture's sprite
 * before calling Make.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene/world.h"

using namespace engine;
using namespace engine::render;

namespace {
// A 100 x 100 pixel sprite at 100 pixels a unit: one world unit square.
Sprite MakeSquare() {
  Sprite s;
  s.id = "square";
  s.texture = 9;
  // The art fills a quarter of the texture's width, so u runs from 0.5 to 0.75; the clip, slice
  // and flip checks count from these values.
  s.uv = {0.5f, 0.5f, 0.25f, 0.25f};
  s.size = {100, 100};
  return s;
}

struct SpriteFixture : ::testing::Test {
  Sprite square = MakeSquare();
  void SetUp() override {
    Graphics::SetHeadlessScreenSize(1000, 1000);
    Object& o = Object::Create("Camera");
    o.Add<Camera>().SetSize(5);  // 100 pixels a unit, origin at pixel (500, 500)
  }
  SpriteRenderer& Make(Vec2 position, Color color = Color::White()) {
    Object& o = Object::Create("Sprite");
    o.GetTransform().SetPosition(position);
    auto& r = o.Add<SpriteRenderer>();
    // The renderer is given the address of the fixture's member, not a sprite from the registry.
    r.SetSprite(&square);
    r.SetColor(color);
    return r;
  }
  // The list comes back by reference to the one Graphics holds, so tests finish reading it before
  // they call this again.
  const DrawList& Frame() {
    World::Tick(1 / 60.f);
    return Graphics::FrameList();
  }
};

// Undoes the camera's mapping, flipping y: pixel (750, 400) is world (2.5, 1).
Vec2 ToWorld(Vec2 pixel) { return {(pixel.x - 500) / 100, (500 - pixel.y) / 100}; }
}  // namespace

TEST_F(SpriteFixture, SortsByLayerThenOrderThenHighYFirst) {
  struct Case {
    int layer, order;
    float y;
    int drawn;  // expected position in the draw order
  };
  // Each rule has to beat the ones after it: the layer 2 sprite is drawn last despite order -9 and
  // the highest y, and within layer 0 order 5 follows every order 0.
  std::vector<Case> cases = {{1, 0, 0, 4},  {0, 5, -2, 3}, {0, 0, 2, 0},
                             {0, 0, -1, 2}, {0, 0, 1, 1},  {2, -9, 4, 5}};
  for (size_t i = 0; i < cases.size(); ++i) {
    // The red channel carries the case's index, so a vertex colour tells which sprite was drawn at
    // a given place.
    auto& r = Make({0, cases[i].y}, Color(i / 10.0f, 0, 0));
    r.SetSortingLayer(cases[i].layer);
    r.SetSortingOrder(cases[i].order);
  }
  const DrawList& list = Frame();
  ASSERT_EQ(list.vertices.size(), 4 * cases.size());
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(list.vertices[4 * cases[i].drawn].color, Color(i / 10.0f, 0, 0).Packed()) << "case " << i;
  EXPECT_EQ(list.batches.size(), 1u);  // one texture, one batch
}

TEST_F(SpriteFixture, FlashAddsAnAdditiveQuadOverTheSprite) {
  auto& r = Make({1, 1});
  Make({-1, -1});  // drawn after it, back in alpha blending
  r.SetFlashColor(Color(1, 1, 1, 0.5f));
  // The amount scales the flash colour's alpha: 0.5 * 0.5 gives the 0.25 expected below.
  r.SetFlashAmount(0.5f);
  const DrawList& list = Frame();
  // The higher sprite comes first, then its flash, then the other sprite. The blend goes alpha,
  // additive, alpha, and each change starts a batch.
  ASSERT_EQ(list.batches.size(), 3u);
  const Batch& flash = list.batches[1];
  EXPECT_EQ(flash.blend, BlendMode::Additive);
  EXPECT_EQ(flash.texture, 9u);  // the sprite's own silhouette
  EXPECT_EQ(flash.indexCount, 6u);
  for (int k = 0; k < 4; ++k) {
    const Vertex& base = list.vertices[k];
    const Vertex& over = list.vertices[4 + k];
    EXPECT_EQ(over.position, base.position);
    EXPECT_EQ(over.uv, base.uv);
    EXPECT_EQ(over.color, Color(1, 1, 1, 0.25f).Packed());
  }
  EXPECT_EQ(list.batches[2].blend, BlendMode::Alpha);

  r.SetFlashColor(Color::Clear());  // the end of the flash
  EXPECT_EQ(Frame().batches.size(), 1u);
}

TEST_F(SpriteFixture, AWorldClipCutsTheQuadAndItsUvs) {
  auto& r = Make({0, 0});
  // A bar drained to 30 %: only the left 0.3 units of the square show.
  r.SetClipRect({-0.5f, -10, 0.3f, 20});
  const DrawList& list = Frame();
  ASSERT_FALSE(list.vertices.empty());
  float maxX = -1e9f, maxU = -1e9f;
  for (const Vertex& v : list.vertices) {
    maxX = std::max(maxX, ToWorld(v.position).x);
    maxU = std::max(maxU, v.uv.x);
  }
  // The square spans -0.5 to 0.5 and the clip ends at -0.5 + 0.3 = -0.2. The uvs shrink in
  // proportion, to 0.575, so the art is cut rather than squeezed.
  EXPECT_NEAR(maxX, -0.2f, 1e-4f);
  EXPECT_NEAR(maxU, 0.5f + 0.25f * 0.3f, 1e-5f);
  EXPECT_EQ(list.batches.size(), 1u);  // clipping on the CPU keeps the batch
  EXPECT_FALSE(list.batches[0].clipped);

  r.SetClipRect({5, 5, 1, 1});  // nothing left
  EXPECT_TRUE(Frame().vertices.empty());
}

TEST_F(SpriteFixture, ALocalClipMovesWithTheObject) {
  auto& r = Make({3, 0});
  r.SetClipRect({-0.5f, -0.5f, 0.5f, 1}, ClipSpace::Local);  // the left half
  const DrawList& list = Frame();
  float minX = 1e9f, maxX = -1e9f;
  for (const Vertex& v : list.vertices) {
    minX = std::min(minX, ToWorld(v.position).x);
    maxX = std::max(maxX, ToWorld(v.position).x);
  }
  // The clip spans -0.5 to 0 around the object, which stands at x = 3.
  EXPECT_NEAR(minX, 2.5f, 1e-4f);
  EXPECT_NEAR(maxX, 3.0f, 1e-4f);
}

TEST_F(SpriteFixture, SlicedSpritesKeepTheirBordersAtAnySize) {
  square.border = {10, 20, 10, 20};  // pixels: 0.1 and 0.2 units
  auto& r = Make({0, 0});
  r.SetDrawMode(SpriteDrawMode::Sliced);
  r.SetSize({4, 2});
  const DrawList& list = Frame();
  ASSERT_EQ(list.vertices.size(), 9u * 4);
  std::vector<float> xs, us;
  for (const Vertex& v : list.vertices) {
    float x = ToWorld(v.position).x;
    // Neighbouring quads repeat the same x, so only values not yet seen within a tolerance are
    // kept, each with its u.
    if (std::find_if(xs.begin(), xs.end(), [&](float o) { return std::abs(o - x) < 1e-4f; }) == xs.end()) {
      xs.push_back(x);
      us.push_back(v.uv.x);
    }
  }
  ASSERT_EQ(xs.size(), 4u);
  std::vector<std::pair<float, float>> columns;
  for (size_t i = 0; i < xs.size(); ++i) columns.emplace_back(xs[i], us[i]);
  // Vertices don't arrive in column order; sorting the pairs by x keeps each u with its column.
  std::sort(columns.begin(), columns.end());
  EXPECT_NEAR(columns[0].first, -2.0f, 1e-4f);
  EXPECT_NEAR(columns[1].first, -1.9f, 1e-4f);
  EXPECT_NEAR(columns[2].first, 1.9f, 1e-4f);
  EXPECT_NEAR(columns[3].first, 2.0f, 1e-4f);
  // A 10 pixel border is a tenth of the 100 pixel art, so the inner columns sit at u 0.525 and
  // 0.725 however wide the sprite is drawn.
  EXPECT_NEAR(columns[1].second, 0.5f + 0.25f * 0.1f, 1e-5f);
  EXPECT_NEAR(columns[2].second, 0.5f + 0.25f * 0.9f, 1e-5f);
}

TEST_F(SpriteFixture, FlipMirrorsAboutThePivot) {
  square.pivot = {0, 0};  // the sprite extends right of its position
  auto& r = Make({0, 0});
  r.SetFlipX(true);
  const DrawList& list = Frame();
  for (const Vertex& v : list.vertices) {
    float x = ToWorld(v.position).x;
    // Unflipped, the quad would cover 0 to 1; mirrored about its left edge it covers -1 to 0.
    EXPECT_LE(x, 1e-4f);
    // The pivot side keeps the left edge of the art.
    if (std::abs(x) < 1e-4f) EXPECT_FLOAT_EQ(v.uv.x, 0.5f);
  }
}

TEST_F(SpriteFixture, OffScreenSpritesAreCulled) {
  Make({0, 0});
  Make({50, 0});
  // The view ends at y = -5 and this square reaches up to -4.9, so culling has to go by its
  // extent, not its position.
  Make({0, -5.4f});  // its top edge is still on screen
  EXPECT_EQ(Frame().vertices.size(), 8u);
}
