// The companion tab: the pet summon level with its experience bar and odds, the equipped slots, every pet,
// quick equip and upgrade all, and the three summons (a rewarded ad for 11 cards, 100 bones for 15, 200
// bones for 35). The rules belong to the pet controller; the screen calls it and redraws from its signals.
#pragma once

#include <vector>

#include "game/battle/pet_summon_result.h"
#include "game/screens/pets/pet_equipped_ui.h"
#include "game/screens/pets/pet_inventory_ui.h"
#include "game/screens/tabs/base_screens.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "ui/custom_select_button.h"

namespace Games {

class PetDataSave;

class PetScreen : public BaseScreens {
 public:
  struct Summon {
    int boneCost;
    int cards;
    int shardsPerCard;
  };
  static constexpr Summon kSummon100{100, 15, 1};
  static constexpr Summon kSummon200{200, 35, 1};
  static constexpr int kAdSummonCards = 11;
  static constexpr const char* kAdSummonPlacement = "pet_summon_ads";

  engine::Ref<PetEquippedUI> petEquippedUI;
  engine::Ref<PetInventoryUI> petInventoryUI;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> quickEquipButton;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> upgradeAllButton;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> summonAdButton;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> summon100Button;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> summon200Button;
  engine::Ref<engine::Button> infoButton;
  engine::Ref<engine::Text> summonAdsText;
  engine::Ref<engine::Text> fillText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Image> fillImage;

  void ShowView() override;
  void HideView() override {}
  void RefreshView();
  void RefreshRarityProgress();
  void RefreshSummonAds();
  void OnValueChange(float bones);
  void OpenSummonResultPopup(const std::vector<PetSummonResult>& results);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static Games::PetDataSave& _petDataSave();
  // Despite the record's field name, the ad summons still left today.
  static int _dailyAdSummonUsed();
  static bool _canSummonPetByAd() { return _dailyAdSummonUsed() > 0; }

  void OnClickInfo();
  void OnClickQuickEquip();
  void OnClickUpgradeAll();
  void OnClickSummon100() { SummonByBones(kSummon100); }
  void OnClickSummon200() { SummonByBones(kSummon200); }
  void OnClickSummonAd();
  void SummonByBones(Summon summon);
  void OnAdSummonRewarded();
  void OnRarityExpChanged(int64_t) { RefreshRarityProgress(); }
  void OnRarityLevelChanged(int) { RefreshRarityProgress(); }
};

}  // namespace Games
