/*
 * Draws through the SDL device on a hidden window and compares the pixels read back with colours
 * worked out by hand. A test creates its textures, builds a DrawList with Pass, Quad and EndPass
 * in that order, submits it and reads the pixels before any Present. Quads belong to the pass
 * opened last, and a pass draws to the window when its target is 0. Mistakes in a list are checked
 * through the rise in the log's error count.
 */
#include "platform/sdl/sdl_device.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/sdl/sdl_app.h"

namespace engine::sdl {
namespace {

// Signed, so that the difference between two channels can go below zero.
struct Rgb {
  int r, g, b;
};

// Draws on a hidden 64 x 64 window through the offscreen video driver.
class SdlDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowConfig config;
    config.offscreen = true;
    config.width = 64;
    config.height = 64;
    std::string error;
    app = SdlApp::Open(config, error);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a null
    // device.
    ASSERT_TRUE(app) << error;
    device = &app->Device();
  }

  // A quad of `area` with uvs over the whole texture; returns its batch.
  render::Batch& Quad(render::DrawList& list, Rect area, Color color, render::TextureId texture = 0,
                      render::BlendMode blend = render::BlendMode::Alpha) {
    // Indices count from the start of the whole vertex list. The second quad of a list starts at
    // vertex 4 and so gets 4, 5, 6, 4, 6, 7.
    int first = static_cast<int>(list.vertices.size());
    uint32_t packed = color.Packed();
    list.vertices.push_back({{area.x, area.y}, packed, {0, 0}});
    list.vertices.push_back({{area.XMax(), area.y}, packed, {1, 0}});
    list.vertices.push_back({{area.XMax(), area.YMax()}, packed, {1, 1}});
    list.vertices.push_back({{area.x, area.YMax()}, packed, {0, 1}});
    render::Batch batch;
    batch.texture = texture;
    batch.blend = blend;
    batch.firstIndex = static_cast<uint32_t>(list.indices.size());
    batch.indexCount = 6;
    for (int i : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + i);
    list.batches.push_back(batch);
    // The reference points into the vector, and the next Quad on this list may move its contents.
    // Change the batch before adding another.
    return list.batches.back();
  }

  // Opens a pass over the batches that follow.
  void Pass(render::DrawList& list, render::TextureId target, Color clear) {
    render::Pass pass;
    pass.target = target;
    pass.clearColor = clear;
    pass.firstBatch = static_cast<uint32_t>(list.batches.size());
    list.passes.push_back(pass);
  }
  // Counts the batches added since Pass. It fills in the last pass, so it has to run before the
  // next one is opened. A pass without quads gets a count of 0 and still clears its target.
  void EndPass(render::DrawList& list) {
    list.passes.back().batchCount =
        static_cast<uint32_t>(list.batches.size()) - list.passes.back().firstBatch;
  }

  // pixel has red in the lowest byte and alpha in the highest, so 0xFFFF0000 is opaque blue.
  render::TextureId Solid(int width, int height, uint32_t pixel) {
    render::Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.assign(static_cast<size_t>(width) * height, pixel);
    return device->CreateTexture(bitmap);
  }

  // Each colour channel may be off by 2, which leaves room for rounding in the blending. Alpha
  // must be exactly 255.
  static void ExpectPixel(const render::Bitmap& shot, int x, int y, Rgb want) {
    uint32_t pixel = shot.pixels[static_cast<size_t>(y) * shot.width + x];
    Rgb got{static_cast<int>(pixel & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>((pixel >> 16) & 0xFF)};
    EXPECT_TRUE(std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 &&
                std::abs(got.b - want.b) <= 2)
        << "at " << x << ", " << y << ": got " << got.r << " " << got.g << " " << got.b << ", want " << want.r
        << " " << want.g << " " << want.b;
    EXPECT_EQ(pixel >> 24, 255u);
  }

  // Owns the device, so the pointer below is good only as long as this is.
  std::unique_ptr<SdlApp> app;
  render::Device* device = nullptr;
};

// 64 / 255 is written out so that the float colour lands on the byte value 64 used for comparing.
constexpr Color kBackground{0, 64 / 255.0f, 0, 1};
constexpr Rgb kBackgroundRgb{0, 64, 0};

TEST_F(SdlDeviceTest, TexturedAndAdditiveBatchesInATargetAndTheWindow) {
  ASSERT_EQ(device->Width(), 64);
  ASSERT_EQ(device->Height(), 64);
  render::TextureId blue = Solid(2, 2, 0xFFFF0000);
  render::TextureId target = device->CreateRenderTarget(32, 32);
  ASSERT_NE(blue, 0u);
  ASSERT_NE(target, 0u);

  render::DrawList list;
  // The target: blue at half alpha on the left half, additive red over the middle.
  Pass(list, target, Color::Clear());
  Quad(list, {0, 0, 16, 32}, Color::White().WithAlpha(0.5f), blue);
  Quad(list, {8, 0, 16, 32}, Color(1, 0, 0, 1), 0, render::BlendMode::Additive);
  EndPass(list);
  // The window: the same two batches on the left, the target drawn 1:1 at the top right.
  Pass(list, 0, kBackground);
  Quad(list, {0, 0, 32, 32}, Color::White(), blue);
  Quad(list, {16, 16, 32, 32}, Color(1, 0, 0, 0.5f), 0, render::BlendMode::Additive);
  // The target starts at x = 32 in the window, so the samples at 36, 44, 52 and 60 read its
  // columns 4, 12, 20 and 28.
  Quad(list, {32, 0, 32, 32}, Color::White(), target);
  EndPass(list);
  device->Submit(list);
  render::Bitmap shot = device->ReadPixels();
  ASSERT_EQ(shot.width, 64);
  ASSERT_EQ(shot.height, 64);

  ExpectPixel(shot, 8, 8, {0, 0, 255});      // texture
  ExpectPixel(shot, 24, 24, {128, 0, 255});  // texture plus half red
  ExpectPixel(shot, 40, 40, {128, 64, 0});   // background plus half red
  ExpectPixel(shot, 56, 56, kBackgroundRgb);
  // The target over the background: half-transparent blue, blue with red added, red added alone
  // (additive light keeps no alpha, yet still shows), and nothing.
  ExpectPixel(shot, 36, 8, {0, 32, 128});
  // Half-transparent blue over the background leaves 32 of the 64 green and gives 128 blue. The
  // red is then added without dimming either.
  ExpectPixel(shot, 44, 8, {255, 32, 128});
  ExpectPixel(shot, 52, 8, {255, 64, 0});
  ExpectPixel(shot, 60, 8, kBackgroundRgb);
}

TEST_F(SdlDeviceTest, FadingATargetFadesItsColourToo) {
  render::TextureId target = device->CreateRenderTarget(16, 16);
  render::DrawList list;
  // No quads follow: the clear colour alone makes the target white.
  Pass(list, target, Color(1, 1, 1, 1));
  EndPass(list);
  Pass(list, 0, Color::Black());
  Quad(list, {0, 0, 16, 16}, Color::White().WithAlpha(0.25f), target);
  Quad(list, {16, 0, 16, 16}, Color::White().WithAlpha(0.5f), target, render::BlendMode::Additive);
  EndPass(list);
  device->Submit(list);
  render::Bitmap shot = device->ReadPixels();
  ASSERT_FALSE(shot.Empty());
  // Alpha has to scale the target's colour in both blend modes: over black, 255 x 0.25 is about
  // 64, and 255 x 0.5 in the additive quad is about 128.
  ExpectPixel(shot, 8, 8, {64, 64, 64});
  ExpectPixel(shot, 24, 8, {128, 128, 128});
  ExpectPixel(shot, 40, 8, {0, 0, 0});
}

TEST_F(SdlDeviceTest, ClipKeepsDrawingInsideAndAnEmptyClipDrawsNothing) {
  struct Case {
    Rect clip;
    bool insideDrawn;
  };
  // The second clip has no width and the third is 0.2 high, which comes to no pixel row. Either
  // must hide the quad and not be taken for no clip at all.
  for (Case c : {Case{{8, 8, 16, 16}, true}, Case{{8, 8, 0, 16}, false}, Case{{8, 8, 16, 0.2f}, false}}) {
    render::DrawList list;
    Pass(list, 0, kBackground);
    render::Batch& batch = Quad(list, {0, 0, 64, 64}, Color(1, 0, 0, 1));
    batch.clipped = true;
    batch.clip = c.clip;
    Quad(list, {40, 40, 8, 8}, Color(0, 0, 1, 1));  // unclipped after a clipped batch
    EndPass(list);
    device->Submit(list);
    render::Bitmap shot = device->ReadPixels();
    ASSERT_FALSE(shot.Empty());
    // The clip covers 8 to 24 on both axes. (12, 12) lies inside it, (4, 4) before it and (30, 12)
    // to its right, while (44, 44) shows that the clip does not carry over to the next batch.
    ExpectPixel(shot, 12, 12, c.insideDrawn ? Rgb{255, 0, 0} : kBackgroundRgb);
    ExpectPixel(shot, 4, 4, kBackgroundRgb);
    ExpectPixel(shot, 30, 12, kBackgroundRgb);
    ExpectPixel(shot, 44, 44, {0, 0, 255});
    device->Present();
  }
}

TEST_F(SdlDeviceTest, UpdateReplacesOnlyTheSubRectangle) {
  render::TextureId texture = Solid(4, 4, 0xFF0000FF);
  render::Bitmap patch;
  patch.width = 2;
  patch.height = 2;
  patch.pixels.assign(4, 0xFFFF0000);
  device->UpdateTexture(texture, 2, 2, patch);
  int errors = Log::ErrorCount();
  // 3 + 2 is 5 and the texture is 4 wide. The update is refused as a whole: the top right texel,
  // sampled at (28, 4) below, stays red.
  device->UpdateTexture(texture, 3, 0, patch);  // reaches past the right edge
  device->UpdateTexture(texture + 100, 0, 0, patch);
  EXPECT_EQ(Log::ErrorCount(), errors + 2);

  render::DrawList list;
  Pass(list, 0, Color::Black());
  Quad(list, {0, 0, 32, 32}, Color::White(), texture);
  EndPass(list);
  device->Submit(list);
  render::Bitmap shot = device->ReadPixels();
  ASSERT_FALSE(shot.Empty());
  // The 4 x 4 texture is drawn at 32 x 32, so a texel covers 8 pixels. 4 falls in texel 0 and 28
  // in texel 3, and only the lower right quarter was patched.
  ExpectPixel(shot, 4, 4, {255, 0, 0});
  ExpectPixel(shot, 28, 4, {255, 0, 0});
  ExpectPixel(shot, 4, 28, {255, 0, 0});
  ExpectPixel(shot, 28, 28, {0, 0, 255});
}

TEST_F(SdlDeviceTest, BadBatchesAreSkippedAndLogged) {
  render::TextureId texture = Solid(2, 2, 0xFFFFFFFF);
  device->DestroyTexture(texture);
  render::DrawList list;
  Pass(list, 0, kBackground);
  Quad(list, {0, 0, 32, 32}, Color::White(), texture);  // destroyed
  render::Batch& overlong = Quad(list, {32, 0, 32, 32}, Color::White());
  // The batch starts at index 6, so it would need 24 indices where the finished list has 18.
  overlong.indexCount = 18;
  Quad(list, {0, 32, 32, 32}, Color(1, 0, 0, 1));
  EndPass(list);
  // Were this pass sent to the window instead, its white clear would cover the colours checked
  // below.
  Pass(list, 77, Color::White());  // not a render target
  EndPass(list);
  int errors = Log::ErrorCount();
  device->Submit(list);
  // One error each for the destroyed texture, the overlong batch and the unknown target. The good
  // red batch after the first two is still drawn.
  EXPECT_EQ(Log::ErrorCount(), errors + 3);
  render::Bitmap shot = device->ReadPixels();
  ASSERT_FALSE(shot.Empty());
  ExpectPixel(shot, 16, 16, kBackgroundRgb);
  ExpectPixel(shot, 48, 16, kBackgroundRgb);
  ExpectPixel(shot, 16, 48, {255, 0, 0});

  // An empty bitmap gives no texture, and 0 is the id that says so.
  EXPECT_EQ(device->CreateTexture(render::Bitmap{}), 0u);
}

// Pixels can be read between Submit and Present. Once the frame is presented the call logs an
// error and returns an empty bitmap.
TEST_F(SdlDeviceTest, ReadPixelsAfterPresentIsEmpty) {
  render::DrawList list;
  Pass(list, 0, kBackground);
  EndPass(list);
  device->Submit(list);
  device->Present();
  int errors = Log::ErrorCount();
  EXPECT_TRUE(device->ReadPixels().Empty());
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

}  // namespace
}  // namespace engine::sdl
