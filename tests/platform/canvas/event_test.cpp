/*
 * Drives buttons, canvas groups, a scrolling list and plain handlers with queued pointer events,
 * and checks which object reacts. Pointer and Tap take canvas units and queue events; these are
 * handled when Frame ticks the world, so several events queued before one Frame arrive in order
 * within that frame. Button clicks are collected by name in the fixture, while Recorder keeps its
 * own log of the raw events.
 */
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/scroll_rect.h"
#include "tests/platform/canvas/canvas_fixture.h"

using namespace engine;

namespace {
class CanvasEvents : public engine::testing::CanvasTest {
 protected:
  // The box is 200 x 100, so a button at the origin covers x from -100 to 100 and y from -50 to
  // 50; the points pressed in the tests rely on that.
  Button& MakeButton(std::string name, Vec2 centre, Object* parent = nullptr) {
    Object& o = Box(std::move(name), centre, {200, 100}, parent);
    auto& button = o.Add<Button>();
    // Capturing `o` by reference works because the object lives until TearDown destroys the world.
    button.OnClick().Add([this, &o] { clicks.push_back(o.Name()); });
    return button;
  }
  std::vector<std::string> clicks;
};

// Records the pointer events it receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IScrollHandler {
 public:
  void OnPointerDown(const PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(const PointerEventData&) override { log.push_back("up"); }
  void OnScroll(const PointerEventData& e) override { log.push_back(fmt::format("scroll {}", e.wheelY)); }
  std::vector<std::string> log;
};
}  // namespace

TEST_F(CanvasEvents, ClickNeedsPressAndReleaseInsideTheSameButton) {
  MakeButton("a", {0, 0});
  // Covers y from 250 to 350, clear of "a"; a press at y 500 misses both.
  MakeButton("b", {0, 300});
  Tap({10, 10});
  EXPECT_EQ(clicks, std::vector<std::string>{"a"});
  clicks.clear();
  Pointer(PointerKind::Down, {0, 0});  // released over another button
  Pointer(PointerKind::Up, {0, 300});
  Frame();
  Pointer(PointerKind::Down, {0, 500});  // pressed outside, released inside
  Pointer(PointerKind::Up, {0, 0});
  Frame();
  Pointer(PointerKind::Down, {0, 0});  // moved beyond the drag threshold and back
  // 60 is still inside the button's half width of 100, so it is the drag threshold, not leaving
  // the button, that cancels this click.
  Pointer(PointerKind::Move, {60, 0});
  Pointer(PointerKind::Move, {0, 0});
  Pointer(PointerKind::Up, {0, 0});
  Frame();
  EXPECT_TRUE(clicks.empty());
  Pointer(PointerKind::Down, {0, 0});  // a small wobble is still a tap
  // A move of 5 units, which are pixels at scale 1, stays below the threshold.
  Pointer(PointerKind::Move, {4, 3});
  Pointer(PointerKind::Up, {4, 3});
  InputFrame right;
  // Built by hand because Pointer always sends button 0.
  right.pointer.push_back({PointerKind::Down, ToScreen({0, 0}), 0, 1});  // the right button does nothing
  right.pointer.push_back({PointerKind::Up, ToScreen({0, 0}), 0, 1});
  EventSystem::Queue(right);
  Frame();
  EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(CanvasEvents, PressedLookAndInteractability) {
  Button& button = MakeButton("a", {0, 0});
  Image& image = *button.Get<Image>();
  Pointer(PointerKind::Down, {0, 0});
  Frame();
  EXPECT_TRUE(button.IsPressed());
  EXPECT_LT(button.GetTransform().LocalScale().x, 1);
  EXPECT_EQ(image.Tint(), button.Colors().pressed);
  EXPECT_EQ(image.GetColor(), Color::White());  // the tint leaves the colour code has set alone
  Pointer(PointerKind::Up, {0, 0});
  Frame();
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(button.GetTransform().LocalScale(), Vec3(1, 1, 1));
  EXPECT_EQ(image.Tint(), button.Colors().normal);
  EXPECT_EQ(clicks.size(), 1u);

  button.SetInteractable(false);
  EXPECT_EQ(image.Tint(), button.Colors().disabled);
  Tap({0, 0});
  // The button itself is enabled again, so only the group on the root can block the next tap.
  button.SetInteractable(true);
  root->Add<CanvasGroup>().SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_FALSE(button.IsPressed());
}

TEST_F(CanvasEvents, DragStartedOnAButtonScrollsTheListInstead) {
  // A 400 x 400 view over a 1200 tall content holding a button.
  Object& view = Box("view", {0, 0}, {400, 400});
  view.Add<RectMask>();
  auto& scroll = view.Add<ScrollRect>();
  Object& content = Object::CreateUI("content", &view);
  // Anchored and pivoted at the view's top edge, the content shows its start at y 0 and moves up
  // as y grows, with 1200 - 400 = 800 units to scroll.
  content.Rect()->SetAnchors({0, 1}, {1, 1});
  content.Rect()->SetPivot({0.5f, 1});
  content.Rect()->SetSizeDelta({0, 1200});
  scroll.SetContent(content.Rect());
  Button& button = MakeButton("row", {0, -150}, &content);
  // The row now hangs 150 below the content's top, which is at canvas y 200, so its centre is at y
  // 50, inside the view.
  button.Owner().Rect()->SetAnchors({0.5f, 1}, {0.5f, 1});
  Frame();
  Vec2 rowCentre = EventSystem::CenterOf(button.Owner());

  Pointer(PointerKind::Down, rowCentre);
  Frame();
  EXPECT_TRUE(button.IsPressed());
  // Five moves of 30, each in its own frame, add up to 150; the content must follow the pointer
  // one to one, with nothing lost to the drag threshold.
  for (int i = 1; i <= 5; ++i) {
    Pointer(PointerKind::Move, rowCentre + Vec2{0, 30.0f * i});
    Frame();
  }
  EXPECT_TRUE(EventSystem::IsDragging());
  EXPECT_FALSE(button.IsPressed());  // the drag took the press over
  EXPECT_NEAR(content.Rect()->AnchoredPosition().y, 150, 1e-3);
  Pointer(PointerKind::Up, rowCentre + Vec2{0, 150});
  Frame();
  EXPECT_TRUE(clicks.empty());
  EXPECT_GT(content.Rect()->AnchoredPosition().y, 150);  // released while moving: it glides on
}

TEST_F(CanvasEvents, WheelAndPressesReachTheHandlerAboveTheHit) {
  Object& panel = Box("panel", {0, 0}, {400, 400});
  // With the panel's own image out of hit testing, only the icon can be hit. The icon has no
  // handlers, so its events climb to the Recorder on the panel.
  panel.Get<Image>()->SetRaycastTarget(false);
  auto& recorder = panel.Add<Recorder>();
  Box("icon", {0, 0}, {100, 100}, &panel);
  Pointer(PointerKind::Wheel, {10, 10}, 2);
  Pointer(PointerKind::Down, {10, 10});
  Pointer(PointerKind::Up, {300, 300});    // released elsewhere: the pressed object still hears it
  // Inside the panel's half size of 200 but outside the icon's 50.
  Pointer(PointerKind::Down, {150, 150});  // only the panel's non-target image there: nothing
  Pointer(PointerKind::Up, {150, 150});
  Frame();
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"scroll 2", "down", "up"}));
}
