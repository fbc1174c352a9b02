/*
 * Checks how a camera maps world units to viewport, screen and pixels, and how enabled cameras
 * become passes in the frame's draw list. Small helpers put a camera or a white sprite on a new
 * object; World::Tick then builds the frame, and the tests read it through Graphics::FrameList.
 * The last test also installs a FakeDevice, to see which targets get created and in what order
 * passes are submitted. Screen size and device belong to Graphics rather than to a test, so a test
 * whose numbers depend on them sets them itself.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene/world.h"

using namespace engine;
using namespace engine::render;

namespace {
Camera& MakeCamera(Vec2 position, float size) {
  Object& o = Object::Create("Camera");
  o.GetTransform().SetPosition(position);
  Camera& camera = o.Add<Camera>();
  // The size is half the height in view, and the width follows from the aspect: 5 on an 800 x 400
  // screen gives 10 units high and 20 wide.
  camera.SetSize(size);
  return camera;
}

SpriteRenderer& MakeSprite(Vec2 position) {
  Object& o = Object::Create("Sprite");
  o.GetTransform().SetPosition(position);
  auto& r = o.Add<SpriteRenderer>();
  r.SetSprite(Sprites::White());
  return r;
}
}  // namespace

TEST(Camera, ViewportWorldAndScreenMapBackAndForth) {
  Graphics::SetHeadlessScreenSize(800, 400);
  Camera& camera = MakeCamera({10, -3}, 5);  // shows 20 x 10 units
  // The rect starts at its lowest corner: 10 - 20 / 2 = 0 and -3 - 10 / 2 = -8.
  EXPECT_EQ(camera.ViewRect(), (Rect{0, -8, 20, 10}));
  struct Case {
    Vec2 viewport;
    Vec2 world;
    Vec2 screen;
  };
  // Viewport y runs up and screen y runs down. In the last case (0.25, 0.9) is world (0 + 0.25 *
  // 20, -8 + 0.9 * 10) = (5, 1) and screen (0.25 * 800, 0.1 * 400) = (200, 40).
  for (const Case& c : {Case{{0, 0}, {0, -8}, {0, 400}}, Case{{1, 1}, {20, 2}, {800, 0}},
                        Case{{0.5f, 0.5f}, {10, -3}, {400, 200}}, Case{{0.25f, 0.9f}, {5, 1}, {200, 40}}}) {
    EXPECT_NEAR(camera.ViewportToWorld(c.viewport).x, c.world.x, 1e-4f);
    EXPECT_NEAR(camera.ViewportToWorld(c.viewport).y, c.world.y, 1e-4f);
    EXPECT_NEAR(camera.WorldToViewport(c.world).x, c.viewport.x, 1e-5f);
    EXPECT_NEAR(camera.WorldToViewport(c.world).y, c.viewport.y, 1e-5f);
    EXPECT_NEAR(camera.WorldToScreen(c.world).x, c.screen.x, 1e-3f);
    EXPECT_NEAR(camera.WorldToScreen(c.world).y, c.screen.y, 1e-3f);
    Vec2 back = camera.ScreenToWorld(c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    // Drawing uses the same mapping as the screen queries.
    Vec2 pixel = camera.WorldToPixels().Apply(c.world);
    EXPECT_NEAR(pixel.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(pixel.y, c.screen.y, 1e-3f);
  }
}

TEST(Camera, ARenderTextureCameraDrawsAPassIntoItsTarget) {
  Graphics::SetHeadlessScreenSize(1080, 1920);
  Camera& main = MakeCamera({0, 0}, 5);
  // This camera is made first but has the greater depth, so the pass order below can only come
  // from depth.
  main.SetDepth(1);
  Camera& mining = MakeCamera({100, 0}, 2);
  auto texture = RenderTexture::Create(256, 128);
  mining.SetTargetTexture(texture);
  mining.SetBackground(Color::Hex("#1E2240"));
  mining.SetDepth(0);
  MakeSprite({0, 0});
  MakeSprite({100, 0});
  MakeSprite({101, 1});

  World::Tick(1 / 60.f);
  const DrawList& list = Graphics::FrameList();
  ASSERT_EQ(list.passes.size(), 2u);
  const Pass& target = list.passes[0];  // lower depth first
  EXPECT_EQ(target.target, texture->Texture());
  EXPECT_NE(target.target, 0u);
  EXPECT_EQ(target.clearColor, Color::Hex("#1E2240"));
  EXPECT_TRUE(target.clear);
  EXPECT_EQ(list.passes[1].target, 0u);
  EXPECT_EQ(mining.PixelWidth(), 256);
  EXPECT_EQ(mining.Aspect(), 2.0f);

  // Each camera drew only what it sees: two sprites into the texture, one onto the window.
  ASSERT_EQ(target.batchCount, 1u);
  // Six indices make a quad, and both sprites use the same texture, so they share one batch.
  EXPECT_EQ(list.batches[target.firstBatch].indexCount, 12u);
  ASSERT_EQ(list.passes[1].batchCount, 1u);
  EXPECT_EQ(list.batches[list.passes[1].firstBatch].indexCount, 6u);
  // Vertices are in the texture's own pixels (32 to a unit here), the higher sprite first.
  const Batch& batch = list.batches[target.firstBatch];
  // The first of a quad's six indices names the first of its four consecutive vertices; their
  // average is the sprite's centre.
  auto centre = [&](int quad) {
    Vec2 sum{0, 0};
    for (int k = 0; k < 4; ++k) sum += list.vertices[list.indices[batch.firstIndex + quad * 6] + k].position;
    return sum / 4.0f;
  };
  // The target shows 4 units over 128 pixels. The sprite at (101, 1) is one unit right of and
  // above the camera, so it lands at (128 + 32, 64 - 32).
  EXPECT_NEAR(centre(0).x, 160, 1e-3f);
  EXPECT_NEAR(centre(0).y, 32, 1e-3f);
  EXPECT_NEAR(centre(1).x, 128, 1e-3f);
  EXPECT_NEAR(centre(1).y, 64, 1e-3f);
}

TEST(Camera, CullingMaskAndDisabledCamerasSkipRenderers) {
  Camera& camera = MakeCamera({0, 0}, 5);
  // Bit n of the mask admits layer n, so only layer 3 is drawn.
  camera.SetCullingMask(1u << 3);
  SpriteRenderer& shown = MakeSprite({0, 0});
  shown.SetLayer(3);
  MakeSprite({0, 0});  // layer 0: masked out
  World::Tick(1 / 60.f);
  EXPECT_EQ(Graphics::FrameList().indices.size(), 6u);

  camera.SetEnabled(false);
  World::Tick(1 / 60.f);
  EXPECT_TRUE(Graphics::FrameList().passes.empty());
}

TEST(Camera, PresentSendsRenderTexturePassesBeforeTheWindow) {
  FakeDevice device;
  Graphics::SetDevice(&device);
  Camera& main = MakeCamera({0, 0}, 5);
  main.SetDepth(0);
  Camera& mining = MakeCamera({100, 0}, 2);
  mining.SetDepth(1);  // drawn after the window camera, but shown by the window's canvas
  auto texture = RenderTexture::Create(64, 64);
  mining.SetTargetTexture(texture);
  MakeSprite({0, 0});

  World::Tick(1 / 60.f);
  EXPECT_EQ(main.PixelWidth(), 800);  // the device's window
  EXPECT_EQ(device.targets, (std::vector<int>{64 * 10000 + 64}));
  TextureId target = texture->Texture();
  EXPECT_FALSE(Graphics::IsProvisional(target));
  ASSERT_EQ(Graphics::FrameList().passes[0].target, 0u);
  // The sprite's atlas page reached the device before the frame that samples it.
  EXPECT_FALSE(device.created.empty());
  EXPECT_FALSE(Graphics::IsProvisional(Sprites::White()->texture));

  Graphics::Present();
  // The frame list keeps depth order, window first, yet the device gets the texture's pass first,
  // so a window that samples the texture shows this frame's picture.
  EXPECT_EQ(device.submitted, (std::vector<TextureId>{target, 0}));
  EXPECT_EQ(device.presents, 1);
  // The device is a local variable, so Graphics must drop its pointer before the test returns.
  Graphics::SetDevice(nullptr);
}
