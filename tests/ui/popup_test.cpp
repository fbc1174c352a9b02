#include <string>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/scene/template.h"
#include "tests/ui/content_fixture.h"
#include "tests/ui/ui_fixture.h"
#include "ui/object_finder.h"
#include "ui/popup_data.h"
#include "ui/ui_base_animation.h"
#include "ui/ui_popup.h"

using namespace Korvex::Core::UI;
using engine::Object;
using engine::Vec2;

namespace {
// A popup with a dimmed full-screen backdrop and one button, which collects once per tap.
class TestPopup : public UIPopup<TestPopup> {
 public:
  int collected = 0;
  std::vector<std::string> calls;  // what ran, in order
  engine::Ref<engine::Button> collectButton;

  void Init(int value) {
    calls.push_back("Init " + std::to_string(value) + (Owner().ActiveSelf() ? " shown" : ""));
  }
  void OnOpen() override {
    calls.push_back("OnOpen");
    UIPopup<TestPopup>::OnOpen();
  }
};
class OtherPopup : public UIPopup<OtherPopup> {
 public:
  engine::Ref<engine::Button> closeButton;
};
class UnlistedPopup : public UIPopup<UnlistedPopup> {};

// A backdrop over the canvas and a 300 x 150 button at `buttonAt`; `onTap` runs on each click.
template <typename P>
void BuildPopup(Object& root, Vec2 buttonAt, const std::function<void(P&)>& wire) {
  root.Rect()->Stretch();
  root.Add<engine::Image>().SetColor({0, 0, 0, 0.5f});
  auto& popup = root.Add<P>();
  Object& button = Object::CreateUI("button", &root);
  button.Rect()->SetAnchoredPosition(buttonAt);
  button.Rect()->SetSizeDelta({300, 150});
  button.Add<engine::Image>();
  auto& click = button.Add<engine::Button>();
  wire(popup);
  (void)click;
}

class Popups : public tests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    UIPopup<>::ResetStaticState();
    content.WriteResource("Data/PopupData", R"({"popups": [
      {"name": "test", "typeName": "TestPopup", "popupRef": "TestPopupView"},
      {"name": "other", "typeName": "OtherPopup", "popupRef": "OtherPopupView"},
      {"name": "other again", "typeName": "OtherPopup", "popupRef": "TestPopupView"}]})");
    engine::Templates::RegisterUI("TestPopupView", [](Object& root) {
      BuildPopup<TestPopup>(root, {0, -300}, [&root](TestPopup& p) {
        p.collectButton = root.Find("button")->Get<engine::Button>();
        p.collectButton->OnClick().Add(&p, [&p] {
          ++p.collected;
          p.Close();
        });
      });
    });
    engine::Templates::RegisterUI("OtherPopupView", [](Object& root) {
      BuildPopup<OtherPopup>(root, {0, 500}, [&root](OtherPopup& p) {
        p.closeButton = root.Find("button")->Get<engine::Button>();
        p.closeButton->OnClick().Add(&p, [&p] { p.Close(); });
      });
    });
    Object& holder = Element("PopupHolder");
    holder.Rect()->Stretch();
    auto& finder = canvasRoot->Add<ObjectFinder>();
    finder.objects.push_back({ObjectID::PopupHolder, &holder});
  }

  // Opens T and waits for its template and its show motion.
  template <typename T>
  T* OpenAndWait() {
    T* opened = nullptr;
    UIPopup<T>::OpenViewAsync([&](T& p) { opened = &p; });
    Frames(0.5f);
    return opened;
  }

  tests::TestContent content;
};
}  // namespace

TEST_F(Popups, TheFirstOpeningWaitsForTheTemplateAndInitRunsAfterOpen) {
  TestPopup* seen = nullptr;
  UIPopup<TestPopup>::OpenViewAsync([&](TestPopup& p) {
    seen = &p;
    EXPECT_TRUE(UIPopup<>::IsPopupOn());
    p.Init(7);
  });
  EXPECT_EQ(seen, nullptr);  // the template loads on a later frame
  Frame();
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->calls, (std::vector<std::string>{"OnOpen", "Init 7 shown"}));
  EXPECT_EQ(seen->Owner().Parent()->Name(), "PopupHolder");

  // An existing instance opens and calls back before the call returns.
  seen->Close();
  Frames(0.5f);
  TestPopup* again = nullptr;
  UIPopup<TestPopup>::OpenViewAsync([&](TestPopup& p) { again = &p; });
  EXPECT_EQ(again, seen);

  // After a scene unload destroyed it, a new instance comes from the loaded template at once.
  engine::World::RegisterScene("Next", [] {});
  engine::World::LoadSceneNow("Next");
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
  TestPopup* fresh = nullptr;
  UIPopup<TestPopup>::OpenViewAsync([&](TestPopup& p) { fresh = &p; });
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->calls, std::vector<std::string>{"OnOpen"});
}

TEST_F(Popups, AClassWithoutARowLogsOnEveryAttemptAndOpensNothing) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool called = false;
    UIPopup<UnlistedPopup>::OpenViewAsync([&](UnlistedPopup&) { called = true; });
    Frame();
    EXPECT_FALSE(called);
  }
  const std::vector<std::string> once{"[PopupData] Cannot find PopupInfo for type UnlistedPopup",
                                      "[UIPopup] Addressable handle is invalid for UnlistedPopup"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(errors, twice);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());

  // Of two rows for one class, the first is used.
  OtherPopup* other = OpenAndWait<OtherPopup>();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->Owner().Name(), "OtherPopupView");
}

TEST_F(Popups, IsPopupOnHoldsThroughTheCloseCallbackAndReopeningAddsNoSecondEntry) {
  TestPopup* popup = OpenAndWait<TestPopup>();
  ASSERT_NE(popup, nullptr);
  UIPopup<TestPopup>::OpenViewAsync();  // already open: to the front again, counted once
  Frames(0.5f);
  EXPECT_EQ(popup->calls.size(), 2u);

  bool onInside = false;
  popup->OnClose([&] { onInside = UIPopup<>::IsPopupOn(); });
  Frames(0.5f);
  EXPECT_TRUE(onInside);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
  EXPECT_FALSE(popup->Owner().ActiveSelf());

  UIPopup<TestPopup>::CloseView();  // hidden: nothing happens
  Frames(0.5f);
  EXPECT_EQ(popup->calls.size(), 2u);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
}

TEST_F(Popups, ReopeningDuringTheHideDropsThePendingClose) {
  TestPopup* popup = OpenAndWait<TestPopup>();
  int closed = 0;
  popup->OnClose([&] { ++closed; });
  Frames(0.1f);
  UIPopup<TestPopup>::OpenViewAsync();
  Frames(1);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(UIPopup<>::IsPopupOn());
  EXPECT_TRUE(popup->Owner().ActiveSelf());

  // Closing all: each leaves the list as its hide ends, not during the call.
  UIPopup<>::CloseAllPopup();
  EXPECT_TRUE(UIPopup<>::IsPopupOn());
  Frames(0.5f);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
}

TEST_F(Popups, AnOpenPopupDestroyedByASceneUnloadNeverCallsBack) {
  TestPopup* popup = OpenAndWait<TestPopup>();
  int closed = 0;
  popup->OnClose([&] { ++closed; });
  engine::World::RegisterScene("Next", [] {});
  engine::World::LoadSceneNow("Next");
  Frames(0.5f);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
  EXPECT_EQ(closed, 0);
}

TEST_F(Popups, AClosingPopupIgnoresTapsWhateverItsAnimation) {
  TestPopup* popup = OpenAndWait<TestPopup>();
  ASSERT_NE(popup, nullptr);
  // With the fade, a second tap during the hide reaches the closing popup's button and does nothing.
  Tap({0, -300});
  Tap({0, -300});
  EXPECT_EQ(popup->collected, 1);
  Frames(0.5f);

  // With the instant animation, two taps in one frame: the second comes before the popup is hidden.
  popup->animationMode = UIAnimationMode::Default;
  popup->Owner().SetActive(false);
  engine::World::DestroyImmediate(popup->Owner());
  UIPopup<>::ResetStaticState();
  engine::Templates::RegisterUI("TestPopupView", [](Object& root) {
    BuildPopup<TestPopup>(root, {0, -300}, [&root](TestPopup& p) {
      p.animationMode = UIAnimationMode::Default;
      p.collectButton = root.Find("button")->Get<engine::Button>();
      p.collectButton->OnClick().Add(&p, [&p] {
        ++p.collected;
        p.Close();
      });
    });
  });
  TestPopup* instant = OpenAndWait<TestPopup>();
  ASSERT_NE(instant, nullptr);
  ASSERT_EQ(dynamic_cast<UIBaseAnimation*>(instant->Animation()), nullptr);
  engine::InputFrame doubleTap;
  engine::Vec2 at = canvas->CanvasToScreen({0, -300});
  for (int i = 0; i < 2; ++i) {
    doubleTap.pointer.push_back({engine::PointerKind::Down, at, 0, 0});
    doubleTap.pointer.push_back({engine::PointerKind::Up, at, 0, 0});
  }
  engine::EventSystem::Queue(doubleTap);
  Frame();
  EXPECT_EQ(instant->collected, 1);
  Frames(0.1f);
  EXPECT_FALSE(instant->Owner().ActiveSelf());

  // Opened again, it takes taps again.
  UIPopup<TestPopup>::OpenViewAsync();
  Frames(0.1f);
  Tap({0, -300});
  EXPECT_EQ(instant->collected, 2);
}

TEST_F(Popups, PopupsStackBlockAndClose) {
  TestPopup* lower = OpenAndWait<TestPopup>();
  OtherPopup* upper = OpenAndWait<OtherPopup>();
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(upper, nullptr);
  EXPECT_GT(upper->Owner().SiblingIndex(), lower->Owner().SiblingIndex());

  // The upper popup's backdrop takes the tap meant for the lower popup's button.
  Tap({0, -300});
  EXPECT_EQ(lower->collected, 0);
  EXPECT_EQ(engine::EventSystem::Raycast({0, -300}).graphic->Owner().Name(), "OtherPopupView");

  Tap({0, 500});  // the upper popup's own close button
  Frames(0.5f);
  EXPECT_FALSE(upper->Owner().ActiveSelf());
  EXPECT_TRUE(UIPopup<>::IsPopupOn());

  Tap({0, -300});
  EXPECT_EQ(lower->collected, 1);
  Frames(0.5f);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
}
