/*
 * Draws one dungeon's state and carries out its enter, sweep and watch actions. The dungeon type
 * kept in the popup selects everything: RefreshView reads it for each text and button, and the
 * handlers copy it before acting. Each handler checks the keys again at the press, since they may
 * have changed after the last refresh. Sweeping and a finished ad change the keys and then
 * refresh; entering starts the fight and closes the popup.
 */
#include "game/screens/dungeon/dungeon_popup.h"

#include <cstdint>

#include <fmt/format.h>

#include "game/battle/controller/battle_controller.h"
#include "game/battle/controller/i_battle_flow.h"
#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/dungeon/so_dungeon_data.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/time_manager_vell.h"
#include "game/data/wallet/resources_ctrl.h"
#include "game/screens/tabs/screen_manager.h"
#include "platform/render/sprites.h"

namespace Games {

namespace {

PlayerResourcesType RewardOf(BattleType type) {
  return type == BattleType::DungeonDragon ? PlayerResourcesType::Brick : PlayerResourcesType::Bone;
}

// An unassigned object is skipped, so a dungeon may lack some of its decorations.
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void DungeonFlowView::Show() {
  SetShown(RibbonView, true);
  SetShown(RewardView, true);
  SetShown(TutorialView, true);
}

void DungeonFlowView::Hide() {
  SetShown(RibbonView, false);
  SetShown(RewardView, false);
  SetShown(TutorialView, false);
}

bool DungeonPopup::IsTimeManagerReady() { return TimeCustom::TimeManagerVell::IsInitialized(); }

void DungeonPopup::Start() {
  UIPopup<DungeonPopup>::Start();
  if (closeButton) closeButton->OnClick().Add(this, &DungeonPopup::OnClickCloseButton);
  if (enterButton) enterButton->OnClick().Add(this, &DungeonPopup::OnClickEnterButton);
  if (adsButton) adsButton->OnClick().Add(this, &DungeonPopup::OnClickAdsButton);
  if (sweepButton) sweepButton->onClick.Add(this, &DungeonPopup::OnClickSweepButton);
}

void DungeonPopup::Init(BattleType battleType) {
  _currentBattleType = battleType;
  // Comes after the assignment because RefreshView takes the dungeon from the member.
  RefreshView();
}

void DungeonPopup::RefreshView() {
  SODungeonData* data = SODungeonData::Instance();
  if (!data) return;
  const BattleType type = _currentBattleType;
  if (!dungeonFlowViews.empty()) {
    // The popup is reused for different dungeons, so the decorations of the one shown before must
    // go first.
    for (DungeonFlowView& view : dungeonFlowViews) view.Hide();
    // Only a dungeon that has its entry gets decorations.
    const int index = Index(type);
    // With a single entry, the Zombie's index 1 is out of range and becomes -1: no decorations
    // show, and the key text keeps the sprites it had.
    _currentDungeonFlowView = index < static_cast<int>(dungeonFlowViews.size()) ? index : -1;
    if (_currentDungeonFlowView >= 0) {
      DungeonFlowView& view = dungeonFlowViews[_currentDungeonFlowView];
      view.Show();
      if (keyCountText) keyCountText->SetSprites({engine::render::Sprites::Get(view.SpriteAsset)});
    }
  }
  // Read once, so that the key text and the choice between the ads and enter buttons rest on the
  // same count.
  const int keys = data->GetCurrentKeyCount(type);
  if (titleText) titleText->SetValue(data->GetTitle(type));
  // Level and wave are kept from 0 and shown from 1: level 0, wave 2 reads "1-3". Widening to 64
  // bits first keeps the + 1 from overflowing an int.
  if (levelText)
    levelText->SetValue(
        fmt::format("{}-{}", int64_t{data->GetLevel(type)} + 1, int64_t{data->GetWave(type)} + 1));
  if (keyCountText)
    keyCountText->SetValue(fmt::format("<sprite index=0>{}/{}", keys, data->GetMaxKeyCount(type)));
  if (rewardText) rewardText->SetValue(fmt::format("{}", data->GetReward(type)));
  if (keyCountByAdsText)
    keyCountByAdsText->SetValue(fmt::format("{}/{}\n<sprite index=0> Watch",
                                            data->GetCurrentKeyCountByAds(type),
                                            data->GetMaxKeyCountByAds(type)));
  // The ads and enter buttons exclude each other: at 0 keys only the ads button is active, from 1
  // key on only the enter button.
  if (adsButton) adsButton->Owner().SetActive(keys <= 0);
  if (enterButton) enterButton->Owner().SetActive(keys > 0);
  if (sweepButton) sweepButton->SetIsSelect(CanSweep());
}

bool DungeonPopup::CanSweep() const {
  SODungeonData* data = SODungeonData::Instance();
  if (!data) return false;
  const int keys = data->GetCurrentKeyCount(_currentBattleType);
  if (keys <= 0) return false;
  BattleController* battle = BattleController::Existing();
  IBattleFlow* fought = battle ? battle->ActiveFlow() : nullptr;
  // Two keys allow a sweep even during this dungeon's own fight, as one remains for the win. A
  // single key allows it only when no fight is active or the active one is of another type. The
  // null test must precede the Type() call.
  return keys > 1 || !fought || fought->Type() != _currentBattleType;
}

void DungeonPopup::OnClickEnterButton() {
  SODungeonData* data = SODungeonData::Instance();
  const BattleType type = _currentBattleType;
  if (!data || data->GetCurrentKeyCount(type) <= 0) return;
  // Announced ahead of StartFlow; the other way round, listeners would be told of an exit after
  // the new fight had begun.
  GameSignal::Mode::OnExitBattle.Dispatch();
  if (BattleController* battle = BattleController::Existing())
    battle->StartFlow(type, data->GetLevel(type), data->GetWave(type));
  if (ScreenManager* screens = ScreenManager::Existing()) screens->HideAll();
  Close();
}

void DungeonPopup::OnClickSweepButton() {
  SODungeonData* data = SODungeonData::Instance();
  const BattleType type = _currentBattleType;
  // CanSweep is asked again here, whatever look the last refresh gave the button.
  if (!data || !CanSweep()) return;
  data->UseKey(type, 1);
  if (engine::UIParticleSystem* burst =
          (type == BattleType::DungeonDragon ? dragonParticle : zombieParticle).Get())
    burst->Play();
  // The wave is not advanced, so the reward paid is that of the wave still to be fought.
  ResourcesCtrl::AddResources(RewardOf(type), static_cast<float>(data->GetReward(type)), "");
  RefreshView();
}

void DungeonPopup::OnClickAdsButton() {
  SODungeonData* data = SODungeonData::Instance();
  const BattleType type = _currentBattleType;
  if (!data || data->GetCurrentKeyCountByAds(type) <= 0) return;
  AdsRuleCustomDevar* ads = AdsRuleCustomDevar::Existing();
  if (!ads) return;
  // Nothing changes when the ad fails or is closed early.
  ads->ShowRewardedVideo(data->GetWhere(type),
                         [self = engine::Ref<DungeonPopup>(this), type] {
                           // The ad takes time, so the data and the ad key count are looked up
                           // again before a key is exchanged.
                           SODungeonData* dungeon = SODungeonData::Instance();
                           if (!dungeon || dungeon->GetCurrentKeyCountByAds(type) <= 0) return;
                           dungeon->UseKeyByAds(type, 1);
                           dungeon->AddKey(type, 1);
                           // Only the redraw needs the popup. The key goes to the captured type,
                           // even if the popup is gone or shows another dungeon by then.
                           if (self) self->RefreshView();
                         },
                         {});
}

}  // namespace Games
