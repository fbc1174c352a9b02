#include <gtest/gtest.h>

#include "platform/render/painter.h"

using namespace engine;
using namespace engine::render;

namespace {
const Rect kUv{0, 0, 1, 1};

struct PainterFixture : ::testing::Test {
  DrawList list;
  Painter painter{list};
  void SetUp() override { painter.BeginPass(0, 100, 100); }
  void Square(TextureId texture, BlendMode blend = BlendMode::Alpha) {
    painter.Rectangle(texture, {10, 10, 20, 20}, kUv, Color::White(), blend);
  }
};
}  // namespace

TEST_F(PainterFixture, ShapesMergeUntilTextureBlendOrClipChanges) {
  Square(1);
  Square(1);
  Vec2 positions[3] = {{0, 0}, {1, 0}, {0, 1}};
  Vec2 uvs[3] = {};
  uint32_t colors[3] = {};
  int indices[3] = {0, 1, 2};
  painter.Triangles(1, positions, uvs, colors, indices);
  ASSERT_EQ(painter.BatchCount(), 1);
  EXPECT_EQ(list.batches[0].indexCount, 15u);

  Square(2);                       // texture change
  Square(2, BlendMode::Additive);  // blend change
  painter.PushClip({0, 0, 50, 50});
  Square(2, BlendMode::Additive);  // clip change
  painter.PushClip({0, 0, 40, 40});
  Square(2, BlendMode::Additive);  // another clip
  painter.PopClip();
  Square(2, BlendMode::Additive);  // back to the first clip: a new batch, not the old one reopened
  painter.PopClip();
  Square(2, BlendMode::Additive);  // unclipped again
  ASSERT_EQ(painter.BatchCount(), 7);
  EXPECT_EQ(list.batches[1].texture, 2u);
  EXPECT_EQ(list.batches[2].blend, BlendMode::Additive);
  EXPECT_TRUE(list.batches[3].clipped);
  EXPECT_EQ(list.batches[4].clip, (Rect{0, 0, 40, 40}));
  EXPECT_EQ(list.batches[5].clip, (Rect{0, 0, 50, 50}));
  EXPECT_FALSE(list.batches[6].clipped);

  // Indices of the batches tile the index buffer, and every index names a vertex.
  uint32_t next = 0;
  for (const Batch& b : list.batches) {
    EXPECT_EQ(b.firstIndex, next);
    next += b.indexCount;
  }
  EXPECT_EQ(next, list.indices.size());
  for (int i : list.indices) EXPECT_LT(static_cast<size_t>(i), list.vertices.size());
  EXPECT_EQ(list.passes[0].batchCount, 7u);
}

TEST_F(PainterFixture, PassesNeverShareABatch) {
  Square(1);
  painter.BeginPass(7, 64, 32, Color::Black(), true);
  Square(1);
  ASSERT_EQ(list.passes.size(), 2u);
  EXPECT_EQ(list.passes[1].target, 7u);
  EXPECT_EQ(list.passes[1].firstBatch, 1u);
  EXPECT_EQ(list.passes[1].batchCount, 1u);
  EXPECT_EQ(painter.PassWidth(), 64);
}

TEST_F(PainterFixture, NestedClipsIntersectInDevicePixels) {
  // Caller units are twice the device pixels, and y is flipped, as a camera maps the world.
  Affine2 toDevice;
  toDevice.a = 2;
  toDevice.d = -2;
  toDevice.ty = 100;
  painter.SetTransform(toDevice);
  painter.PushClip({0, 0, 30, 30});   // device x 0..60, y 40..100
  painter.PushClip({20, 10, 30, 5});  // device x 40..100, y 70..80
  Square(1);
  EXPECT_EQ(list.batches.back().clip, (Rect{40, 70, 20, 10}));

  painter.PushClip({100, 100, 5, 5});  // outside both: nothing can show
  EXPECT_TRUE(painter.ClippedAway());
  size_t indices = list.indices.size();
  Square(1);
  EXPECT_EQ(list.indices.size(), indices);
  painter.PopClip();
  painter.PopClip();
  Square(1);
  EXPECT_EQ(list.batches.back().clip, (Rect{0, 40, 60, 60}));
}

TEST_F(PainterFixture, QuadCornersMapUvWithVDown) {
  Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  painter.Quad(3, corners, {0.25f, 0.5f, 0.25f, 0.5f}, Color::White());
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.vertices[0].uv, Vec2(0.25f, 1.0f));  // bottom left: the bottom of the rect in the texture
  EXPECT_EQ(list.vertices[1].uv, Vec2(0.25f, 0.5f));
  EXPECT_EQ(list.vertices[2].uv, Vec2(0.5f, 0.5f));
  EXPECT_EQ(list.vertices[3].uv, Vec2(0.5f, 1.0f));
}

TEST_F(PainterFixture, TrianglesWithABadIndexAreRefused) {
  Vec2 positions[3] = {};
  Vec2 uvs[3] = {};
  uint32_t colors[3] = {};
  int indices[3] = {0, 1, 3};
  painter.Triangles(1, positions, uvs, colors, indices);
  EXPECT_TRUE(list.vertices.empty());
  EXPECT_EQ(painter.BatchCount(), 0);
}
