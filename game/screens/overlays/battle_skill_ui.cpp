/*
 * Keeps a row of pooled slot views in step with the skill controller and drives the auto-cast
 * button. While enabled it listens to three signals: a layout change rebuilds the row, a cooldown
 * update touches only the fills, and an auto-cast change only the button. SyncSlotCount settles
 * the number of views before RebuildSlots binds data by index, so a view's position in
 * _activeSlots decides which slot it shows.
 */
#include "game/screens/overlays/battle_skill_ui.h"

#include "core/kx_pool.h"
#include "game/battle/skills/battle_skill_controller.h"
#include "game/data/signals/game_signal.h"

namespace Games {

void BattleSkillUI::Awake() {
  if (autoButton) autoButton->onClick.Add(this, &BattleSkillUI::OnClickAutoButton);
}

void BattleSkillUI::OnDestroy() {
  if (autoButton) autoButton->onClick.Remove(this, &BattleSkillUI::OnClickAutoButton);
}

// Both refreshes read the controller afresh, since changes made while the bar was disabled were
// not heard.
void BattleSkillUI::OnEnable() {
  RefreshAutoButton();
  RebuildSlots();
  GameSignal::Game::BattleSkill::OnAutoSkillChanged.Add(this, &BattleSkillUI::RefreshAutoButton);
  GameSignal::Game::BattleSkill::OnSlotLayoutChanged.Add(this, &BattleSkillUI::RebuildSlots);
  GameSignal::Game::BattleSkill::OnCooldownUpdated.Add(this, &BattleSkillUI::RefreshCooldowns);
}

void BattleSkillUI::OnDisable() {
  GameSignal::Game::BattleSkill::OnAutoSkillChanged.Remove(this, &BattleSkillUI::RefreshAutoButton);
  GameSignal::Game::BattleSkill::OnSlotLayoutChanged.Remove(this, &BattleSkillUI::RebuildSlots);
  GameSignal::Game::BattleSkill::OnCooldownUpdated.Remove(this, &BattleSkillUI::RefreshCooldowns);
}

void BattleSkillUI::RefreshAutoButton() {
  BattleSkillController* skills = BattleSkillController::Existing();
  if (autoButton) autoButton->SetIsSelect(skills && skills->IsAutoSkill());
}

void BattleSkillUI::OnClickAutoButton() {
  if (BattleSkillController* skills = BattleSkillController::Existing())
    skills->SetAutoSkill(!skills->IsAutoSkill());
  // Without a controller nothing was toggled, and this leaves the button unselected.
  RefreshAutoButton();
}

void BattleSkillUI::RebuildSlots() {
  BattleSkillController* skills = BattleSkillController::Existing();
  if (!skills) {
    // With no controller there is nothing to show, so the remaining views go back to the pool.
    SyncSlotCount(0);
    return;
  }
  const std::vector<BattleSkillSlotData> slots = skills->VisibleSlots();
  SyncSlotCount(static_cast<int>(slots.size()));
  // The second bound covers a failed spawn: with five slots and only three views, the first three
  // are bound and the rest are skipped.
  for (size_t i = 0; i < slots.size() && i < _activeSlots.size(); ++i)
    if (BattleSkillSlotUI* view = _activeSlots[i].Get()) view->Bind(slots[i]);
}

void BattleSkillUI::RefreshCooldowns() {
  for (const auto& slot : _activeSlots)
    if (BattleSkillSlotUI* view = slot.Get()) view->RefreshCooldown();
}

void BattleSkillUI::SyncSlotCount(int targetCount) {
  // A view destroyed with its container is no longer counted.
  std::erase_if(_activeSlots, [](const engine::Ref<BattleSkillSlotUI>& slot) { return !slot.Get(); });
  while (static_cast<int>(_activeSlots.size()) < targetCount) {
    BattleSkillSlotUI* view =
        Korvex::Core::KXPool::Spawn<BattleSkillSlotUI>(slotPrefab, slotContainer.Get(), false);
    // A failed spawn must leave the loop, because the count would not grow and the loop would
    // never end.
    if (!view) return;
    view->Owner().SetActive(true);
    _activeSlots.push_back(view);
  }
  // Trimming from the back keeps the lower indices: going from five views to three releases
  // indices 4 and 3, while 0 to 2 stay. A view that is already gone is just dropped from the list.
  while (static_cast<int>(_activeSlots.size()) > targetCount) {
    if (BattleSkillSlotUI* view = _activeSlots.back().Get()) Korvex::Core::KXPool::DeSpawn(view);
    _activeSlots.pop_back();
  }
}

}  // namespace Games
