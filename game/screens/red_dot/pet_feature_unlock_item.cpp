/*
 * Adds a Zombie dungeon rule to the lock and picks the signal that can satisfy the rule in use.
 * The base class keeps the control flow: it refreshes, subscribes and cleans up through these
 * overrides. Both signal handlers end in that same refresh, which tests the rule again.
 */
#include "game/screens/red_dot/pet_feature_unlock_item.h"

#include <fmt/format.h>

#include "game/data/dungeon/so_dungeon_data.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/signals/game_signal.h"

namespace Games {

bool PetFeatureUnlockItem::IsUnlocked() const {
  switch (type.featureUnlockByType) {
    case FeatureUnlockByType::ByDungeonZombie: {
      // Without dungeon data the feature stays locked; the forge rule below treats a missing
      // config the same way.
      SODungeonData* dungeon = SODungeonData::Instance();
      return dungeon && dungeon->HasCompletedDungeon(BattleType::DungeonZombie);
    }
    case FeatureUnlockByType::ByChapter: {
      SORarityConfigData* config = SORarityConfigData::Instance();
      return config && config->CurrentLevelRarity() >= type.amount;
    }
    case FeatureUnlockByType::ByComingSoon: return false;
  }
  return false;
}

std::string PetFeatureUnlockItem::GetLockDescription() const {
  switch (type.featureUnlockByType) {
    case FeatureUnlockByType::ByDungeonZombie: return "Unlock after completing Zombie Outbreak";
    case FeatureUnlockByType::ByChapter: return fmt::format("Unlock after passing level {}", type.amount);
    case FeatureUnlockByType::ByComingSoon: return "Coming soon!";
  }
  return "Coming soon!";
}

void PetFeatureUnlockItem::OnLevelRarityChanged(int) { RefreshUnlockState(); }

void PetFeatureUnlockItem::OnDungeonWaveComplete(BattleType type) {
  // The parameter hides the member of the same name: this tests the battle that was completed, not
  // the unlock rule.
  if (type == BattleType::DungeonZombie) RefreshUnlockState();
}

void PetFeatureUnlockItem::SubscribeUnlockListeners() {
  if (IsUnlocked()) return;
  // A ByComingSoon rule also lands in the else branch; the refreshes it receives leave it locked.
  if (type.featureUnlockByType == FeatureUnlockByType::ByDungeonZombie)
    GameSignal::Game::Dungeon::OnWaveComplete.Add(this, &PetFeatureUnlockItem::OnDungeonWaveComplete);
  else
    GameSignal::Game::LevelRarity::OnUpdateLevel.Add(this, &PetFeatureUnlockItem::OnLevelRarityChanged);
}

void PetFeatureUnlockItem::UnsubscribeUnlockListeners() {
  // Both are removed whatever the rule, so a rule changed after subscribing leaves no listener
  // behind.
  GameSignal::Game::Dungeon::OnWaveComplete.Remove(this, &PetFeatureUnlockItem::OnDungeonWaveComplete);
  GameSignal::Game::LevelRarity::OnUpdateLevel.Remove(this, &PetFeatureUnlockItem::OnLevelRarityChanged);
}

}  // namespace Games
