// Frames drawn on the SDL device through the offscreen video driver, read back as pixels.
#include <gtest/gtest.h>

#include "platform/render/bitmaps.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene/world.h"
#include "platform/sdl/sdl_app.h"

using namespace engine;
using namespace engine::render;

namespace {
struct PixelFixture : ::testing::Test {
  std::unique_ptr<sdl::SdlApp> app;
  void SetUp() override {
    sdl::WindowConfig config;
    config.offscreen = true;
    config.width = 64;
    config.height = 64;
    std::string error;
    app = sdl::SdlApp::Open(config, error);
    ASSERT_TRUE(app) << error;
    Graphics::SetDevice(&app->Device());
  }
  void TearDown() override {
    World::DestroyAll();
    Graphics::SetDevice(nullptr);
  }
  // Builds a frame and reads the window back before presenting it.
  Bitmap Frame() {
    World::Tick(1 / 60.f);
    Graphics::Submit();
    return app->Device().ReadPixels();
  }
  static uint32_t At(const Bitmap& b, int x, int y) {
    return b.pixels[static_cast<size_t>(y) * b.width + x] & 0x00FFFFFFu;
  }
  static Camera& MakeCamera(Vec2 position) {
    Object& o = Object::Create("Camera");
    o.GetTransform().SetPosition(position);
    Camera& camera = o.Add<Camera>();
    camera.SetSize(1);  // 32 pixels a unit on the 64 pixel window
    return camera;
  }
  static SpriteRenderer& MakeSprite(const Sprite* sprite, Vec2 position) {
    Object& o = Object::Create("Sprite");
    o.GetTransform().SetPosition(position);
    auto& r = o.Add<SpriteRenderer>();
    r.SetSprite(sprite);
    return r;
  }
};

constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kWhite = 0xFFFFFF, kBlack = 0;
}  // namespace

TEST_F(PixelFixture, ASpriteShowsAndItsFlashBrightensItsShapeOnly) {
  SpriteSettings perUnit;
  perUnit.pixelsPerUnit = 32;
  const Sprite* red = Sprites::Add("red", Bitmaps::Solid(16, 16, Color(1, 0, 0)), perUnit);  // half a unit
  MakeCamera({0, 0});
  SpriteRenderer& r = MakeSprite(red, {0, 0});
  Bitmap b = Frame();
  ASSERT_EQ(b.width, 64);
  EXPECT_EQ(At(b, 32, 32), kRed);
  EXPECT_EQ(At(b, 26, 26), kRed);
  EXPECT_EQ(At(b, 20, 32), kBlack);  // outside the sprite: the camera's background

  r.SetFlashColor(Color::White());
  b = Frame();
  EXPECT_EQ(At(b, 32, 32), kWhite);
  EXPECT_EQ(At(b, 20, 32), kBlack);
}

TEST_F(PixelFixture, ARenderTextureShowsWhatItsCameraSawTheRightWayUp) {
  SpriteSettings perUnit;
  perUnit.pixelsPerUnit = 32;
  const Sprite* green =
      Sprites::Add("green", Bitmaps::Solid(64, 32, Color(0, 1, 0)), perUnit);  // 2 x 1 units
  Camera& mining = MakeCamera({100, 0});
  auto texture = RenderTexture::Create(64, 64);
  mining.SetTargetTexture(texture);
  mining.SetDepth(5);              // drawn after the window camera, yet shown in the same frame
  MakeSprite(green, {100, 0.5f});  // fills the top half of what the mining camera sees

  MakeCamera({0, 0});
  Sprite screen;  // the whole texture on the whole window
  screen.texture = texture->Texture();
  screen.size = {64, 64};
  screen.pixelsPerUnit = 32;
  SpriteRenderer& view = MakeSprite(&screen, {0, 0});
  view.SetSortingLayer(1);

  Bitmap b = Frame();  // one frame: the texture is drawn before the window pass that shows it
  EXPECT_EQ(At(b, 32, 16), kGreen);
  EXPECT_EQ(At(b, 32, 48), kBlack);
}
