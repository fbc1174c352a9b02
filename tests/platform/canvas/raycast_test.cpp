#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/iris_cutout.h"
#include "platform/canvas/rect_mask.h"
#include "tests/platform/canvas/canvas_fixture.h"

using namespace engine;

namespace {
class CanvasRaycast : public engine::testing::CanvasTest {
 protected:
  const Object* Hit(Vec2 p) {
    Graphic* g = EventSystem::Raycast(p).graphic;
    return g ? &g->Owner() : nullptr;
  }
};
}  // namespace

TEST_F(CanvasRaycast, LaterSiblingsCoverEarlierOnes) {
  Object& under = Box("under", {0, 0}, {400, 400});
  Object& child = Box("child", {-100, 0}, {100, 100}, &under);
  Object& over = Box("over", {100, 0}, {100, 100});
  EXPECT_EQ(Hit({100, 0}), &over);
  EXPECT_EQ(Hit({-100, 0}), &child);  // a child covers its parent
  EXPECT_EQ(Hit({0, 150}), &under);
  EXPECT_EQ(Hit({0, 300}), nullptr);
  over.Get<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(Hit({100, 0}), &under);
  child.SetActive(false);
  EXPECT_EQ(Hit({-100, 0}), &under);
  // A popup's backdrop is a later sibling over everything and takes the taps.
  Object& backdrop = Box("backdrop", {0, 0}, {1080, 1920});
  backdrop.Get<Image>()->SetColor({0, 0, 0, 0.5f});
  EXPECT_EQ(Hit({100, 0}), &backdrop);
  EXPECT_EQ(Hit({-500, 900}), &backdrop);
}

TEST_F(CanvasRaycast, GroupsThatDoNotBlockLetThePointerThrough) {
  Object& under = Box("under", {0, 0}, {400, 400});
  Object& popup = Box("popup", {0, 0}, {300, 300});
  Object& inner = Box("inner", {0, 0}, {100, 100}, &popup);
  auto& group = popup.Add<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(Hit({0, 0}), &under);
  EXPECT_EQ(Hit({120, 0}), &under);
  // A group below that ignores its parents may block again.
  auto& own = inner.Add<CanvasGroup>();
  own.SetIgnoreParentGroups(true);
  EXPECT_EQ(Hit({0, 0}), &inner);
  EXPECT_EQ(Hit({120, 0}), &under);
  group.SetBlocksRaycasts(true);
  EXPECT_EQ(Hit({120, 0}), &popup);
  // A faded-out group still blocks unless told not to, as an invisible tap area does.
  group.SetAlpha(0);
  EXPECT_EQ(Hit({120, 0}), &popup);
}

TEST_F(CanvasRaycast, MasksHideWhatLiesOutsideThem) {
  Object& under = Box("under", {0, 0}, {1000, 1000});
  Object& view = Box("view", {0, 0}, {200, 200});
  view.Get<Image>()->SetRaycastTarget(false);
  view.Add<RectMask>();
  Object& row = Box("row", {0, 0}, {600, 50}, &view);
  EXPECT_EQ(Hit({50, 0}), &row);
  EXPECT_EQ(Hit({250, 0}), &under);  // the row reaches there, but outside its mask
  EXPECT_EQ(Hit({50, 150}), &under);
}

TEST_F(CanvasRaycast, ReachabilityOfObjects) {
  Object& button = Box("button", {0, 0}, {200, 100});
  button.Add<Button>();
  Object& label = Object::CreateUI("label", &button);
  label.Rect()->Stretch();
  EXPECT_TRUE(EventSystem::IsReachable(button));
  EXPECT_TRUE(EventSystem::IsReachable(label));  // a tap on it reaches the button around it
  RaycastResult r = EventSystem::Raycast({0, 0});
  EXPECT_EQ(r.handler, &button);
  EXPECT_EQ(r.canvas, canvas);
  Object& cover = Box("cover", {50, 0}, {200, 200});
  EXPECT_FALSE(EventSystem::IsReachable(button));  // covered at its centre
  cover.SetActive(false);
  button.Add<CanvasGroup>().SetAlpha(0);
  EXPECT_FALSE(EventSystem::IsReachable(button));  // not visible
  button.Get<CanvasGroup>()->SetAlpha(1);
  button.Rect()->SetAnchoredPosition({2000, 0});  // off the canvas
  EXPECT_FALSE(EventSystem::IsReachable(button));
}

TEST_F(CanvasRaycast, IrisTakesTapsExceptInItsHole) {
  Object& under = Box("under", {0, 0}, {1080, 1920});
  Object& iris = Object::CreateUI("iris", root);
  iris.Rect()->Stretch();
  auto& cutout = iris.Add<IrisCutout>();
  cutout.SetHoleCenter({100, 200});
  cutout.SetHoleSize({300, 200});
  EXPECT_EQ(Hit({100, 200}), &under);
  EXPECT_EQ(Hit({240, 200}), &under);  // inside the ellipse's long axis
  EXPECT_EQ(Hit({100, 320}), &iris);   // beyond its short axis
  EXPECT_EQ(Hit({-400, -900}), &iris);
  cutout.SetHoleSize({0, 0});
  EXPECT_EQ(Hit({100, 200}), &iris);
}
