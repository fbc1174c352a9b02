/*
 * Serves the equipment catalogue to the rest of the game and registers the item classes its tables
 * can contain. Lookups by slot and the forge's slot list share one lazy build over
 * LstEquipSlotTypes, while the wing list is cached on its own. The caches are not rebuilt once
 * filled, so the catalogue has to be complete before the first lookup.
 */
#include "game/data/equipment/so_equiment_game_data.h"

#include <algorithm>

#include "core/config_assets.h"
#include "game/data/equipment/so_weapon_equip_data.h"
#include "platform/json/json_codec.h"

namespace Games {
namespace {

// The row kinds of the catalogue, by class name, before any table is read.
bool RegisterEquipKinds() {
  using Kinds = engine::JsonKinds<SOBaseEquipData>;
  Kinds::Add<SOHelmetEquipData>("SOHelmetEquipData");
  Kinds::Add<SONecklaceEquipData>("SONecklaceEquipData");
  Kinds::Add<SORingEquipData>("SORingEquipData");
  Kinds::Add<SOWingEquipData>("SOWingEquipData");
  Kinds::Add<SOBackpackEquipData>("SOBackpackEquipData");
  Kinds::Add<SOGlovesEquipData>("SOGlovesEquipData");
  Kinds::Add<SOWeaponEquipData>("SOWeaponEquipData");
  Kinds::Add<SOArmorEquipData>("SOArmorEquipData");
  Kinds::Add<SOBeltEquipData>("SOBeltEquipData");
  Kinds::Add<SOShoeEquipData>("SOShoeEquipData");
  return true;
}
// Initializing this constant is what runs the registration; its value is not needed.
[[maybe_unused]] const bool equipKindsRegistered = RegisterEquipKinds();

}  // namespace

KX_CONFIG_ASSET(SOEquimentGameData);

SOEquimentGameData* SOEquimentGameData::Instance() { return ScriptableObjectSingleton::Instance(); }

const std::vector<std::shared_ptr<SOEquimentGameData::LstEquipSlotType>>&
SOEquimentGameData::LstEquipForgeSlotTypes() {
  BuildCaches();
  return _cacheLstForgeEquipSlotType;
}

SOEquimentGameData::LstEquipSlotType* SOEquimentGameData::GetEquipSlotType(Games::EquipSlotType slotType) {
  BuildCaches();
  const auto found = _cacheDicEquipSlotType->find(slotType);
  return found == _cacheDicEquipSlotType->end() ? nullptr : found->second;
}

float SOEquimentGameData::GetStatGrowthPerLevel(CharacterStatType statType) const {
  return ConfigLevelEquip ? ConfigLevelEquip->GetGrowthPerLevel(statType) : 0.f;
}

std::vector<SOWingEquipData*> SOEquimentGameData::GetWingCatalog() {
  if (_cacheWing) return *_cacheWing;
  // The search ends at the first Wing entry, whereas GetEquipSlotType gives the last entry of a
  // slot.
  for (const std::shared_ptr<LstEquipSlotType>& entry : LstEquipSlotTypes) {
    if (!entry || entry->EquipSlotType != Games::EquipSlotType::Wing) continue;
    // Nothing is cached here, so a later call searches again.
    if (!entry->SOEquipDatas) return {};
    std::vector<SOWingEquipData*> wings;
    // The cast gives null for a null pointer or another item class, which leaves both out of the
    // list.
    for (const std::shared_ptr<SOBaseEquipData>& data : *entry->SOEquipDatas)
      if (auto* wing = dynamic_cast<SOWingEquipData*>(data.get())) wings.push_back(wing);
    std::stable_sort(wings.begin(), wings.end(), [](const SOWingEquipData* a, const SOWingEquipData* b) {
      return a->TierIndex != b->TierIndex ? a->TierIndex < b->TierIndex : a->Id < b->Id;
    });
    _cacheWing = std::move(wings);
    return *_cacheWing;
  }
  return {};
}

void SOEquimentGameData::BuildCaches() {
  if (_cacheDicEquipSlotType) return;
  // Creating the map before the loop marks the build as done even for an empty catalogue.
  _cacheDicEquipSlotType.emplace();
  _cacheLstForgeEquipSlotType.clear();
  for (const std::shared_ptr<LstEquipSlotType>& entry : LstEquipSlotTypes) {
    // A slot listed twice keeps only its later entry in the map, but both entries go into the
    // forge list, which doubles that slot's chance in a uniform draw.
    if (!entry) continue;
    (*_cacheDicEquipSlotType)[entry->EquipSlotType] = entry.get();
    if (entry->EquipSlotType != Games::EquipSlotType::Wing &&
        entry->EquipSlotType != Games::EquipSlotType::Armor)
      _cacheLstForgeEquipSlotType.push_back(entry);
  }
}

}  // namespace Games
