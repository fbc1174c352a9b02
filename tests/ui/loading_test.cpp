/*
 * Runs the loading overlays through opening, waiting and closing in stepped time. The fixture
 * registers two small templates, a spinner and an iris, and hands them to a Loading object; the
 * tests open overlays through its static calls, step time with Run and compare a log of callbacks
 * stamped in milliseconds. A closed overlay goes back to a pool, so tests still read an item after
 * its close to see that its look was reset.
 */
#include <string>
#include <vector>

#include "platform/canvas/image.h"
#include "platform/canvas/iris_cutout.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "tests/ui/ui_fixture.h"
#include "ui/loading.h"
#include "ui/loading_item.h"
#include "ui/loading_item_cutout_mask.h"

using namespace Korvex::Core::UI;
using engine::CanvasGroup;
using engine::Object;
using engine::Vec2;

namespace {
class Overlays : public tests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    const engine::Template& spinner = engine::Templates::RegisterUI("TestSpinner", [](Object& root) {
      auto& item = root.Add<LoadingItem>();
      item.canvasGroup = &root.Add<CanvasGroup>();
      item.rotateTarget = &Object::CreateUI("ring", &root);
    });
    const engine::Template& iris = engine::Templates::RegisterUI("TestIris", [](Object& root) {
      // A 3-4-5 shape: the diagonal, which is the hole's starting size, is exactly 1000.
      root.Rect()->SetSizeDelta({600, 800});
      auto& item = root.Add<LoadingItemCutoutMask>();
      item.canvasGroup = &root.Add<CanvasGroup>();
      Object& cover = Object::CreateUI("cover", &root);
      cover.Rect()->Stretch();
      item.cutoutMask = &cover.Add<engine::IrisCutout>();
      item.boundsParent = &root;
      Object& black = Object::CreateUI("centerBlack", &root);
      item.centerBlack = &black.Add<CanvasGroup>();
    });
    holder = &Element("LoadingHolder");
    holder->Rect()->Stretch();
    Object& o = Element("Loading");
    // Inactive until its templates and holder are set, so that Loading does not wake with empty
    // fields.
    o.SetActive(false);
    auto& loading = o.Add<Loading>();
    loading.prefabItem = &spinner;
    loading.prefabItemCutoutMask = &iris;
    loading.contentHolder = holder;
    o.SetActive(true);
  }

  // A callback that notes what happened and when, in milliseconds since the test began.
  Action Note(std::vector<std::string>& log, std::string what) {
    // The log is held by reference and must outlive the overlay's callbacks. Adding 0.5 rounds to
    // the nearest millisecond: 0.25 s gives 250.5, cut to 250.
    return [this, &log, what] {
      log.push_back(what + " " + std::to_string(static_cast<int>(now * 1000 + 0.5f)));
    };
  }
  void Run(float seconds) {
    // Time moves before the frame, so a callback is stamped with the time its frame reaches. A
    // length that falls between steps is rounded up to a whole step.
    for (float t = 0; t < seconds; t += kStep) {
      now += kStep;
      Frame();
    }
  }

  Object* holder = nullptr;
  float now = 0;
};

}  // namespace

TEST_F(Overlays, TheSpinnerFadesPopsSpinsAndClosesItselfAfterASecond) {
  std::vector<std::string> log;
  Loading::Open(true, 1, Note(log, "opened"), Note(log, "closed"));
  auto* spinner = dynamic_cast<LoadingItem*>(Loading::Instance()->CurrentItem());
  ASSERT_NE(spinner, nullptr);
  Object& ring = *spinner->rotateTarget;
  EXPECT_EQ(spinner->OverlayGroup()->Alpha(), 0);
  EXPECT_FLOAT_EQ(spinner->GetTransform().LocalScale().x, 1.1f);
  Run(0.203125f);
  EXPECT_EQ(spinner->OverlayGroup()->Alpha(), 1);
  Run(0.296875f);  // 0.5 s: half a turn, clockwise
  // The remainder folds the angle into -180 to 180, so whole turns do not count.
  EXPECT_NEAR(std::remainder(ring.GetTransform().LocalRotation(), 360.0f), -180, 2);
  Run(1);
  // The close begins 1000 ms after Open and takes another 203 to finish.
  EXPECT_EQ(log, (std::vector<std::string>{"opened 250", "closed 1203"}));
  EXPECT_EQ(Loading::Instance()->CurrentItem(), nullptr);
  Run(kStep);
  EXPECT_FALSE(spinner->Owner().ActiveSelf());
  EXPECT_EQ(ring.GetTransform().LocalRotation(), 0);  // its look is reset for the pool
}

TEST_F(Overlays, ASecondOverlayClosesTheFirstAndACloseBeforeTheIntroEndsDropsOpened) {
  std::vector<std::string> log;
  Loading::Open(false, 1, Note(log, "first opened"), Note(log, "first closed"));
  LoadingOverlayBase* first = Loading::Instance()->CurrentItem();
  Run(0.125f);
  Loading::Open(false, 1, Note(log, "second opened"), Note(log, "second closed"));
  LoadingOverlayBase* second = Loading::Instance()->CurrentItem();
  EXPECT_NE(first, second);
  Run(0.5f);
  // The second Open comes at 125, before the first's intro would end at 250, so "first opened" is
  // never logged. The first then takes 203 ms to close, and the second opens 250 ms after its own
  // call.
  EXPECT_EQ(log, (std::vector<std::string>{"first closed 328", "second opened 375"}));
  EXPECT_EQ(Loading::Instance()->CurrentItem(), second);  // the first's close left the current alone
  Loading::Close();
  Run(0.5f);
  EXPECT_EQ(log.back(), "second closed 828");
  EXPECT_EQ(Loading::Instance()->CurrentItem(), nullptr);
}

TEST_F(Overlays, TheIrisClosesOnItsStartPointHoldsTheCentreBlackAndOpensAgain) {
  Object& target = Element("target");
  target.Rect()->SetAnchoredPosition({120, -200});
  std::vector<std::string> log;
  Loading::OpenCutoutMask(false, 1, Note(log, "opened"), Note(log, "closed"), std::nullopt, &target);
  auto* iris = dynamic_cast<LoadingItemCutoutMask*>(Loading::Instance()->CurrentItem());
  ASSERT_NE(iris, nullptr);
  engine::IrisCutout& cover = *iris->cutoutMask;
  EXPECT_EQ(cover.HoleCenter(), Vec2(120, -200));
  EXPECT_FLOAT_EQ(cover.HoleSize().x, 1000);  // the diagonal of 600 x 800
  Run(0.5f);
  EXPECT_NEAR(cover.HoleSize().x, 500, 1);
  Run(0.5f);
  EXPECT_EQ(cover.HoleSize(), Vec2(0, 0));
  EXPECT_EQ(iris->centerBlack->Alpha(), 1);
  Run(0.125f);
  EXPECT_EQ(iris->centerBlack->Alpha(), 0);
  EXPECT_EQ(log, std::vector<std::string>{"opened 1109"});

  // A world object is found on the screen through the camera.
  Object& camera = engine::Object::Create("Camera");
  camera.Add<engine::Camera>().SetSize(9.6f);  // 1920 pixels show 19.2 world units: 100 pixels a unit
  Object& hero = engine::Object::Create("hero");
  hero.GetTransform().SetPosition(Vec2(2, 3));
  iris->ApplyCutoutStartForOpen(std::nullopt, &hero);
  EXPECT_NEAR(iris->ResolveStartPoint().x, 200, 0.01f);
  EXPECT_NEAR(iris->ResolveStartPoint().y, 300, 0.01f);
  // When both are given, the explicit point wins over the object.
  iris->ApplyCutoutStartForOpen(Vec2(5, 6), &hero);
  EXPECT_EQ(iris->ResolveStartPoint(), Vec2(5, 6));
  // The points tried above are dropped, so the close must use the centre the iris shut on.
  iris->ClearPendingStart();

  Loading::Close();
  Run(0.5f);
  EXPECT_EQ(cover.HoleCenter(), Vec2(120, -200));  // it opens from where it closed
  EXPECT_NEAR(cover.HoleSize().x, 500, 1);
  Run(0.5f);
  EXPECT_EQ(log.back(), "closed 2125");
  EXPECT_EQ(iris->OverlayGroup()->Alpha(), 0);
  Run(kStep);  // back in the pool, its look reset
  EXPECT_FALSE(iris->Owner().ActiveSelf());
  EXPECT_EQ(cover.HoleCenter(), Vec2(0, 0));
}

TEST_F(Overlays, AnIrisWithoutItsBoundsReportsAtOnceAndNothingOpensWhileQuitting) {
  const engine::Template& bare = engine::Templates::RegisterUI("BareIris", [](Object& root) {
    // Only the canvas group is set. Without a mask, bounds or centre there is nothing to animate,
    // so both callbacks run inside the calls themselves, at time 0.
    root.Add<LoadingItemCutoutMask>().canvasGroup = &root.Add<CanvasGroup>();
  });
  Loading::Instance()->prefabItemCutoutMask = &bare;
  std::vector<std::string> log;
  Loading::OpenCutoutMask(false, 1, Note(log, "opened"), Note(log, "closed"));
  EXPECT_EQ(log, std::vector<std::string>{"opened 0"});
  Loading::Close();
  EXPECT_EQ(log, (std::vector<std::string>{"opened 0", "closed 0"}));

  engine::World::NotifyQuit();
  Loading::Open(true, 1, Note(log, "late"), Note(log, "late"));
  // Two seconds is longer than the 1203 ms a spinner needs to open and close itself, so a late
  // callback would show in the log.
  Run(2);
  EXPECT_EQ(log.size(), 2u);
}
