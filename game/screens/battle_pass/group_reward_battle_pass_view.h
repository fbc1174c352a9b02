// One row of the battle pass list: a milestone's campaign stage, whether the campaign has reached it, and
// its free and premium track items. Rows redraw after every claim while they are in view.
#pragma once

#include "game/data/battle_pass/battle_pass_milestone_data.h"
#include "game/screens/battle_pass/item_reward_battle_pass.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"

namespace Games {

class GroupRewardBattlePassView : public engine::Component {
 public:
  engine::Ref<ItemRewardBattlePass> itemFreeReward;
  engine::Ref<ItemRewardBattlePass> itemPremiumReward;
  engine::Ref<engine::Text> levelTxt;
  // May be absent.
  engine::Ref<engine::Image> progressFill;

  void Init(const BattlePassMilestoneData* milestone);
  void SetupProgress();
  void OnRefreshViewBattlePass();

  const BattlePassMilestoneData* Milestone() const { return _data; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const BattlePassMilestoneData* _data = nullptr;
};

}  // namespace Games
