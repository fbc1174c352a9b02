// Shows a tutorial's mark over a button until the player presses that button once. The button's own click
// action runs as well: the tutorial neither blocks nor replaces it. Without a tutorial the mark never shows;
// without a button it cannot be completed by a click; without a mark nothing is drawn.
#pragma once

#include <vector>

#include "game/data/tutorial/tutorial_data.h"
#include "game/data/tutorial/tutorial_ui.h"
#include "platform/canvas/button.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Games::Scripts::Tutorial {

class TutorialHandle : public engine::Component {
 public:
  TutorialData* tutorialData = nullptr;
  engine::Ref<engine::Button> button;
  engine::Ref<TutorialUI> tutorialUI;

  virtual bool ShouldShowTutorial() const;
  bool IsComplete() const { return tutorialData && tutorialData->IsComplete(); }
  void RefreshTutorialView();
  void HandleButtonClick();

 protected:
  void OnEnable() override { RefreshTutorialView(); }
  // The mark keeps its state.
  void OnDisable() override { StopListenClick(); }

  void ShowTutorial();
  void HideTutorial();
  void StartListenClick();
  void StopListenClick();

 private:
  bool _isListening = false;
};

// A tutorial that waits for others: its mark shows only once every listed tutorial is complete, and
// appears as soon as the last of them is. With none listed it never shows.
class TutorialPrerequisiteHandle : public TutorialHandle {
 public:
  std::vector<TutorialData*> requiredCompletedTutorials;

  bool ShouldShowTutorial() const override;
  bool AreRequiredTutorialsComplete() const;
  bool IsRequiredTutorial(const TutorialData& completed) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTutorialComplete(TutorialData& completed);
};

}  // namespace Games::Scripts::Tutorial
