/*
 * Keeps the auto-forge settings and completes their two filter lists before reading or changing
 * them. Each query or per-entry setter first calls the matching Ensure method, which creates a
 * missing list and appends absent entries without touching stored choices. Setters save the record
 * themselves, while the Ensure methods only change memory. Rarities start out wanted and sub-stats
 * start out unselected, so a new record filters out no known rarity.
 */
#include "game/data/forge/auto_forge_data_save.h"

#include <algorithm>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/signals/game_signal.h"

namespace Games {
namespace {

// Linear search by one member; the first match wins. The result points into the vector, so it must
// not be used after the list has grown.
template <typename Entry, typename Key>
Entry* FindEntry(std::vector<Entry>& list, Key key, Key Entry::*member) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.*member == key; });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

void AutoForgeDataSave::SetIsAutoForge(bool isAutoForge) {
  IsAutoForge = isAutoForge;
  Save();
  // Sent after the save, so listeners run once the new state has been handed to storage.
  GameSignal::Game::Forge::OnChangeAutoForge.Dispatch();
}

void AutoForgeDataSave::SetIsFilterStat(bool isFilterStat) {
  IsFilterStat = isFilterStat;
  Save();
}

void AutoForgeDataSave::SetNumberAutoForge(int numberAutoForge) {
  NumberAutoForge = numberAutoForge;
  Save();
}

bool AutoForgeDataSave::IsRarityActive(Games::EquipRarityType rarity) {
  // Must come first: the list may still be absent, and the next statement dereferences it.
  EnsureRarityList();
  const AutoForgeRarityData* entry =
      FindEntry(*LstAutoForgeRarityData, rarity, &AutoForgeRarityData::EquipRarityType);
  return entry && entry->IsAction;
}

void AutoForgeDataSave::SetRarityActive(Games::EquipRarityType rarity, bool isActive) {
  EnsureRarityList();
  AutoForgeRarityData* entry =
      FindEntry(*LstAutoForgeRarityData, rarity, &AutoForgeRarityData::EquipRarityType);
  // A new entry starts inactive, so switching it off returns at the next check without a save, and
  // switching it on is stored as a change.
  if (!entry) entry = &LstAutoForgeRarityData->emplace_back(AutoForgeRarityData{rarity, false});
  if (entry->IsAction == isActive) return;
  entry->IsAction = isActive;
  Save();
}

bool AutoForgeDataSave::IsSubStatActive(Games::CharacterStatType statType) {
  EnsureSubStatList();
  const AutoForgeSubStatData* entry =
      FindEntry(*LstAutoForgeSubStatData, statType, &AutoForgeSubStatData::CharacterStatType);
  return entry && entry->IsAction;
}

void AutoForgeDataSave::SetSubStatActive(Games::CharacterStatType statType, bool isActive) {
  EnsureSubStatList();
  AutoForgeSubStatData* entry =
      FindEntry(*LstAutoForgeSubStatData, statType, &AutoForgeSubStatData::CharacterStatType);
  // Reached for a stat that the completion did not add, such as one not marked as a sub-stat or
  // any unlisted stat while the display table is absent.
  if (!entry) entry = &LstAutoForgeSubStatData->emplace_back(AutoForgeSubStatData{statType, false});
  if (entry->IsAction == isActive) return;
  entry->IsAction = isActive;
  Save();
}

bool AutoForgeDataSave::HasActiveRarityFilter() {
  EnsureRarityList();
  return std::any_of(LstAutoForgeRarityData->begin(), LstAutoForgeRarityData->end(),
                     [](const AutoForgeRarityData& e) { return e.IsAction; });
}

bool AutoForgeDataSave::HasActiveSubStatFilter() {
  EnsureSubStatList();
  return std::any_of(LstAutoForgeSubStatData->begin(), LstAutoForgeSubStatData->end(),
                     [](const AutoForgeSubStatData& e) { return e.IsAction; });
}

void AutoForgeDataSave::EnsureRarityList() {
  if (!LstAutoForgeRarityData) LstAutoForgeRarityData.emplace();
  // Walks the enumerators at compile time, so a newly added rarity joins old records as active. A
  // list holding only Common switched off keeps that entry and gains the others switched on.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Games::EquipRarityType>>([&](auto e) {
    if (!FindEntry(*LstAutoForgeRarityData, e.value, &AutoForgeRarityData::EquipRarityType))
      LstAutoForgeRarityData->push_back({e.value, true});
  });
}

void AutoForgeDataSave::EnsureSubStatList() {
  if (!LstAutoForgeSubStatData) LstAutoForgeSubStatData.emplace();
  const SOEnumAllInGameData* tables = SOEnumAllInGameData::Instance();
  // The list already exists at this point, so callers can still dereference it; it just gains no
  // entries.
  if (!tables) return;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Games::CharacterStatType>>([&](auto e) {
    const OneEnumStatData* row = tables->EnumStatData.Get(e.value);
    if (row && row->IsSub &&
        !FindEntry(*LstAutoForgeSubStatData, e.value, &AutoForgeSubStatData::CharacterStatType))
      LstAutoForgeSubStatData->push_back({e.value, false});
  });
}

void AutoForgeDataSave::InitDefault() {
  IsFilterStat = false;
  IsAutoForge = false;
  IsAutoShowPopup = true;
  NumberAutoForge = 1;
  // Replacing the lists with empty ones discards earlier choices, so the completions below set
  // every entry they add to its default.
  LstAutoForgeRarityData.emplace();
  LstAutoForgeSubStatData.emplace();
  EnsureRarityList();
  EnsureSubStatList();
}

void AutoForgeDataSave::InitHasKey() {
  // A stored record can lack a list or some of its entries; both are filled in here, and the
  // choices already in it stay.
  EnsureRarityList();
  EnsureSubStatList();
}

}  // namespace Games
