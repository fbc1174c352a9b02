// The bottom tab bar: exactly one tab is selected and shown at a time, and every opening announces itself
// with GameSignal::UI::OnChangeScreenView. Tabs switch only through OpenScreen. Index 2 is always the
// gameplay tab and index 3 the dungeon tab, since callers open those by position.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "game/screens/screen_type.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "ui/custom_select_button.h"

namespace Games {

// One tab: its type, its button and the root of its screen.
struct ViewWithButton {
  ScreenType screenType = ScreenType::GamePlayScreen;
  std::string tabName;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> btn;
  engine::Ref<engine::Object> view;
};

class ScreenManager : public Korvex::Core::MonoSingleton<ScreenManager> {
 public:
  static constexpr int GamePlayTabIndex = 2;
  static constexpr int DungeonTabIndex = 3;

  std::vector<ViewWithButton> tabs;

  // Selects the tab of that type and deselects and hides every other; a type no tab has hides them all,
  // dispatches nothing and keeps the current tab.
  void OpenScreen(ScreenType type);
  // The same for the tab at that position.
  void OpenScreen(int index);
  void GotoBattle() { OpenScreen(GamePlayTabIndex); }
  // Hides every view, keeping the selection and the current tab.
  void HideAll();
  // The type of the current tab; nothing before a tab was opened or while no manager exists.
  static std::optional<ScreenType> currentScreenType();
  // The position of the tab last opened, or -1.
  int CurrentTabIndex() const { return _currentTab; }

 protected:
  void Awake() override;

 private:
  // Walks the tabs in order, selecting the one `chosen` accepts.
  template <typename Chosen>
  void Select(Chosen chosen);

  int _currentTab = -1;
};

}  // namespace Games
