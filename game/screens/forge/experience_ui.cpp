/*
 * Shows the loot experience and reacts to gains, level changes and the experience multiplier.
 * ReadLootExp copies the saved numbers into the fields, and the text and the bar are then drawn
 * from those fields, so it has to run first. A gain adds to a pending note that a timed routine
 * removes again, and each gain restarts that timer. Both a gain and enabling the bar may open the
 * forge-level popup, limited by a flag that a level change resets.
 */
#include "game/screens/forge/experience_ui.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "game/data/boost/boost_controller.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/signals/game_signal.h"
#include "game/data/utils/string_utils.h"
#include "game/screens/forge/level_rarity_popup.h"
#include "ui/ui_popup.h"

namespace Games {

using Scripts::Utils::Extension::StringUtils;

namespace {
constexpr double kPendingSeconds = 2;
}  // namespace

// These two signals are bound to the object's lifetime rather than to its enabled state, so a
// hidden bar still follows them. The cast picks the two-argument overload of
// RefreshBoostAmountDisplay.
void ExperienceUI::Awake() {
  GameSignal::Game::System::OnGameInitializeStarted.Add(this, &ExperienceUI::OnGameInitializeStarted);
  GameSignal::Game::ExpBoost::OnFinalExpMultiplierChanged.Add(
      this, static_cast<void (ExperienceUI::*)(bool, float)>(&ExperienceUI::RefreshBoostAmountDisplay));
}

void ExperienceUI::OnDestroy() {
  GameSignal::Game::System::OnGameInitializeStarted.Remove(this, &ExperienceUI::OnGameInitializeStarted);
  GameSignal::Game::ExpBoost::OnFinalExpMultiplierChanged.Remove(
      this, static_cast<void (ExperienceUI::*)(bool, float)>(&ExperienceUI::RefreshBoostAmountDisplay));
}

void ExperienceUI::Start() {
  if (levelButton) levelButton->OnClick().Add(this, &ExperienceUI::OnClickLevelButton);
}

void ExperienceUI::OnEnable() {
  // Catches up with whatever changed while the bar was disabled, when the loot signals were not
  // connected.
  UpdateUI();
  RefreshBoostAmountDisplay();
  GameSignal::Game::LevelRarity::OnUpdateLootExp.Add(this, &ExperienceUI::OnUpdateLootExp);
  GameSignal::Game::LevelRarity::OnUpdateLevel.Add(this, &ExperienceUI::OnUpdateLevel);
  TryAutoOpenLevelRarityPopup();
}

void ExperienceUI::OnDisable() {
  GameSignal::Game::LevelRarity::OnUpdateLootExp.Remove(this, &ExperienceUI::OnUpdateLootExp);
  GameSignal::Game::LevelRarity::OnUpdateLevel.Remove(this, &ExperienceUI::OnUpdateLevel);
  // The clear routine dies with the bar, so the note it would have cleared goes now.
  _pendingExp = 0;
  // An emptied handle tells the next gain that there is no timer to stop.
  _clearHandle.Clear();
}

void ExperienceUI::OnGameInitializeStarted() {
  UpdateUI();
  RefreshBoostAmountDisplay();
}

// Without a config the fields and the level label keep their last values. The stored level counts
// from 0, so level 0 is shown as "Lv 1".
void ExperienceUI::ReadLootExp() {
  SORarityConfigData* config = SORarityConfigData::Instance();
  if (!config) return;
  _lootExpCurrent = config->ExperienceLevelRarityDataSave().LootExp;
  const int level = config->CurrentLevelRarity();
  _lootExpLevelUp = config->GetCurrentLootExpLevelUp(level);
  if (levelRarityText) levelRarityText->SetValue(fmt::format("Lv {}", int64_t{level} + 1));
}

namespace {
// The bar never shows more than the requirement, nor less than nothing.
int64_t ShownAmount(int64_t current, int64_t needed) { return current < 0 ? 0 : std::min(current, needed); }
}  // namespace

// The division is done in float, since whole numbers would give 0 until the bar is full: 50 of 200
// fills 0.25.
void ExperienceUI::ShowBar() {
  if (lootExpImage)
    lootExpImage->SetFillAmount(static_cast<float>(_lootExpCurrent) / static_cast<float>(_lootExpLevelUp));
  RefreshLevelUpShine();
}

void ExperienceUI::UpdateUI() {
  ReadLootExp();
  if (lootExpText)
    lootExpText->SetValue(StringUtils::FormatMoney(ShownAmount(_lootExpCurrent, _lootExpLevelUp)) + "/" +
                          StringUtils::FormatMoney(_lootExpLevelUp));
  ShowBar();
}

void ExperienceUI::RefreshLevelUpShine() {
  SORarityConfigData* config = SORarityConfigData::Instance();
  if (customSelectViews && config) customSelectViews->SetIsSelect(config->CanLevelRarityUp());
}

void ExperienceUI::RefreshBoostAmountDisplay() {
  if (!BoostController::IsInitialized()) {
    RefreshBoostAmountDisplay(false, 1);
    return;
  }
  BoostController* boost = BoostController::Instance();
  RefreshBoostAmountDisplay(boost->HasAnyBoostActive(), boost->FinalExpMultiplier());
}

void ExperienceUI::RefreshBoostAmountDisplay(bool hasAnyBoostActive, float finalExpMultiplier) {
  if (!boostAmountText) return;
  // Both conditions count: an active boost with a multiplier of 1 stays hidden, while 1.5 shows
  // "x1.50".
  const bool shown = hasAnyBoostActive && finalExpMultiplier > 1;
  boostAmountText->Owner().SetActive(shown);
  if (shown) boostAmountText->SetValue(fmt::format("x{:.2f}", finalExpMultiplier));
}

void ExperienceUI::OnUpdateLevel(int) {
  // The new level may open the popup once more.
  _hasAutoOpenedForCurrentLevel = false;
  UpdateUI();
}

void ExperienceUI::OnUpdateLootExp(int exp) {
  // Nothing was gained, so the numbers are redrawn without a note.
  if (exp <= 0) {
    UpdateUI();
    return;
  }
  // Gains that follow each other within the two seconds are summed: 10 and then 10 show as +20.
  _pendingExp += exp;
  ReadLootExp();
  if (lootExpText)
    lootExpText->SetValue(fmt::format("{}/{} <color=#4CAF50>(+{})</color>",
                                      StringUtils::FormatMoney(ShownAmount(_lootExpCurrent, _lootExpLevelUp)),
                                      StringUtils::FormatMoney(_lootExpLevelUp), _pendingExp));
  ShowBar();
  // The old timer would otherwise clear the new note too early.
  if (!_clearHandle.Empty()) StopRoutine(_clearHandle);
  _clearHandle = StartRoutine(ClearPendingAfter(kPendingSeconds));
  TryAutoOpenLevelRarityPopup();
}

engine::Routine ExperienceUI::ClearPendingAfter(double seconds) {
  co_await engine::Wait(seconds);
  _pendingExp = 0;
  if (lootExpText)
    lootExpText->SetValue(StringUtils::FormatMoney(ShownAmount(_lootExpCurrent, _lootExpLevelUp)) + "/" +
                          StringUtils::FormatMoney(_lootExpLevelUp));
  _clearHandle.Clear();
}

// The flag is set only when the popup is really requested. A try turned away because another popup
// is open is therefore repeated at the next gain or the next enabling.
void ExperienceUI::TryAutoOpenLevelRarityPopup() {
  SORarityConfigData* config = SORarityConfigData::Instance();
  if (_hasAutoOpenedForCurrentLevel || !config || !config->CanLevelRarityUp()) return;
  if (Korvex::Core::UI::UIPopup<>::IsPopupOn()) return;
  _hasAutoOpenedForCurrentLevel = true;
  LevelRarityPopup::OpenViewAsync([](LevelRarityPopup& popup) { popup.Init(); });
}

void ExperienceUI::OnClickLevelButton() {
  LevelRarityPopup::OpenViewAsync([](LevelRarityPopup& popup) { popup.Init(); });
}

}  // namespace Games
