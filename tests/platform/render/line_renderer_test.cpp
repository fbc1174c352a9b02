#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/world.h"

using namespace engine;
using namespace engine::render;

namespace {
constexpr float kFrame = 1 / 60.f;

struct LineFixture : ::testing::Test {
  void SetUp() override {
    Graphics::SetHeadlessScreenSize(1000, 1000);
    Object::Create("Camera").Add<Camera>().SetSize(5);  // 100 pixels a unit, origin at (500, 500)
  }
};

Vec2 ToWorld(Vec2 pixel) { return {(pixel.x - 500) / 100, (500 - pixel.y) / 100}; }
}  // namespace

TEST_F(LineFixture, ALineIsAStripOfItsWidthColouredAlongItsLength) {
  Object& o = Object::Create("Line");
  o.GetTransform().SetPosition(Vec2(1, 0));
  auto& line = o.Add<LineRenderer>();
  Vec2 points[3] = {{0, 0}, {2, 0}, {2, 2}};
  line.SetPoints(points);
  line.SetWidth(0.5f);
  line.SetGradient(Gradient(Color(1, 0, 0), Color(0, 0, 1)));
  line.SetUseWorldSpace(false);
  World::Tick(kFrame);
  const DrawList& list = Graphics::FrameList();
  ASSERT_EQ(list.vertices.size(), 6u);
  EXPECT_EQ(list.indices.size(), 12u);
  // Local points move with the object; the start is 0.25 either side of (1, 0).
  EXPECT_NEAR(ToWorld(list.vertices[0].position).y, 0.25f, 1e-4f);
  EXPECT_NEAR(ToWorld(list.vertices[1].position).y, -0.25f, 1e-4f);
  EXPECT_NEAR(ToWorld(list.vertices[0].position).x, 1, 1e-4f);
  // The corner is mitred: its outer vertex lies at (3.25, -0.25).
  EXPECT_NEAR(ToWorld(list.vertices[3].position).x, 3.25f, 1e-4f);
  EXPECT_NEAR(ToWorld(list.vertices[3].position).y, -0.25f, 1e-4f);
  EXPECT_EQ(list.vertices[0].color, Color(1, 0, 0).Packed());
  EXPECT_EQ(list.vertices[2].color, Color(0.5f, 0, 0.5f).Packed());
  EXPECT_EQ(list.vertices[5].color, Color(0, 0, 1).Packed());
}

TEST_F(LineFixture, ATrailLeavesPointsThatFadeAfterItsTime) {
  Object& o = Object::Create("Projectile");
  auto& trail = o.Add<TrailRenderer>();
  trail.SetTime(0.25f);
  trail.SetMinVertexDistance(0.1f);
  for (int i = 0; i < 10; ++i) {
    o.GetTransform().SetPosition(Vec2(i * 0.2f, 0));
    World::Tick(kFrame);
  }
  EXPECT_EQ(trail.PointCount(), 10u);
  o.GetTransform().SetPosition(Vec2(1.85f, 0));  // closer than the minimum distance
  World::Tick(kFrame);
  EXPECT_EQ(trail.PointCount(), 10u);
  // The strip reaches the object itself, with a point at its head.
  EXPECT_EQ(Graphics::FrameList().vertices.size(), 2u * 11);

  trail.SetEmitting(false);
  for (int i = 0; i < 16; ++i) World::Tick(kFrame);
  EXPECT_EQ(trail.PointCount(), 0u);

  trail.SetEmitting(true);
  World::Tick(kFrame);
  EXPECT_EQ(trail.PointCount(), 1u);
  trail.Clear();  // a pooled projectile at its next launch
  EXPECT_EQ(trail.PointCount(), 0u);
}
