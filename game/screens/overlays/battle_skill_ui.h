// The skill bar at the foot of the battle field: one slot view per visible skill slot, with the cooldown
// fill, and the auto-cast switch.
#pragma once

#include <vector>

#include "game/screens/overlays/battle_skill_slot_ui.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "ui/custom_select_button.h"

namespace Games {

class BattleSkillUI : public engine::Component {
 public:
  engine::Ref<Korvex::Core::UI::CustomSelectButton> autoButton;
  engine::Ref<engine::Object> slotContainer;
  const engine::Template* slotPrefab = nullptr;

  // Selected exactly while auto-cast is on.
  void RefreshAutoButton();
  // Binds one slot view to each visible slot, in bar order.
  void RebuildSlots();
  void RefreshCooldowns();
  // Spawns or returns slot views from the pool until there are `targetCount`; survivors keep their place.
  void SyncSlotCount(int targetCount);
  void OnClickAutoButton();
  const std::vector<engine::Ref<BattleSkillSlotUI>>& ActiveSlots() const { return _activeSlots; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<BattleSkillSlotUI>> _activeSlots;
};

}  // namespace Games
