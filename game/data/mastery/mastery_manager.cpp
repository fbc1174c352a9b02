/*
 * Joins two sources for each mastery: the table entry, which gives prices, caps and effects, and
 * the saved progress, which gives level and unlock state. Queries combine the two and change no
 * level or balance. TryUnlockNext and TryUpgrade run their checks, take the payment, write the
 * progress, then save and send the signals, in that order; a refusal returns false before anything
 * is paid.
 */
#include "game/data/mastery/mastery_manager.h"

#include <algorithm>
#include <string>

#include <boost/describe/enum_to_string.hpp>

#include "game/data/ads/log_detail_in_game.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wallet/currency_ctrl.h"
#include "game/data/wallet/resources_ctrl.h"

namespace Games {

// The record is made on the first call and kept, so the other methods go through here and not
// through record_, which may still be empty.
MasteryDataSave& MasteryManager::MasteryDataSave() {
  if (!record_) record_.emplace(Korvex::Core::BaseDataSave<Games::MasteryDataSave>::Create());
  return *record_;
}

const SOMasteryEntry* MasteryManager::Entry(MasteryType type) {
  const SOMasteryGameData* config = Config();
  return config ? config->GetEntry(type) : nullptr;
}

// The table is asked first: a type without an entry counts as locked whatever the record says, and
// the lookup then adds no progress entry for it.
bool MasteryManager::IsUnlocked(MasteryType type) {
  return Entry(type) && MasteryDataSave().IsTypeUnlocked(type);
}

float MasteryManager::GetEffectValue(MasteryType type) {
  return IsUnlocked(type) ? GetEffectValueAtLevel(type, GetCurrentLevel(type)) : 0;
}

// Takes the level as given and ignores the lock, so a level the player has not reached can be
// shown; GetEffectValue adds the lock check.
float MasteryManager::GetEffectValueAtLevel(MasteryType type, int level) const {
  const SOMasteryEntry* entry = Entry(type);
  return entry ? entry->GetEffectValueAtLevel(level) : 0;
}

// The order of the table's entries decides which mastery comes next; the first one still locked
// wins.
std::optional<MasteryType> MasteryManager::GetNextLockedMasteryType() {
  const SOMasteryGameData* config = Config();
  if (!config) return std::nullopt;
  for (MasteryType type : config->GetAllTypes())
    if (!IsUnlocked(type)) return type;
  return std::nullopt;
}

int MasteryManager::GetNextUnlockCost() {
  const SOMasteryGameData* config = Config();
  const int unlocked = MasteryDataSave().GetUnlockedCount();
  // Without a table the struct's default prices apply: with one mastery unlocked the next costs 30
  // + 1 * 30 = 60 gems.
  return config ? config->GetUnlockCost(unlocked) : SOMasteryGameData().GetUnlockCost(unlocked);
}

bool MasteryManager::CanUnlockNext() {
  return HasLockedMastery() && CurrencyCtrl::IsEnoughGem(GetNextUnlockCost());
}

// Saving comes before the signals, so listeners run when the change is already stored.
void MasteryManager::SaveAndAnnounce() {
  MasteryDataSave().PublicSave();
  GameSignal::Game::Mastery::OnMasteryDataChanged.Dispatch();
  GameSignal::UI::Mastery::OnRefresh.Dispatch();
}

bool MasteryManager::TryUnlockNext() {
  const std::optional<MasteryType> type = GetNextLockedMasteryType();
  if (!type) return false;
  // The price depends on the number of unlocked masteries, so it must be read before the progress
  // entry changes.
  const int cost = GetNextUnlockCost();
  if (!CurrencyCtrl::IsEnoughGem(cost)) return false;
  CurrencyCtrl::SubtractCurrency(PlayerCurrencyType::Gem, cost);
  if (const SOMasteryEntry* entry = Entry(*type)) {
    const Korvex::SDK::AnalyticsParams param{{"item", entry->eventName}};
    LogDetailInGame::LogFirebase("master_buy", &param);
  }
  MasteryProgressSave& progress = MasteryDataSave().GetOrCreateEntry(*type);
  progress.IsUnlocked = true;
  progress.Level = 1;
  SaveAndAnnounce();
  GameSignal::Game::Mastery::OnMasteryUnlocked.Dispatch(*type);
  return true;
}

bool MasteryManager::IsMaxLevel(MasteryType type) {
  const SOMasteryEntry* entry = Entry(type);
  // A type without a table entry counts as maxed, which keeps upgrades closed for it.
  return !entry || GetCurrentLevel(type) >= entry->MaxLevel;
}

int MasteryManager::GetUpgradeCost(MasteryType type) {
  const SOMasteryEntry* entry = Entry(type);
  return entry ? entry->GetUpgradeCost(GetCurrentLevel(type)) : 0;
}

bool MasteryManager::CanUpgrade(MasteryType type) {
  return IsUnlocked(type) && !IsMaxLevel(type) && HasEnoughCurrency(type, GetUpgradeCost(type));
}

bool MasteryManager::HasEnoughCurrency(MasteryType type, int cost) const {
  const SOMasteryEntry* entry = Entry(type);
  return entry && HasEnoughCurrency(entry->CurrencyType, cost);
}

bool MasteryManager::HasEnoughCurrency(MasteryCurrencyType currencyType, int cost) {
  switch (currencyType) {
    case MasteryCurrencyType::Gem: return CurrencyCtrl::IsEnoughGem(cost);
    case MasteryCurrencyType::Bone: return ResourcesCtrl::IsEnoughBone(cost);
    case MasteryCurrencyType::Brick: return ResourcesCtrl::IsEnoughBrick(cost);
  }
  return false;
}

// Checks the balance itself, so callers can use the result as their only test of payment; false
// means nothing was taken.
bool MasteryManager::TrySpendCurrency(MasteryCurrencyType currencyType, int cost) {
  if (!HasEnoughCurrency(currencyType, cost)) return false;
  switch (currencyType) {
    case MasteryCurrencyType::Brick:
      ResourcesCtrl::SubtractResources(PlayerResourcesType::Brick, cost, "mastery_upgrade");
      return true;
    case MasteryCurrencyType::Bone:
      ResourcesCtrl::SubtractResources(PlayerResourcesType::Bone, cost, "mastery_upgrade");
      return true;
    case MasteryCurrencyType::Gem: CurrencyCtrl::SubtractCurrency(PlayerCurrencyType::Gem, cost); return true;
  }
  return false;
}

MasteryViewData MasteryManager::GetViewData(MasteryType type) {
  const SOMasteryEntry* entry = Entry(type);
  const int level = GetCurrentLevel(type);
  MasteryViewData view;
  view.Type = type;
  view.CurrentLevel = level;
  if (entry) {
    view.CurrentValue = entry->GetEffectValueAtLevel(level);
    view.IsMaxLevel = level >= entry->MaxLevel;
    // At the cap there is no next level to ask for, so the next value repeats the current one.
    view.NextValue = view.IsMaxLevel ? view.CurrentValue : entry->GetEffectValueAtLevel(level + 1);
    view.DisplayName = entry->DisplayName;
    view.Description = entry->Description;
    view.Icon = entry->Icon;
    view.MaxLevel = entry->MaxLevel;
    view.UpgradeCost = view.IsMaxLevel ? 0 : entry->GetUpgradeCost(level);
  } else {
    view.IsMaxLevel = true;
  }
  // A missing name falls back to the enumerator's name, then to its number if the value has none.
  if (view.DisplayName.empty()) {
    const char* name = boost::describe::enum_to_string(type, nullptr);
    view.DisplayName = name ? name : std::to_string(static_cast<int>(type));
  }
  view.IsUnlocked = IsUnlocked(type);
  view.CanUpgrade = CanUpgrade(type);
  return view;
}

bool MasteryManager::TryUpgrade(MasteryType type) {
  const SOMasteryEntry* entry = Entry(type);
  if (!entry || !IsUnlocked(type)) return false;
  const int level = GetCurrentLevel(type);
  if (level >= entry->MaxLevel) return false;
  // Payment is the last step that can refuse. With the default prices, going from level 3 to 4
  // costs 100 + 3 * 50 = 250.
  if (!TrySpendCurrency(entry->CurrencyType, entry->GetUpgradeCost(level))) return false;
  // The event carries the level before the upgrade.
  const Korvex::SDK::AnalyticsParams param{{"item", entry->eventName}, {"level_item", std::to_string(level)}};
  LogDetailInGame::LogFirebase("master_upgrade", &param);
  MasteryDataSave().SetLevel(type, level + 1);
  SaveAndAnnounce();
  GameSignal::Game::Mastery::OnMasteryUpgraded.Dispatch(type);
  return true;
}

}  // namespace Games
