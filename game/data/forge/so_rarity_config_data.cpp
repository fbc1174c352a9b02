/*
 * Joins the forge level table with the player's saved level and loot experience. Lookups take a
 * level and read its row, while the level-up check and the experience gain work on the record,
 * which is created on first use. Gaining experience does not raise the level: CanLevelRarityUp
 * only reports that the requirement is met, and LevelUp on the record is a separate step.
 */
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/utils/sheet_text.h"

#include "core/config_assets.h"
#include "game/data/boost/boost_controller.h"
#include "game/data/signals/game_signal.h"
#include "game/data/utils/forge_rarity_sheet.h"
#include "game/screens/notify/notify_ui_handler.h"

namespace Games {

KX_CONFIG_ASSET(SORarityConfigData);

SORarityConfigData* SORarityConfigData::Instance() { return ScriptableObjectSingleton::Instance(); }

ExperienceLevelRarityDataSave& SORarityConfigData::ExperienceLevelRarityDataSave() {
  if (!_experienceLevelRarityDataSave)
    _experienceLevelRarityDataSave = ExperienceLevelRarityDataSave::Create();
  return *_experienceLevelRarityDataSave;
}

int SORarityConfigData::CurrentLevelRarity() { return ExperienceLevelRarityDataSave().LevelRarity; }

int SORarityConfigData::CurrentForgeLevel() {
  // Being static, this spares callers the null check; without a table the level reads as 0.
  SORarityConfigData* config = Instance();
  return config ? config->CurrentLevelRarity() : 0;
}

int SORarityConfigData::MaxLevelRarityIndex() const {
  return SheetText::LastRowIndex(forgeEquipRarityWeight);
}

const ForgeEquipRarityWeight* SORarityConfigData::GetForgeEquipRarityWeight(int lvRarity) const {
  return SheetText::RowAtLevel(forgeEquipRarityWeight, lvRarity);
}

std::vector<RarityWeight> SORarityConfigData::GetCurrentLvRarity(int lvRarity) const {
  const ForgeEquipRarityWeight* row = GetForgeEquipRarityWeight(lvRarity);
  // Returns a copy of the row's weights, or an empty list without a row.
  return row ? row->RarityWeight : std::vector<RarityWeight>();
}

int64_t SORarityConfigData::GetCurrentLootExpLevelUp(int lvRarity) const {
  const ForgeEquipRarityWeight* row = GetForgeEquipRarityWeight(lvRarity);
  return row ? row->LootExpLevelUp : 0;
}

bool SORarityConfigData::CanLevelRarityUp() {
  const Games::ExperienceLevelRarityDataSave& record = ExperienceLevelRarityDataSave();
  // The last row cannot be completed through this check. With three rows the last index is 2, so
  // levels 0 and 1 can pass and level 2 cannot.
  if (forgeEquipRarityWeight.empty() || record.LevelRarity >= MaxLevelRarityIndex()) return false;
  const int64_t needed = GetCurrentLootExpLevelUp(record.LevelRarity);
  // A requirement of 0, which also stands for a missing row, never allows a level-up. With 100
  // needed, 99 fails and 100 passes.
  return needed > 0 && record.LootExp >= needed;
}

void SORarityConfigData::AddLootExp(int exp) {
  // The multiplier applies here and again in the record's own step.
  if (const BoostController* boosts = BoostController::Existing()) exp = boosts->ApplyExpToAmount(exp);
  Games::ExperienceLevelRarityDataSave& record = ExperienceLevelRarityDataSave();
  record.AddLootExp(exp);
  // The record's AddLootExp changes memory only, so the save belongs here, ahead of the signals.
  record.Save();
  // Listeners receive the amount handed to the record, not its new total.
  GameSignal::Game::LevelRarity::OnUpdateLootExp.Dispatch(exp);
  NotifyUIHandler::Notify.Dispatch();
}

bool SORarityConfigData::TryParseForgeLevelUpRarityText(std::string_view text,
                                                        std::vector<ForgeEquipRarityWeight>& rows,
                                                        std::string& error) {
  // Results go into the caller's rows; the table held by this object is not changed.
  return SheetText::ParseForgeRaritySheet(text, rows, error);
}

}  // namespace Games
