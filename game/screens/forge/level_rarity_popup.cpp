/*
 * Draws the odds and experience of the current forge level and carries out its completion. Show
 * caches the two experience figures that the complete button's handler checks later. Completing
 * pays the gems, raises the level, redraws through Show and starts a sequence that pulses the
 * visible rows in turn and then closes the popup. A flag blocks a second completion during that
 * sequence, and both ends of the reveal, finished or killed, clear it and return the rows to rest.
 */
#include "game/screens/forge/level_rarity_popup.h"

#include <cstdint>

#include <fmt/format.h>

#include "core/audio_manager.h"
#include "game/data/ads/log_detail_in_game.h"
#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/game/audio_id.h"
#include "game/data/utils/string_utils.h"
#include "game/data/wallet/currency_ctrl.h"
#include "platform/animation/tweens.h"
#include "platform/base/numbers.h"
#include "platform/render/sprites.h"

namespace Games {

using Scripts::Utils::Extension::StringUtils;

namespace {
constexpr int kLevelCompleteGems = 20;
}  // namespace

void RarityElementUI::Show(std::string_view sprite, std::string_view current, std::string_view next) {
  if (backGroundImage) backGroundImage->SetSprite(engine::render::Sprites::Get(sprite));
  if (CurrentRateText) CurrentRateText->SetValue(current);
  if (NextRateText) NextRateText->SetValue(next);
  ResetLevelUpEffect();
}

// Begins from the rest state, because a punch started on a row that is still enlarged would take
// that scale as its base and settle on it. The punch and the fade are joined, so they run side by
// side for the same duration.
engine::Tween RarityElementUI::PlayLevelUpEffect(engine::Vec3 punch, float duration) {
  ResetLevelUpEffect();
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.SetLink(Owner());
  sequence.Join(engine::Tweens::PunchScale(GetTransform(), punch, duration, 1, 0.4f));
  if (lightFlashImage) {
    lightFlashImage->SetAlpha(flashPeakAlpha);
    sequence.Join(engine::Tweens::Fade(*lightFlashImage, 0, duration).SetEase(engine::Ease::OutQuad));
  }
  return sequence;
}

void RarityElementUI::ResetLevelUpEffect() {
  // The tweens are killed before the scale is written, since a live one would overwrite it on its
  // next update.
  engine::Tweens::Kill(GetTransform());
  GetTransform().SetLocalScale(1);
  ResetFlash();
}

void RarityElementUI::ResetFlash() {
  if (!lightFlashImage) return;
  engine::Tweens::Kill(*lightFlashImage);
  lightFlashImage->SetAlpha(0);
}

void LevelRarityPopup::Start() {
  UIPopup<LevelRarityPopup>::Start();
  if (closeButton) closeButton->OnClick().Add(this, &LevelRarityPopup::OnClickCloseButton);
  if (completeButton) completeButton->OnClick().Add(this, &LevelRarityPopup::OnClickCompleteButton);
}

// Ends a reveal cut short by disabling, so the playing flag does not stay set and keep the
// complete button blocked at the next opening.
void LevelRarityPopup::OnDisable() {
  UIPopup<LevelRarityPopup>::OnDisable();
  KillRarityReveal();
}

void LevelRarityPopup::Show() {
  SORarityConfigData* config = SORarityConfigData::Instance();
  if (!config) return;
  const int level = config->CurrentLevelRarity();
  // The stored level counts from 0: level 3 reads "Level 4" and "lv4", with "lv5" as the next.
  // Widening to 64 bits before adding keeps the largest int from overflowing.
  if (titleLevelText) titleLevelText->SetValue(fmt::format("Level {}", int64_t{level} + 1));
  if (currentLevelText) currentLevelText->SetValue(fmt::format("lv{}", int64_t{level} + 1));
  if (nextLevelText) nextLevelText->SetValue(fmt::format("lv{}", int64_t{level} + 2));

  const std::vector<RarityWeight> current = config->GetCurrentLvRarity(level);
  const std::vector<RarityWeight> next = config->GetCurrentLvRarity(engine::SaturatingAdd(level, 1));
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  // Rows pair with weights by index, not by rarity. With six rows and four current weights, rows 4
  // and 5 are hidden; a row that has no weight at the next level gets a blank next rate.
  for (size_t i = 0; i < rarityElementUIList.size(); ++i) {
    RarityElementUI* row = rarityElementUIList[i].Get();
    if (!row) continue;
    const bool shown = i < current.size();
    row->Owner().SetActive(shown);
    if (!shown) continue;
    const OneEnumRarityData* look = display ? display->EnumRarityData.Get(current[i].RarityType) : nullptr;
    row->Show(look ? look->RarityBorderSprite : "", current[i].DisplayWeight(),
              i < next.size() ? next[i].DisplayWeight() : "");
  }

  _lootExpCurrent = config->ExperienceLevelRarityDataSave().LootExp;
  const ForgeEquipRarityWeight* row = config->GetForgeEquipRarityWeight(level);
  _lootExpLevelUp = row ? row->LootExpLevelUp : 0;
  if (lootExpText)
    lootExpText->SetValue(StringUtils::FormatMoney(_lootExpCurrent) + "/" +
                          StringUtils::FormatMoney(_lootExpLevelUp));
  if (lootExpFill)
    lootExpFill->SetFillAmount(static_cast<float>(_lootExpCurrent) / static_cast<float>(_lootExpLevelUp));
  const bool full = _lootExpCurrent >= _lootExpLevelUp;
  if (completeButton) completeButton->Owner().SetActive(full && !_isPlayingLevelUpAnim);
  if (lootExpFillParent) lootExpFillParent->SetActive(!full);
}

// Checks the figures cached by the last Show, not the saved data, and ignores taps while the
// reveal plays, so one full bar cannot be paid out twice.
void LevelRarityPopup::OnClickCompleteButton() {
  if (_lootExpCurrent < _lootExpLevelUp || _isPlayingLevelUpAnim) return;
  Korvex::Core::AudioManager::PlayAudio(AudioID::SFX_LevelRarityComplete());
  const engine::Vec3 from = rewardLevelCompleteText ? rewardLevelCompleteText->GetTransform().Position()
                                                    : GetTransform().Position();
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, kLevelCompleteGems, "level_rarity_complete", from, false,
                            true);
  LogDetailInGame::LogFirebaseType("complete_level_rarity", {LogParameterType::LevelRarity});
  if (SORarityConfigData* config = SORarityConfigData::Instance())
    config->ExperienceLevelRarityDataSave().LevelUp();
  // Has to follow LevelUp, so that the rows, bar and cached figures already belong to the new
  // level when the reveal starts.
  Show();
  PlayRarityRevealAnimation();
}

void LevelRarityPopup::PlayRarityRevealAnimation() {
  // Comes before the flag is set, because KillRarityReveal clears that flag.
  KillRarityReveal();
  _isPlayingLevelUpAnim = true;
  // Show ran before the flag was set and may have turned the button on if the new level is already
  // full.
  if (completeButton) completeButton->Owner().SetActive(false);
  _rarityRevealSequence = engine::Tweens::NewSequence();
  _hasRevealSequence = true;
  _rarityRevealSequence.SetUnscaled().SetLink(Owner());
  // The punch is the part above normal size: a scale of 1.12 gives 0.12 on each axis.
  const float extra = rarityPunchScale - 1;
  const engine::Vec3 punch{extra, extra, extra};
  float at = 0;
  // Starts are staggered by the interval, not by the duration, so neighbours overlap. With the
  // default values, five visible rows start at 0, 0.08, 0.16, 0.24 and 0.32 s, and the last ends
  // at 0.60 s. Hidden rows take no time slot.
  for (const engine::Ref<RarityElementUI>& row : rarityElementUIList) {
    if (!row || !row->Owner().ActiveInHierarchy()) continue;
    _rarityRevealSequence.Insert(at, row->PlayLevelUpEffect(punch, rarityPunchDuration));
    at += rarityPunchInterval;
  }
  // Holds the finished rows for a quarter of a second before the popup closes; in the five-row
  // case that is at about 0.85 s.
  _rarityRevealSequence.AppendInterval(0.25f);
  _rarityRevealSequence.OnComplete([self = engine::Ref<LevelRarityPopup>(this)] {
    if (self) self->CompleteRarityReveal();
  });
}

// Forgets the sequence before calling Close, so if closing leads to OnDisable, KillRarityReveal
// finds nothing to kill.
void LevelRarityPopup::CompleteRarityReveal() {
  _isPlayingLevelUpAnim = false;
  _hasRevealSequence = false;
  _rarityRevealSequence = {};
  ResetRarityElementScales();
  if (completeButton) completeButton->Owner().SetActive(_lootExpCurrent >= _lootExpLevelUp);
  Close();
}

// Killing skips the work of CompleteRarityReveal: the popup is not closed here. Without a running
// reveal it still clears the flag and resets the rows.
void LevelRarityPopup::KillRarityReveal() {
  if (_hasRevealSequence && _rarityRevealSequence.IsActive()) _rarityRevealSequence.Kill();
  _hasRevealSequence = false;
  _rarityRevealSequence = {};
  _isPlayingLevelUpAnim = false;
  ResetRarityElementScales();
}

void LevelRarityPopup::ResetRarityElementScales() {
  for (const engine::Ref<RarityElementUI>& row : rarityElementUIList)
    if (row) row->ResetLevelUpEffect();
}

}  // namespace Games
