// The rewarded chest's popup: offers 30 to 49 bricks, drawn when it is filled, for watching a rewarded ad.
// Every way of closing it (its close button, the reward, a failed ad) runs the opener's callback once.
#pragma once

#include <functional>

#include "platform/canvas/button.h"
#include "platform/canvas/text/text.h"
#include "ui/ui_popup.h"

namespace Games {

class RewardedChestPopup : public Korvex::Core::UI::UIPopup<RewardedChestPopup> {
 public:
  static constexpr int kMinReward = 30;
  // Exclusive.
  static constexpr int kMaxReward = 50;

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> chestButton;
  engine::Ref<engine::Text> amountText;

  void Init(std::function<void()> onClosed);
  int AmountReward() const { return _amountReward; }
  void OnClickChestButton();
  void OnClose(Korvex::Core::UI::Action callbackClose = {}) override;

 protected:
  void Awake() override;

 private:
  void OnClickCloseButton() { Close(); }

  int _amountReward = 0;
  std::function<void()> _onClosed;
};

}  // namespace Games
