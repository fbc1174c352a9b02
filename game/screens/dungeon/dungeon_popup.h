// The popup of one dungeon: its progress, keys, ad keys and reward, with three actions. Enter starts the
// fight (no key is spent until the win is collected); sweep spends a key for the reward at once, without
// fighting and without advancing; watch turns an ad key into a key after a rewarded ad. The popup keeps
// its dungeon between openings; every opening sets it and refreshes.
#pragma once

#include <vector>

#include "game/battle/battle_type.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text/text.h"
#include "platform/render/ui_particle_system.h"
#include "platform/scene/object.h"
#include "ui/custom_select_button.h"
#include "ui/ui_popup.h"

namespace Games {

// The decorations of one dungeon in the popup, shown only while it shows that dungeon.
struct DungeonFlowView {
  engine::Ref<engine::Object> RibbonView;
  engine::Ref<engine::Object> RewardView;
  engine::Ref<engine::Object> TutorialView;
  // Draws the dungeon's key in the key count.
  std::string SpriteAsset;

  void Show();
  void Hide();
};

class DungeonPopup : public Korvex::Core::UI::UIPopup<DungeonPopup> {
 public:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> keyCountText;
  engine::Ref<engine::Text> keyCountByAdsText;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> enterButton;
  engine::Ref<engine::Button> adsButton;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> sweepButton;
  engine::Ref<engine::UIParticleSystem> dragonParticle;
  engine::Ref<engine::UIParticleSystem> zombieParticle;
  // Index 0 is the Dragon's, 1 the Zombie's.
  std::vector<DungeonFlowView> dungeonFlowViews;

  void Init(BattleType battleType);
  // Sets the dungeon shown without the opening that Init belongs to.
  void SetBattleType(BattleType battleType) { _currentBattleType = battleType; }
  BattleType CurrentBattleType() const { return _currentBattleType; }
  void RefreshView();
  void OnClickEnterButton();
  void OnClickSweepButton();
  void OnClickAdsButton();
  // Whether a sweep would pay now: a key is held, and it is not the last key of the dungeon being fought,
  // which that fight's win still has to spend.
  bool CanSweep() const;

  static int Index(BattleType battleType) { return battleType == BattleType::DungeonZombie ? 1 : 0; }
  static bool IsTimeManagerReady();

 protected:
  void Start() override;

 private:
  void OnClickCloseButton() { Close(); }

  // Into dungeonFlowViews, or -1 when the list has no entry for the dungeon shown.
  int _currentDungeonFlowView = -1;
  BattleType _currentBattleType = BattleType::DungeonDragon;
};

}  // namespace Games
