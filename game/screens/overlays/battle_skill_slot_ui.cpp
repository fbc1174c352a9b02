#include "game/screens/overlays/battle_skill_slot_ui.h"

#include "game/battle/skills/battle_skill_controller.h"
#include "game/battle/skills/i_battle_skill.h"
#include "game/screens/red_dot/feature_unlock_item.h"
#include "game/screens/tabs/screen_manager.h"
#include "platform/render/sprites.h"

namespace Games {

void BattleSkillSlotUI::Awake() {
  if (myButton) myButton->onClick.Add(this, &BattleSkillSlotUI::OnClickCastButton);
}

void BattleSkillSlotUI::OnDestroy() {
  if (myButton) myButton->onClick.Remove(this, &BattleSkillSlotUI::OnClickCastButton);
}

void BattleSkillSlotUI::Bind(const BattleSkillSlotData& slotData) {
  _slotData = slotData;
  RefreshVisual();
}

void BattleSkillSlotUI::RefreshVisual() {
  IBattleSkill* skill = _slotData ? _slotData->Skill : nullptr;
  if (myButton) myButton->SetIsSelect(skill != nullptr);
  if (engine::Image* icon = iconImage.Get()) {
    icon->SetEnabled(skill != nullptr);
    if (skill) icon->SetSprite(engine::render::Sprites::Get(skill->Icon()));
  }
  RefreshCooldown();
}

void BattleSkillSlotUI::RefreshCooldown() {
  IBattleSkill* skill = _slotData ? _slotData->Skill : nullptr;
  if (skill && fillSkillImage) fillSkillImage->SetFillAmount(skill->CooldownNormalized());
}

void BattleSkillSlotUI::OnClickCastButton() {
  IBattleSkill* skill = _slotData ? _slotData->Skill : nullptr;
  if (!skill) {
    // Every empty slot leads to the companions, whatever its own type.
    HandleEmptySlot(BattleSkillType::Pet);
    return;
  }
  BattleSkillController* skills = BattleSkillController::Existing();
  if (skills && skills->IsAutoSkill()) return;
  skill->Cast();
  RefreshCooldown();
}

void BattleSkillSlotUI::HandleEmptySlot(BattleSkillType type) {
  if (type != BattleSkillType::Companion && type != BattleSkillType::Pet) return;
  ScreenManager* screens = ScreenManager::Existing();
  if (!screens) return;
  // The slot is a second way to the companion tab, not a way round its lock: while the tab's button is
  // locked, the slot says what unlocks it, as the tab does.
  for (const ViewWithButton& tab : screens->tabs) {
    if (tab.screenType != ScreenType::CompanionScreen || !tab.btn) continue;
    FeatureUnlockItem* lock = tab.btn->Owner().GetInChildren<FeatureUnlockItem>(true);
    if (lock && !lock->IsDestroying() && !lock->IsUnlocked()) {
      lock->ShowLockFeature();
      return;
    }
  }
  screens->OpenScreen(ScreenType::CompanionScreen);
}

}  // namespace Games
