// Tutorials of one button that open with the forge level: each entry's mark shows once the 0-based forge
// level reaches its unlock level and until the button is pressed. One press completes every entry that is
// open at that moment; the handle looks again whenever the forge level rises.
#pragma once

#include <vector>

#include "game/data/tutorial/tutorial_data.h"
#include "game/data/tutorial/tutorial_ui.h"
#include "platform/canvas/button.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Games::Scripts::Tutorial {

struct LevelTutorialEntry {
  TutorialData* tutorialData = nullptr;
  int unlockLevel = 0;
};

class TutorialLevelHandle : public engine::Component {
 public:
  std::vector<LevelTutorialEntry> tutorialLevels;
  engine::Ref<engine::Button> button;
  engine::Ref<TutorialUI> tutorialUI;

  bool IsComplete() const { return !HasPendingTutorial(); }
  bool HasPendingTutorial() const;
  bool ShouldShowTutorial() const { return HasPendingTutorial(); }
  void RefreshTutorialView();
  void HandleButtonClick();
  // Completes, in list order, every entry pending at the current forge level.
  void CompleteUnlockedTutorials();

  static bool IsPendingEntry(const LevelTutorialEntry* entry, int currentLevel);
  // 0 without the forge table.
  static int GetCurrentLevelRarity();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdateLevel(int level);
  void StartListenClick();
  void StopListenClick();

  bool _isListening = false;
};

}  // namespace Games::Scripts::Tutorial
