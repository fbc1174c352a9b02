/*
 * Draws a random Brick reward in Init, pays it from the rewarded ad's success callback, closes
 * after either ad outcome, and runs the callback given to Init as part of closing.
 */
#include "game/screens/rewarded_chest/rewarded_chest_popup.h"

#include <string>

#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/wallet/resources_ctrl.h"
#include "platform/base/random.h"

namespace Games {

void RewardedChestPopup::Awake() {
  UIPopup<RewardedChestPopup>::Awake();
  if (closeButton) closeButton->OnClick().Add(this, &RewardedChestPopup::OnClickCloseButton);
  if (chestButton) chestButton->OnClick().Add(this, &RewardedChestPopup::OnClickChestButton);
}

void RewardedChestPopup::Init(std::function<void()> onClosed) {
  _onClosed = std::move(onClosed);
  _amountReward = engine::Random::Range(kMinReward, kMaxReward);
  if (amountText) amountText->SetValue(std::to_string(_amountReward));
}

void RewardedChestPopup::OnClickChestButton() {
  // The reward of this opening is the one shown; a failed ad loses this chest.
  AdsRuleCustomDevar::Instance()->ShowRewardedVideo(
      "reward_chest_ads",
      [self = engine::Ref<RewardedChestPopup>(this), amount = _amountReward] {
        // The amount was copied at the tap and is added before the popup is checked, so the reward
        // does not depend on the popup still being there.
        ResourcesCtrl::AddResources(PlayerResourcesType::Brick, static_cast<float>(amount), "", {}, false);
        if (self) self->Close();
      },
      [self = engine::Ref<RewardedChestPopup>(this)] {
        if (self) self->Close();
      });
}

void RewardedChestPopup::OnClose(Korvex::Core::UI::Action callbackClose) {
  UIPopup<RewardedChestPopup>::OnClose(
      [self = engine::Ref<RewardedChestPopup>(this), callbackClose = std::move(callbackClose)] {
        if (self) {
          // Taken out and cleared before the call, so it runs at most once per Init, and a
          // callback that calls Init again keeps the new one it sets.
          std::function<void()> onClosed = std::move(self->_onClosed);
          self->_onClosed = nullptr;
          if (onClosed) onClosed();
        }
        // Runs even when the popup itself is gone, so whoever asked for the close still hears of
        // it.
        if (callbackClose) callbackClose();
      });
}

}  // namespace Games
