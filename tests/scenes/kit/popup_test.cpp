#include "tests/scenes/kit/kit_fixture.h"

namespace scenes::kit::testing {
namespace {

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
    panel = &PopupPanel(*root, "New item", {820, 700});
    popup = root->Get<Popup>();
    popup->OnClosed().Add([this] { ++closed; });
    Frame();
  }

  Object* underButton = nullptr;
  Object* root = nullptr;
  Object* panel = nullptr;
  Popup* popup = nullptr;
  int underClicks = 0;
  int closed = 0;
};

TEST_F(PopupTest, ItHasTheNamedPartsScriptsUse) {
  EXPECT_EQ(root->Find("backdrop"), FindByPath("NewItemPopup/backdrop"));
  ASSERT_NE(FindByPath("NewItemPopup/panel/closeButton"), nullptr);
  EXPECT_EQ(popup->CloseButton(), FindByPath("NewItemPopup/panel/closeButton")->Get<Button>());
  Text* title = FindByPath("NewItemPopup/panel/titleBar/title")->Get<Text>();
  EXPECT_EQ(title->Value(), "New item");
  EXPECT_GE(title->FontSize(), kMinTextSize);
  Rect r = panel->Rect()->WorldRect();
  EXPECT_EQ(r.width, 820);
  EXPECT_EQ(r.height, 700);
}

TEST_F(PopupTest, TheBackdropTakesTapsAndTheCloseButtonClosesWithTheFade) {
  popup->Open();
  Frames(Popup::kFadeTime + 0.05f);
  EXPECT_EQ(root->Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_FALSE(EventSystem::IsReachable(*underButton));
  Tap(*underButton);
  EXPECT_EQ(underClicks, 0);
  EXPECT_TRUE(popup->IsOpen());

  Tap(popup->CloseButton()->Owner());
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_TRUE(root->ActiveSelf());  // still fading out
  EXPECT_EQ(closed, 0);
  Frames(Popup::kFadeTime + 0.05f);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_EQ(closed, 1);

  Tap(*underButton);
  EXPECT_EQ(underClicks, 1);
}

TEST_F(PopupTest, TheFadeInStartsClearAndOpeningDuringTheFadeOutKeepsItOpen) {
  root->SetActive(false);
  popup->Open();
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_LT(root->Get<CanvasGroup>()->Alpha(), 0.01f);
  Frames(Popup::kFadeTime + 0.05f);

  popup->Close();
  popup->Close();  // a second close while closing changes nothing
  Frames(Popup::kFadeTime / 2);
  popup->Open();
  Frames(Popup::kFadeTime + 0.05f);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(root->Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace scenes::kit::testing
