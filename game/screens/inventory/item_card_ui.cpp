/*
 * Draws one item, or none, into the images and the text of a card, and remembers the item and its
 * level for the subclasses.
 */
#include "game/screens/inventory/item_card_ui.h"

#include <fmt/format.h>

#include "game/data/display/so_enum_all_in_game_data.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"

namespace Games {

using engine::render::Sprites;

void ItemCardUI::ShowItem(const SOBaseEquipData* data, int level, RaritySpriteField raritySprite) {
  _level = level;
  _equipData = data;
  if (!data) return ShowEmpty();
  // Without a display table or a row for the rarity, the frame keeps its earlier sprite and the
  // rest is still drawn.
  if (const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance(); display && bgRarityImage)
    if (const OneEnumRarityData* row = display->EnumRarityData.Get(data->RarityType))
      bgRarityImage->SetSprite(Sprites::Get(row->*raritySprite));
  // A card may be redrawn with either look, so ShowItem and ShowEmpty both set the visibility of
  // placeholder, icon and level.
  if (placeholderImage) placeholderImage->Owner().SetActive(false);
  if (itemImage) {
    itemImage->SetSprite(Sprites::Get(data->IconSprite));
    itemImage->Owner().SetActive(true);
  }
  if (levelText) {
    levelText->SetValue(fmt::format("Lv.{}", SOBaseEquipData::ToDisplayLevel(level)));
    levelText->Owner().SetActive(true);
  }
}

void ItemCardUI::ShowEmpty() {
  _level = 0;
  if (placeholderImage) placeholderImage->Owner().SetActive(true);
  if (itemImage) {
    itemImage->SetSprite(nullptr);
    itemImage->Owner().SetActive(false);
  }
  if (levelText) levelText->Owner().SetActive(false);
}

}  // namespace Games
