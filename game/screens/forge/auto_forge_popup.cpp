/*
 * Lets the player choose which rarities and sub-stats auto-forge works with, and start or stop it.
 * Init switches auto-forge off and fills the rows from the saved record and the display data. Taps
 * on rows and on the filter button write straight to that record, so closing has no choices left
 * to save. The loot button leaves auto-forge on, the close button leaves it off.
 */
#include "game/screens/forge/auto_forge_popup.h"

#include "game/data/ads/log_detail_in_game.h"
#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/forge/forge_controller.h"
#include "game/data/forge/so_rarity_config_data.h"

namespace Games {

namespace {
// Looked up afresh at each use; null while there is no forge controller, which callers have to
// check.
AutoForgeDataSave* Record() {
  ForgeController* forge = ForgeController::Instance();
  return forge ? &forge->AutoForgeDataSave() : nullptr;
}
}  // namespace

void AutoForgePopup::Start() {
  UIPopup<AutoForgePopup>::Start();
  if (closeButton) closeButton->OnClick().Add(this, &AutoForgePopup::OnClickCloseButton);
  if (lootButton) lootButton->OnClick().Add(this, &AutoForgePopup::OnClickLootButton);
  if (filterStatButton) filterStatButton->onClick.Add(this, &AutoForgePopup::OnClickFilterStatButton);
}

void AutoForgePopup::Init() {
  if (hammerOptionUI) hammerOptionUI->Init();
  // Auto-forge stays off while the player edits the choices, until the loot button turns it on.
  if (AutoForgeDataSave* record = Record()) record->SetIsAutoForge(false);
  RefreshRarityElements();
  RefreshSubStatElements();
  RefreshFilterStat();
}

void AutoForgePopup::RefreshRarityElements() {
  SORarityConfigData* config = SORarityConfigData::Instance();
  AutoForgeDataSave* record = Record();
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  // Stays empty without a config, which hides every rarity row below.
  std::vector<RarityWeight> weights;
  if (config) weights = config->GetCurrentLvRarity(config->ExperienceLevelRarityDataSave().LevelRarity);
  for (size_t i = 0; i < rarityElementUIList.size(); ++i) {
    AutoRarityElementUI* row = rarityElementUIList[i].Get();
    if (!row) continue;
    // Rows pair with weights by index. With weights 70, 30 and 0 and five rows, the first two
    // show, the third hides for its zero weight and the last two for having none.
    const bool shown = i < weights.size() && weights[i].Weight > 0 && record;
    row->Owner().SetActive(shown);
    if (!shown) continue;
    const EquipRarityType rarity = weights[i].RarityType;
    // Captures the rarity by value and fetches the record at tap time, so the callback holds no
    // pointer that could go stale.
    row->Bind([rarity](bool isActive) {
      if (AutoForgeDataSave* r = Record()) r->SetRarityActive(rarity, isActive);
    });
    const OneEnumRarityData* look = display ? display->EnumRarityData.Get(rarity) : nullptr;
    row->Show(record->IsRarityActive(rarity), look ? look->RarityBorderSprite : "",
              weights[i].DisplayWeight(), look ? look->DisplayName : "");
  }
}

void AutoForgePopup::RefreshSubStatElements() {
  // Hiding everything first means that rows skipped below, or left over beyond the entries, do not
  // keep content from an earlier fill.
  for (const auto& row : subStatElementUIList)
    if (row) row->Owner().SetActive(false);
  AutoForgeDataSave* record = Record();
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  if (!record || !record->LstAutoForgeSubStatData) return;
  // Works on a copy, so the loop does not depend on the record's own list staying unchanged.
  const std::vector<AutoForgeSubStatData> entries = *record->LstAutoForgeSubStatData;
  for (size_t i = 0; i < entries.size() && i < subStatElementUIList.size(); ++i) {
    AutoSubStatElementUI* row = subStatElementUIList[i].Get();
    const CharacterStatType stat = entries[i].CharacterStatType;
    const OneEnumStatData* look = display ? display->EnumStatData.Get(stat) : nullptr;
    // An entry without display data leaves its row hidden, and later entries do not move up: if
    // the second of three lacks it, rows one and three show.
    if (!row || !look) continue;
    row->Owner().SetActive(true);
    row->Bind([stat](bool isActive) {
      if (AutoForgeDataSave* r = Record()) r->SetSubStatActive(stat, isActive);
    });
    row->Show(record->IsSubStatActive(stat), look->DisplayName);
  }
}

void AutoForgePopup::RefreshFilterStat() {
  AutoForgeDataSave* record = Record();
  if (filterStatButton && record) filterStatButton->SetIsSelect(record->IsFilterStat);
}

void AutoForgePopup::OnClickLootButton() {
  LogDetailInGame::LogFirebaseType("auto_loot_chest",
                                   {LogParameterType::LevelBattle, LogParameterType::LevelRarity});
  // Stored before closing, so the state is already on when the popup goes away.
  if (AutoForgeDataSave* record = Record()) record->SetIsAutoForge(true);
  Close();
}

void AutoForgePopup::OnClickCloseButton() {
  LogDetailInGame::LogFirebaseType("auto_loot_chest",
                                   {LogParameterType::LevelBattle, LogParameterType::LevelRarity});
  if (AutoForgeDataSave* record = Record()) record->SetIsAutoForge(false);
  Close();
}

void AutoForgePopup::OnClickFilterStatButton() {
  AutoForgeDataSave* record = Record();
  if (!record) return;
  record->SetIsFilterStat(!record->IsFilterStat);
  // Redrawn from the record, so the button shows what was actually stored.
  RefreshFilterStat();
}

}  // namespace Games
