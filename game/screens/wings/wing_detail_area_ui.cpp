/*
 * Fills the detail area for one tier and turns its two buttons into requests. Refresh remembers
 * the tier, reads the wing's state from the controller and shows either the craft or the level-up
 * side, depending on whether the tier is unlocked. The buttons change no wing data themselves:
 * after testing the rule again they call the callbacks given to Init, and the owner is expected to
 * call Refresh after a change.
 */
#include "game/screens/wings/wing_detail_area_ui.h"

#include <fmt/format.h>

#include "core/audio_manager.h"
#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/game/audio_id.h"
#include "game/data/wings/wing_controller.h"
#include "game/mining/mining_controller.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"

namespace Games {

using engine::render::Sprites;

namespace {
// Without a mining controller every resource counts as 0 collected.
int CollectedAmount(MiningResourceType resource) {
  MiningController* mining = MiningController::Existing();
  return mining ? mining->MiningDataSave().GetCollectedAmount(resource) : 0;
}

void Show(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void WingDetailAreaUI::Start() {
  if (craftButton) craftButton->onClick.Add(this, &WingDetailAreaUI::OnClickCraftButton);
  if (lvlUpWingButton) lvlUpWingButton->onClick.Add(this, &WingDetailAreaUI::OnClickLevelUpButton);
}

void WingDetailAreaUI::OnDestroy() {
  if (craftButton) craftButton->onClick.Remove(this, &WingDetailAreaUI::OnClickCraftButton);
  if (lvlUpWingButton) lvlUpWingButton->onClick.Remove(this, &WingDetailAreaUI::OnClickLevelUpButton);
}

void WingDetailAreaUI::Init(std::function<void(int)> onCraftRequested,
                            std::function<void(int)> onLevelUpRequested) {
  _onCraftRequested = std::move(onCraftRequested);
  _onLevelUpRequested = std::move(onLevelUpRequested);
}

// Asks about the remembered tier, so the answer matches the displayed wing only after Refresh has
// set _tierIndex.
bool WingDetailAreaUI::CanCraft() const {
  WingController* wings = WingController::Instance();
  return wings && wings->CanCraftTier(_tierIndex);
}

bool WingDetailAreaUI::CanLevelUp() const {
  WingController* wings = WingController::Instance();
  return wings && wings->CanLevelUpTier(_tierIndex);
}

// FormatResourceCosts writes sprite index 0 on every line, and the single sprite set here is what
// that index refers to. An unknown resource type also leaves the text's sprites alone.
void WingDetailAreaUI::SetCostIcon(engine::Text* text, const std::vector<WingResourceCost>& costs) {
  if (!text || costs.empty()) return;
  SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  const OneEnumMiningResourceData* row =
      display ? display->EnumMiningResourceData.Get(costs.front().ResourceType) : nullptr;
  if (row) text->SetSprites({Sprites::Get(row->SpriteAsset)});
}

// With 12 and 8 collected against costs of 30 and 5, the lines end in "12/30" and "8/5": the held
// amount is not capped at the cost. A null list gives an empty string.
std::string WingDetailAreaUI::FormatResourceCosts(const std::vector<WingResourceCost>* costs) {
  std::string text;
  if (!costs) return text;
  for (const WingResourceCost& cost : *costs) {
    if (!text.empty()) text += "\n";
    text += fmt::format("<sprite index=0> {}/{}", CollectedAmount(cost.ResourceType), cost.Amount);
  }
  return text;
}

void WingDetailAreaUI::Refresh(int tierIndex) {
  // Stored before anything else, since CanCraft and CanLevelUp below read it.
  _tierIndex = tierIndex;
  WingController* wings = WingController::Instance();
  const SOWingEquipData* wing = wings ? wings->GetWingAtTier(tierIndex) : nullptr;
  if (!wing) return SetEmpty();

  const bool unlocked = wings->IsTierUnlocked(tierIndex);
  const int level = wings->GetWingLevel(tierIndex);
  const bool equipped = wings->IsTierEquipped(tierIndex);
  // An uncrafted wing is presented with its level 0 stats, whatever level the controller reports.
  const int shownLevel = unlocked ? level : 0;

  if (wingNameText) wingNameText->SetValue(wing->GetNameEquipText());
  if (baseStatText) baseStatText->SetValue(wing->GetBaseStatText(shownLevel));
  if (subStatText) subStatText->SetValue(wing->GetSubStatText(shownLevel));
  if (itemElementUI) itemElementUI->Init(wing, shownLevel);

  if (rarityTypeImage) {
    SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
    if (const OneEnumRarityData* row = display ? display->EnumRarityData.Get(wing->RarityType) : nullptr) {
      rarityTypeImage->SetSprite(Sprites::Get(row->RaritySprite));
      rarityTypeImage->SetNativeSize();
    }
  }
  Show(equippedTextObject.Get(), unlocked && equipped);

  // The selected look tells whether crafting is possible right now, while visibility depends only
  // on the wing being locked. The level-up button below works the same way with the condition
  // reversed.
  if (craftButton) {
    Show(&craftButton->Owner(), !unlocked);
    craftButton->SetIsSelect(CanCraft());
  }
  const std::vector<WingResourceCost> craftCosts = wings->GetCraftCosts(tierIndex);
  if (craftRecourceText) {
    SetCostIcon(craftRecourceText.Get(), craftCosts);
    // The text is cleared explicitly on the side not in use, because it is a separate object that
    // hiding the button need not hide.
    craftRecourceText->SetValue(unlocked ? "" : FormatResourceCosts(&craftCosts));
  }

  if (lvlUpWingButton) {
    Show(&lvlUpWingButton->Owner(), unlocked);
    lvlUpWingButton->SetIsSelect(CanLevelUp());
  }
  const std::vector<WingResourceCost> levelCosts = wings->GetLevelUpCosts(tierIndex, level);
  if (levelUpRecourceText) {
    SetCostIcon(levelUpRecourceText.Get(), levelCosts);
    levelUpRecourceText->SetValue(unlocked ? FormatResourceCosts(&levelCosts) : "");
  }
}

// Used when the tier has no wing or there is no controller. Both buttons are hidden, so neither
// action is offered for an empty area.
void WingDetailAreaUI::SetEmpty() {
  for (engine::Text* text : {wingNameText.Get(), baseStatText.Get(), subStatText.Get()})
    if (text) text->SetValue("");
  if (itemElementUI) itemElementUI->Init(nullptr, 0);
  if (craftButton) Show(&craftButton->Owner(), false);
  if (lvlUpWingButton) Show(&lvlUpWingButton->Owner(), false);
}

// The rule is tested again at the click, as resources may have changed since the last Refresh. The
// tier test rejects clicks before the first one, when the index is still -1.
void WingDetailAreaUI::OnClickCraftButton() {
  if (_tierIndex < 0 || !CanCraft()) return;
  if (_onCraftRequested) _onCraftRequested(_tierIndex);
}

void WingDetailAreaUI::OnClickLevelUpButton() {
  if (_tierIndex < 0 || !CanLevelUp()) return;
  // Played after the check but before the request, so it accompanies the attempt and does not wait
  // for the controller's result.
  Korvex::Core::AudioManager::PlayAudio(AudioID::SFX_UpgradePetWing());
  if (_onLevelUpRequested) _onLevelUpRequested(_tierIndex);
}

}  // namespace Games
