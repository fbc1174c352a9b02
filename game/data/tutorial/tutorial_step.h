// A plain completion flag, not stored, and the tutorials' scene singleton; neither has a user yet.
#pragma once

#include "core/mono_singleton.h"

namespace Games::Scripts::Tutorial {

class TutorialStep {
 public:
  bool Complete() const { return complete_; }
  void MarkComplete() { complete_ = true; }
  void UnComplete() { complete_ = false; }

 private:
  bool complete_ = false;
};

class TutorialController : public Korvex::Core::MonoSingleton<TutorialController> {};

}  // namespace Games::Scripts::Tutorial
