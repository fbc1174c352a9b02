// Turns the hero's base stats and the items the player has equipped into the hero's final stats, and writes
// them into the hero's live stats keeping the damage already taken: a hero at 700 of 1,000 who equips +200
// Hp stands at 900 of 1,200. Applying stats never takes a living hero below 1 health, since a hero at 0
// without a death would stall the fight. Recomputes on every inventory change while enabled.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/battle/stats/stat_info.h"
#include "game/data/equipment/equip_slot_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Games {

struct EquipmentModelData;
class PlayerCharacter;

class PlayerStatController : public engine::Component {
 public:
  static constexpr float MinLivingHp = 1;

  engine::Ref<PlayerCharacter> playerCharacter;

  const std::optional<StatInfo>& BaseStats() const { return _baseStats; }
  const std::optional<StatInfo>& FinalStats() const { return _finalStats; }

  void Initialize(const std::vector<BaseStat>& baseStats);
  void SyncFromInventory();
  void RecalculateStats();
  bool EquipItem(std::shared_ptr<EquipmentModelData> item);
  bool UnequipItem(EquipSlotType slot);
  void OnInventoryEquipChanged() { SyncFromInventory(); }

  static std::vector<BaseStat> CloneBaseStats(const std::vector<BaseStat>& stats) { return stats; }
  static bool IsSubStat(CharacterStatType type) { return static_cast<int>(type) > 5; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyFinalStatsToCharacter();

  std::optional<StatInfo> _baseStats;
  std::optional<StatInfo> _finalStats;
  std::map<EquipSlotType, std::shared_ptr<EquipmentModelData>> _equippedItems;
};

}  // namespace Games
