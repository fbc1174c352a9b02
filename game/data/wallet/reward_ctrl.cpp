/*
 * Scales a reward's amount once, then one switch sends it to the wallet, the dungeon keys or the
 * mining tools, with the icon started before the grant. The list form repeats the single form for
 * each entry with the same source, position and scale. Dungeon keys and tool uses need their
 * singleton; when it is null the icon has flown but the grant is skipped.
 */
#include "game/data/wallet/reward_ctrl.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/data/dungeon/so_dungeon_data.h"
#include "game/data/wallet/currency_ctrl.h"
#include "game/data/wallet/resources_ctrl.h"
#include "game/mining/mining_controller.h"
#include "game/screens/fly_to/item_move_to_destination_spawner.h"

namespace Games {

// Multiplying in 64 bits keeps the product of two ints exact, so the clamp sees the true value:
// 2,000,000,000 times 2 gives 2,147,483,647 instead of wrapping, and 5 times -1 gives 0.
int RewardCtrl::ScaledAmount(int amountRw, int scale) {
  const int64_t product = static_cast<int64_t>(amountRw) * scale;
  return static_cast<int>(std::clamp<int64_t>(product, 0, std::numeric_limits<int>::max()));
}

namespace {
void Fly(SpawnItemType type, engine::Vec3 from) { ItemMoveToDestinationSpawner::SpawnItems(type, from); }

void AddToolUses(MiningToolType tool, int amount) {
  if (MiningController* mining = MiningController::Instance()) mining->AddToolUses(tool, amount);
}
}  // namespace

// Each kind flies its own icon from posVfx before the grant, also for an amount of 0; the mining
// controller ignores an amount of 0 itself.
void RewardCtrl::ClaimReward(const RewardData& rewarData, std::string_view source, engine::Vec2 posVfx, bool,
                             int scale) {
  const int amount = ScaledAmount(rewarData.amountRw, scale);
  const engine::Vec3 at{posVfx.x, posVfx.y, 0.0f};
  switch (rewarData.RewardType) {
    case RewardType::Gem:
      // Gems have no Fly call of their own because AddCurrency takes the start position and brings
      // the fly-in with it.
      CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, static_cast<float>(amount), source, at, false, true);
      break;
    case RewardType::Brick:
      Fly(SpawnItemType::RwBrick, at);
      ResourcesCtrl::AddResources(PlayerResourcesType::Brick, static_cast<float>(amount));
      break;
    case RewardType::Bone:
      Fly(SpawnItemType::RwBonePet, at);
      ResourcesCtrl::AddResources(PlayerResourcesType::Bone, static_cast<float>(amount));
      break;
    case RewardType::DungeonKeyDragon:
      Fly(SpawnItemType::RwDungeonKeyDragon, at);
      if (SODungeonData* dungeon = SODungeonData::Instance())
        dungeon->AddKey(BattleType::DungeonDragon, amount);
      break;
    case RewardType::DungeonKeyZombie:
      Fly(SpawnItemType::RwDungeonKeyZombie, at);
      if (SODungeonData* dungeon = SODungeonData::Instance())
        dungeon->AddKey(BattleType::DungeonZombie, amount);
      break;
    case RewardType::MiningDrill:
      Fly(SpawnItemType::RwMiningDrill, at);
      AddToolUses(MiningToolType::Drill, amount);
      break;
    case RewardType::MiningPickaxe:
      Fly(SpawnItemType::RwMiningPickaxe, at);
      AddToolUses(MiningToolType::Pickaxe, amount);
      break;
    case RewardType::MiningGoldPickaxe:
      Fly(SpawnItemType::RwMiningGoldPickaxe, at);
      AddToolUses(MiningToolType::GoldPickaxe, amount);
      break;
    // A kind outside the enumeration grants nothing and flies no icon.
    default: break;
  }
}

void RewardCtrl::ClaimReward(std::span<const RewardData> rewarDatas, std::string_view source,
                             engine::Vec2 posVfx, bool, int scale) {
  // The effect flag is unnamed in both forms, so the false passed on here changes nothing.
  for (const RewardData& reward : rewarDatas) ClaimReward(reward, source, posVfx, false, scale);
}

}  // namespace Games
