/*
 * Builds the tab bar and one stretched view per tab, and registers each pair with the
 * ScreenManager. Selection runs from the manager through a tab's select button to its
 * TabSelectLook, which moves the bar's highlight.
 */
#include "scenes/screens/tabs/tab_screens.h"

#include <string>

#include "game/screens/tabs/game_play_screen.h"
#include "game/screens/tabs/screen_manager.h"
#include "platform/scene/template.h"
#include "scenes/kit/kit.h"
#include "scenes/screens/shop/shop_view.h"
#include "scenes/screens/tabs/gameplay_buttons.h"
#include "scenes/wings/wing_screen_view.h"
#include "ui/base_select_view.h"
#include "ui/custom_select_button.h"
#include "ui/custom_select_views.h"

namespace scenes::screens {

namespace {

using engine::Object;
using Games::ScreenType;

// Shows a tab as the bar's selected tab while the screen manager has it selected.
class TabSelectLook : public Korvex::Core::UI::BaseSelectView {
 public:
  engine::Ref<kit::Tabs> tabs;
  int index = 0;

  // Acts only on selection: the bar is told the new index, and a tab that loses selection leaves
  // the bar alone.
  void ChangeSelect(bool isSelected) override {
    SetIsSelected(isSelected);
    if (isSelected && tabs) tabs->Select(index);
  }
};

struct TabArt {
  ScreenType type;
  const char* name;
  const char* icon;
  const char* label;
};
// The order here sets the order on the bar, the index given to each look and the order of the
// manager's tabs, so moving an entry shifts all three together.
constexpr TabArt kTabs[] = {{ScreenType::ShopScreen, "ShopScreen", "tab_shop", "Shop"},
                            {ScreenType::CompanionScreen, "CompanionScreen", "tab_pets", "Pets"},
                            {ScreenType::GamePlayScreen, "GamePlayScreen", "tab_battle", "Battle"},
                            {ScreenType::DungeonScreen, "DungeonScreen", "tab_dungeons", "Dungeons"},
                            {ScreenType::WingCraftScreen, "WingCraftScreen", "tab_wings", "Wings"}};

void BuildTabs(Object& root) {
  root.Rect()->Stretch();
  auto& manager = root.Add<Games::ScreenManager>();
  // The views cover the whole screen, so that what they hold is placed as on the screen itself; the bar,
  // made after them, stays in front. Each tab's contents come with its own screen.
  Object& views = Object::CreateUI("views", &root);
  views.Rect()->Stretch();
  kit::Tabs& tabs = kit::TabBar(root);
  int index = 0;
  for (const TabArt& art : kTabs) {
    engine::Button& button = kit::TabButton(tabs, art.name, art.icon, art.label);
    auto& look = button.Owner().Add<TabSelectLook>();
    look.tabs = &tabs;
    // Counts in step with the TabButton calls, so the look's index matches its button's place on
    // the bar.
    look.index = index++;
    button.Owner().Add<Korvex::Core::UI::CustomSelectViews>();
    auto& select = button.Owner().Add<Korvex::Core::UI::CustomSelectButton>();
    // The suffix keeps the view's name apart from the button's, as in "ShopScreenView" beside
    // "ShopScreen".
    Object& view = Object::CreateUI(std::string(art.name) + "View", &views);
    view.Rect()->Stretch();
    if (art.type == ScreenType::WingCraftScreen) wings::BuildWingCraftScreen(view);
    if (art.type == ScreenType::GamePlayScreen) {
      auto& gameplay = view.Add<Games::GamePlayScreen>();
      gameplay.screenType = art.type;
      PlacePassAndOfferButtons(view, gameplay);
    }
    if (art.type == ScreenType::ShopScreen) BuildShopScreen(view);
    manager.tabs.push_back({art.type, art.label, &select, &view});
  }
}

}  // namespace

void RegisterTabScreens() { engine::Templates::RegisterUI("TabScreens", BuildTabs); }

// The template is looked up and used unchecked, so RegisterTabScreens must have run before this.
Object& BuildTabScreens(Object& screen) {
  return engine::Instantiate(*engine::Templates::Find("TabScreens"), &screen);
}

}  // namespace scenes::screens
