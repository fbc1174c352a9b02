/*
 * Checks how a view picks its show and hide animation and how each kind plays. A view is built
 * inactive, given its mode and type name, and activated, which leaves it with one animation; Open
 * and Close then drive that animation frame by frame. Completion callbacks are counted to see that
 * they run once, late, or not at all. The item list animation is driven directly, without a view.
 * Steps of 1/64 s add up exactly, so several checks fall right on the end of a tween.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas/canvas_group.h"
#include "tests/ui/ui_fixture.h"
#include "ui/ui_base_view.h"
#include "ui/ui_fade_animation.h"
#include "ui/ui_move_animation.h"
#include "ui/ui_scale_animation.h"
#include "ui/ui_show_move_item_animation.h"

using namespace Korvex::Core::UI;
using engine::CanvasGroup;
using engine::Object;
using engine::Vec2;

namespace {
class ViewAnimation : public tests::UITest {
 protected:
  // A view whose fields are set before its creation-time set-up runs; `extra` adds components first.
  template <typename Extra = void>
  UIBaseView& View(UIAnimationMode mode, std::string typeName,
                   const std::function<void(Object&)>& extra = nullptr) {
    Object& o = Element("View");
    o.SetActive(false);
    // Runs before the view is added, so the view's set-up meets these components as already
    // present.
    if (extra) extra(o);
    auto& view = o.Add<UIBaseView>();
    view.animationMode = mode;
    view.animationTypeName = std::move(typeName);
    o.SetActive(true);
    return view;
  }
  // Asking for the base type also returns the derived kinds, such as scale and fade.
  static std::vector<UIDefaultAnimation*> Animations(const Object& o) {
    return o.GetAll<UIDefaultAnimation>();
  }
};

// Also true for null, so callers first make sure that an animation was found.
bool IsPlainDefault(const UIDefaultAnimation* a) { return !dynamic_cast<const UIBaseAnimation*>(a); }
}  // namespace

TEST_F(ViewAnimation, ANameOfNoConcreteKindFallsBackToTheInstantAnimation) {
  // Empty, blank, unknown, and two real class names that do not count as a kind to choose. Each
  // pass builds a fresh view, and the name is printed on failure.
  for (std::string name : {"", "   ", "NoSuchKind", "UIBaseAnimation", "UIDefaultAnimation"}) {
    UIBaseView& view = View(UIAnimationMode::Custom, name, [](Object& o) {
      o.Add<UIScaleAnimation>();
      o.Add<UIFadeAnimation>();
    });
    Frame();  // removed components go at the end of the frame
    // The fallback also rewrites the view's own fields, so they agree with the animation really in
    // use.
    EXPECT_EQ(view.animationMode, UIAnimationMode::Default) << name;
    EXPECT_EQ(view.animationTypeName, "") << name;
    auto left = Animations(view.Owner());
    ASSERT_EQ(left.size(), 1u) << name;
    EXPECT_TRUE(IsPlainDefault(left[0])) << name;
    EXPECT_EQ(view.Animation(), left[0]) << name;
  }
}

TEST_F(ViewAnimation, ACustomViewKeepsExactlyTheNamedKind) {
  UIBaseView& view = View(UIAnimationMode::Custom, "UIScaleAnimation", [](Object& o) {
    // The named kind sits between others here, so the choice cannot rest on which component comes
    // first.
    o.Add<UIDefaultAnimation>();
    o.Add<UIFadeAnimation>();
    o.Add<UIScaleAnimation>();
    o.Add<UIMoveAnimation>();
  });
  Frame();
  auto left = Animations(view.Owner());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NE(dynamic_cast<UIScaleAnimation*>(left[0]), nullptr);
  EXPECT_EQ(view.Animation(), left[0]);
  EXPECT_EQ(view.animationMode, UIAnimationMode::Custom);

  // The default view names the fade by its full name; the kind is added with a canvas group of its own.
  Object& plain = Element("Plain");
  auto& fadeView = plain.Add<UIBaseView>();
  auto* fade = dynamic_cast<UIFadeAnimation*>(fadeView.Animation());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->Group(), plain.Get<CanvasGroup>());
  EXPECT_EQ(fade->ContentRect(), plain.Rect());
}

TEST_F(ViewAnimation, TheInstantCloseHidesAndCallsBackOnTheNextUpdateOnce) {
  UIBaseView& view = View(UIAnimationMode::Default, "");
  int closed = 0;
  view.OnClose([&] { ++closed; });
  // The callback does not run inside OnClose, and the view stays active until the next frame.
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(view.Owner().ActiveSelf());
  Frame();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(view.Owner().ActiveSelf());
  Frames(0.5f);
  EXPECT_EQ(closed, 1);

  // Closing an inactive view plays the hide and calls back, leaving it inactive.
  view.OnClose([&] { ++closed; });
  Frame();
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(view.Owner().ActiveSelf());

  // Only the callback stored last runs.
  int first = 0, second = 0;
  // Setting a callback replaces the stored one, so the first is dropped before the reverse starts.
  // The view is inactive at this point, and the second still runs.
  view.Animation()->SetReverseCompleteCallback([&] { ++first; });
  view.Animation()->SetReverseCompleteCallback([&] { ++second; }).OnReverse();
  Frames(0.25f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(ViewAnimation, TheFadeTakesThePointerOnlyWhileShownAndOpeningDropsAPendingClose) {
  UIBaseView& view = View(UIAnimationMode::Custom, "UIFadeAnimation");
  // The test adds no canvas group, so this one comes from the fade's own set-up.
  CanvasGroup& group = *view.Owner().Get<CanvasGroup>();
  view.Open();
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_TRUE(group.BlocksRaycasts());
  Frames(0.125f);
  // At half of 0.25 s a quadratic ease-out gives 1 - (1 - 0.5) x (1 - 0.5) = 0.75.
  EXPECT_FLOAT_EQ(group.Alpha(), 0.75f);  // half way through the default ease
  Frames(0.125f);
  EXPECT_EQ(group.Alpha(), 1);

  int closed = 0;
  view.OnClose([&] { ++closed; });
  // Input is let through as soon as the hide begins, not when it ends.
  EXPECT_FALSE(group.BlocksRaycasts());
  Frames(0.125f);
  view.Open();  // reopened during the hide: the close never completes
  // Four times the length of the hide, so a close that was still pending would have shown itself.
  Frames(1);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(view.Owner().ActiveSelf());
  EXPECT_EQ(group.Alpha(), 1);

  view.Close();
  Frames(0.25f);
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_FALSE(view.Owner().ActiveSelf());
}

TEST_F(ViewAnimation, TheSlideOvershootsAndTheScalePopShrinksToPastItsStart) {
  UIBaseView& slideView = View(UIAnimationMode::Custom, "UIMoveAnimation");
  engine::RectTransform& rect = *slideView.Owner().Rect();
  // Set after the view's set-up but before the first Open; the slide takes its resting place from
  // here and starts 300 above it, at (40, 300).
  rect.SetAnchoredPosition({40, 0});
  CanvasGroup& group = *slideView.Owner().Get<CanvasGroup>();
  slideView.Open();
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(40, 300));
  EXPECT_EQ(group.Alpha(), 0);
  float lowest = 300;
  // 20 steps make 0.3125 s, enough for the whole slide, including the dip below the resting place.
  for (int i = 0; i < 20; ++i) {
    Frame();
    lowest = std::min(lowest, rect.AnchoredPosition().y);
  }
  // The tolerance is wide because the position is sampled once a frame and may miss the lowest
  // point.
  EXPECT_NEAR(lowest, -10, 1.5f);
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(40, 0));
  EXPECT_EQ(group.Alpha(), 1);
  slideView.Close();
  Frames(0.25f);
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(40, 300));
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_TRUE(group.BlocksRaycasts());  // the slide leaves raycasts alone

  UIBaseView& popView = View(UIAnimationMode::Custom, "UIScaleAnimation");
  engine::Transform& t = popView.Owner().GetTransform();
  popView.Open();
  EXPECT_FLOAT_EQ(t.LocalScale().x, 0.7f);
  Frames(0.5f);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1);
  popView.Close();
  float largest = 0;
  for (int i = 0; i < 30; ++i) {
    Frame();
    largest = std::max(largest, t.LocalScale().x);
  }
  // The hide first swells to about 1.05 and only then shrinks.
  EXPECT_NEAR(largest, 1.05f, 0.002f);
  // The hide ends at 0.8, not at the 0.7 from which the show began.
  EXPECT_FLOAT_EQ(t.LocalScale().x, 0.8f);
  EXPECT_FALSE(popView.Owner().ActiveSelf());
}

TEST_F(ViewAnimation, ListedItemsLeaveLastFirstAndANewItemRebuildsTheSequences) {
  Object& o = Element("List");
  auto& anim = o.Add<UIShowMoveItemAnimation>();
  std::vector<Object*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(&Element("item" + std::to_string(i), &o));
    // The resting heights are 100, 200 and 300.
    items.back()->Rect()->SetAnchoredPosition({10, 100.0f * (i + 1)});
    anim.itemList.push_back(items.back());
  }
  auto y = [&](int i) { return items[i]->Rect()->AnchoredPosition().y; };

  int shown = 0;
  anim.SetStartCompleteCallback([&] { ++shown; }).OnStart();
  // Items enter from 150 above their place: 100 + 150.
  EXPECT_EQ(y(0), 250);
  EXPECT_EQ(items[2]->Get<CanvasGroup>()->Alpha(), 0);
  // 38 steps, 0.59375 s, just short of the 0.6 s total; the next two steps bring it to 0.625 s.
  Frames(0.59f);
  EXPECT_EQ(shown, 0);
  Frames(0.03f);  // (3 - 1) x 0.1 + 0.4 s
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(y(0), 100);
  EXPECT_EQ(y(2), 300);

  // The reverse sends item 2 first, item 1 at 0.1 s and item 0 at 0.2 s.
  anim.OnReverse();
  // -1 marks an item that has not moved yet, so only the first frame below its resting height is
  // kept.
  std::vector<float> leftAt(3, -1);
  for (float t = kStep; t < 0.7f; t += kStep) {
    Frame();
    for (int i = 0; i < 3; ++i)
      if (leftAt[i] < 0 && y(i) < 100.0f * (i + 1)) leftAt[i] = t;
  }
  // Moves show up on whole steps: the first at 0.0156 s, item 1 after 7 steps at 0.109 s and item
  // 0 after 13 at 0.203 s, all within 0.02 of the nominal start.
  EXPECT_NEAR(leftAt[2], 0, 0.02f);
  EXPECT_NEAR(leftAt[1], 0.1f, 0.02f);
  EXPECT_NEAR(leftAt[0], 0.2f, 0.02f);
  // Items leave downwards, ending 150 below their place: 100 - 150.
  EXPECT_EQ(y(0), -50);
  EXPECT_EQ(items[0]->Get<CanvasGroup>()->Alpha(), 0);

  // A fourth item joins between two openings; the places captured before stay.
  Object& extra = Element("item3", &o);
  extra.Rect()->SetAnchoredPosition({10, 400});
  anim.itemList.push_back(&extra);
  anim.OnStart();
  // Four items need (4 - 1) x 0.1 + 0.4 = 0.7 s, so one second covers the whole opening.
  Frames(1);
  // Item 0 stood at -50 when this opening began; reading its place again then would have lost the
  // 100.
  EXPECT_EQ(y(0), 100);
  EXPECT_EQ(extra.Rect()->AnchoredPosition().y, 400);
  EXPECT_EQ(extra.Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_EQ(anim.originalPositions.size(), 4u);
}
