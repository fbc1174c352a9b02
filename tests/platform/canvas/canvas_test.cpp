#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/safe_area.h"
#include "platform/render/graphics.h"
#include "tests/platform/canvas/canvas_fixture.h"

using namespace engine;
using engine::testing::CanvasTest;

TEST_F(CanvasTest, ScalerFitsTheCanvasToTheScreen) {
  struct Case {
    int width, height;
    float match;
    float scale;
    Vec2 size;
  } cases[] = {
      {1080, 1920, 0, 1, {1080, 1920}},
      {540, 960, 0, 0.5f, {1080, 1920}},
      {1080, 2400, 0, 1, {1080, 2400}},             // a taller phone matching width gains height
      {2400, 1080, 1, 0.5625f, {4266.667f, 1920}},  // a wide screen matching height
      {1080, 1080, 0.5f, 0.75f, {1440, 1440}},      // halfway, in log space: sqrt(1 * 0.5625)
  };
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    root->Get<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
    canvas->Refresh();
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4);
    EXPECT_NEAR(canvas->Size().x, c.size.x, 0.01);
    EXPECT_NEAR(canvas->Size().y, c.size.y, 0.01);
    EXPECT_EQ(root->Rect()->Size(), canvas->Size());
    // The window's corners are the canvas's corners, y flipped.
    Vec2 topLeft = canvas->ScreenToCanvas({0, 0});
    EXPECT_NEAR(topLeft.x, -c.size.x / 2, 0.01);
    EXPECT_NEAR(topLeft.y, c.size.y / 2, 0.01);
    Vec2 back = canvas->CanvasToScreen(canvas->ScreenToCanvas({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
  }
}

TEST_F(CanvasTest, ScreenPointToLocalPointOfARect) {
  Screen::SetSize(540, 960);
  canvas->Refresh();
  Object& panel = Box("panel", {200, -300}, {400, 200});
  panel.Rect()->SetPivot({0, 0});  // local origin at the lower left corner
  panel.GetTransform().SetLocalScale(2);
  Vec2 local;
  // Canvas point (300, -200) is 100 right and 100 up of the pivot, which scale 2 halves.
  ASSERT_TRUE(Canvas::ScreenToLocal(*panel.Rect(), canvas->CanvasToScreen({300, -200}), local));
  EXPECT_NEAR(local.x, 50, 1e-3);
  EXPECT_NEAR(local.y, 50, 1e-3);
  Object& loose = Object::CreateUI("loose");
  EXPECT_FALSE(Canvas::ScreenToLocal(*loose.Rect(), {0, 0}, local));
  panel.GetTransform().SetLocalScale(0);
  EXPECT_FALSE(Canvas::ScreenToLocal(*panel.Rect(), {0, 0}, local));
}

TEST_F(CanvasTest, SafeAreaSetsAnchorsFromTheScreen) {
  Screen::SetSize(1080, 2400);
  Screen::SetSafeArea({0, 100, 1080, 2200});
  auto& panel = Object::CreateUI("panel", root);
  auto& area = panel.Add<SafeArea>();
  EXPECT_NEAR(panel.Rect()->AnchorMin().y, 0.0417f, 1e-4);
  EXPECT_NEAR(panel.Rect()->AnchorMax().y, 0.9583f, 1e-4);
  EXPECT_EQ(panel.Rect()->AnchorMin().x, 0);
  EXPECT_EQ(panel.Rect()->AnchorMax().x, 1);
  // A notch at the top only: the window's y runs down, anchors run up.
  Screen::SetSafeArea({0, 150, 1080, 2250});
  area.Apply();
  EXPECT_NEAR(panel.Rect()->AnchorMin().y, 0, 1e-6);
  EXPECT_NEAR(panel.Rect()->AnchorMax().y, 0.9375f, 1e-6);
  area.SetIncludeBottom(true);
  area.SetIncludeTop(true);
  area.Apply();
  EXPECT_EQ(panel.Rect()->AnchorMin(), Vec2(0, 0));
  EXPECT_EQ(panel.Rect()->AnchorMax(), Vec2(1, 1));
}

// On a screen wider than the limit the panel is a centred column of that aspect, and it follows the
// screen and its safe area as they change, without being asked.
TEST_F(CanvasTest, SafeAreaHoldsAColumnOnAWideScreenAndFollowsChanges) {
  Screen::SetSize(1280, 720);
  auto& panel = Object::CreateUI("panel", root);
  auto& area = panel.Add<SafeArea>();
  area.SetMaxAspect(9.0f / 16);
  area.Apply();
  const float half = 720 * 9.0f / 16 / 2 / 1280;  // half the column, in fractions of the width
  EXPECT_NEAR(panel.Rect()->AnchorMin().x, 0.5f - half, 1e-6);
  EXPECT_NEAR(panel.Rect()->AnchorMax().x, 0.5f + half, 1e-6);
  EXPECT_EQ(panel.Rect()->AnchorMin().y, 0);
  // A narrower screen than the limit: the whole width, whatever the aspect.
  Screen::SetSize(400, 900);
  Frame();
  EXPECT_EQ(panel.Rect()->AnchorMin(), Vec2(0, 0));
  EXPECT_EQ(panel.Rect()->AnchorMax(), Vec2(1, 1));
  // A strip taken at the foot later on.
  Screen::SetSafeArea({0, 0, 400, 800});
  Frame();
  EXPECT_NEAR(panel.Rect()->AnchorMin().y, 100 / 900.0f, 1e-6);
}

namespace {
// The device-space bounds of each quad (4 vertices) in the frame list, in paint order.
std::vector<engine::Rect> Quads(const render::DrawList& list) {
  std::vector<engine::Rect> out;
  for (size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
    Vec2 lo = list.vertices[i].position, hi = lo;
    for (size_t k = 1; k < 4; ++k) {
      lo = glm::min(lo, list.vertices[i + k].position);
      hi = glm::max(hi, list.vertices[i + k].position);
    }
    out.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
  }
  return out;
}
}  // namespace

TEST_F(CanvasTest, DrawPhasePaintsInHierarchyOrderInDevicePixels) {
  Object& back = Box("back", {0, 0}, {200, 100});
  Object& front = Box("front", {-440, 860}, {200, 200});  // the top left corner of the window
  Box("child", {0, 0}, {20, 20}, &back);
  Object& hidden = Box("hidden", {0, 0}, {50, 50});
  hidden.SetActive(false);
  Object& disabled = Box("disabled", {0, 0}, {60, 60});
  disabled.Get<Image>()->SetEnabled(false);
  Frame();
  auto quads = Quads(Canvas::FrameList());
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0], (engine::Rect{440, 910, 200, 100}));  // back
  EXPECT_EQ(quads[1], (engine::Rect{530, 950, 20, 20}));    // its child, after it
  EXPECT_EQ(quads[2], (engine::Rect{0, 0, 200, 200}));      // front, last sibling, on top
  ASSERT_EQ(Canvas::FrameList().passes.size(), 1u);
  EXPECT_EQ(Canvas::FrameList().passes[0].target, 0u);
  front.SetAsFirstSibling();
  Frame();
  EXPECT_EQ(Quads(Canvas::FrameList())[0], (engine::Rect{0, 0, 200, 200}));
}

TEST_F(CanvasTest, GroupsFadeTheirSubtreeAndMasksClipIt) {
  Object& panel = Box("panel", {0, 0}, {400, 400});
  panel.Get<Image>()->SetColor({1, 1, 1, 0.8f});
  auto& group = panel.Add<CanvasGroup>();
  group.SetAlpha(0.5f);
  panel.Add<RectMask>();
  Box("inside", {0, 0}, {100, 100}, &panel).Get<Image>()->SetColor({1, 0, 0, 1});
  Box("outside", {600, 0}, {100, 100}, &panel);
  Frame();
  const auto& list = Canvas::FrameList();
  auto quads = Quads(list);
  ASSERT_EQ(quads.size(), 2u);  // the one wholly outside the mask is not painted
  EXPECT_EQ(list.vertices[0].color, (Color{1, 1, 1, 0.4f}.Packed()));
  EXPECT_EQ(list.vertices[4].color, (Color{1, 0, 0, 0.5f}.Packed()));
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_FALSE(list.batches[0].clipped);  // the mask's own image is not clipped by it
  EXPECT_TRUE(list.batches[1].clipped);
  EXPECT_EQ(list.batches[1].clip, (engine::Rect{340, 760, 400, 400}));
  group.SetAlpha(0);
  Frame();
  EXPECT_TRUE(Canvas::FrameList().vertices.empty());
}

namespace {
// A window of 540 x 960 pixels that keeps what it was given.
class FakeDevice : public render::Device {
 public:
  render::TextureId CreateTexture(const render::Bitmap&) override { return 1; }
  void UpdateTexture(render::TextureId, int, int, const render::Bitmap&) override {}
  render::TextureId CreateRenderTarget(int, int) override { return 2; }
  void DestroyTexture(render::TextureId) override {}
  int Width() const override { return 540; }
  int Height() const override { return 960; }
  void Submit(const render::DrawList& list) override {
    ++submits;
    vertices = list.vertices.size();
  }
  void Present() override {}
  render::Bitmap ReadPixels() override { return {}; }
  int submits = 0;
  size_t vertices = 0;
};
}  // namespace

TEST_F(CanvasTest, WithADeviceTheFrameFollowsItsSizeAndIsSubmitted) {
  Box("box", {0, 0}, {100, 100});
  Frame();
  EXPECT_EQ(Canvas::FrameList().vertices.size(), 4u);  // headless: the list is built all the same
  FakeDevice device;
  render::Graphics::SetDevice(&device);
  Frame();
  render::Graphics::Submit();
  EXPECT_EQ(device.submits, 1);
  EXPECT_EQ(device.vertices, 4u);
  EXPECT_EQ(Screen::Width(), 540);
  EXPECT_EQ(canvas->ScaleFactor(), 0.5f);
  EXPECT_EQ(Quads(Canvas::FrameList())[0], (engine::Rect{245, 455, 50, 50}));
  render::Graphics::SetDevice(nullptr);
}
