/*
 * Opens and closes a popup built from the kit's panel and checks its parts, its fade and how it
 * blocks input. Each test starts with the popup inactive above a button that counts its clicks.
 * Time passes only through Frame and Frames, so the state can be read in the middle of a fade as
 * well as after it.
 */
#include <stdexcept>

#include "tests/scenes/kit/kit_fixture.h"
#include "ui/ui_fade_animation.h"
#include "ui/ui_popup.h"

namespace scenes::kit::testing {
namespace {

using Korvex::Core::UI::UIPopup;

class NewItemPopup : public UIPopup<NewItemPopup> {
 public:
  int closed = 0;
  void OnClose(Korvex::Core::UI::Action callbackClose) override {
    // The count goes up inside the callback handed to the base class, so it records that closing
    // has finished, not that it was requested. The caller's own callback runs after it and may be
    // empty.
    UIPopup<NewItemPopup>::OnClose([this, callbackClose] {
      ++closed;
      if (callbackClose) callbackClose();
    });
  }
};

// Waits add 0.05 seconds, three frames, so that the fade is surely over.
constexpr float kFade = 0.25f;

// A button low on the screen, outside the popup's panel but under its backdrop, and a popup.
class PopupTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Object& screen = Screen();
    KitButton& under = PrimaryButton(screen, "underButton", "Go", Bottom(100));
    under.OnClick().Add([this] { ++underClicks; });
    underButton = &under.Owner();
    root = &Object::CreateUI("NewItemPopup", &screen);
    // The popup component has to be on the root before PopupPanel is called, which throws
    // std::logic_error otherwise.
    popup = &root->Add<NewItemPopup>();
    panel = &PopupPanel(*root, "New item", {820, 700});
    root->SetActive(false);
    Frame();
  }

  Object* underButton = nullptr;
  Object* root = nullptr;
  Object* panel = nullptr;
  NewItemPopup* popup = nullptr;
  int underClicks = 0;
};

TEST_F(PopupTest, ItHasTheNamedPartsScriptsUseAndTheDefaultFade) {
  EXPECT_EQ(root->Find("backdrop"), FindByPath("NewItemPopup/backdrop"));
  ASSERT_NE(FindByPath("NewItemPopup/panel/closeButton"), nullptr);
  Text* title = FindByPath("NewItemPopup/panel/titleBar/title")->Get<Text>();
  EXPECT_EQ(title->Value(), "New item");
  EXPECT_GE(title->FontSize(), kMinTextSize);
  Rect r = panel->Rect()->WorldRect();
  EXPECT_EQ(r.width, 820);
  EXPECT_EQ(r.height, 700);
  popup->Open();
  EXPECT_NE(dynamic_cast<Korvex::Core::UI::UIFadeAnimation*>(popup->Animation()), nullptr);
}

TEST_F(PopupTest, TheBackdropTakesTapsAndTheCloseButtonClosesWithTheFade) {
  popup->Open();
  // Read before any frame has passed, when the fade has barely begun.
  EXPECT_LT(root->Get<CanvasGroup>()->Alpha(), 0.01f);
  Frames(kFade + 0.05f);
  EXPECT_EQ(root->Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_FALSE(EventSystem::IsReachable(*underButton));
  Tap(*underButton);
  EXPECT_EQ(underClicks, 0);
  EXPECT_TRUE(UIPopup<>::IsPopupOn());

  Tap(*FindByPath("NewItemPopup/panel/closeButton"));
  // Tap runs just two frames, about 0.033 of the fade's 0.25 seconds.
  EXPECT_TRUE(root->ActiveSelf());  // still fading out
  EXPECT_EQ(popup->closed, 0);
  Frames(kFade + 0.05f);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_EQ(popup->closed, 1);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());

  // The same tap that was blocked before now reaches the button, so the closed popup leaves
  // nothing in the way.
  Tap(*underButton);
  EXPECT_EQ(underClicks, 1);
}

TEST_F(PopupTest, ARootWithoutAPopupIsRefused) {
  Object& bare = Object::CreateUI("BarePopup", root->Parent());
  EXPECT_THROW(PopupPanel(bare, "Bare", {400, 400}), std::logic_error);
}

}  // namespace
}  // namespace scenes::kit::testing
