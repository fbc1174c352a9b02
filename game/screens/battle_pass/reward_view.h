// One reward with its amount: the reward type's icon inline before the number.
#pragma once

#include <string_view>

#include "game/data/wallet/reward_type.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"

namespace Games {

class RewardView : public engine::Component {
 public:
  // A rich text whose first inline sprite is the reward's icon.
  engine::Ref<engine::Text> rewardText;

  // The icon is that reward type's display row's sprite asset; the text "<sprite index=0>{amount}".
  void Setup(RewardType rewardType, int amount);
  void SetUp(const RewardData& reward) { Setup(reward.RewardType, reward.amountRw); }
  // Sets the text's sprite set only; an empty name clears it.
  void SetSpriteAsset(std::string_view spriteAsset);
};

}  // namespace Games
