/*
 * Switches tabs by walking the whole list once per opening, so selecting one tab and hiding the
 * rest happen in the same pass. Button clicks and both OpenScreen overloads end in Select, which
 * differs only in the test it is given.
 */
#include "game/screens/tabs/screen_manager.h"

#include "game/data/signals/game_signal.h"
#include "game/screens/tabs/base_screens.h"

namespace Games {

void ScreenManager::Awake() {
  MonoSingleton::Awake();
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (Korvex::Core::UI::CustomSelectButton* button = tabs[i].btn.Get()) {
      // Captured by value, so each button keeps its own position after the loop has moved on.
      const int index = static_cast<int>(i);
      button->onClick.Add(this, [this, index] { OpenScreen(index); });
    }
  }
}

// Tab types need to be unique: if two tabs matched, both would be shown and the later one would
// become current.
template <typename Chosen>
void ScreenManager::Select(Chosen chosen) {
  for (size_t i = 0; i < tabs.size(); ++i) {
    ViewWithButton& tab = tabs[i];
    if (chosen(i, tab)) {
      if (auto* button = tab.btn.Get()) button->SetIsSelect(true);
      if (engine::Object* view = tab.view.Get()) {
        // The screen hears ShowView while its view may still be inactive; activation follows.
        if (BaseScreens* screen = view->Get<BaseScreens>()) screen->ShowView();
        view->SetActive(true);
      }
      // Stored before the dispatch, so a listener asking for currentScreenType gets the new tab.
      // Tabs later in the list have not been hidden yet at that moment.
      _currentTab = static_cast<int>(i);
      GameSignal::UI::OnChangeScreenView.Dispatch(tab.screenType);
    } else {
      if (auto* button = tab.btn.Get()) button->SetIsSelect(false);
      if (engine::Object* view = tab.view.Get()) view->SetActive(false);
    }
  }
}

void ScreenManager::OpenScreen(ScreenType type) {
  Select([type](size_t, const ViewWithButton& tab) { return tab.screenType == type; });
}

void ScreenManager::OpenScreen(int index) {
  Select([index](size_t i, const ViewWithButton&) { return static_cast<int>(i) == index; });
}

void ScreenManager::HideAll() {
  for (ViewWithButton& tab : tabs)
    if (engine::Object* view = tab.view.Get()) view->SetActive(false);
}

std::optional<ScreenType> ScreenManager::currentScreenType() {
  ScreenManager* manager = Existing();
  // Covers the initial -1 as well as an index beyond a list that has become shorter.
  if (!manager || manager->_currentTab < 0 || manager->_currentTab >= static_cast<int>(manager->tabs.size()))
    return std::nullopt;
  return manager->tabs[manager->_currentTab].screenType;
}

}  // namespace Games
