#include <string>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/scene/template.h"
#include "tests/ui/content_fixture.h"
#include "tests/ui/ui_fixture.h"
#include "ui/button_open_screen.h"
#include "ui/custom_button_open_screen.h"
#include "ui/object_finder.h"
#include "ui/screen_data.h"
#include "ui/ui_screen.h"

using namespace Korvex::Core::UI;
using engine::Object;

namespace {
class HomeScreen : public UIScreen<HomeScreen> {
 public:
  int opens = 0;
  void OnOpen() override {
    ++opens;
    UIScreen<HomeScreen>::OnOpen();
  }
};
class ShopScreen : public UIScreen<ShopScreen> {};
class LateScreen : public UIScreen<LateScreen> {};
ENGINE_REGISTER_CLASS(HomeScreen, UIScreen);
ENGINE_REGISTER_CLASS(ShopScreen, UIScreen);

class Screens : public tests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    UIScreen<>::ResetStaticState();
    content.WriteResource("Data/ScreenData", R"({"screens": [
      {"name": "home", "typeName": "HomeScreen", "screenRef": "ShopScreenView"},
      {"name": "", "typeName": "", "screenRef": "ShopScreenView"},
      {"name": "home again", "typeName": "HomeScreen", "screenRef": "HomeScreenView"},
      {"name": "shop", "typeName": "ShopScreen", "screenRef": "ShopScreenView"},
      {"name": "late", "typeName": "LateScreen", "screenRef": "LateScreenView"}]})");
    Screen<HomeScreen>("HomeScreenView");
    Screen<ShopScreen>("ShopScreenView");
    Screen<LateScreen>("LateScreenView");
    Object& holder = Element("ScreenHolder");
    holder.Rect()->Stretch();
    canvasRoot->Add<ObjectFinder>().objects.push_back({ObjectID::ScreenHolder, &holder});
  }
  template <typename T>
  static void Screen(std::string id) {
    engine::Templates::RegisterUI(std::move(id), [](Object& root) {
      root.Rect()->Stretch();
      auto& screen = root.Add<T>();
      screen.animationMode = UIAnimationMode::Default;
    });
  }
  template <typename T>
  static T* OpenAndWait(bool remember = true) {
    T* opened = nullptr;
    UIScreen<T>::OpenViewAsync([&](T& s) { opened = &s; }, remember);
    Frames(0.1f);
    return opened;
  }

  // A tab button at `centre` for the named screen, with a select look that records what it is told.
  CustomButtonOpenScreen& Tab(std::string screenName, engine::Vec2 centre, std::vector<bool>& told) {
    Object& o = Element(screenName + "Tab");
    o.SetActive(false);
    o.Rect()->SetAnchoredPosition(centre);
    o.Rect()->SetSizeDelta({200, 120});
    o.Add<engine::Image>();
    o.Add<engine::Button>();
    auto& select = o.Add<CustomSelectButton>();
    auto& views = o.Add<CustomSelectViews>();
    select.view = &views;
    auto& tab = o.Add<CustomButtonOpenScreen>();
    tab.screenTypeName = std::move(screenName);
    o.SetActive(true);
    recorders.push_back(UIScreen<>::OnCurrentScreenChanged().Add(
        [&told, &select](UIScreen<>*) { told.push_back(select.IsSelect()); }));
    return tab;
  }

  tests::TestContent content;
  std::vector<engine::ListenerId> recorders;
};
}  // namespace

TEST_F(Screens, OpeningTheCurrentClassChangesNothingButStillCallsBack) {
  HomeScreen* home = OpenAndWait<HomeScreen>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->Owner().Name(), "HomeScreenView");  // of two rows for the class, the last
  EXPECT_EQ(UIScreen<>::currentScreen(), home);
  EXPECT_EQ(home->Owner().Parent()->Name(), "ScreenHolder");
  HomeScreen* again = OpenAndWait<HomeScreen>();
  EXPECT_EQ(again, home);
  EXPECT_EQ(home->opens, 1);
  EXPECT_TRUE(UIScreen<>::History().empty());

  // Closing the current screen hides it but keeps it current, so opening it again does nothing.
  UIScreen<HomeScreen>::CloseView();
  Frames(0.1f);
  EXPECT_FALSE(home->Owner().ActiveSelf());
  EXPECT_EQ(UIScreen<>::currentScreen(), home);
  OpenAndWait<HomeScreen>();
  EXPECT_FALSE(home->Owner().ActiveSelf());
  EXPECT_EQ(UIScreen<HomeScreen>::GetView(), home);
}

TEST_F(Screens, TheHistoryKeepsTheNewest32AndGoingBackSkipsDestroyedScreens) {
  HomeScreen* home = OpenAndWait<HomeScreen>();
  ShopScreen* shop = OpenAndWait<ShopScreen>();
  for (int i = 0; i < 38; ++i) {
    if (i % 2)
      OpenAndWait<ShopScreen>();
    else
      OpenAndWait<HomeScreen>();
  }
  ASSERT_EQ(UIScreen<>::History().size(), 32u);
  EXPECT_EQ(UIScreen<>::History().back(), home);  // the newest: the screen before the current shop
  EXPECT_EQ(UIScreen<>::currentScreen(), shop);

  UIScreen<>::OpenPrevious();
  Frames(0.1f);
  EXPECT_EQ(UIScreen<>::currentScreen(), home);
  EXPECT_EQ(UIScreen<>::History().size(), 31u);  // going back pushes nothing

  LateScreen* late = OpenAndWait<LateScreen>(false);
  ASSERT_NE(late, nullptr);
  shop->Owner().Destroy();
  Frame();
  UIScreen<>::OpenPrevious();  // the newest entry is the destroyed shop: skipped, home is next
  Frames(0.1f);
  EXPECT_EQ(UIScreen<>::currentScreen(), home);
  EXPECT_TRUE(home->Owner().ActiveSelf());
  EXPECT_FALSE(late->Owner().ActiveSelf());
}

TEST_F(Screens, TabsShowTheCurrentScreenAndUnknownNamesDoNothing) {
  std::vector<bool> homeTold, shopTold;
  CustomButtonOpenScreen& homeTab = Tab("HomeScreen", {-300, -800}, homeTold);
  Tab("ShopScreen", {300, -800}, shopTold);
  (void)homeTab;
  Tap({-300, -800});
  Frames(0.1f);
  ASSERT_NE(UIScreen<HomeScreen>::GetView(), nullptr);
  // Each change is announced twice, and each tab is set the same way both times.
  EXPECT_EQ(homeTold, (std::vector<bool>{true, true}));
  EXPECT_EQ(shopTold, (std::vector<bool>{false, false}));
  Tap({300, -800});
  Frames(0.1f);
  EXPECT_EQ(homeTold, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(shopTold, (std::vector<bool>{false, false, true, true}));

  // A name of no screen class: nothing, and the name is not looked up again.
  Object& o = Element("LateButton");
  o.Rect()->SetSizeDelta({200, 120});
  o.Add<engine::Image>();
  o.Add<engine::Button>();
  o.SetActive(false);
  o.Add<ButtonOpenScreen>().screenTypeName = "LateScreen";
  o.SetActive(true);
  Tap({0, 0});
  Frames(0.1f);
  // Asking for the view registers the class; the button, having looked once, still knows no such screen.
  EXPECT_EQ(UIScreen<LateScreen>::GetView(), nullptr);
  ASSERT_NE(engine::ClassRegistry::Find("LateScreen"), nullptr);
  Tap({0, 0});
  Frames(0.1f);
  EXPECT_EQ(UIScreen<LateScreen>::GetView(), nullptr);
  EXPECT_EQ(UIScreen<>::currentScreen(), UIScreen<ShopScreen>::GetView());
}
