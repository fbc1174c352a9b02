// One tutorial: its completion, stored as a boolean under "Tut_{member name}" and permanent once set.
// There is one object per type for the whole process; components refer to it through Of.
#pragma once

#include <optional>
#include <string>

#include "game/data/tutorial/tutorial_type.h"
#include "platform/scene/signal.h"

namespace Games::Scripts::Tutorial {

class TutorialData {
 public:
  // Carries the tutorial that has just been completed.
  static inline engine::Signal<TutorialData&> OnComplete;

  static TutorialData& Of(TutorialType type);

  explicit TutorialData(TutorialType type) : tutorialType(type) {}
  TutorialData(const TutorialData&) = delete;
  TutorialData& operator=(const TutorialData&) = delete;

  TutorialType Type() const { return tutorialType; }
  std::string Key() const;
  // Loads the stored flag on the first read.
  bool IsComplete() const;
  // Stores the completion and announces it; nothing when already complete.
  void SetComplete();
  // Stores false; no signal.
  void UnComplete();

 private:
  TutorialType tutorialType;
  mutable std::optional<bool> _isComplete;
};

}  // namespace Games::Scripts::Tutorial
