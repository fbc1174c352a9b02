/*
 * Shows the reward of the won dungeon wave and settles the win when the player collects. Init only
 * displays: it stores the completion action and writes the reward. The enter handler does the rest
 * in a fixed order: read the reward, spend the key, advance the wave, run the action, pay, then
 * leave for the dungeon tab.
 */
#include "game/screens/dungeon/dungeon_end_popup.h"

#include <fmt/format.h>

#include "game/battle/controller/battle_controller.h"
#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/dungeon/so_dungeon_data.h"
#include "game/data/wallet/resources_ctrl.h"
#include "game/screens/dungeon/dungeon_popup.h"
#include "game/screens/overlays/gameplay_ui.h"
#include "game/screens/tabs/screen_manager.h"
#include "platform/render/sprites.h"

namespace Games {

BattleType DungeonEndPopup::CurrentBattleType() {
  BattleController* battle = BattleController::Existing();
  // Without a battle controller the Dragon is the fallback.
  return battle ? battle->CurrentBattleType() : BattleType::DungeonDragon;
}

void DungeonEndPopup::Start() {
  UIPopup<DungeonEndPopup>::Start();
  if (enterButton) enterButton->OnClick().Add(this, &DungeonEndPopup::OnClickEnterButton);
}

void DungeonEndPopup::Init(BattleType, std::function<void()> actionComplete) {
  _actionComplete = std::move(actionComplete);
  SODungeonData* data = SODungeonData::Instance();
  if (!data || !rewardText) return;
  const BattleType type = CurrentBattleType();
  rewardText->SetSprites({engine::render::Sprites::Get(data->GetIndexSpriteAsset(type))});
  rewardText->SetValue(fmt::format("<sprite index=0>{}", data->GetReward(type)));
}

void DungeonEndPopup::OnClickEnterButton() {
  SODungeonData* data = SODungeonData::Instance();
  // Leaves before anything is spent or paid, with the popup still open and the action kept.
  if (!data) return;
  // Paid for the wave just won, so read before the wave advances.
  const int amount = data->GetReward(CurrentBattleType());
  data->UseKey(CurrentBattleType(), 1);
  data->WaveComplete(CurrentBattleType());
  // The member is emptied before the action runs, so neither a later press nor a call back into
  // this handler can run it again.
  if (std::function<void()> action = std::exchange(_actionComplete, {})) action();
  const BattleType type = CurrentBattleType();
  ResourcesCtrl::AddResources(
      type == BattleType::DungeonDragon ? PlayerResourcesType::Brick : PlayerResourcesType::Bone,
      static_cast<float>(amount), "");
  if (AdsRuleCustomDevar* ads = AdsRuleCustomDevar::Existing())
    ads->ShowInterstitial(type == BattleType::DungeonDragon ? "inter_done_dungeon_dragon"
                                                            : "inter_done_dungeon_zombie");
  if (GameplayUI* overlays = GameplayUI::Existing()) overlays->Exit();
  if (ScreenManager* screens = ScreenManager::Existing()) screens->OpenScreen(ScreenManager::DungeonTabIndex);
  // Captures nothing, so it does not depend on this popup, which closes below; the dungeon is read
  // when the callback runs.
  DungeonPopup::OpenViewAsync([](DungeonPopup& popup) {
    popup.SetBattleType(CurrentBattleType());
    popup.RefreshView();
  });
  Close();
}

}  // namespace Games
