// The framework's overlay templates, laid out with the game's font.
#include <cmath>
#include <filesystem>

#include "platform/canvas/text/text.h"
#include "platform/render/graphics.h"
#include "platform/render/text/fonts.h"
#include "platform/scene/template.h"
#include "platform/sdl/sdl_rasterizer.h"
#include "scenes/framework/overlay_templates.h"
#include "scenes/kit/palette.h"
#include "tests/ui/ui_fixture.h"
#include "ui/loading.h"
#include "ui/loading_item_cutout_mask.h"
#include "ui/toast.h"
#include "ui/toast_item.h"

using namespace Korvex::Core::UI;
using engine::Object;

namespace {
// Climbs three levels from this source: to tests/ui, to tests, then to the project root. A
// relative path from the compiler would resolve against the working directory.
std::filesystem::path FontPath() {
  auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  return root / "node_modules/@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf";
}

class OverlayTemplates : public tests::UITest {
 protected:
  // Order matters: the templates must be registered before Find looks them up, and both objects
  // stay inactive until their fields are set. A fatal failure here, such as a missing font, also
  // keeps the test body from running.
  void SetUp() override {
    UITest::SetUp();
    ASSERT_TRUE(std::filesystem::exists(FontPath())) << FontPath() << " is missing: run scripts/setup";
    engine::render::Graphics::SetRasterizer(&rasterizer_);
    ASSERT_NE(engine::render::Fonts::Add("Baloo", FontPath().string()), nullptr);
    scenes::RegisterOverlayTemplates();
    Object& holder = Element("holder");
    holder.Rect()->Stretch();
    Object& t = Element("Toast");
    t.SetActive(false);
    auto& toast = t.Add<Toast>();
    toast.prefabItem = engine::Templates::Find("ToastItem");
    toast.contentHolder = &holder;
    t.SetActive(true);
    Object& l = Element("Loading");
    l.SetActive(false);
    auto& loading = l.Add<Loading>();
    loading.prefabItem = engine::Templates::Find("LoadingItem");
    loading.prefabItemCutoutMask = engine::Templates::Find("LoadingItemCutoutMask");
    loading.contentHolder = &holder;
    l.SetActive(true);
  }
  // The scene is torn down while the rasterizer is still set; the pointer is then cleared before
  // the fixture, which owns the rasterizer, is destroyed.
  void TearDown() override {
    UITest::TearDown();
    engine::render::Graphics::SetRasterizer(nullptr);
  }

  engine::sdl::SdlRasterizer rasterizer_;
};
}  // namespace

TEST_F(OverlayTemplates, AToastIsAPillRoundItsReadableTextAndTakesNoTaps) {
  Toast::Show("Unlock at level 12");
  Frames(0.5f);
  // The call to `at` throws when there is no toast, which fails the test here.
  ToastItem& item = *ToastItem::Instances().at(0).Get();
  engine::Text& text = *item.toastTxt;
  EXPECT_GE(text.FontSize(), 28);
  ASSERT_NE(text.GetFont(), nullptr);
  EXPECT_EQ(text.OutlineColor(), scenes::kit::palette::Outline);
  EXPECT_GT(text.OutlineWidth(), 0);
  engine::Rect pill = item.Rect()->WorldRect();
  engine::Rect words = text.Rect()->WorldRect();
  EXPECT_GT(words.width, 300);  // the text's own width, not a fixed box
  EXPECT_GE(words.height, text.FontSize());
  // The pill adds fixed margins to the measured text, 112 in width and 60 in height: words 400
  // wide need a pill of 512.
  EXPECT_NEAR(pill.width, words.width + 112, 1);
  EXPECT_NEAR(pill.height, words.height + 60, 1);
  EXPECT_LT(pill.width, 1080);
  EXPECT_EQ(engine::EventSystem::Raycast({0, 0}).graphic, nullptr);
}

TEST_F(OverlayTemplates, TheSpinnerTakesEveryTapAndTheIrisOpensToTheWholeScreen) {
  Loading::Open(false);
  Frames(0.5f);
  LoadingOverlayBase* spinner = Loading::Instance()->CurrentItem();
  ASSERT_NE(spinner, nullptr);
  // A hit counts when the graphic belongs to the overlay itself or sits anywhere below it.
  auto taken = [&](engine::Vec2 at) {
    engine::Graphic* hit = engine::EventSystem::Raycast(at).graphic;
    return hit && (&hit->Owner() == &spinner->Owner() || hit->Owner().IsDescendantOf(spinner->Owner()));
  };
  EXPECT_TRUE(taken({0, 0}));
  // The canvas is 1080 x 1920 with its origin in the middle, so its edges lie at 540 and 960;
  // these points are 10 units inside two opposite corners.
  EXPECT_TRUE(taken({-530, 950}));
  EXPECT_TRUE(taken({530, -950}));
  Loading::Close();
  Frames(0.5f);

  Loading::OpenCutoutMask(false);
  auto* iris = dynamic_cast<LoadingItemCutoutMask*>(Loading::Instance()->CurrentItem());
  ASSERT_NE(iris, nullptr);
  // Read before any frame runs: the hole starts at the screen's diagonal, about 2203.
  EXPECT_NEAR(iris->cutoutMask->HoleSize().x, std::hypot(1080.0f, 1920.0f), 0.5f);
  Frames(1.25f);
  EXPECT_NE(engine::EventSystem::Raycast({0, 0}).graphic, nullptr);  // closed: the cover takes the tap
}
