/*
 * Runs the pet screen: the summon level bar, the summon buttons paid with bones or an ad, quick
 * equip, upgrade all and the two pet lists. While enabled it redraws on pet signals and updates
 * the bone buttons when the bone balance changes. Both kinds of summon end in the pet controller,
 * whose results go to the result popup. Actions on pets go through the controller too, and the
 * screen does not redraw itself after quick equip or upgrade all but relies on the refresh signal.
 */
#include "game/screens/pets/pet_screen.h"

#include <fmt/format.h>

#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/ads/log_detail_in_game.h"
#include "game/data/pets/pet_controller.h"
#include "game/data/pets/so_pet_game_data.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wallet/resources_ctrl.h"
#include "game/screens/pets/pet_rarity_info_popup.h"
#include "game/screens/pets/pet_summon_result_popup.h"

namespace Games {

using Scripts::Model::PlayerModel;

Games::PetDataSave& PetScreen::_petDataSave() { return SOPetGameData::ResolvePetDataSave(); }

int PetScreen::_dailyAdSummonUsed() { return _petDataSave().DailyAdSummonUsed; }

void PetScreen::Start() {
  if (infoButton) infoButton->OnClick().Add(this, &PetScreen::OnClickInfo);
  if (quickEquipButton) quickEquipButton->onClick.Add(this, &PetScreen::OnClickQuickEquip);
  if (upgradeAllButton) upgradeAllButton->onClick.Add(this, &PetScreen::OnClickUpgradeAll);
  if (summon100Button) summon100Button->onClick.Add(this, &PetScreen::OnClickSummon100);
  if (summon200Button) summon200Button->onClick.Add(this, &PetScreen::OnClickSummon200);
  if (summonAdButton) summonAdButton->onClick.Add(this, &PetScreen::OnClickSummonAd);
}

void PetScreen::OnEnable() {
  GameSignal::UI::Pet::OnRefresh.Add(this, &PetScreen::RefreshView);
  GameSignal::Game::Pet::OnPetRarityExpChanged.Add(this, &PetScreen::OnRarityExpChanged);
  GameSignal::Game::Pet::OnPetRarityLevelChanged.Add(this, &PetScreen::OnRarityLevelChanged);
  PlayerModel::PlayerBone().OnValueChange.Add(this, &PetScreen::OnValueChange);
}

// Mirrors OnEnable handler for handler; a subscription added there needs its removal here, or it
// would pile up each time the screen is enabled again.
void PetScreen::OnDisable() {
  GameSignal::UI::Pet::OnRefresh.Remove(this, &PetScreen::RefreshView);
  GameSignal::Game::Pet::OnPetRarityExpChanged.Remove(this, &PetScreen::OnRarityExpChanged);
  GameSignal::Game::Pet::OnPetRarityLevelChanged.Remove(this, &PetScreen::OnRarityLevelChanged);
  PlayerModel::PlayerBone().OnValueChange.Remove(this, &PetScreen::OnValueChange);
}

void PetScreen::ShowView() {
  LogDetailInGame::LogFirebase("nav_pet");
  RefreshView();
  // The bone buttons are not part of RefreshView, so they are brought up to date here. The
  // argument is ignored, as the handler asks the wallet itself.
  OnValueChange(0);
  GameSignal::UI::OnChanegTopBarView.Dispatch("Companion");
}

void PetScreen::RefreshView() {
  RefreshRarityProgress();
  RefreshSummonAds();
  if (petEquippedUI) petEquippedUI->Init();
  if (petInventoryUI) petInventoryUI->Init();
}

// Only changes how the buttons look; the balance is checked again when a summon is made.
void PetScreen::OnValueChange(float) {
  if (summon100Button) summon100Button->SetIsSelect(ResourcesCtrl::IsEnoughBone(kSummon100.boneCost));
  if (summon200Button) summon200Button->SetIsSelect(ResourcesCtrl::IsEnoughBone(kSummon200.boneCost));
}

void PetScreen::RefreshRarityProgress() {
  const Games::PetDataSave& record = _petDataSave();
  const SOPetGameData* config = SOPetGameData::Instance();
  const int64_t needed = config ? config->GetCurrentPetExpLevelUp(record.LevelRarity) : 0;
  // Without a configuration the last level is 0, so a record at level 0 or above reads MAX with a
  // full bar.
  const int lastLevel = config ? config->MaxPetRarityLevelIndex() : 0;
  if (levelText) levelText->SetValue(fmt::format("Lv.{}", record.LevelRarity + 1));
  const bool atLast = record.LevelRarity >= lastLevel;
  if (fillText) fillText->SetValue(atLast ? "MAX" : fmt::format("{}/{}", record.SummonExp, needed));
  if (fillImage) {
    // The last level is tested first, since it shows a full bar whatever is needed. A need below 1
    // gives an empty bar instead of a division by zero. Otherwise 30 of 120 gives 0.25; the casts
    // matter, because integer division would give 0.
    const float fill = atLast       ? 1.0f
                       : needed < 1 ? 0.0f
                                    : static_cast<float>(record.SummonExp) / static_cast<float>(needed);
    fillImage->SetFillAmount(fill);
  }
}

void PetScreen::RefreshSummonAds() {
  // The count is handled as summons still left, whatever the field is called: the button is lit
  // while it is above 0, and 2 with a limit of 5 reads 2/5.
  const int left = _dailyAdSummonUsed();
  if (summonAdButton) summonAdButton->SetIsSelect(left > 0);
  const SOPetGameData* config = SOPetGameData::Instance();
  const int limit = config ? config->DailyAdSummonLimit : SOPetGameData().DailyAdSummonLimit;
  if (summonAdsText) summonAdsText->SetValue(fmt::format("<sprite index=0> {}/{}", left, limit));
}

void PetScreen::OpenSummonResultPopup(const std::vector<PetSummonResult>& results) {
  if (results.empty()) return;
  // The results are captured by copy, because the popup may open after the caller's list is gone.
  PetSummonResultPopup::OpenViewAsync([results](PetSummonResultPopup& popup) { popup.Init(results); });
}

void PetScreen::OnClickInfo() {
  PetRarityInfoPopup::OpenViewAsync([](PetRarityInfoPopup& popup) { popup.Show(); });
}

void PetScreen::OnClickQuickEquip() {
  LogDetailInGame::LogFirebase("tap_quick_equip_pet");
  if (PetController* pets = PetController::Instance()) pets->QuickEquipBestPets();
}

void PetScreen::OnClickUpgradeAll() {
  LogDetailInGame::LogFirebaseType("tap_upgrade_pet",
                                   {LogParameterType::LevelBattle, LogParameterType::LevelRarity});
  if (PetController* pets = PetController::Instance()) pets->UpgradeAllAvailable();
}

void PetScreen::SummonByBones(Summon summon) {
  // Both the balance and the controller are checked before any bones are taken, so a summon that
  // cannot run costs nothing.
  if (!ResourcesCtrl::IsEnoughBone(static_cast<float>(summon.boneCost))) return;
  PetController* pets = PetController::Instance();
  if (!pets) return;
  LogDetailInGame::LogFirebase("tap_summon_pet");
  // Payment comes before the cards are drawn, and the cost and the card count come from the same
  // summon option, so they cannot be mixed up.
  ResourcesCtrl::SubtractResources(PlayerResourcesType::Bone, static_cast<float>(summon.boneCost), "");
  OpenSummonResultPopup(pets->SummonPetCards(summon.cards, summon.shardsPerCard));
}

void PetScreen::OnClickSummonAd() {
  if (!_canSummonPetByAd()) return;
  AdsRuleCustomDevar* ads = AdsRuleCustomDevar::Instance();
  if (!ads) return;
  LogDetailInGame::LogFirebase("tap_summon_pet");
  // The video can outlast this screen, so the reward callback holds a reference and does nothing
  // once the screen is gone.
  const engine::Ref<PetScreen> self(this);
  ads->ShowRewardedVideo(kAdSummonPlacement,
                         [self] {
                           if (self) self->OnAdSummonRewarded();
                         },
                         {});
}

// Runs only from the reward callback, so merely pressing the button uses up no ad summon. Each
// card brings one shard here, unlike the bone summons, which carry their own shard count.
void PetScreen::OnAdSummonRewarded() {
  _petDataSave().ConsumeAdSummon();
  if (PetController* pets = PetController::Instance())
    OpenSummonResultPopup(pets->SummonPetCards(kAdSummonCards, 1));
  // Redrawn last, so that the button and the counter show the ad summon just used.
  RefreshSummonAds();
}

}  // namespace Games
