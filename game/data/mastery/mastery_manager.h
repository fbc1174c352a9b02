// Owns the mastery record and its rules: unlocking the next mastery for gems, upgrading an unlocked one
// level by level in its own currency, and the effect value of each level.
#pragma once

#include <optional>
#include <string>

#include "core/mono_singleton.h"
#include "game/data/mastery/mastery_data_save.h"
#include "game/data/mastery/so_mastery_game_data.h"

namespace Games {

// What the mastery views show of one mastery.
struct MasteryViewData {
  MasteryType Type = MasteryType::AutoLootSpeed;
  std::string DisplayName;
  std::string Description;
  std::string Icon;
  int CurrentLevel = 0;
  int MaxLevel = 0;
  int UpgradeCost = 0;
  float CurrentValue = 0;
  float NextValue = 0;
  bool IsMaxLevel = false;
  bool IsUnlocked = false;
  bool CanUpgrade = false;
};

class MasteryManager : public Korvex::Core::MonoSingleton<MasteryManager> {
 public:
  Games::MasteryDataSave& MasteryDataSave();
  static const SOMasteryGameData* Config() { return SOMasteryGameData::Instance(); }

  int GetCurrentLevel(MasteryType type) { return MasteryDataSave().GetLevel(type); }
  bool IsUnlocked(MasteryType type);
  float GetEffectValue(MasteryType type);
  float GetEffectValueAtLevel(MasteryType type, int level) const;
  bool HasLockedMastery() { return GetNextLockedMasteryType().has_value(); }
  std::optional<MasteryType> GetNextLockedMasteryType();
  int GetNextUnlockCost();
  bool CanUnlockNext();
  bool TryUnlockNext();
  bool IsMaxLevel(MasteryType type);
  int GetUpgradeCost(MasteryType type);
  bool CanUpgrade(MasteryType type);
  bool HasEnoughCurrency(MasteryType type, int cost) const;
  static bool HasEnoughCurrency(MasteryCurrencyType currencyType, int cost);
  static bool TrySpendCurrency(MasteryCurrencyType currencyType, int cost);
  MasteryViewData GetViewData(MasteryType type);
  bool TryUpgrade(MasteryType type);

 private:
  static const SOMasteryEntry* Entry(MasteryType type);
  void SaveAndAnnounce();

  std::optional<Games::MasteryDataSave> record_;
};

}  // namespace Games
