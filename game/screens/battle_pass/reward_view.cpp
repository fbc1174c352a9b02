/*
 * Writes a reward as one rich text whose `<sprite index=0>` tag draws the first sprite of the set
 * taken from the reward type's display row.
 */
#include "game/screens/battle_pass/reward_view.h"

#include "game/data/display/so_enum_all_in_game_data.h"
#include "platform/render/sprites.h"
#include "platform/text/text_format.h"

namespace Games {

void RewardView::Setup(RewardType rewardType, int amount) {
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  const OneEnumRewardData* row = display ? display->EnumRewardData.Get(rewardType) : nullptr;
  // No row means an empty name, which clears an icon left by an earlier Setup; the amount is still
  // written.
  SetSpriteAsset(row ? std::string_view(row->SpriteAsset) : std::string_view());
  if (rewardText) rewardText->SetValue(engine::Format("<sprite index=0>{0}", amount));
}

void RewardView::SetSpriteAsset(std::string_view spriteAsset) {
  if (!rewardText) return;
  if (spriteAsset.empty()) {
    rewardText->SetSprites({});
    return;
  }
  rewardText->SetSprites({engine::render::Sprites::Get(spriteAsset)});
}

}  // namespace Games
