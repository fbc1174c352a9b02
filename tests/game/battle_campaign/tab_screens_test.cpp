/*
 * Checks that the screen manager keeps its tab buttons, its views and the announced current screen
 * in step. Most tests use a small hand-built bar whose screens only count their openings; the last
 * one builds the shipped bar and compares its own selection with the manager's. Opening a tab
 * walks the tabs in order and sends the signal in the middle of that walk, so a listener sees a
 * half-finished state, which the fixture records at that moment. The signal and the current screen
 * type are static and shared by whoever uses the manager.
 */
#include <string>
#include <vector>

#include "game/data/signals/game_signal.h"
#include "game/screens/tabs/game_play_screen.h"
#include "game/screens/tabs/screen_manager.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "scenes/kit/kit.h"
#include "scenes/screens/tabs/tab_screens.h"
#include "tests/core/core_test_fixture.h"
#include "tests/ui/ui_fixture.h"
#include "ui/custom_select_button.h"

namespace Games {
namespace {

using Korvex::Core::UI::CustomSelectButton;

// Counts its openings.
class CountingScreen : public BaseScreens {
 public:
  // Neither override changes whether the view is active, so the active flags read by the tests
  // show the manager's work alone.
  void ShowView() override { ++shown; }
  void HideView() override {}
  int shown = 0;
};

// The position in this array is the tab's index, and it also matches the index in the fixture's
// screens vector.
constexpr ScreenType kOrder[] = {ScreenType::CompanionScreen, ScreenType::ShopScreen,
                                 ScreenType::GamePlayScreen, ScreenType::DungeonScreen,
                                 ScreenType::WingCraftScreen};

// Five tabs in the scene's order, the gameplay tab at index 2 and the dungeon tab at 3, and a record of
// every announced switch with which views were active at that moment.
class TabScreens : public Korvex::Core::UI::tests::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    const engine::Template& bar =
        engine::Templates::RegisterUI("TabScreensFixture", [this](engine::Object& root) {
          auto& manager = root.Add<ScreenManager>();
          for (int i = 0; i < 5; ++i) {
            engine::Object& button = engine::Object::CreateUI("tab" + std::to_string(i), &root);
            // The centres stand at x = -400, -200, 0, 200 and 400. With a width of 180 that leaves
            // 20 between neighbours, so a tap on a centre can hit only one button.
            button.Rect()->SetAnchoredPosition({-400.f + 200 * i, -860});
            button.Rect()->SetSizeDelta({180, 150});
            button.Add<engine::Image>();
            button.Add<engine::Button>();
            engine::Object& view = engine::Object::CreateUI("view" + std::to_string(i), &root);
            screens.push_back(&view.Add<CountingScreen>());
            // A tab ties together the type to search for, the button to mark as selected and the
            // view to activate; the manager holds pointers to the last two.
            manager.tabs.push_back({kOrder[i], "tab", &button.Add<CustomSelectButton>(), &view});
          }
        });
    engine::Instantiate(bar, canvasRoot);
    // The builder's local manager hides this member, which is therefore set here from the
    // singleton once the bar exists.
    manager = ScreenManager::Instance();
    // The active flags are copied while the signal is being sent, because the manager goes on
    // changing the views afterwards.
    GameSignal::UI::OnChangeScreenView.Add([this](ScreenType type) {
      announced.push_back(type);
      std::vector<bool> active;
      for (const ViewWithButton& tab : manager->tabs) active.push_back(tab.view->ActiveSelf());
      activeAtSignal.push_back(active);
    });
  }
  void TearDown() override {
    // The handler captures this and the signal is static, so it must be removed before the fixture
    // goes away.
    GameSignal::UI::OnChangeScreenView.Clear();
    UITest::TearDown();
  }
  // Reads the buttons' state, while Shown reads the views'. They are kept apart because the two
  // can differ, as after HideAll.
  std::vector<bool> Selected() const {
    std::vector<bool> selected;
    for (const ViewWithButton& tab : manager->tabs) selected.push_back(tab.btn->IsSelect());
    return selected;
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const ViewWithButton& tab : manager->tabs) shown.push_back(tab.view->ActiveSelf());
    return shown;
  }

  ScreenManager* manager = nullptr;
  std::vector<CountingScreen*> screens;
  std::vector<ScreenType> announced;
  std::vector<std::vector<bool>> activeAtSignal;
};

TEST_F(TabScreens, OpeningATabShowsOnlyItAndAnnouncesItOnce) {
  // Before the first opening there is no current screen, which is different from having the first
  // tab open.
  EXPECT_EQ(ScreenManager::currentScreenType(), std::nullopt);
  manager->OpenScreen(ScreenType::GamePlayScreen);
  EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_EQ(Shown(), Selected());
  ASSERT_EQ(announced, std::vector<ScreenType>{ScreenType::GamePlayScreen});
  // Tabs before the chosen one are hidden when the signal goes out; those after it only afterwards.
  EXPECT_EQ(activeAtSignal[0], (std::vector<bool>{false, false, true, true, true}));
  EXPECT_EQ(ScreenManager::currentScreenType(), ScreenType::GamePlayScreen);

  // Opening the current tab again runs the whole selection again.
  manager->OpenScreen(ScreenType::GamePlayScreen);
  // A repeated opening is not skipped: the screen is shown again and the signal is sent again, so
  // listeners must cope with receiving the type that is already current.
  EXPECT_EQ(screens[2]->shown, 2);
  EXPECT_EQ(announced.size(), 2u);

  // By position: index 3 is the dungeon tab.
  manager->OpenScreen(ScreenManager::DungeonTabIndex);
  EXPECT_EQ(announced.back(), ScreenType::DungeonScreen);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(TabScreens, UnknownTypeAndHideAllKeepTheCurrentTab) {
  manager->OpenScreen(ScreenType::ShopScreen);
  // HideAll turns off the views only; the selected button and the current type stay, so the bar
  // still marks the shop.
  manager->HideAll();
  EXPECT_EQ(Shown(), std::vector<bool>(5, false));
  EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(ScreenManager::currentScreenType(), ScreenType::ShopScreen);

  // No tab has the type 9, so the walk deselects every button and finds nothing to announce. The
  // single signal is the shop's, and the shop also remains the current type.
  manager->OpenScreen(static_cast<ScreenType>(9));
  EXPECT_EQ(Selected(), std::vector<bool>(5, false));
  EXPECT_EQ(announced.size(), 1u);
  EXPECT_EQ(ScreenManager::currentScreenType(), ScreenType::ShopScreen);
}

TEST_F(TabScreens, TappingATabButtonOpensIt) {
  manager->OpenScreen(ScreenType::GamePlayScreen);
  // The tap goes through the canvas at the button's centre, so it also covers the link from button
  // to manager that a direct OpenScreen call would bypass.
  Tap(manager->tabs[4].btn->Owner().Rect()->WorldRect().Center());
  EXPECT_EQ(announced.back(), ScreenType::WingCraftScreen);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, true}));
  ASSERT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Games

namespace Games {
namespace {

using TabBarOfTheMainScreen = Korvex::Core::UI::tests::UITest;

// The shipped bar: five tabs in the order shop, pets, battle, dungeons, wings, the bar's own selection
// following the screen manager whether a tab is opened by code or by a tap.
TEST_F(TabBarOfTheMainScreen, TabsStandInTheirFixedPlacesAndSwitch) {
  // The art folder is added before the screens are registered and built, so that their sprites can
  // be found.
  engine::render::Sprites::AddSearchFolder((Korvex::Core::tests::RepoContentDir() / "art").string());
  scenes::screens::RegisterTabScreens();
  engine::Object& root = scenes::screens::BuildTabScreens(*canvasRoot);
  ScreenManager* manager = ScreenManager::Instance();
  ASSERT_EQ(manager->tabs.size(), 5u);
  // The index constants are fixed in the manager, so moving a tab in the shipped bar without
  // changing them would open the wrong screen by position.
  EXPECT_EQ(manager->tabs[ScreenManager::GamePlayTabIndex].screenType, ScreenType::GamePlayScreen);
  EXPECT_EQ(manager->tabs[ScreenManager::DungeonTabIndex].screenType, ScreenType::DungeonScreen);
  // The bar keeps a selected index of its own, so it is checked separately from the manager's
  // current type.
  auto* bar = root.Find("Tabs")->Get<scenes::kit::Tabs>();
  manager->OpenScreen(ScreenType::GamePlayScreen);
  EXPECT_EQ(bar->Selected(), 2);
  EXPECT_NE(manager->tabs[2].view->Get<GamePlayScreen>(), nullptr);

  engine::Object* shop = root.Find("Tabs/ShopScreen");
  ASSERT_NE(shop, nullptr);
  Frame();
  Tap(shop->Rect()->WorldRect().Center());
  EXPECT_EQ(ScreenManager::currentScreenType(), ScreenType::ShopScreen);
  // The shop is at index 0 in the shipped bar, unlike the hand-built one, where it is at index 1.
  EXPECT_EQ(bar->Selected(), 0);
  EXPECT_FALSE(manager->tabs[2].view->ActiveSelf());
}

}  // namespace
}  // namespace Games
