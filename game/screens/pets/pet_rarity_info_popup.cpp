/*
 * Fills the summon odds popup from the saved rarity level and the pet configuration. Levels are
 * counted from 0 in the data and from 1 on screen. Show works out the two levels, writes their
 * labels and then fills one row per rarity with both chances.
 */
#include "game/screens/pets/pet_rarity_info_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/pets/pet_data_save.h"
#include "game/data/pets/so_pet_game_data.h"
#include "platform/render/sprites.h"

namespace Games {

void PetRarityElementUI::Show(std::string_view backgroundSprite, std::string_view current,
                              std::string_view next) {
  if (backGroundImage) backGroundImage->SetSprite(engine::render::Sprites::Get(backgroundSprite));
  if (CurrentRateText) CurrentRateText->SetValue(current);
  if (NextRateText) NextRateText->SetValue(next);
}

// The return type needs its namespace, because inside the class the plain name means this method.
Games::PetDataSave& PetRarityInfoPopup::PetDataSave() { return SOPetGameData::ResolvePetDataSave(); }

int PetRarityInfoPopup::CurrentLevel() { return PetDataSave().LevelRarity; }

void PetRarityInfoPopup::Start() {
  UIPopup<PetRarityInfoPopup>::Start();
  if (closeButton) closeButton->OnClick().Add(this, &PetRarityInfoPopup::OnClickCloseButton);
}

void PetRarityInfoPopup::Show() {
  const int level = CurrentLevel();
  const SOPetGameData* config = SOPetGameData::Instance();
  const int lastLevel = config ? config->MaxPetRarityLevelIndex() : 0;
  // Capped at the last level: with 9 as the last index, level 3 shows lv4 and lv5, while level 9
  // shows lv10 twice.
  const int next = std::min(level + 1, lastLevel);
  if (currentLevelText) currentLevelText->SetValue(fmt::format("lv{}", level + 1));
  if (nextLevelText) nextLevelText->SetValue(fmt::format("lv{}", next + 1));
  if (!config) return;

  const std::vector<PetRarityWeightEntry> current = config->GetCurrentPetLvRarity(level);
  const std::vector<PetRarityWeightEntry> upcoming = config->GetCurrentPetLvRarity(next);
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  // Rows pair the two lists by index, so both levels must list the rarities in the same order; the
  // shortest of the three lengths keeps every index in range.
  const size_t rows = std::min({rarityElementUIList.size(), current.size(), upcoming.size()});
  for (size_t i = 0; i < rows; ++i) {
    PetRarityElementUI* row = rarityElementUIList[i].Get();
    if (!row) continue;
    // The border table is keyed by equipment rarity, so the cast relies on both enums numbering
    // the rarities alike. A rarity without an entry gets an empty sprite name.
    const OneEnumRarityData* look =
        display ? display->EnumRarityData.Get(static_cast<EquipRarityType>(current[i].RarityType)) : nullptr;
    row->Show(look ? look->RarityBorderSprite : "", current[i].DisplayWeight(), upcoming[i].DisplayWeight());
  }
}

}  // namespace Games
