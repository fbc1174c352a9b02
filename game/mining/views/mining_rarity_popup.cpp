/*
 * Fills a two-column table of ore weights, the current depth band beside the next one. Show finds
 * the band of the deepest generated row, sums each ore's entries in both bands through
 * GetResourceSpawnWeight, and passes the formatted texts to the row widgets. The values are read
 * when Show runs; no signal is followed here, so an open popup changes only when Show is called
 * again.
 */
#include "game/mining/views/mining_rarity_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/mining/mining_controller.h"
#include "game/mining/so_mining_game_data.h"
#include "platform/render/sprites.h"

namespace Games {

void MiningRarityElementUI::Show(MiningResourceType resourceType, const std::string& current,
                                 const std::string& next) {
  if (currentRateText) currentRateText->SetValue(current);
  if (nextRateText) nextRateText->SetValue(next);
  SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  const OneEnumMiningResourceData* row =
      display ? display->EnumMiningResourceData.Get(resourceType) : nullptr;
  // The weights are already written at this point, so an ore without display data still shows them
  // and keeps its old name and icon.
  if (!row) return;
  if (nameRateText) nameRateText->SetValue(row->DisplayName);
  if (rarityImage) rarityImage->SetSprite(engine::render::Sprites::Get(row->Icon));
}

void MiningRarityPopup::Start() {
  UIPopup<MiningRarityPopup>::Start();
  if (closeButton) closeButton->OnClick().Add(this, &MiningRarityPopup::OnClickCloseButton);
}

// An ore may have several entries in one band: weights 5 and 3 give 8. A null band gives 0.
int MiningRarityPopup::GetResourceSpawnWeight(const MiningSpawnLevelConfig* level,
                                              MiningResourceType resourceType) {
  if (!level) return 0;
  int sum = 0;
  for (const MiningSpawnEntry& entry : level->Entries)
    if (entry.SpawnWeight >= 0 && entry.CellState == MiningCellState::Block &&
        entry.BlockType == MiningBlockType::Resource && entry.ResourceType == resourceType)
      sum += entry.SpawnWeight;
  return sum;
}

// Puts a percent sign after the raw weight without dividing by a total: 12 becomes "12.00%".
std::string MiningRarityPopup::FormatDisplayWeight(int weight) {
  if (weight <= 0) return "0.00%";
  return fmt::format("{:.2f}%", static_cast<double>(weight));
}

void MiningRarityPopup::Show() {
  SOMiningGameData* config = SOMiningGameData::Instance();
  if (!config) return;
  MiningController* controller = MiningController::Instance();
  const int deepest = controller ? controller->MiningDataSave().MaxGeneratedDepth : 0;
  const int index = config->GetSpawnLevelIndexForDepth(deepest);
  const int bands = static_cast<int>(config->SpawnLevels.size());
  // In the last band the next one is the band itself: with four bands and index 3, both columns
  // show "Lvl 4" and equal weights.
  const int next = std::min(index + 1, bands - 1);
  if (currentLevelText) currentLevelText->SetValue(fmt::format("Lvl {}", index + 1));
  if (nextLevelText) nextLevelText->SetValue(fmt::format("Lvl {}", next + 1));
  // An index outside the list, as with an empty one, gives a null band, which shows as "0.00%".
  const MiningSpawnLevelConfig* current = index >= 0 && index < bands ? &config->SpawnLevels[index] : nullptr;
  const MiningSpawnLevelConfig* following = next >= 0 && next < bands ? &config->SpawnLevels[next] : nullptr;
  for (size_t i = 0; i < rarityElementUIList.size() && i < ResourceDisplayOrder.size(); ++i)
    if (MiningRarityElementUI* row = rarityElementUIList[i].Get()) {
      const MiningResourceType resource = ResourceDisplayOrder[i];
      row->Show(resource, FormatDisplayWeight(GetResourceSpawnWeight(current, resource)),
                FormatDisplayWeight(GetResourceSpawnWeight(following, resource)));
    }
}

}  // namespace Games
