// The placeholder consent form "ConsentForm": a card above the game, marked as a placeholder, asking
// whether the game may show ads, with "allowButton" and "refuseButton". It takes every tap while open.
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace engine {

class ConsentForm : public Component {
 public:
  static constexpr const char* kName = "ConsentForm";
  static constexpr int kSortingOrder = 32600;

  // `onAnswer` gets true for allow and false for refuse, once.
  static ConsentForm& Open(std::function<void(bool allowed)> onAnswer);
  void Answer(bool allowed);

 private:
  std::function<void(bool)> onAnswer_;
  bool answered_ = false;
};

}  // namespace engine
