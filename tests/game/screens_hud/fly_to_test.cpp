/*
 * Follows reward icons from a claim to the point they land on, and checks the small screen helpers
 * around them: the object finder, the world-to-canvas conversion, the resizing nav button and the
 * shine. Destination points and finder entries share one rule, tested here for both: the one
 * enabled last wins, and disabling it brings the earlier one back. Motion is observed by stepping
 * frames and sampling positions, so tolerances depend on how far things move in one frame.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/player/player_model.h"
#include "game/data/wallet/reward_ctrl.h"
#include "game/screens/finders/camera_ctrl.h"
#include "game/screens/finders/change_resize_tween_nav.h"
#include "game/screens/finders/change_shiny_reflect_view.h"
#include "game/screens/finders/object_finder.h"
#include "game/screens/finders/object_finder_register.h"
#include "game/screens/fly_to/destination_point.h"
#include "game/screens/fly_to/item_move_spawner.h"
#include "platform/animation/tweens.h"
#include "platform/render/bitmaps.h"
#include "tests/game/screens_hud/hud_fixture.h"

namespace Games::tests {
namespace {

class HudFlyTo : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // The overlay layers include the FlyToHolder that Icons() searches, so they must exist before
    // a test claims a reward.
    Overlays();
  }
  engine::Object& Place(std::string name, engine::Vec2 at) {
    engine::Object& o = scenes::kit::Label(*screen, std::move(name), "", scenes::kit::Center(at)).Owner();
    // All points get the same destination type, so several of them compete for the same icons and
    // the enable order decides.
    scenes::hud::AddFlyDestination(o, DestinationType::RwPet);
    return o;
  }
  // The reward icons flying now.
  std::vector<engine::Object*> Icons() const {
    std::vector<engine::Object*> icons;
    // The tree has two levels, flights under the holder and icons under each flight. Inactive
    // objects are skipped on both, because pooled ones stay in the tree after use.
    for (engine::Object* flight : screen->Find("FlyToHolder")->Children())
      if (flight->ActiveSelf())
        for (engine::Object* icon : flight->Children())
          if (icon->ActiveSelf()) icons.push_back(icon);
    return icons;
  }
  // Runs up to `seconds` and gives where each icon was last seen before it went back to its pool.
  std::map<engine::Object*, engine::Vec3> FlyFor(float seconds) {
    std::map<engine::Object*, engine::Vec3> last;
    for (float t = 0; t < seconds; t += 1 / 60.0f) {
      Frame();
      // The entry is overwritten on each frame the icon is active, so what remains is its final
      // sampled position. The map is keyed by object, so an icon reused within one run would count
      // once.
      for (engine::Object* icon : Icons()) last[icon] = icon->GetTransform().Position();
    }
    return last;
  }
  static void ClaimBones() { RewardCtrl::ClaimReward(RewardData{RewardType::Bone, 30}, "", {0, -400}); }
};

TEST_F(HudFlyTo, IconsLandOnThePointEnabledLastWithinThreeSeconds) {
  engine::Object& first = Place("first", {-300, 500});
  engine::Object& second = Place("second", {300, 500});
  Frame();
  ClaimBones();
  // The bones are in the balance as soon as the claim returns, before any icon has landed.
  EXPECT_EQ(Scripts::Model::PlayerModel::PlayerBone().Value(), 30.0f);
  // An icon covers about 28 units a frame at the end of its flight.
  auto landed = FlyFor(3);
  EXPECT_EQ(landed.size(), 6u);
  for (const auto& [icon, at] : landed) {
    // The last sample can be a whole frame short of the target, so the tolerance of 40 leaves room
    // for a step of about 28.
    EXPECT_NEAR(at.x, second.GetTransform().Position().x, 40);
    EXPECT_NEAR(at.y, second.GetTransform().Position().y, 40);
  }
  EXPECT_TRUE(Icons().empty());

  // With the second point off, the first is again the latest enabled one, and the same reward must
  // now fly to x = -300.
  second.SetActive(false);
  ClaimBones();
  landed = FlyFor(3);
  // Without this check an empty map would let the loop below pass without testing anything.
  ASSERT_FALSE(landed.empty());
  for (const auto& [icon, at] : landed) EXPECT_NEAR(at.x, first.GetTransform().Position().x, 40);
}

// With nothing to land on, nothing is spawned and the reward is granted all the same.
TEST_F(HudFlyTo, WithoutADestinationNothingFliesAndTheRewardIsGranted) {
  engine::Object& only = Place("only", {0, 500});
  only.SetActive(false);
  ClaimBones();
  RewardCtrl::ClaimReward(RewardData{RewardType::Brick, 5}, "", {0, 0});
  Frame();
  // No children at all means that not even an inactive flight was made for either claim.
  EXPECT_TRUE(screen->Find("FlyToHolder")->Children().empty());
  EXPECT_EQ(Scripts::Model::PlayerModel::PlayerBone().Value(), 30.0f);
  EXPECT_EQ(Scripts::Model::PlayerModel::PlayerBrick().Value(), 5.0f);
}

TEST_F(HudFlyTo, TheObjectFinderKeepsTheEntryEnabledLast) {
  engine::Object& a = engine::Object::CreateUI("a", screen);
  engine::Object& b = engine::Object::CreateUI("b", screen);
  // Neither register is given an id, so both enter under the one they start with, CurrencyHolder,
  // and compete for it.
  a.Add<ObjectFinderRegister>();
  b.Add<ObjectFinderRegister>();
  EXPECT_EQ(ObjectFinder::GetRect(ObjectID::CurrencyHolder), b.Rect());
  // Removing the older entry must leave the newer one in place; only when both are off does the
  // lookup give null.
  a.SetActive(false);
  EXPECT_EQ(ObjectFinder::GetObject(ObjectID::CurrencyHolder), &b.GetTransform());
  b.SetActive(false);
  EXPECT_EQ(ObjectFinder::GetObject(ObjectID::CurrencyHolder), nullptr);
}

TEST_F(HudFlyTo, AWorldPointIsPlacedOnACanvasRectThroughTheGameplayCamera) {
  // The start value is not zero, so the check below proves that a failed conversion clears the
  // output instead of leaving it as it was.
  engine::Vec3 local{9, 9, 9};
  EXPECT_FALSE(CameraCtrl::TryWorldToRectLocalPosition({0, 0, 0}, screen->Rect(), local));
  EXPECT_EQ(local, engine::Vec3(0, 0, 0));

  engine::Object& cameraObject = engine::Object::Create("camera");
  auto& camera = cameraObject.Add<engine::Camera>();
  // Size is half the visible height, so 20 world units are visible and y = 5 lies a quarter of
  // them above the centre. On a canvas 1920 high that is 480.
  camera.SetSize(10);
  cameraObject.Add<CameraCtrl>().gameplayCamera = &camera;
  // A camera is present by now, so it is the null rect that is refused here.
  EXPECT_FALSE(CameraCtrl::TryWorldToRectLocalPosition({0, 0, 0}, nullptr, local));
  ASSERT_TRUE(CameraCtrl::TryWorldToRectLocalPosition({0, 5, 0}, screen->Rect(), local));
  // Half the visible height above the centre is a quarter of the canvas up from its middle.
  EXPECT_NEAR(local.x, 0, 1);
  EXPECT_NEAR(local.y, screen->Rect()->Size().y / 4, 2);
}

TEST_F(HudFlyTo, ANavButtonGrowsToItsSpriteAndSkipsTheTweenAtThatSize) {
  using engine::render::Bitmaps;
  using engine::render::Sprites;
  const engine::render::Sprite* idle =
      Sprites::Add("test/nav_idle", Bitmaps::Solid(100, 80, engine::Color::White()));
  // This sprite differs from the idle one in identity but not in size, which separates swapping
  // the picture from resizing the button.
  const engine::render::Sprite* same =
      Sprites::Add("test/nav_same", Bitmaps::Solid(100, 80, engine::Color::White()));
  const engine::render::Sprite* big =
      Sprites::Add("test/nav_big", Bitmaps::Solid(140, 120, engine::Color::White()));
  engine::Object& o = engine::Object::CreateUI("nav", screen);
  // The object stays inactive until image and sprites are set, so that enabling it can take the
  // size of the idle sprite, 100 x 80.
  o.SetActive(false);
  auto& image = o.Add<engine::Image>();
  image.SetSprite(idle);
  auto& nav = o.Add<ChangeResizeTweenNav>();
  nav.targetImage = &image;
  nav.selectSprite = same;
  nav.disableSprite = idle;
  o.SetActive(true);
  EXPECT_EQ(o.Rect()->Size(), engine::Vec2(100, 80));

  // The count covers every running tween, so it is compared with its value just before the call
  // and not with zero.
  const size_t before = engine::Tweens::ActiveCount();
  nav.ChangeSelect(true);
  EXPECT_EQ(image.GetSprite(), same);
  EXPECT_EQ(engine::Tweens::ActiveCount(), before);

  nav.selectSprite = big;
  nav.ChangeSelect(true);
  Frames(0.3f);
  // Exact equality holds because the tween finishes on its target; 0.3 seconds must be enough for
  // it to end.
  EXPECT_EQ(o.Rect()->Size(), engine::Vec2(140, 120));
  nav.ChangeSelect(false);
  Frames(0.3f);
  EXPECT_EQ(image.GetSprite(), idle);
  EXPECT_EQ(o.Rect()->Size(), engine::Vec2(100, 80));
}

// The shine sweeps only on the button its look picks, and stops and hides when the selection moves on.
TEST_F(HudFlyTo, AShineSweepsOnTheButtonItsLookPicks) {
  for (const bool showSelected : {true, false}) {
    SCOPED_TRACE(showSelected);
    engine::Object& button = engine::Object::CreateUI("button", screen);
    button.Rect()->SetSize({200, 140});
    engine::ShinyReflect& shine = scenes::kit::Shine(button);
    auto& look = button.Add<ChangeShinyReflectView>();
    look.IsShowSelected = showSelected;
    look.shinyReflect = &shine;
    Frames(0.1f);
    engine::Object& band = *shine.band;
    EXPECT_FALSE(band.ActiveSelf());

    // Passing showSelected itself gives the look the state it waits for: with true the shine runs
    // on select, with false it runs on deselect.
    look.ChangeSelect(showSelected);
    EXPECT_TRUE(shine.IsSweeping());
    EXPECT_TRUE(band.ActiveSelf());
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) {
      Frames(0.1f);
      xs.push_back(band.Rect()->AnchoredPosition().x);
    }
    // It starts off the left edge and crosses to the right one.
    EXPECT_LT(xs.front(), -60);
    // The peak of all samples is used because the last one need not be the furthest to the right.
    EXPECT_GT(*std::max_element(xs.begin(), xs.end()), 60);

    look.ChangeSelect(!showSelected);
    EXPECT_FALSE(shine.IsSweeping());
    EXPECT_FALSE(band.ActiveSelf());
    // The button is removed, and a few frames run, before the second pass builds its own under the
    // same name.
    button.Destroy();
    Frames(0.1f);
  }
}

}  // namespace
}  // namespace Games::tests
